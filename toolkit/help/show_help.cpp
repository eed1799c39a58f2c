#include "charset/cp1252_literal.h"
#include "charset/join_text.h"
#include "toolkit/help.h"
#include "toolkit/help/help_file.h"
#include "toolkit/help/help_source.h"
#include "toolkit/help/help_viewer.h"
#include "toolkit/message_box.h"

#include <memory>
#include <string>

namespace toolkit {
namespace {

void reportHelpFileProblem(const Window& owner, std::string_view fileName, std::string_view what) {
    messageBox(owner, joinText({"Die Hilfedatei ", fileName, " ", what}), "Hilfe");
}

// The help file, or nothing after a message box that said why not.
std::shared_ptr<const help::HelpFile> readHelpFile(Window& owner, std::string_view fileName) {
    auto loaded = help::loadHelpFile(fileName);
    if (loaded.status == help::HelpFileLoad::NotFound) {
        reportHelpFileProblem(owner, fileName, "wurde nicht gefunden.");
        return nullptr;
    }
    if (loaded.status == help::HelpFileLoad::Unreadable) {
        reportHelpFileProblem(owner, fileName, "kann nicht gelesen werden.");
        return nullptr;
    }
    auto parsed = help::parseHelpFile(loaded.bytes);
    if (!parsed.ok()) {
        // The umlaut needs the Windows-1252 form; the other messages are plain ASCII.
        reportHelpFileProblem(owner, fileName, "ist beschädigt."_cp1252);
        return nullptr;
    }
    return std::make_shared<const help::HelpFile>(std::move(parsed.file));
}

} // namespace

bool showHelpIndex(Window& owner, std::string_view fileName) {
    auto file = readHelpFile(owner, fileName);
    if (!file)
        return false;
    // Reached only with a parsed file, so a failed read leaves the open viewers alone.
    help::closeViewersOf(owner);
    return makeAppear(std::make_unique<help::HelpIndexWindow>(&owner, std::move(file))) != nullptr;
}

bool showHelpTopic(Window& owner, std::string_view fileName, std::string_view topicTitle) {
    auto file = readHelpFile(owner, fileName);
    if (!file)
        return false;
    help::closeViewersOf(owner);
    const help::HelpTopic* topic = help::findTopic(*file, topicTitle);
    // An unknown title falls back to the index without a message.
    if (!topic)
        return makeAppear(std::make_unique<help::HelpIndexWindow>(&owner, std::move(file))) !=
               nullptr;
    // The topic points into the file's own array, so its distance from the start is its index: the
    // third topic gives 2. Take it before the move below, which empties file.
    const auto number = static_cast<std::size_t>(topic - file->topics.data());
    return makeAppear(std::make_unique<help::HelpTopicWindow>(&owner, std::move(file), number)) !=
           nullptr;
}

} // namespace toolkit
