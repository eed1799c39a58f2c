#pragma once

#include "meter/calllist/call_record.h"

#include <cstdint>
#include <string>
#include <string_view>

// The call list file: a text file in Windows-1252 with CRLF line ends, a header
// row, then one row per call with nine fields separated by semicolons:
//
//   Startdatum;Startzeit;Stopdatum;Stopzeit;Starttag;Stoptag;Tarifbereich;Einheiten;Betrag in DM
//   06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48
//
// Dates DD.MM.YYYY, times HH:MM:SS, day types "Werktag" or "Samstag/Sonntag/Feiertag",
// areas "City", "Region 50", "Region 200", "Fern", the charge units as a whole number
// and the amount in DM with a decimal comma.

// The header row, without its line end.
inline constexpr std::string_view callListHeader =
    "Startdatum;Startzeit;Stopdatum;Stopzeit;Starttag;Stoptag;Tarifbereich;Einheiten;Betrag in DM";

inline constexpr std::string_view callListLineEnd = "\r\n";

inline constexpr std::size_t callListFieldCount = 9;

// The largest call list the program reads or appends to, in bytes.
inline constexpr std::uint64_t maxCallListBytes = 4u * 1024u * 1024u;

// The longest line, without its line end, that a call list may hold.
inline constexpr std::size_t maxCallListLineLength = 256;

// "Werktag" or "Samstag/Sonntag/Feiertag".
std::string_view dayTypeName(DayType type);

// "Werktag" or "Sa/So/Ft", where a window has no room for the whole name.
std::string_view shortDayTypeName(DayType type);

// "City", "Region 50", "Region 200" or "Fern".
std::string_view areaName(TariffArea area);

// "DD.MM.YYYY".
std::string formatListDate(const CalendarReading& date);

// "HH:MM:SS"; the hundredths are dropped.
std::string formatListClock(const ClockReading& clock);

// A whole number in decimal digits.
std::string formatListNumber(std::uint64_t value);

// The amount in DM with a decimal comma and two decimals: 132 gives "1,32".
std::string formatListAmount(std::int64_t pfennig);

// The header row with its line end.
std::string formatHeaderRow();

// One row with its line end; the record must have no recordProblem.
std::string formatCallRow(const CallRecord& record, std::string_view lineEnd = callListLineEnd);
