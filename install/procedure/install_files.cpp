/*
 * Builds full source and destination paths for the rows of the table and hands them one by one to
 * the block copy.
 */
#include "install/procedure/install_files.h"

#include "install/procedure/copy_file.h"

std::string withTrailingBackslash(const std::string& text) {
    if (!text.empty() && text.back() == '\\')
        return text;
    return text + '\\';
}

std::string currentSourceDirectory(FileServices& files) {
    return files.currentDirectory();
}

InstallResult installFiles(FileServices& files, const std::string& targetText,
                           const std::string& sourceDirectory) {
    // A creation that fails is not reported by itself: the first copy then fails.
    if (!files.findEntry(targetText))
        files.makeDirectory(targetText);
    const std::string sourcePrefix = withTrailingBackslash(sourceDirectory);
    // An empty target becomes "\", which is the root of the current drive.
    const std::string targetPrefix = withTrailingBackslash(targetText);
    for (const InstallFileRow& row : InstallFileTable) {
        const InstallResult result = copyFileBlockwise(files, targetPrefix + row.destinationName,
                                                       sourcePrefix + row.sourceName);
        // Files copied by earlier rows stay in the target; nothing is rolled back.
        if (!result.ok)
            return result;
    }
    return InstallResult::success();
}
