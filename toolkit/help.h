#pragma once

// The help call: shows the index of a help file in the toolkit's own help viewer. The file's
// format is described in meter/help/FORMAT.md.

#include <string_view>

namespace toolkit {

class Window;

// Opens the index of the help file `fileName` (Windows-1252) in a help window owned by
// `owner`, in place of any help window that `owner` already has open. A name without a
// directory is looked for in the program's own directory, then in the current directory. A
// file that is missing, unreadable or damaged is reported in a message box owned by `owner`.
// Returns whether the index is shown.
bool showHelpIndex(Window& owner, std::string_view fileName);

// Opens the topic of that title of the help file, as showHelpIndex opens the index; a file
// without that topic shows its index. Returns whether the topic or the index is shown.
bool showHelpTopic(Window& owner, std::string_view fileName, std::string_view topicTitle);

} // namespace toolkit
