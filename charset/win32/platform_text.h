#pragma once

// The one choice between the platform's ANSI (A) and wide (W) functions, and the file functions
// that take a path, for the file services of both programs. Windows 95, 98 and ME implement most
// W functions only as stubs that fail: there the A functions get the Windows-1252 texts as they
// are (the ANSI code page of a German Windows 9x). Windows NT gets UTF-16 and the W functions, so
// umlauts reach the file system whatever its code pages are.

#include <string>
#include <string_view>
#include <windows.h>

namespace win32text {

// True on Windows 95, 98 and ME (GetVersion's high bit), read once.
bool ansiFunctions();
// For tests: take the A functions from now on (true) or the W functions (false), whatever the
// system is.
void useAnsiFunctions(bool ansi);

// A text or path in the form the platform's functions take: Windows-1252 for the A functions,
// UTF-16 for the W functions. A UTF-16 text given for the A functions loses the characters that
// Windows-1252 lacks (they become '?', which no file name holds).
class PlatformText {
public:
    explicit PlatformText(std::string_view windows1252);
    explicit PlatformText(std::u16string_view utf16);
    const char* ansi() const { return ansi_.c_str(); }
    const wchar_t* wide() const { return wide_.c_str(); }

private:
    std::string ansi_;
    std::wstring wide_;
};

// The file functions of the same names, through the A or W function.
HANDLE createFile(const PlatformText& path, DWORD access, DWORD share, DWORD disposition);
bool findFirstFile(const PlatformText& path); // true if an entry of that name exists
bool createDirectory(const PlatformText& path);
DWORD fileAttributes(const PlatformText& path);
bool deleteFile(const PlatformText& path);
bool moveFile(const PlatformText& from, const PlatformText& to); // never over an existing file
std::string currentDirectory();                                  // Windows-1252
bool setCurrentDirectory(const std::string& windows1252);

} // namespace win32text
