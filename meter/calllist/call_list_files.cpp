#include "meter/calllist/call_list_files.h"

#include "meter/calllist/cp1252_literal.h"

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
        return std::string("Der Datenträger ist voll."_cp1252);
    case FileProblem::Other:
        break;
    }
    return "Das Dateisystem meldet einen Fehler.";
}

namespace {

// The characters of Windows-1252's 0x80..0x9F, by byte; 0 where the byte holds none.
constexpr char16_t windows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char windows1252Of(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (windows1252High[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

std::string displayPath(const CallListPath& path) {
    std::string text;
    for (std::size_t i = 0; i < path.size(); ++i) {
        char16_t c = path[i];
        bool pair = c >= 0xD800 && c <= 0xDBFF && i + 1 < path.size() && path[i + 1] >= 0xDC00 &&
                    path[i + 1] <= 0xDFFF;
        if (pair)
            ++i;
        text += pair ? '?' : windows1252Of(c);
    }
    return text;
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
    if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return static_cast<char16_t>(c - 0x20);
    return c;
}

} // namespace

bool sameListPath(const CallListPath& a, const CallListPath& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldedForComparison(a[i]) != foldedForComparison(b[i]))
            return false;
    return true;
}
