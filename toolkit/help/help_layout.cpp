/*
 * Turns a topic's paragraphs into lines of limited width, and a finished line into pieces to draw.
 * layoutTopic goes through the paragraphs in order and chooses prefixes by their kind; wrapText
 * then feeds the words one at a time to a LineFiller, which starts a new line whenever a word no
 * longer fits. splitIntoRuns works on its own on a single line. Widths are counted in bytes, which
 * equals characters in Windows-1252.
 */
#include "toolkit/help/help_layout.h"

#include <algorithm>

namespace toolkit::help {
namespace {

std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while ((pos = text.find_first_not_of(' ', pos)) != std::string_view::npos) {
        // For the last word find gives npos, and min brings that back to the end of the text.
        const auto end = std::min(text.find(' ', pos), text.size());
        words.push_back(text.substr(pos, end - pos));
        pos = end;
    }
    return words;
}

class LineFiller {
public:
    LineFiller(std::size_t columns, std::string_view firstPrefix, std::string_view restPrefix)
        : columns_(columns), restPrefix_(restPrefix), line_(firstPrefix) {}

    void addWord(std::string_view word);
    std::vector<std::string> finish();

private:
    // A prefix as wide as the line gives 0; plain subtraction would wrap to a huge number.
    std::size_t room() const { return columns_ > line_.size() ? columns_ - line_.size() : 0; }
    void breakLine();
    bool lineHasWord() const { return line_.size() > prefixLength_; }

    std::size_t columns_;
    // A view: the caller's prefix must outlive the filler.
    std::string_view restPrefix_;
    std::string line_;
    // Must stay declared after line_, since members are initialised in order of declaration and
    // this reads its size.
    std::size_t prefixLength_ = line_.size();
    std::vector<std::string> lines_;
};

void LineFiller::breakLine() {
    lines_.push_back(std::move(line_));
    line_ = restPrefix_;
    prefixLength_ = line_.size();
}

void LineFiller::addWord(std::string_view word) {
    if (lineHasWord()) {
        // The extra 1 is the blank before the word.
        if (room() >= word.size() + 1) {
            line_ += ' ';
            line_ += word;
            return;
        }
        breakLine();
    }
    // Cut a word that is wider than a whole line; at least one character goes on each line.
    while (word.size() > room()) {
        // With no room beside the prefix, a piece of 0 would loop forever.
        const auto piece = std::max<std::size_t>(room(), 1);
        line_ += word.substr(0, piece);
        word.remove_prefix(piece);
        // Reached when that forced single character was the last one; breaking again would start a
        // needless line.
        if (word.empty())
            return;
        breakLine();
    }
    line_ += word;
}

std::vector<std::string> LineFiller::finish() {
    // Text without words still gives one line, holding the first prefix.
    if (lineHasWord() || lines_.empty())
        lines_.push_back(std::move(line_));
    return std::move(lines_);
}

std::vector<std::string> wrapParagraph(const HelpParagraph& paragraph, std::size_t columns) {
    const std::string_view text = paragraph.text;
    switch (paragraph.kind) {
    case ParagraphKind::Item:
        // The dash is cut off and comes back as the first prefix; the text must be at least two
        // characters long.
        return wrapText(text.substr(2), columns, "- ", "  ");
    case ParagraphKind::Verbatim: {
        // A row that fits skips the wrapping, which would shrink the blanks between its columns.
        if (text.size() <= columns)
            return {paragraph.text};
        auto indent = text.substr(0, text.find_first_not_of(' '));
        // The indent is given up when the further lines' indent would take more than half the
        // width: an indent of 2 is kept from 8 columns on.
        if ((indent.size() + 2) * 2 > columns)
            indent = {};
        return wrapText(text, columns, indent, std::string(indent) + "  ");
    }
    case ParagraphKind::Text:
        break;
    }
    return wrapText(text, columns);
}

} // namespace

std::vector<std::string> wrapText(std::string_view text, std::size_t columns,
                                  std::string_view firstPrefix, std::string_view restPrefix) {
    LineFiller filler(columns, firstPrefix, restPrefix);
    for (const auto word : wordsOf(text))
        filler.addWord(word);
    return filler.finish();
}

std::vector<std::string> layoutTopic(const HelpTopic& topic, std::size_t columns) {
    std::vector<std::string> lines;
    for (const auto& paragraph : topic.paragraphs) {
        if (paragraph.gapBefore && !lines.empty())
            lines.emplace_back();
        auto wrapped = wrapParagraph(paragraph, columns);
        std::move(wrapped.begin(), wrapped.end(), std::back_inserter(lines));
    }
    return lines;
}

// The runs are views into the line, which must outlive them.
std::vector<LineRun> splitIntoRuns(std::string_view line) {
    std::vector<LineRun> runs;
    std::size_t pos = line.find_first_not_of(' ');
    while (pos != std::string_view::npos) {
        auto end = line.find("  ", pos);
        end = end == std::string_view::npos ? line.size() : end;
        const auto runText = line.substr(pos, end - pos);
        // Cuts a single blank left at the end of the line.
        const auto trimmedSize = runText.find_last_not_of(' ') + 1;
        runs.push_back({pos, runText.substr(0, trimmedSize)});
        pos = line.find_first_not_of(' ', end);
    }
    return runs;
}

} // namespace toolkit::help
