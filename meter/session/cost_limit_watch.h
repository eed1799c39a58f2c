#pragma once

#include "meter/tariff/tariff.h"

#include <optional>

// The cost limit of the run and whether the running call has reached it: it is reached when
// the call's amount first comes to the limit or beyond, and that happens once a call.
class CostLimitWatch {
public:
    std::optional<Pfennig> limit() const { return limit_; }
    // A new limit, or none; a call that reached the old one may reach the new one again.
    void setLimit(std::optional<Pfennig> limit) {
        limit_ = limit;
        reached_ = false;
    }
    // A new call began: it has reached nothing yet.
    void callStarted() { reached_ = false; }
    // The running call's amount now; true only for the first amount that reaches the limit.
    bool reachedNow(Pfennig amount) {
        if (reached_ || !limit_ || amount < *limit_)
            return false;
        reached_ = true;
        return true;
    }

private:
    std::optional<Pfennig> limit_;
    bool reached_ = false;
};
