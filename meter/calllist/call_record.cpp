#include "meter/calllist/call_record.h"

#include "charset/cp1252_literal.h"
#include "meter/tariff/calendar.h"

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

std::int64_t readingsDurationSeconds(const CallRecord& record) {
    const std::optional<std::int64_t> startDay = dayNumber(record.startDate);
    const std::optional<std::int64_t> stopDay = dayNumber(record.stopDate);
    if (!startDay || !stopDay)
        return 0;
    const std::int64_t seconds = (*stopDay - *startDay) * secondsPerDay +
                                 static_cast<std::int64_t>(secondsOfDay(record.stopClock)) -
                                 static_cast<std::int64_t>(secondsOfDay(record.startClock));
    return seconds > 0 ? seconds : 0;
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
    if (record.amountPfennig != tariff1997.pfennigOfUnits(record.chargedUnits))
        return "Der Betrag des Gesprächs paßt nicht zu seinen Einheiten."_cp1252;
    if (record.durationSeconds < 0 || record.durationSeconds > maxRecordSeconds)
        return "Die Dauer des Gesprächs ist ungültig."_cp1252;
    return std::nullopt;
}
