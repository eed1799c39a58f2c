// The installer's windows on the headless backend, with the files held in memory.
#include "charset/cp1252_literal.h"
#include "install/procedure/memory_file_services.h"
#include "install/ui/install_backdrop_window.h"
#include "install/ui/install_dialog_window.h"
#include "install/ui/install_texts.h"
#include "install/ui/installer_app.h"
#include "toolkit/headless/test_access.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

namespace headless = toolkit::headless;
using toolkit::ControlKind;
using toolkit::ShowMode;

// A control of the dialog, found by its identifier.
template <typename ControlType> ControlType& controlOf(toolkit::Window& window, int id) {
    auto* control = dynamic_cast<ControlType*>(headless::childControl(window, id));
    if (!control)
        throw std::logic_error("no control " + std::to_string(id) + " of that kind");
    return *control;
}

toolkit::Edit& targetEdit(toolkit::Window& dialog) {
    return controlOf<toolkit::Edit>(dialog, targetEditId);
}

toolkit::PushButton& okButton(toolkit::Window& dialog) {
    return controlOf<toolkit::PushButton>(dialog, okButtonId);
}

toolkit::PushButton& cancelButton(toolkit::Window& dialog) {
    return controlOf<toolkit::PushButton>(dialog, cancelButtonId);
}

// Runs the whole installer against files in memory. A test hands run() a callback that works the
// dialog from inside the message loop, then checks the exit code, the recorded message boxes and
// the files.
class InstallerWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests compare the complete list of message boxes, so records of an earlier run must
        // be gone.
        headless::reset();
        files.directories = {"A:", "c:"};
        // Different letters and lengths make a mixed-up or shortened copy show in the comparison.
        // The target c:\plaudrix is left out of the directories, so the installer has to make it.
        files.files = {{"A:\\Plaudrix.ex_", std::string(5000, 'p')},
                       {"A:\\QZhelp.hl_", std::string(3000, 'h')},
                       {"A:\\file_id.diz", "Plaudrix 1997"}};
    }

    // Runs the installer; `whileAsking` runs once the dialog window is up.
    int run(std::function<void(InstallBackdropWindow&, InstallDialogWindow&)> whileAsking) {
        InstallerApp app(files);
        // Posted before the loop starts, so it runs when the main window and its dialog exist. The
        // references it captures hold because run() does not return before the loop has ended.
        headless::post([&] {
            auto& backdrop = static_cast<InstallBackdropWindow&>(*app.mainWindow());
            ASSERT_NE(backdrop.dialog(), nullptr);
            whileAsking(backdrop, *backdrop.dialog());
        });
        // Returns only when the installer ends, so a callback has to finish the dialog or close
        // the backdrop.
        return app.run();
    }

    // Lives outside run(), whose InstallerApp is gone by the time a test looks at the files.
    MemoryFileServices files;
};

TEST_F(InstallerWindowsTest, ShowsTheBackdropAndInFrontOfItTheQuestion) {
    run([](InstallBackdropWindow& backdrop, InstallDialogWindow& dialog) {
        EXPECT_EQ(backdrop.caption(), "Plaudrix 1997  -  Install");
        EXPECT_EQ(backdrop.parent(), nullptr);
        const toolkit::WindowAttributes& full = backdrop.attributes();
        EXPECT_EQ(full.style, toolkit::overlappedWindowStyle);
        EXPECT_EQ((std::vector<int>{full.x, full.y, full.width, full.height}),
                  (std::vector<int>{0, 0, 4000, 2000}));
        // The file carries the meter's menu bar and icon; neither window loads them.
        EXPECT_TRUE(full.menu.empty());
        EXPECT_EQ(headless::windowClass(backdrop).icon, "");
        EXPECT_EQ(headless::showRequests(backdrop).front(), ShowMode::NoActivate);

        EXPECT_EQ(dialog.caption(), "Plaudrix 1997  -  Install");
        EXPECT_EQ(dialog.parent(), &backdrop);
        EXPECT_TRUE(headless::visible(dialog));
        EXPECT_FALSE(dialog.autoCreate());
        EXPECT_TRUE(dialog.attributes().menu.empty());
        EXPECT_EQ(headless::windowClass(dialog).icon, "");
        const toolkit::WindowAttributes& small = dialog.attributes();
        EXPECT_EQ(small.style, toolkit::ownedWindowStyle);
        EXPECT_EQ((std::vector<int>{small.x, small.y, small.width, small.height}),
                  (std::vector<int>{200, 100, 415, 180}));

        EXPECT_EQ(targetEdit(dialog).text(), "c:\\plaudrix");
        EXPECT_EQ(targetEdit(dialog).textLimit(), 149);
        struct Expected {
            toolkit::Control& control;
            int id;
            const char* caption;
            std::vector<int> frame;
        };
        const Expected controls[] = {
            {targetEdit(dialog), 100, "c:\\plaudrix", {5, 70, 250, 20}},
            {okButton(dialog), 110, "OK", {95, 110, 100, 25}},
            {cancelButton(dialog), 120, "Abbruch", {225, 110, 100, 25}},
        };
        for (const Expected& c : controls) {
            const toolkit::WindowAttributes& a = c.control.attributes();
            EXPECT_EQ(c.control.id(), c.id);
            EXPECT_EQ(c.control.caption(), c.caption);
            EXPECT_EQ((std::vector<int>{a.x, a.y, a.width, a.height}), c.frame) << c.id;
            EXPECT_TRUE(headless::exists(c.control)) << c.id;
        }
        EXPECT_EQ(okButton(dialog).kind(), ControlKind::DefaultPushButton) << "Enter presses it";
        EXPECT_EQ(cancelButton(dialog).kind(), ControlKind::PushButton);

        headless::clearTextRecords(dialog);
        headless::repaint(dialog);
        const std::vector<headless::TextRecord> lines = {
            {5, 10, "Plaudrix 1997 für Windows 95 wird auf Ihrem PC installiert. "_cp1252, 60,
             true},
            {5, 50, "In welchem Verzeichnis soll Plaudrix 1997 installiert werden?", 61, true},
        };
        EXPECT_EQ(headless::textRecords(dialog), lines);
        headless::click(cancelButton(dialog));
    });
}

