#include "charset/cp1252_literal.h"
#include "toolkit/conformance/fixture.h"

namespace toolkit::conformance {
namespace {

using ApplicationTest = ToolkitConformance;

class MainWindow : public ProbeWindow {
public:
    explicit MainWindow(int* destroyed) : ProbeWindow(nullptr, "Plaudrix 1997", destroyed) {
        attributes().style = Style::SystemMenu | Style::MinimizeBox;
    }
    PushButton start{this, 101, "Start", Rect{300, 15, 100, 25}};
};

class InfoWindow : public ProbeWindow {
public:
    explicit InfoWindow(Window* owner) : ProbeWindow(owner, "Plaudrix 1997") {
        attributes().x = 200;
        attributes().y = 80;
        attributes().width = 340;
        attributes().height = 385;
        disableAutoCreate();
    }
    PushButton closeButton{this, 800, "OK", Rect{70, 320, 200, 25}, ButtonKind::Default};
};

// An application whose first event, once the loop runs, is `start`.
class ProbeApplication : public Application {
public:
    std::function<void(MainWindow&)> start;
    // Kept in the application because run() frees the main window before it returns: the
    // destructor still finds the counter, and the test can read it afterwards.
    int destroyed = 0;
    bool failMainWindow = false;
    bool acceleratorsLoaded = false;

protected:
    std::unique_ptr<Window> mainWindowHook() override {
        auto main = std::make_unique<MainWindow>(&destroyed);
        // Has to be arranged here, since Application::instanceHook creates the native window as
        // soon as this hook returns.
        if (failMainWindow)
            probe().arrangeCreationFailure(*main);
        return main;
    }
    void instanceHook() override {
        // The base call comes first because it fills mainWindow(). After a failed creation the
        // pointer is null and nothing is posted.
        Application::instanceHook();
        acceleratorsLoaded = loadAccelerators("accelerators_1");
        // The cast holds because mainWindowHook makes nothing but a MainWindow. Posting leaves
        // `start` to the loop, which is not yet running here.
        if (auto* main = static_cast<MainWindow*>(mainWindow()); main && start)
            probe().post([this, main] { start(*main); });
    }
};

TEST_F(ApplicationTest, DestroyingTheMainWindowEndsTheMessageLoop) {
    // The ways are a direct close, a destroy that leaves the object for run() to free, the system
    // menu, and a command sent by a key. Each must give exit code 0 and exactly one destructor
    // call.
    const std::function<void(MainWindow&)> ways[] = {
        [](MainWindow& main) { main.close(); },
        [](MainWindow& main) { main.destroy(); },
        [](MainWindow& main) { probe().closeFromSystemMenu(main); },
        [](MainWindow& main) {
            main.command = [&main](int) { main.close(); };
            // Posted as an event of its own, so the key is pressed after `start` has returned. F1
            // becomes a command through the accelerator table, and the handler closes whatever the
            // identifier.
            probe().post([&main] { probe().pressKey(main, keyF1); });
        },
    };
    // Must come before run(), whose instanceHook loads the table.
    probe().provideAccelerators();
    for (std::size_t way = 0; way < std::size(ways); ++way) {
        ProbeApplication application;
        application.start = ways[way];
        EXPECT_EQ(application.run(), 0) << "way " << way;
        EXPECT_EQ(application.destroyed, 1) << "way " << way;
        EXPECT_EQ(application.mainWindow(), nullptr);
    }
}

TEST_F(ApplicationTest, AMainWindowThatCannotBeMadeEndsTheProgramAfterAReport) {
    std::vector<std::string> reports;
    probe().confirmMessageBoxes(
        [&](const std::string& text, const std::string&) { reports.push_back(text); });
    ProbeApplication application;
    application.failMainWindow = true;
    // The loop is never entered: instanceHook frees the window, which brings destroyed to 1,
    // reports the failure and makes run() return 1.
    EXPECT_EQ(application.run(), 1);
    EXPECT_EQ(application.destroyed, 1);
    ASSERT_EQ(reports.size(), 1u);
    // Only the title is looked for, so the wording of the report may change.
    EXPECT_NE(reports[0].find("Plaudrix 1997"), std::string::npos) << reports[0];
}

// What the main window and an information window in front of it heard of the keys that
// `press` pressed, in a running application with the accelerator table loaded.
struct HeardKeys {
    std::vector<Heard> byMain;
    std::vector<Heard> byInfo;
    bool acceleratorsLoaded = false;
};

HeardKeys pressWithInfoWindowOpen(const std::function<void(MainWindow&, InfoWindow&)>& press) {
    probe().provideAccelerators();
    ProbeApplication application;
    HeardKeys heard;
    application.start = [&](MainWindow& main) {
        auto* info = makeAppear(std::make_unique<InfoWindow>(&main));
        ASSERT_NE(info, nullptr);
        press(main, *info);
        // Copied in a later event, after `press` is through, and before close(), because the
        // records are members of windows that are gone once run() returns.
        probe().post([&main, info, &heard] {
            heard.byMain = main.heard;
            heard.byInfo = info->heard;
            main.close();
        });
    };
    EXPECT_EQ(application.run(), 0);
    heard.acceleratorsLoaded = application.acceleratorsLoaded;
    return heard;
}

TEST_F(ApplicationTest, KeysOfTheAcceleratorTableReachTheMainWindowWhicheverIsActive) {
    // F1 stands for command 201 and F2 for 101, while F5 yields no command, so four presses give
    // three entries. The first three go to the info window and still end up at the main window.
    HeardKeys heard = pressWithInfoWindowOpen([](MainWindow& main, InfoWindow& info) {
        probe().pressKey(info, keyF1);
        probe().pressKey(info, keyF2);
        probe().pressKey(info, keyF5);
        probe().pressKey(main, keyF2);
    });
    EXPECT_TRUE(heard.acceleratorsLoaded);
    // Commands, not notifications of the Start button (101), and nothing for the info window.
    EXPECT_EQ(heard.byMain,
              (std::vector<Heard>{{"command", 201}, {"command", 101}, {"command", 101}}));
    EXPECT_TRUE(heard.byInfo.empty());
}

// A window's key hook sees the keys typed into it or into its controls before the accelerator
// table does; a key it does not use goes on to the table.
TEST_F(ApplicationTest, TheActiveWindowsKeyHookComesBeforeTheAcceleratorTable) {
    HeardKeys heard = pressWithInfoWindowOpen([](MainWindow&, InfoWindow& info) {
        // Uses Home and F1 and lets other keys pass. An unset hook would record nothing at all.
        info.key = [](int key) { return key == keyHome || key == keyF1; };
        probe().pressKey(info, keyHome);
        // From here on the focus is in a control, yet the window's hook must still hear the keys.
        // End is refused and has no command, F1 is used up and sends no 201, and F2 passes on as
        // 101.
        info.closeButton.setFocus();
        probe().pressKey(info, keyEnd);
        probe().pressKey(info, keyF1);
        probe().pressKey(info, keyF2);
    });
    EXPECT_EQ(
        heard.byInfo,
        (std::vector<Heard>{{"key", keyHome}, {"key", keyEnd}, {"key", keyF1}, {"key", keyF2}}));
    EXPECT_EQ(heard.byMain, (std::vector<Heard>{{"command", 101}}))
        << "F1 was the info window's; F2 went on to the accelerator table";
}

TEST_F(ApplicationTest, AnUnknownAcceleratorTableIsNotLoaded) {
    ProbeApplication application;
    EXPECT_FALSE(application.loadAccelerators("accelerators_9"));
}

TEST_F(ApplicationTest, MessageBoxesReturnWhenConfirmed) {
    auto& owner = open<ProbeWindow>(nullptr, "Plaudrix 1997  -  Install");
    std::vector<std::pair<std::string, std::string>> seen;
    // Called for each box in place of a user. stopMessageBox comes through here too, but takes no
    // caption, so only its text is compared below.
    probe().confirmMessageBoxes([&](const std::string& text, const std::string& caption) {
        seen.emplace_back(text, caption);
    });
    messageBox(owner, "Plaudrix 1997 für Windows 95 wurde installiert."_cp1252, "OK");
    messageBox(owner, "Plaudrix 1997 für Windows 95 wurde nicht korrekt installiert."_cp1252,
               "ACHTUNG:");
    stopMessageBox("Runtime error 002 at 0001:0002.");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_pair(std::string("Plaudrix 1997 für Windows 95 wurde "
                                                  "installiert."_cp1252),
                                      std::string("OK")));
    EXPECT_EQ(seen[1].second, "ACHTUNG:");
    EXPECT_EQ(seen[2].first, "Runtime error 002 at 0001:0002.");
}

TEST_F(ApplicationTest, AQuestionReturnsTheButtonTheUserPressed) {
    auto& owner = open<ProbeWindow>(nullptr, "Plaudrix 1997");
    const Answer answers[] = {Answer::No, Answer::Yes, Answer::Cancel};
    std::vector<std::pair<std::string, std::string>> seen;
    probe().answerQuestions([&](const std::string& text, const std::string& caption) {
        seen.emplace_back(text, caption);
        return answers[seen.size() - 1];
    });
    const std::string last = "Gespräch in die Liste »a.csv« speichern?"_cp1252;
    std::vector<Answer> got;
    for (const std::string& text : {std::string("Eins?"), std::string("Zwei?"), last})
        got.push_back(askYesNoCancel(owner, text, "Plaudrix 1997"));
    EXPECT_EQ(got, std::vector<Answer>(std::begin(answers), std::end(answers)));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2], std::make_pair(last, std::string("Plaudrix 1997")));
}

