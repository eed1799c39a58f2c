#include "toolkit/file_dialog.h"

#include "text/cp1252.h"
#include "toolkit/win32/native.h"

#include <algorithm>
#include <commdlg.h>
#include <vector>

namespace toolkit {

namespace {

constexpr DWORD pathCapacity = 32768;

using DialogFunction = BOOL(WINAPI*)(LPOPENFILENAMEW);
using ErrorFunction = DWORD(WINAPI*)();

// The dialogs' library, loaded at the first dialog: bound at start-up it would bring a dozen
// more libraries into every start of the program. It stays loaded until the program ends.
struct DialogLibrary {
    DialogFunction open = nullptr;
    DialogFunction save = nullptr;
    ErrorFunction extendedError = nullptr;
};

template <typename Function> Function entryPoint(HMODULE library, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

// The library's entry points, or nullptr if it cannot be loaded; from the system directory
// only, never from the current one.
const DialogLibrary* dialogLibrary() {
    static DialogLibrary library = [] {
        DialogLibrary loaded;
        if (HMODULE module =
                LoadLibraryExW(L"comdlg32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
            loaded.open = entryPoint<DialogFunction>(module, "GetOpenFileNameW");
            loaded.save = entryPoint<DialogFunction>(module, "GetSaveFileNameW");
            loaded.extendedError = entryPoint<ErrorFunction>(module, "CommDlgExtendedError");
        }
        return loaded;
    }();
    if (!library.open || !library.save || !library.extendedError)
        return nullptr;
    return &library;
}

// "Description\0pattern\0...\0\0", as the dialogs take their file type list.
std::wstring filterList(const std::vector<FileFilter>& filters) {
    std::wstring list;
    for (const FileFilter& filter : filters) {
        list += cp1252::toWide(filter.description) + L'\0';
        list += cp1252::toWide(filter.pattern) + L'\0';
    }
    return list + L'\0';
}

// The current directory, put back when the dialog has changed it: the program opens its
// help file by name from there.
class CurrentDirectoryKeeper {
public:
    CurrentDirectoryKeeper() : directory_(GetCurrentDirectoryW(0, nullptr), L'\0') {
        GetCurrentDirectoryW(static_cast<DWORD>(directory_.size()), directory_.data());
    }
    ~CurrentDirectoryKeeper() { SetCurrentDirectoryW(directory_.c_str()); }
    CurrentDirectoryKeeper(const CurrentDirectoryKeeper&) = delete;
    CurrentDirectoryKeeper& operator=(const CurrentDirectoryKeeper&) = delete;

private:
    std::wstring directory_;
};

std::optional<std::u16string> runDialog(DialogFunction dialog, const Window& owner,
                                        const FileDialogRequest& request,
                                        const std::u16string& fileName, DWORD flags) {
    std::wstring filters = filterList(request.filters);
    std::wstring title = cp1252::toWide(request.title);
    std::wstring extension = cp1252::toWide(request.defaultExtension);
    std::vector<wchar_t> path(pathCapacity, L'\0');
    std::copy_n(fileName.begin(), std::min<std::size_t>(fileName.size(), pathCapacity - 1),
                path.begin());

    OPENFILENAMEW dialogData{};
    dialogData.lStructSize = sizeof(dialogData);
    dialogData.hwndOwner = win32::handleOf(owner);
    dialogData.lpstrFilter = filters.c_str();
    dialogData.nFilterIndex = 1;
    dialogData.lpstrFile = path.data();
    dialogData.nMaxFile = pathCapacity;
    dialogData.lpstrTitle = title.empty() ? nullptr : title.c_str();
    dialogData.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    dialogData.Flags =
        flags | OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    CurrentDirectoryKeeper keeper;
    if (!dialog(&dialogData))
        return std::nullopt;
    return std::u16string(reinterpret_cast<const char16_t*>(path.data()));
}

// Shows the dialog; a suggested name that the dialog refuses is dropped and it is shown again.
// Without the dialogs' library nothing can be chosen, as if the user had cancelled.
std::optional<std::u16string> showDialog(DialogFunction DialogLibrary::*dialog, const Window& owner,
                                         const FileDialogRequest& request, DWORD flags) {
    const DialogLibrary* library = dialogLibrary();
    if (!library)
        return std::nullopt;
    std::optional<std::u16string> chosen =
        runDialog(library->*dialog, owner, request, request.fileName, flags);
    if (!chosen && !request.fileName.empty() && library->extendedError() != 0)
        chosen = runDialog(library->*dialog, owner, request, u"", flags);
    return chosen;
}

} // namespace

std::optional<std::u16string> openFileDialog(const Window& owner,
                                             const FileDialogRequest& request) {
    return showDialog(&DialogLibrary::open, owner, request, OFN_FILEMUSTEXIST);
}

std::optional<std::u16string> saveFileDialog(const Window& owner,
                                             const FileDialogRequest& request) {
    return showDialog(&DialogLibrary::save, owner, request, 0);
}

} // namespace toolkit