TEST_F(InstallerWindowsTest, OkInstallsReportsItAndEndsWithZero) {
    const InstallDialogWindow* shownOver = nullptr;
    headless::onMessageBox([&](const headless::MessageBoxRecord&) {
        EXPECT_FALSE(installFinished) << "set only once the message is confirmed";
    });
    const int exitCode = run([&](InstallBackdropWindow&, InstallDialogWindow& dialog) {
        shownOver = &dialog;
        headless::click(okButton(dialog));
    });

    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(installFinished);
    const std::vector<headless::MessageBoxRecord> boxes = {
        {shownOver, "Plaudrix 1997 für Windows 95 wurde installiert."_cp1252, "OK"}};
    EXPECT_EQ(headless::messageBoxes(), boxes);
    EXPECT_EQ(files.files.at("c:\\plaudrix\\Plaudrix.exe"), std::string(5000, 'p'));
    EXPECT_EQ(files.files.at("c:\\plaudrix\\QZhelp.hlp"), std::string(3000, 'h'));
    EXPECT_EQ(files.files.at("c:\\plaudrix\\file_id.diz"), "Plaudrix 1997");
}

TEST_F(InstallerWindowsTest, OkTakesTheEditedTargetOfUpTo149Characters) {
    files.directories.insert("c:\\x");
    const std::string longTarget = "c:\\x\\" + std::string(144, 'z');
    run([&](InstallBackdropWindow&, InstallDialogWindow& dialog) {
        targetEdit(dialog).setText("");
        headless::typeText(targetEdit(dialog), longTarget + "refused");
        EXPECT_EQ(targetEdit(dialog).text(), longTarget);
        headless::click(okButton(dialog));
    });
    EXPECT_EQ(files.files.count(longTarget + "\\file_id.diz"), 1u);
}

TEST_F(InstallerWindowsTest, AbbruchWarnsCopiesNothingAndEndsWithZero) {
    const auto filesBefore = files.files;
    const auto directoriesBefore = files.directories;
    const InstallDialogWindow* shownOver = nullptr;
    const int exitCode = run([&](InstallBackdropWindow&, InstallDialogWindow& dialog) {
        shownOver = &dialog;
        headless::click(cancelButton(dialog));
    });

    EXPECT_EQ(exitCode, 0);
    const std::vector<headless::MessageBoxRecord> boxes = {
        {shownOver, "Plaudrix 1997 für Windows 95 wurde nicht korrekt installiert."_cp1252,
         "ACHTUNG:"}};
    EXPECT_EQ(headless::messageBoxes(), boxes);
    EXPECT_EQ(files.files, filesBefore);
    EXPECT_EQ(files.directories, directoriesBefore);
}

