/*
 * Decides whether a call record may stand in a call list. recordProblem tests dates, clocks, day
 * types, area, units and amount in that order and returns the sentence for the first that fails,
 * so a record with several problems reports just one.
 */
#include "meter/calllist/call_record.h"

#include "meter/tariff/calendar.h"
#include "text/cp1252_literal.h"

namespace {

bool isValidDayType(DayType type) {
    return type == DayType::Workday || type == DayType::Weekend;
}

// Counts on City and Fern being the lowest and highest area values.
bool isValidArea(TariffArea area) {
    return area >= TariffArea::City && area <= TariffArea::Fern;
}

} // namespace

bool isValidClock(const ClockReading& clock) {
    return clock.hour <= 23 && clock.minute <= 59 && clock.second <= 59;
}

std::optional<std::string> recordProblem(const CallRecord& record) {
    if (!isValidDate(record.startDate) || !isValidDate(record.stopDate))
        return "Das Datum des Gesprächs ist ungültig."_cp1252;
    if (!isValidClock(record.startClock) || !isValidClock(record.stopClock))
        return "Die Uhrzeit des Gesprächs ist ungültig."_cp1252;
    if (!isValidDayType(record.startDayType) || !isValidDayType(record.stopDayType))
        return "Die Tagesart des Gesprächs ist nicht gesetzt."_cp1252;
    if (!isValidArea(record.area))
        return "Der Tarifbereich des Gesprächs ist ungültig."_cp1252;
    if (record.chargedUnits < 0 || record.chargedUnits > maxRecordUnits)
        return "Die Zahl der Einheiten des Gesprächs ist ungültig."_cp1252;
    // The units are known to be in range here, so the 64-bit product cannot overflow; 4 units, for
    // example, need 48 Pfennig.
    if (record.amountPfennig != record.chargedUnits * pfennigPerUnit)
        return "Der Betrag des Gesprächs paßt nicht zu seinen Einheiten."_cp1252;
    return std::nullopt;
}
