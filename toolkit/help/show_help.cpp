#include "text/cp1252_literal.h"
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

} // namespace

bool showHelpIndex(Window& owner, std::string_view fileName) {
    auto loaded = help::loadHelpFile(fileName);
    if (loaded.status == help::HelpFileLoad::NotFound) {
        reportHelpFileProblem(owner, fileName, "wurde nicht gefunden.");
        return false;
    }
    if (loaded.status == help::HelpFileLoad::Unreadable) {
        reportHelpFileProblem(owner, fileName, "kann nicht gelesen werden.");
        return false;
    }
    auto parsed = help::parseHelpFile(loaded.bytes);
    if (!parsed.ok()) {
        reportHelpFileProblem(owner, fileName, "ist beschädigt."_cp1252);
        return false;
    }
    help::closeViewersOf(owner);
    auto file = std::make_shared<const help::HelpFile>(std::move(parsed.file));
    return makeAppear(std::make_unique<help::HelpIndexWindow>(&owner, std::move(file))) != nullptr;
}

} // namespace toolkit
