#include "toolkit/help/help_file.h"

#include "charset/trimmed.h"

#include <algorithm>

namespace toolkit::help {
namespace {

// Takes an unsigned char because letters above 0x7F would be negative in a signed char and count
// as below 0x20.
bool isControlByte(unsigned char c) {
    return (c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F;
}

// A line without its end: CR before LF is dropped, tabs count as blanks, trailing blanks go.
std::string cleanLine(std::string_view raw) {
    if (!raw.empty() && raw.back() == '\r')
        raw.remove_suffix(1);
    std::string line(raw);
    std::replace(line.begin(), line.end(), '\t', ' ');
    // In a line of blanks nothing is found, and npos + 1 wraps to 0, so the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// A CR may stand only at the end of a line, right before its LF.
bool hasStrayCarriageReturn(std::string_view raw) {
    // Looking at the first CR is enough: in "a\r\r" it is not the last character, so the line is
    // refused.
    const auto cr = raw.find('\r');
    return cr != std::string_view::npos && cr + 1 != raw.size();
}

class Parser {
public:
    HelpParseResult run(std::string_view bytes);

private:
    bool takeLine(std::string_view line);
    bool takeHeaderLine(std::string_view line);
    bool startTopic(std::string_view line);
    void takeBodyLine(std::string_view line);
    bool fail(HelpFileProblem problem);

    HelpParseResult result_;
    std::size_t lineNumber_ = 0;
    // A text or item paragraph is open, and a plain line joins it.
    bool inParagraph_ = false;
    // A blank line was read since the last paragraph; the next paragraph takes it over as
    // gapBefore.
    bool gapPending_ = false;
};

HelpParseResult Parser::run(std::string_view bytes) {
    if (bytes.size() > maxHelpFileBytes) {
        fail(HelpFileProblem::TooLarge);
        return result_;
    }
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        const auto raw = bytes.substr(0, end);
        // A last line without LF leaves nothing over, and an LF at the very end adds no empty
        // line.
        bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 1);
        ++lineNumber_;
        if (std::any_of(raw.begin(), raw.end(), [](char c) { return isControlByte(c); }) ||
            hasStrayCarriageReturn(raw)) {
            fail(lineNumber_ == 1 ? HelpFileProblem::NotAHelpFile : HelpFileProblem::BadCharacter);
            return result_;
        }
        if (!takeLine(cleanLine(raw)))
            return result_;
    }
    if (lineNumber_ == 0) {
        lineNumber_ = 1;
        fail(HelpFileProblem::NotAHelpFile);
    } else if (result_.file.topics.empty()) {
        lineNumber_ = 0;
        fail(HelpFileProblem::NoTopics);
    }
    return result_;
}

bool Parser::takeLine(std::string_view line) {
    if (lineNumber_ == 1)
        return line == helpFileMagic || fail(HelpFileProblem::NotAHelpFile);
    if (line.starts_with('='))
        return startTopic(line);
    if (result_.file.topics.empty())
        return takeHeaderLine(line);
    takeBodyLine(line);
    return true;
}

bool Parser::takeHeaderLine(std::string_view line) {
    if (line.empty())
        return true;
    // A second title line is refused like any other text here, as windowTitle is already filled.
    if (!line.starts_with(helpTitleKey) || !result_.file.windowTitle.empty())
        return fail(HelpFileProblem::TextBeforeFirstTopic);
    const auto title = trimmed(line.substr(helpTitleKey.size()));
    if (title.empty() || title.size() > maxWindowTitleLength)
        return fail(HelpFileProblem::BadTitle);
    result_.file.windowTitle = title;
    return true;
}

bool Parser::startTopic(std::string_view line) {
    const auto title = trimmed(line.substr(1));
    if (title.empty() || title.size() > maxTopicTitleLength)
        return fail(HelpFileProblem::BadTitle);
    if (findTopic(result_.file, title) != nullptr)
        return fail(HelpFileProblem::DuplicateTitle);
    if (result_.file.topics.size() == maxTopicCount)
        return fail(HelpFileProblem::TooManyTopics);
    result_.file.topics.push_back({std::string(title), {}});
    inParagraph_ = false;
    gapPending_ = false;
    return true;
}

void Parser::takeBodyLine(std::string_view line) {
    // takeLine comes here only after a topic was started, so back() is valid.
    auto& paragraphs = result_.file.topics.back().paragraphs;
    if (line.empty()) {
        inParagraph_ = false;
        // Blank lines between a title and its first paragraph are no gap.
        gapPending_ = !paragraphs.empty();
        return;
    }
    const bool verbatim = line.starts_with(' ');
    // The line has lost its trailing blanks, so an item has text after its dash; a bare "-" is
    // running text.
    const bool item = line.starts_with("- ");
    if (inParagraph_ && !verbatim && !item) {
        paragraphs.back().text += ' ';
        paragraphs.back().text += trimmed(line);
        return;
    }
    const auto kind =
        verbatim ? ParagraphKind::Verbatim : (item ? ParagraphKind::Item : ParagraphKind::Text);
    paragraphs.push_back({kind, std::string(line), gapPending_});
    // A table row stays closed: a plain line after it starts a new text paragraph.
    inParagraph_ = !verbatim;
    gapPending_ = false;
}

// Returns false so that callers can report and stop in one return statement.
bool Parser::fail(HelpFileProblem problem) {
    result_.problem = problem;
    result_.line = lineNumber_;
    result_.file = {};
    return false;
}

} // namespace

HelpParseResult parseHelpFile(std::string_view bytes) {
    return Parser{}.run(bytes);
}

// The pointer points into the file's own topics and is valid while they stay unchanged.
const HelpTopic* findTopic(const HelpFile& file, std::string_view title) {
    const auto found =
        std::find_if(file.topics.begin(), file.topics.end(),
                     [title](const HelpTopic& topic) { return topic.title == title; });
    return found == file.topics.end() ? nullptr : &*found;
}

} // namespace toolkit::help
