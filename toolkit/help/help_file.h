// The help file: its parsed form and the reader that builds it from the file's bytes.
// Window-free: the viewer and the help call build on it. The format is described in
// meter/help/FORMAT.md.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit::help {

inline constexpr std::string_view helpFileMagic = "QZHELP 1";
inline constexpr std::string_view helpTitleKey = "Titel:";
inline constexpr std::size_t maxHelpFileBytes = 256 * 1024;
inline constexpr std::size_t maxTopicCount = 24;
inline constexpr std::size_t maxTopicTitleLength = 40;
inline constexpr std::size_t maxWindowTitleLength = 60;

enum class ParagraphKind {
    Text,     // running text, joined from its lines and wrapped anew
    Item,     // a list item ("- ..."), wrapped with its further lines indented
    Verbatim, // one line shown as it stands (a table row)
};

struct HelpParagraph {
    ParagraphKind kind = ParagraphKind::Text;
    std::string text;
    bool gapBefore = false; // a blank line stood before it in the file

    bool operator==(const HelpParagraph&) const = default;
};

struct HelpTopic {
    std::string title;
    std::vector<HelpParagraph> paragraphs;
};

struct HelpFile {
    std::string windowTitle; // empty if the file names none
    std::vector<HelpTopic> topics;
};

enum class HelpFileProblem {
    None,
    TooLarge,             // more than maxHelpFileBytes
    NotAHelpFile,         // empty, or the first line is not the magic line
    BadCharacter,         // a control character: not a text file
    TextBeforeFirstTopic, // a line other than a blank or the window title before the first topic
    BadTitle,             // empty or longer than allowed
    DuplicateTitle,
    TooManyTopics,
    NoTopics,
};

struct HelpParseResult {
    HelpFile file;
    HelpFileProblem problem = HelpFileProblem::None;
    std::size_t line = 0; // the line (from 1) where the problem was found; 0 for the whole file

    bool ok() const { return problem == HelpFileProblem::None; }
};

// Reads a whole help file from its bytes (Windows-1252 text). Never throws on bad input:
// anything that is not a well-formed help file yields a problem and an empty file.
HelpParseResult parseHelpFile(std::string_view bytes);

// The topic with exactly this title, or null.
const HelpTopic* findTopic(const HelpFile& file, std::string_view title);

} // namespace toolkit::help
