#pragma once

#include "charset/cp1252_literal.h"
#include "meter/calllist/call_list_format.h"
#include "meter/calllist/call_record.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class CallListFault {
    None,
    NotACallList, // empty, or the first line is not the header row
    TooLarge,     // more than maxCallListBytes
    BadLine,      // a row that is not a call
};

// The calls of a call list, or why the bytes are not one.
struct CallListReading {
    std::vector<CallRecord> records; // empty unless fault is None
    CallListFault fault = CallListFault::None;
    std::size_t badLine = 0; // the first bad line, counted from 1 (the header is line 1)
    std::string reason;      // one German sentence
    // The columns the header names: a list without durations stays one when appended to.
    CallListColumns columns = CallListColumns::WithDuration;

    bool ok() const { return fault == CallListFault::None; }
};

// Why a file larger than maxCallListBytes is not read.
inline constexpr std::string_view callListTooLargeReason =
    "Die Datei ist größer als 4 MB; so groß wird keine Gesprächsliste."_cp1252;

// Two-digit years as spreadsheets show them: 80 to 99 are 1980 to 1999, 00 to 79 are
// 2000 to 2079 (no call was timed with the 1997 tariff before 1980).
inline constexpr std::uint32_t firstTwoDigitYearOf1900s = 80;

// Reads a whole call list file. A list whose header ends after "Betrag in DM", as lists
// were written before the duration was kept, is read with each call's duration taken as the
// time between its readings; so is a row whose "Dauer" is empty or missing. Accepted beside
// the exact format, as editors and spreadsheet programs write a list back: a UTF-8 byte
// order mark before the header, LF or CR alone as line end, a last line without line end,
// fields in double quotes (with "" for a quote inside), blanks around a field, further
// fields after the last column (notes beside the list, not read), rows of empty fields only
// (skipped), one-digit days, months and hours, two-digit years, and amounts with fewer than
// two decimals.
CallListReading readCallList(std::string_view bytes);

// The fault as one German text, "Zeile 3: ..." for a bad line; empty when ok.
std::string describeFault(const CallListReading& reading);
