#include "meter/overview/column_fit.h"

#include <algorithm>
#include <cassert>

std::vector<int> fitColumns(const std::vector<int>& designed, const std::vector<int>& widest,
                            int gap, int end) {
    assert(designed.size() == widest.size() && !designed.empty());
    const std::size_t count = designed.size();
    // Pushed right where the column before needs it.
    std::vector<int> lefts = designed;
    for (std::size_t i = 1; i < count; ++i)
        lefts[i] = std::max(lefts[i], lefts[i - 1] + widest[i - 1] + gap);
    // Taken back left where the columns after need it to end by `end`.
    int limit = end;
    for (std::size_t i = count; i-- > 1;) {
        lefts[i] = std::min(lefts[i], limit - widest[i]);
        limit = lefts[i] - gap;
    }
    // Never closer than the texts allow, even where the table is too narrow for them.
    for (std::size_t i = 1; i < count; ++i)
        lefts[i] = std::max(lefts[i], lefts[i - 1] + widest[i - 1] + gap);
    return lefts;
}

bool columnsFit(const std::vector<int>& lefts, const std::vector<int>& widest, int gap, int end) {
    for (std::size_t i = 0; i < lefts.size(); ++i) {
        const int next = i + 1 < lefts.size() ? lefts[i + 1] - gap : end;
        if (lefts[i] + widest[i] > next)
            return false;
    }
    return true;
}
