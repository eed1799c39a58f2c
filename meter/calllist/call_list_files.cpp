#include "meter/calllist/call_list_files.h"

#include "charset/cp1252.h"
#include "charset/cp1252_literal.h"

std::string fileProblemText(FileProblem problem) {
    switch (problem) {
    case FileProblem::None:
        return {};
    case FileProblem::NotFound:
        return "Die Datei oder ihr Verzeichnis gibt es nicht.";
    case FileProblem::AccessDenied:
        return "Der Zugriff ist nicht erlaubt.";
    case FileProblem::InUse:
        return "Die Datei wird gerade von einem anderen Programm benutzt.";
    case FileProblem::DiskFull:
        return "Der Datenträger ist voll."_cp1252;
    case FileProblem::Other:
        break;
    }
    return "Das Dateisystem meldet einen Fehler.";
}

std::string displayPath(const CallListPath& path) {
    return cp1252::fromUtf16(path);
}

std::string displayFileName(const CallListPath& path) {
    std::size_t slash = path.find_last_of(u"\\/");
    return displayPath(slash == CallListPath::npos ? path : path.substr(slash + 1));
}

namespace {

// A letter of ASCII or Latin-1 as its capital; "/" as "\\".
char16_t foldedForComparison(char16_t c) {
    if (c == u'/')
        return u'\\';
    // The capitals À to Þ lie 0x20 below à to þ, so 0xE4 (ä) becomes 0xC4 (Ä). 0xF7 is the
    // division sign and would turn into the multiplication sign 0xD7. Letters beyond Latin-1 stay
    // as they are and compare by exact case.
    if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return static_cast<char16_t>(c - 0x20);
    return c;
}

} // namespace

bool sameListPath(const CallListPath& a, const CallListPath& b) {
    // Folding replaces one unit by one unit, so different lengths cannot match.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldedForComparison(a[i]) != foldedForComparison(b[i]))
            return false;
    return true;
}
