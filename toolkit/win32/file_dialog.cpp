#include "toolkit/file_dialog.h"

#include "toolkit/win32/native.h"
#include "toolkit/win32/text.h"

#include <algorithm>
#include <commdlg.h>
#include <vector>

namespace toolkit {

namespace {

constexpr DWORD pathCapacity = 32768;

using DialogFunction = BOOL(WINAPI*)(LPOPENFILENAMEW);

// "Description\0pattern\0...\0\0", as the dialogs take their file type list.
std::wstring filterList(const std::vector<FileFilter>& filters) {
    std::wstring list;
    for (const FileFilter& filter : filters) {
        list += win32::toUtf16(filter.description) + L'\0';
        list += win32::toUtf16(filter.pattern) + L'\0';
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
    std::wstring title = win32::toUtf16(request.title);
    std::wstring extension = win32::toUtf16(request.defaultExtension);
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
std::optional<std::u16string> showDialog(DialogFunction dialog, const Window& owner,
                                         const FileDialogRequest& request, DWORD flags) {
    std::optional<std::u16string> chosen =
        runDialog(dialog, owner, request, request.fileName, flags);
    if (!chosen && !request.fileName.empty() && CommDlgExtendedError() != 0)
        chosen = runDialog(dialog, owner, request, u"", flags);
    return chosen;
}

} // namespace

std::optional<std::u16string> openFileDialog(const Window& owner,
                                             const FileDialogRequest& request) {
    return showDialog(GetOpenFileNameW, owner, request, OFN_FILEMUSTEXIST);
}

std::optional<std::u16string> saveFileDialog(const Window& owner,
                                             const FileDialogRequest& request) {
    return showDialog(GetSaveFileNameW, owner, request, 0);
}

} // namespace toolkit
