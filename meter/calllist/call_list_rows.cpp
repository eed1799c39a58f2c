#include "meter/calllist/call_list_rows.h"

#include "charset/cp1252_literal.h"
#include "charset/join_text.h"
#include "meter/calllist/call_list_format.h"

#include <algorithm>

namespace {

constexpr char separator = ';';
constexpr char quote = '"';
constexpr char blank = ' ';

bool isControl(char c) {
    // Where char is signed, a Windows-1252 letter such as ü (0xFC) is negative and would pass as
    // below 0x20 without the cast.
    auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

// Line breaks and tabs stand in a quoted note as a spreadsheet cell holds them.
bool allowedInQuotes(char c) {
    return c == '\n' || c == '\r' || c == '\t';
}

void trimBlanks(std::string& text) {
    text.erase(0, std::min(text.find_first_not_of(blank), text.size()));
    // If nothing but blanks was there, find_last_not_of gives npos, and npos + 1 wraps to 0, which
    // is a valid start for erase.
    text.erase(text.find_last_not_of(blank) + 1);
}

} // namespace

bool CallListRow::empty() const {
    for (const std::string& field : fields)
        if (!field.empty())
            return false;
    return true;
}

std::string rowProblemReason(RowProblem problem) {
    switch (problem) {
    case RowProblem::None:
        return {};
    case RowProblem::TooLong:
        return joinText({"Die Zeile ist länger als "_cp1252,
                         formatListNumber(maxCallListLineLength), " Zeichen."});
    case RowProblem::ControlCharacter:
        return std::string(
            "Die Zeile enthält Steuerzeichen; die Datei ist wohl keine Textdatei."_cp1252);
    case RowProblem::UnclosedQuote:
        return std::string("Ein Anführungszeichen wird bis zum Ende der Datei nicht "
                           "geschlossen."_cp1252);
    case RowProblem::TextAfterQuote:
        return std::string("Nach einem schließenden Anführungszeichen steht weiterer Text "
                           "statt eines Semikolons."_cp1252);
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

// A carriage return alone ends a line as the old Macintosh wrote them ("CSV (Macintosh)").
std::size_t CallListRowReader::lineEndLength() const {
    if (pos_ >= bytes_.size())
        return 0;
    if (bytes_[pos_] == '\n')
        return 1;
    if (bytes_[pos_] != '\r')
        return 0;
    // A CR that is the last byte counts as a lone one. "\r\r\n" is therefore two line ends, of
    // length 1 and then 2.
    return pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n' ? 2 : 1;
}

bool CallListRowReader::takeContent() {
    // Quotes, semicolons and line breaks inside quotes count towards the length; the line end of
    // the row does not, as next() steps over it itself.
    if (pos_ - rowStart_ >= maxCallListLineLength)
        return false;
    // A line break inside a quoted field: LF, CRLF (counted at its LF) or CR alone.
    if (lineEndLength() == 1)
        ++line_;
    ++pos_;
    return true;
}

void CallListRowReader::skipBlanks() {
    while (pos_ < bytes_.size() && bytes_[pos_] == blank && takeContent()) {
    }
}

RowProblem CallListRowReader::readQuoted(std::string& field) {
    const std::size_t firstLine = line_;
    // The result can be ignored: if the limit is reached here, pos_ stays on the quote and the
    // first takeContent in the loop returns TooLong.
    takeContent(); // the opening quote
    while (true) {
        if (pos_ >= bytes_.size())
            return RowProblem::UnclosedQuote;
        char c = bytes_[pos_];
        // Once the field has run over a line break, reaching the limit is put down to a quote left
        // open, not to a long line.
        if (!takeContent())
            return line_ > firstLine ? RowProblem::UnclosedQuote : RowProblem::TooLong;
        if (c == quote) {
            // A quote followed by another stands for one: the second is stepped over and c is
            // added once below.
            if (pos_ >= bytes_.size() || bytes_[pos_] != quote)
                return RowProblem::None;
            if (!takeContent())
                return RowProblem::TooLong;
        } else if (isControl(c) && !allowedInQuotes(c)) {
            controlCharacter_ = true;
        }
        field += c;
    }
}

RowProblem CallListRowReader::readPlain(std::string& field) {
    while (true) {
        std::size_t end = pos_;
        // The scan must stop at the length limit as well, because it moves pos_ without
        // takeContent.
        std::size_t limit = std::min(bytes_.size(), rowStart_ + maxCallListLineLength);
        while (end < limit && bytes_[end] != separator && !isControl(bytes_[end]))
            ++end;
        field.append(bytes_.substr(pos_, end - pos_));
        pos_ = end;
        if (pos_ >= bytes_.size() || bytes_[pos_] == separator || lineEndLength() != 0)
            return RowProblem::None;
        char c = bytes_[pos_];
        // Here pos_ is either at the length limit, where this fails, or on a control character,
        // which is noted while reading goes on.
        if (!takeContent())
            return RowProblem::TooLong;
        controlCharacter_ = controlCharacter_ || isControl(c);
        field += c;
    }
}

RowProblem CallListRowReader::readField(std::string& field) {
    skipBlanks();
    if (pos_ >= bytes_.size() || bytes_[pos_] != quote)
        return readPlain(field);
    if (RowProblem problem = readQuoted(field); problem != RowProblem::None)
        return problem;
    skipBlanks();
    // skipBlanks also stops at the length limit, so what stands here may be just one more blank;
    // that row is too long.
    if (pos_ < bytes_.size() && bytes_[pos_] != separator && lineEndLength() == 0)
        return pos_ - rowStart_ >= maxCallListLineLength ? RowProblem::TooLong
                                                         : RowProblem::TextAfterQuote;
    return RowProblem::None;
}

// The fields' strings are reused from row to row, so that reading a long list does not
// allocate for every field.
RowProblem CallListRowReader::next(CallListRow& row) {
    // At the end of the bytes this would yield a row with one empty field and not move on, so
    // callers have to ask atEnd() first.
    row.line = line_;
    rowStart_ = pos_;
    controlCharacter_ = false;
    std::size_t count = 0;
    while (true) {
        if (count == row.fields.size())
            row.fields.emplace_back();
        std::string& field = row.fields[count++];
        field.clear();
        if (RowProblem problem = readField(field); problem != RowProblem::None)
            return problem;
        trimBlanks(field);
        if (pos_ >= bytes_.size() || bytes_[pos_] != separator)
            break;
        if (!takeContent())
            return RowProblem::TooLong;
    }
    // Drops fields left from a longer row before, such as the last 2 of 11 when this row has 9.
    row.fields.resize(count);
    std::size_t lineEnd = lineEndLength();
    pos_ += lineEnd;
    line_ += lineEnd != 0 ? 1 : 0;
    return controlCharacter_ ? RowProblem::ControlCharacter : RowProblem::None;
}