TEST_F(InstallerWindowsTest, AFailedCopyShowsOnlyTheRuntimeErrorAndEndsWithItsNumber) {
    files.files.erase("A:\\QZhelp.hl_");
    const InstallBackdropWindow* backdropShown = nullptr;
    const InstallDialogWindow* dialogShown = nullptr;
    headless::onMessageBox([&](const headless::MessageBoxRecord&) {
        EXPECT_FALSE(backdropShown->enabled()) << "the box has no owner to disable them";
        EXPECT_FALSE(dialogShown->enabled());
    });
    int exitCode = -1;
    try {
        run([&](InstallBackdropWindow& backdrop, InstallDialogWindow& dialog) {
            backdropShown = &backdrop;
            dialogShown = &dialog;
            headless::click(okButton(dialog));
        });
    } catch (const headless::ProgramExit& exit) {
        exitCode = exit.exitCode;
    }

    EXPECT_EQ(exitCode, 2);
    EXPECT_FALSE(installFinished);
    const std::vector<headless::MessageBoxRecord> boxes = {
        {nullptr, "Runtime error 002 at 0001:0010.", "",
         headless::MessageBoxKind::SystemModalStop}};
    EXPECT_EQ(headless::messageBoxes(), boxes);
    EXPECT_EQ(files.files.count("c:\\plaudrix\\Plaudrix.exe"), 1u);
    EXPECT_EQ(files.files.count("c:\\plaudrix\\file_id.diz"), 0u);
}

TEST_F(InstallerWindowsTest, TheFocusStartsInTheEditWithItsTextSelectedAndEnterInstalls) {
    const int exitCode = run([](InstallBackdropWindow&, InstallDialogWindow& dialog) {
        EXPECT_EQ(headless::activeWindow(), &dialog);
        EXPECT_TRUE(targetEdit(dialog).hasFocus());
        EXPECT_EQ(headless::selection(targetEdit(dialog)), std::make_pair(0, 11));
        // Tab goes round the edit and the two buttons.
        for (toolkit::Control* next : {static_cast<toolkit::Control*>(&okButton(dialog)),
                                       static_cast<toolkit::Control*>(&cancelButton(dialog)),
                                       static_cast<toolkit::Control*>(&targetEdit(dialog))}) {
            EXPECT_TRUE(headless::pressKey(dialog, headless::keyTab));
            EXPECT_TRUE(next->hasFocus()) << next->id();
        }
        headless::pressKey(dialog, headless::keyReturn);
    });
    EXPECT_EQ(exitCode, 0);
    ASSERT_EQ(headless::messageBoxes().size(), 1u);
    EXPECT_EQ(headless::messageBoxes()[0].caption, "OK");
    EXPECT_EQ(files.files.count("c:\\plaudrix\\file_id.diz"), 1u);
}

// Escape, Enter on a focused Abbruch and Alt+F4 all mean Abbruch (the dialog has no system
// menu).
TEST_F(InstallerWindowsTest, EveryWayOfGivingUpWarnsCopiesNothingAndEndsWithZero) {
    struct Way {
        const char* name;
        std::function<void(InstallDialogWindow&)> giveUp;
    };
    const Way ways[] = {
        {"Escape", [](InstallDialogWindow& d) { headless::pressKey(d, headless::keyEscape); }},
        {"Enter on Abbruch",
         [](InstallDialogWindow& d) {
             cancelButton(d).setFocus();
             headless::pressKey(d, headless::keyReturn);
         }},
        {"Alt+F4",
         [](InstallDialogWindow& d) {
             headless::pressKey(d, headless::keyF4, headless::KeyModifier::Alt);
         }},
    };
    for (const Way& way : ways) {
        SetUp();
        const auto filesBefore = files.files;
        const auto directoriesBefore = files.directories;
        const InstallDialogWindow* shownOver = nullptr;
        const int exitCode = run([&](InstallBackdropWindow&, InstallDialogWindow& dialog) {
            shownOver = &dialog;
            way.giveUp(dialog);
        });
        EXPECT_EQ(exitCode, 0) << way.name;
        const std::vector<headless::MessageBoxRecord> boxes = {
            {shownOver, "Plaudrix 1997 für Windows 95 wurde nicht korrekt installiert."_cp1252,
             "ACHTUNG:"}};
        EXPECT_EQ(headless::messageBoxes(), boxes) << way.name;
        EXPECT_EQ(files.files, filesBefore) << way.name;
        EXPECT_EQ(files.directories, directoriesBefore) << way.name;
    }
}

// Closing the backdrop does not pass through the dialog's abandon(), so unlike closing the dialog
// it shows no warning.
TEST_F(InstallerWindowsTest, ClosingTheBackdropEndsAtOnceWithoutCopying) {
    const auto filesBefore = files.files;
    const int exitCode = run([](InstallBackdropWindow& backdrop, InstallDialogWindow&) {
        headless::closeFromSystemMenu(backdrop);
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(headless::messageBoxes().empty());
    EXPECT_EQ(files.files, filesBefore);
}

} // namespace
