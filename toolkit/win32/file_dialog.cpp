#include "toolkit/file_dialog.h"

#include "charset/cp1252.h"
#include "toolkit/win32/native.h"
#include "toolkit/win32/window_calls.h"

#include <algorithm>
#include <commdlg.h>
#include <vector>

namespace toolkit {

namespace {

// In characters, terminator included, for either form.
constexpr DWORD pathCapacity = 32768;

// The ANSI and the wide form of the dialogs, for Windows 9x and NT (win32/window_calls.h).
template <typename Char> struct DialogForm;

// Windows-1252 passes through unchanged here; UTF-16 paths are converted on the way in and, byte
// by byte, on the way out.
template <> struct DialogForm<char> {
    using Data = OPENFILENAMEA;
    static DWORD size400() { return OPENFILENAME_SIZE_VERSION_400A; }
    static constexpr const char* openName = "GetOpenFileNameA";
    static constexpr const char* saveName = "GetSaveFileNameA";
    static std::string text(std::string_view windows1252) { return std::string(windows1252); }
    static std::string path(const std::u16string& utf16) { return cp1252::fromUtf16(utf16); }
    static std::u16string chosen(const char* path) {
        // One Windows-1252 byte gives one UTF-16 unit, so the length in bytes sizes the result
        // exactly.
        std::u16string utf16(std::char_traits<char>::length(path), u'\0');
        for (char16_t& character : utf16)
            character = cp1252::characterOf(*path++);
        return utf16;
    }
};

// On Windows wchar_t is a UTF-16 unit, so paths are copied unit by unit without conversion.
template <> struct DialogForm<wchar_t> {
    using Data = OPENFILENAMEW;
    static DWORD size400() { return OPENFILENAME_SIZE_VERSION_400W; }
    static constexpr const char* openName = "GetOpenFileNameW";
    static constexpr const char* saveName = "GetSaveFileNameW";
    static std::wstring text(std::string_view windows1252) { return cp1252::toWide(windows1252); }
    static std::wstring path(const std::u16string& utf16) {
        return std::wstring(utf16.begin(), utf16.end());
    }
    static std::u16string chosen(const wchar_t* path) {
        return std::u16string(reinterpret_cast<const char16_t*>(path));
    }
};

using ErrorFunction = DWORD(WINAPI*)();

template <typename Function> Function entryPoint(HMODULE library, const char* name) {
    // Gives nullptr for a name the library does not export, which dialogLibrary checks for. The
    // step through void* avoids compiler warnings about casting between unlike function types.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

// The dialogs' library, loaded at the first dialog: bound at start-up it would bring a dozen
// more libraries into every start of the program. It stays loaded until the program ends.
template <typename Char> struct DialogLibrary {
    using Function = BOOL(WINAPI*)(typename DialogForm<Char>::Data*);
    Function open = nullptr;
    Function save = nullptr;
    ErrorFunction extendedError = nullptr;
};

// The library's entry points, or nullptr if it cannot be loaded.
template <typename Char> const DialogLibrary<Char>* dialogLibrary() {
    // Runs once for each character form, at the first call. A failure is kept as well: later
    // dialogs do not try the load again.
    static DialogLibrary<Char> library = [] {
        DialogLibrary<Char> loaded;
        if (HMODULE module = win32::loadSystemLibrary("comdlg32.dll")) {
            using Function = typename DialogLibrary<Char>::Function;
            loaded.open = entryPoint<Function>(module, DialogForm<Char>::openName);
            loaded.save = entryPoint<Function>(module, DialogForm<Char>::saveName);
            loaded.extendedError = entryPoint<ErrorFunction>(module, "CommDlgExtendedError");
        }
        return loaded;
    }();
    // A partly bound library counts as none, so callers may use all three pointers without
    // checking them.
    if (!library.open || !library.save || !library.extendedError)
        return nullptr;
    return &library;
}

// "Description\0pattern\0...\0\0", as the dialogs take their file type list.
template <typename Char>
std::basic_string<Char> filterList(const std::vector<FileFilter>& filters) {
    std::basic_string<Char> list;
    for (const FileFilter& filter : filters) {
        // Char{} appends a real zero character, which a string literal's terminator would not. One
        // filter "Text" with "*.txt" gives "Text\0*.txt\0", and the return adds the closing zero.
        list += DialogForm<Char>::text(filter.description) + Char{};
        list += DialogForm<Char>::text(filter.pattern) + Char{};
    }
    return list + Char{};
}

// The current directory, put back when the dialog has changed it: the program opens its
// help file by name from there.
template <typename Char> class CurrentDirectoryKeeper;

template <> class CurrentDirectoryKeeper<char> {
public:
    // Asked with no buffer, the function returns the size needed with the terminator: 8 for
    // "C:\Data". The string therefore ends in a zero of its own, which does no harm as the
    // destructor reads it through c_str().
    CurrentDirectoryKeeper() : directory_(GetCurrentDirectoryA(0, nullptr), '\0') {
        GetCurrentDirectoryA(static_cast<DWORD>(directory_.size()), directory_.data());
    }
    ~CurrentDirectoryKeeper() { SetCurrentDirectoryA(directory_.c_str()); }

private:
    std::string directory_;
};

template <> class CurrentDirectoryKeeper<wchar_t> {
public:
    // Sized in the same way as the ANSI form, in wide characters.
    CurrentDirectoryKeeper() : directory_(GetCurrentDirectoryW(0, nullptr), L'\0') {
        GetCurrentDirectoryW(static_cast<DWORD>(directory_.size()), directory_.data());
    }
    ~CurrentDirectoryKeeper() { SetCurrentDirectoryW(directory_.c_str()); }

private:
    std::wstring directory_;
};

// Windows 95 and NT 4.0 take the dialog's data only without the members Windows 2000 added.
DWORD dataSize(DWORD fullSize, DWORD size400) {
    // The low byte of the low word is the major version: 4 for Windows 95, 98, ME and NT 4.0,
    // which get the short size, and 5 for Windows 2000.
    const DWORD majorVersion = LOBYTE(LOWORD(GetVersion()));
    return majorVersion >= 5 ? fullSize : size400;
}

template <typename Char>
std::optional<std::u16string> runDialog(typename DialogLibrary<Char>::Function dialog,
                                        const Window& owner, const FileDialogRequest& request,
                                        const std::u16string& fileName, DWORD flags) {
    using Form = DialogForm<Char>;
    // These strings must be locals that outlive the dialog call, because the structure below only
    // points into them.
    const std::basic_string<Char> filters = filterList<Char>(request.filters);
    const std::basic_string<Char> title = Form::text(request.title);
    const std::basic_string<Char> extension = Form::text(request.defaultExtension);
    const std::basic_string<Char> suggested = Form::path(fileName);
    std::vector<Char> path(pathCapacity, Char{});
    // Copies at most 32767 characters, so the last element stays zero and the name is terminated
    // even when it is cut.
    std::copy_n(suggested.begin(), std::min<std::size_t>(suggested.size(), pathCapacity - 1),
                path.begin());

    typename Form::Data dialogData{};
    dialogData.lStructSize = dataSize(sizeof dialogData, Form::size400());
    dialogData.hwndOwner = win32::handleOf(owner);
    dialogData.lpstrFilter = filters.c_str();
    // Filters count from 1, so the first in the request is preselected.
    dialogData.nFilterIndex = 1;
    // The same buffer brings the suggested name in and takes the chosen path out.
    dialogData.lpstrFile = path.data();
    dialogData.nMaxFile = pathCapacity;
    // nullptr makes the dialog show its own title; for the extension below, it means none is added
    // to a typed name.
    dialogData.lpstrTitle = title.empty() ? nullptr : title.c_str();
    dialogData.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    dialogData.Flags =
        flags | OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    // Made before the dialog opens and destroyed on either return, so the directory is put back
    // after a cancel as well as after a choice.
    CurrentDirectoryKeeper<Char> keeper;
    if (!dialog(&dialogData))
        return std::nullopt;
    return Form::chosen(path.data());
}

// Shows the dialog; a suggested name that the dialog refuses is dropped and it is shown again.
// Without the dialogs' library nothing can be chosen, as if the user had cancelled.
template <typename Char>
std::optional<std::u16string> showDialogIn(bool save, const Window& owner,
                                           const FileDialogRequest& request, DWORD flags) {
    const DialogLibrary<Char>* library = dialogLibrary<Char>();
    if (!library)
        return std::nullopt;
    const auto dialog = save ? library->save : library->open;
    std::optional<std::u16string> chosen =
        runDialog<Char>(dialog, owner, request, request.fileName, flags);
    // The extended error is 0 when the user merely cancelled, so a cancel is not answered with a
    // second dialog. It must be read right after the failed call, and the retry happens once at
    // most.
    if (!chosen && !request.fileName.empty() && library->extendedError() != 0)
        chosen = runDialog<Char>(dialog, owner, request, u"", flags);
    return chosen;
}

std::optional<std::u16string> showDialog(bool save, const Window& owner,
                                         const FileDialogRequest& request, DWORD flags) {
    if (win32::ansiFunctions())
        return showDialogIn<char>(save, owner, request, flags);
    return showDialogIn<wchar_t>(save, owner, request, flags);
}

} // namespace

std::optional<std::u16string> openFileDialog(const Window& owner,
                                             const FileDialogRequest& request) {
    // Only a file that exists can be chosen.
    return showDialog(false, owner, request, OFN_FILEMUSTEXIST);
}

std::optional<std::u16string> saveFileDialog(const Window& owner,
                                             const FileDialogRequest& request) {
    // The file itself may be new, but its folder must exist because of OFN_PATHMUSTEXIST in
    // runDialog.
    return showDialog(true, owner, request, 0);
}

} // namespace toolkit
