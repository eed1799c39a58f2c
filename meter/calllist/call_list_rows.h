#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One row of a call list file as spreadsheet programs write it: fields separated by
// semicolons, a field perhaps in double quotes (a doubled quote inside stands for one
// quote, and a line end inside belongs to the field), blanks around a field not counted.
struct CallListRow {
    std::vector<std::string> fields; // without their quotes and surrounding blanks
    std::size_t line = 0;            // the line the row starts on, counted from 1

    // True for a row of empty fields only, such as an empty line or ";;;;;;;;".
    bool empty() const;
};

enum class RowProblem {
    None,
    TooLong,          // more than maxCallListLineLength characters
    ControlCharacter, // a control character outside a quoted field
    UnclosedQuote,    // a quote that no quote closes before the end of the file
    TextAfterQuote,   // something other than a semicolon or a line end after a closing quote
};

// The problem as one German sentence; empty for None.
std::string rowProblemReason(RowProblem problem);

// Reads the rows of a call list one after the other.
class CallListRowReader {
public:
    explicit CallListRowReader(std::string_view bytes) : bytes_(bytes) {}

    bool atEnd() const { return pos_ >= bytes_.size(); }
    // Reads the next row into `row`; after a problem, row.line is where the row starts and
    // the reader is not to be used again.
    RowProblem next(CallListRow& row);

private:
    RowProblem readField(std::string& field);
    RowProblem readQuoted(std::string& field);
    RowProblem readPlain(std::string& field);
    std::size_t lineEndLength() const; // at the read position: 2 for CRLF, 1 for LF or CR, else 0
    bool takeContent();                // false once the row is too long
    void skipBlanks();

    std::string_view bytes_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    std::size_t rowStart_ = 0;
    bool controlCharacter_ = false; // seen in the row; reported once the row's length is known
};
