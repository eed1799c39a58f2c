#include "meter/calllist/call_record.h"

#include "meter/calllist/cp1252_literal.h"
#include "meter/tariff/calendar.h"

namespace {

bool isValidDayType(DayType type) {
    return type == DayType::Workday || type == DayType::Weekend;
}

bool isValidArea(TariffArea area) {
    return area >= TariffArea::City && area <= TariffArea::Fern;
}

} // namespace

bool isValidClock(const ClockReading& clock) {
    return clock.hour <= 23 && clock.minute <= 59 && clock.second <= 59;
}

std::optional<std::string> recordProblem(const CallRecord& record) {
    if (!isValidDate(record.startDate) || !isValidDate(record.stopDate))
        return std::string("Das Datum des Gesprächs ist ungültig."_cp1252);
    if (!isValidClock(record.startClock) || !isValidClock(record.stopClock))
        return std::string("Die Uhrzeit des Gesprächs ist ungültig."_cp1252);
    if (!isValidDayType(record.startDayType) || !isValidDayType(record.stopDayType))
        return std::string("Die Tagesart des Gesprächs ist nicht gesetzt."_cp1252);
    if (!isValidArea(record.area))
        return std::string("Der Tarifbereich des Gesprächs ist ungültig."_cp1252);
    if (record.chargedUnits < 0 || record.chargedUnits > maxRecordUnits)
        return std::string("Die Zahl der Einheiten des Gesprächs ist ungültig."_cp1252);
    if (record.amountPfennig != record.chargedUnits * pfennigPerUnit)
        return std::string("Der Betrag des Gesprächs paßt nicht zu seinen Einheiten."_cp1252);
    return std::nullopt;
}
