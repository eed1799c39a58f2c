// Lays out a help topic's text in lines of a given width, as the help viewer shows it a page
// at a time. Pure functions: widths count characters.
#pragma once

#include "toolkit/help/help_file.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit::help {

// The help viewer's text area, in characters and lines.
inline constexpr std::size_t viewerColumns = 74;
inline constexpr std::size_t viewerLinesPerPage = 26;

// Wraps text at blanks into lines of at most `columns` characters (a word longer than a line
// is cut). The first line starts with `firstPrefix`, every further line with `restPrefix`;
// no line is longer than `columns` while the prefixes are shorter than that.
// Runs of blanks between words shrink to one.
std::vector<std::string> wrapText(std::string_view text, std::size_t columns,
                                  std::string_view firstPrefix = {},
                                  std::string_view restPrefix = {});

// The topic's text as lines of at most `columns` characters; a blank line stands wherever the
// file had one between paragraphs.
std::vector<std::string> layoutTopic(const HelpTopic& topic, std::size_t columns);

// A piece of a laid-out line that the viewer draws on its own, at the character column where
// it starts: so table rows written with blanks line up in a proportional font too.
struct LineRun {
    std::size_t column = 0;
    std::string_view text;
    bool operator==(const LineRun&) const = default;
};

// The runs of a line: its leading blanks and every gap of two or more blanks separate runs;
// single blanks stay inside a run.
std::vector<LineRun> splitIntoRuns(std::string_view line);

} // namespace toolkit::help
