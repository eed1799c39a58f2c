#pragma once

#include "meter/calllist/call_record.h"

#include <cstdint>
#include <string>
#include <string_view>

// The call list file: a text file in Windows-1252 with CRLF line ends, a header
// row, then one row per call with ten fields separated by semicolons (the header is one
// line in the file):
//
//   Startdatum;Startzeit;Stopdatum;Stopzeit;Starttag;Stoptag;Tarifbereich;Einheiten;
//       Betrag in DM;Dauer
//   06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48;00:07:33
//
// Dates DD.MM.YYYY, times HH:MM:SS, day types "Werktag" or "Samstag/Sonntag/Feiertag",
// areas "City", "Region 50", "Region 200", "Fern", the charge units as a whole number,
// the amount in DM with a decimal comma and the duration that really passed as HH:MM:SS
// (more digits for a hundred hours or more). Lists written before the duration was kept
// have the first nine columns only.

// The header row, without its line end.
inline constexpr std::string_view callListHeader = "Startdatum;Startzeit;Stopdatum;Stopzeit;"
                                                   "Starttag;Stoptag;Tarifbereich;Einheiten;"
                                                   "Betrag in DM;Dauer";

// The columns of a list: the ten of today, or the first nine of a list without durations.
enum class CallListColumns { WithDuration, WithoutDuration };

inline constexpr std::size_t callListFieldCount = 10;
inline constexpr std::size_t fieldCountWithoutDuration = 9;

// The header row of a list without durations, without its line end.
inline constexpr std::string_view callListHeaderWithoutDuration =
    callListHeader.substr(0, callListHeader.rfind(';'));

inline constexpr std::string_view callListLineEnd = "\r\n";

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

// "HH:MM:SS" for a number of seconds, the hours with two digits or more: 14400 gives
// "04:00:00", 360000 gives "100:00:00".
std::string formatListDuration(std::int64_t seconds);

// A whole number in decimal digits.
std::string formatListNumber(std::uint64_t value);

// A count with its noun, singular for one: "1 Einheit", "0 Einheiten", "2 Einheiten".
std::string formatCount(std::uint64_t count, std::string_view one, std::string_view many);

// The amount in DM with a decimal comma and two decimals: 132 gives "1,32".
std::string formatListAmount(std::int64_t pfennig);

// The header row with its line end.
std::string formatHeaderRow();

// One row with its line end, in the list's columns; the record must have no recordProblem.
std::string formatCallRow(const CallRecord& record, std::string_view lineEnd = callListLineEnd,
                          CallListColumns columns = CallListColumns::WithDuration);