// The installer's way to end: an owned window in front is closed after its message box, the
// main window is painted again where it was covered, and its paint hook destroys it.
TEST_F(ApplicationTest, MainWindowDestroyedByItsRepaintAfterTheOwnedWindowWentAway) {
    ProbeApplication application;
    // Keeps the paints before the message box from destroying the main window.
    bool finished = false;
    application.start = [&](MainWindow& main) {
        main.paint = [&](Surface&) {
            if (finished)
                main.destroy();
        };
        auto* info = makeAppear(std::make_unique<InfoWindow>(&main));
        ASSERT_NE(info, nullptr);
        info->control = [&, info](int, Notification) {
            messageBox(*info, "Plaudrix 1997 für Windows 95 wurde installiert."_cp1252, "OK");
            // Set before close(), so that the repaint following the close already finds it true.
            // Nothing else ends the main window, so run() returning at all shows that the repaint
            // came.
            finished = true;
            info->close();
        };
        probe().confirmMessageBoxes([](const std::string&, const std::string&) {});
        // Posted, so the click happens in an event of its own, after `start` has returned.
        probe().post([info] { probe().click(info->closeButton); });
    };
    EXPECT_EQ(application.run(), 0);
    EXPECT_TRUE(finished);
    EXPECT_EQ(application.destroyed, 1);
}

} // namespace
} // namespace toolkit::conformance
