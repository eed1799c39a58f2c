// The help call and the viewer on the headless backend.
#include "charset/cp1252_literal.h"
#include "toolkit/headless/test_access.h"
#include "toolkit/help.h"
#include "toolkit/help/help_viewer.h"
#include "toolkit/toolkit.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace toolkit::help {
namespace {

namespace fs = std::filesystem;
using headless::MessageBoxKind;
using headless::MessageBoxRecord;
using headless::TextRecord;

// The spacing of the "Stufe" line matters: its pieces start at columns 2, 12, 16 and 19, which the
// drawing test turns into pixels. The "&" in the second title tests the doubling in captions.
const std::string fixture = "QZHELP 1\r\n"
                            "Titel: Testhilfe\r\n"
                            "= Erstes Thema\r\n"
                            "Ein Absatz.\r\n"
                            "\r\n"
                            "  Stufe 1:  90  /  26\r\n"
                            "= Zweites & letztes\r\n"
                            "- Punkt\r\n";

void write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class OwnerWindow : public Window {
public:
    OwnerWindow() : Window(nullptr, "Besitzer") {}
};

class OwnerApplication : public Application {
protected:
    std::unique_ptr<Window> mainWindowHook() override { return std::make_unique<OwnerWindow>(); }
};

// Runs `steps` inside the message loop of an application whose main window owns the help.
void withOwner(const std::function<void(Window& owner)>& steps) {
    OwnerApplication application;
    // The steps are queued before run() starts and are carried out by its loop. An ASSERT that
    // fails inside `steps` returns only from that function, so the main window is still closed and
    // run() can end.
    headless::post([&] {
        steps(*application.mainWindow());
        application.mainWindow()->close();
    });
    application.run();
}

class HelpViewerTest : public testing::Test {
protected:
    // Each test works in a temporary directory of its own process, made the current directory so
    // that a bare name such as "test.hlp" is found there. The old directory is noted before the
    // change, for TearDown to go back to.
    void SetUp() override {
        headless::reset();
        previousDirectory_ = fs::current_path();
        directory_ = fs::temp_directory_path() / ("plaudrix-help-" + std::to_string(getpid()));
        fs::create_directories(directory_);
        fs::current_path(directory_);
        write("test.hlp", fixture);
    }
    void TearDown() override {
        // Leaves the directory before it is deleted.
        fs::current_path(previousDirectory_);
        fs::remove_all(directory_);
        headless::reset();
    }
    fs::path directory_;
    fs::path previousDirectory_;
};

// Gives null when there is no viewer, more than one, or one of the other class, so the type asked
// for also checks whether the index or a topic is showing.
template <class W> W* onlyViewer(const Window& owner) {
    const auto viewers = viewersOf(owner);
    EXPECT_EQ(viewers.size(), 1u);
    return viewers.size() == 1 ? dynamic_cast<W*>(viewers[0]) : nullptr;
}

std::vector<TextRecord> repainted(Window& window) {
    // Drops the texts of earlier paints, so that the result holds those of one paint only.
    headless::clearTextRecords(window);
    headless::repaint(window);
    return headless::textRecords(window);
}

TEST_F(HelpViewerTest, ShowsTheIndexWithOneButtonPerTopic) {
    withOwner([](Window& owner) {
        ASSERT_TRUE(showHelpIndex(owner, "test.hlp"));
        auto* index = onlyViewer<HelpIndexWindow>(owner);
        ASSERT_NE(index, nullptr);
        EXPECT_TRUE(headless::visible(*index));
        EXPECT_EQ(index->caption(), "Testhilfe");
        EXPECT_EQ(index->parent(), &owner);
        ASSERT_EQ(index->topicCount(), 2u);
        EXPECT_EQ(index->topicButton(0).caption(), "Erstes Thema");
        // The caption carries the doubled "&" that buttonCaption makes from the single one in the
        // file.
        EXPECT_EQ(index->topicButton(1).caption(), "Zweites && letztes");
        EXPECT_EQ(index->closeButton().caption(), "Schließen"_cp1252);
        EXPECT_TRUE(index->topicButton(1).exists());
        // The heading counts 27 characters because "ä" is a single byte in Windows-1252; in UTF-8
        // it would make 28 bytes.
        EXPECT_EQ(
            repainted(*index),
            (std::vector<TextRecord>{{15, 12, "Bitte wählen Sie ein Thema:"_cp1252, 27, true}}));
        EXPECT_TRUE(headless::messageBoxes().empty());
    });
}

TEST_F(HelpViewerTest, PutsTheTopicsInTwoColumnsBeyondTwelve) {
    std::string many = "QZHELP 1\n";
    // The topics have a title and no text, which is enough for the index.
    for (std::size_t n = 0; n < maxTopicCount; ++n)
        many += "= Thema " + std::to_string(n) + "\n";
    write("viele.hlp", many);
    withOwner([](Window& owner) {
        ASSERT_TRUE(showHelpIndex(owner, "viele.hlp"));
        auto* index = onlyViewer<HelpIndexWindow>(owner);
        ASSERT_NE(index, nullptr);
        ASSERT_EQ(index->topicCount(), maxTopicCount);
        const auto& first = index->topicButton(0).attributes();
        const auto& twelfth = index->topicButton(11).attributes();
        const auto& thirteenth = index->topicButton(12).attributes();
        const auto& last = index->topicButton(maxTopicCount - 1).attributes();
        // Topic 12 starts the second column at the height of topic 0, at x = 15 + 285 = 300, while
        // the first column ends at 15 + 270 = 285.
        EXPECT_EQ(thirteenth.y, first.y);
        EXPECT_GE(thirteenth.x, first.x + first.width);
        // Holds only if maxTopicCount fills its last column completely. With two columns the right
        // edge is 300 + 270 = 570, within the 590 allowed below; a third column would start at 585
        // and break that limit.
        EXPECT_EQ(last.y, twelfth.y);
        EXPECT_LE(last.x + last.width, viewerWidth - 10);
        EXPECT_LE(twelfth.y + twelfth.height, index->closeButton().attributes().y);
    });
}

TEST_F(HelpViewerTest, ChoosingATopicShowsItsLinesAndContentsGoesBack) {
    withOwner([](Window& owner) {
        ASSERT_TRUE(showHelpIndex(owner, "test.hlp"));
        // The click closes the index and opens the topic window, so the viewer is looked up again
        // after each switch; a pointer from before the click must not be used.
        headless::click(onlyViewer<HelpIndexWindow>(owner)->topicButton(0));

        auto* topic = onlyViewer<HelpTopicWindow>(owner);
        ASSERT_NE(topic, nullptr);
        EXPECT_EQ(topic->caption(), "Testhilfe");
        EXPECT_EQ(topic->pageCount(), 1u);
        // A topic of one page gets no page buttons at all, and no "Seite" text appears in the
        // records below.
        EXPECT_EQ(topic->nextPageButton(), nullptr);
        // The table row's pieces stand at their character columns, 8 pixels each.
        EXPECT_EQ(repainted(*topic), (std::vector<TextRecord>{
                                         {15, 12, "Erstes Thema", 12, true},
                                         {15, 40, "Ein Absatz.", 11, true},
                                         {31, 74, "Stufe 1:", 8, true},
                                         {15 + 12 * 8, 74, "90", 2, true},
                                         {15 + 16 * 8, 74, "/", 1, true},
                                         {15 + 19 * 8, 74, "26", 2, true},
                                     }));

        // Goes back to the index and on to the second topic, which shows that the file is handed
        // on from window to window without another help call.
        headless::click(topic->contentsButton());
        auto* index = onlyViewer<HelpIndexWindow>(owner);
        ASSERT_NE(index, nullptr);
        headless::click(index->topicButton(1));
        auto* second = onlyViewer<HelpTopicWindow>(owner);
        ASSERT_NE(second, nullptr);
        // The title has a single "&" here, unlike the button caption, because it is drawn as text.
        EXPECT_EQ(repainted(*second), (std::vector<TextRecord>{
                                          {15, 12, "Zweites & letztes", 17, true},
                                          {15, 40, "- Punkt", 7, true},
                                      }));
    });
}

TEST_F(HelpViewerTest, CloseFreesTheViewerFromIndexAndTopic) {
    withOwner([](Window& owner) {
        // Three ways to close are tried in turn: the button of the index, the button of a topic,
        // and the system menu.
        ASSERT_TRUE(showHelpIndex(owner, "test.hlp"));
        headless::click(onlyViewer<HelpIndexWindow>(owner)->closeButton());
        EXPECT_TRUE(viewersOf(owner).empty());

        ASSERT_TRUE(showHelpIndex(owner, "test.hlp"));
        headless::click(onlyViewer<HelpIndexWindow>(owner)->topicButton(0));
        headless::click(onlyViewer<HelpTopicWindow>(owner)->closeButton());
        EXPECT_TRUE(viewersOf(owner).empty());

        ASSERT_TRUE(showHelpIndex(owner, "test.hlp"));
        headless::closeFromSystemMenu(*onlyViewer<HelpIndexWindow>(owner));
        // liveViewerCount counts objects where viewersOf skips those without a window, so zero
        // here shows that the viewer was destroyed and not merely closed.
        EXPECT_EQ(liveViewerCount(), 0u);
        EXPECT_TRUE(owner.exists());
    });
}

TEST_F(HelpViewerTest, EscapeClosesIndexAndTopic) {
    withOwner([](Window& owner) {
        ASSERT_TRUE(showHelpIndex(owner, "test.hlp"));
        // The first topic has the focus when the index opens, so Enter chooses it without a click.
        EXPECT_TRUE(onlyViewer<HelpIndexWindow>(owner)->topicButton(0).hasFocus());
        headless::pressKey(*onlyViewer<HelpIndexWindow>(owner), headless::keyReturn);
        HelpTopicWindow* topic = onlyViewer<HelpTopicWindow>(owner);
        ASSERT_NE(topic, nullptr) << "Enter chose the focused topic";
        EXPECT_TRUE(headless::pressKey(*topic, headless::keyEscape));
        EXPECT_TRUE(viewersOf(owner).empty());

        ASSERT_TRUE(showHelpIndex(owner, "test.hlp"));
        // The index is tried separately, as each of the two windows has its own onEscape.
        EXPECT_TRUE(headless::pressKey(*onlyViewer<HelpIndexWindow>(owner), headless::keyEscape));
        EXPECT_EQ(liveViewerCount(), 0u);
        EXPECT_TRUE(owner.exists());
    });
}

TEST_F(HelpViewerTest, ASecondCallReplacesTheOpenViewer) {
    withOwner([](Window& owner) {
        ASSERT_TRUE(showHelpIndex(owner, "test.hlp"));
        headless::click(onlyViewer<HelpIndexWindow>(owner)->topicButton(0));
        // Called while a topic is showing. The old viewer has to go and an index has to take its
        // place: onlyViewer reports a second window as well as a topic window left standing.
        ASSERT_TRUE(showHelpIndex(owner, "test.hlp"));
        EXPECT_NE(onlyViewer<HelpIndexWindow>(owner), nullptr);
    });
}

TEST_F(HelpViewerTest, TheViewerGoesWithItsOwner) {
    // Runs the application itself instead of using withOwner, because the main window is closed
    // from its system menu here and the result of run() is checked.
    OwnerApplication application;
    headless::post([&] {
        ASSERT_TRUE(showHelpIndex(*application.mainWindow(), "test.hlp"));
        // Makes sure that there is a viewer to lose; otherwise the zero after run() would prove
        // nothing.
        EXPECT_EQ(liveViewerCount(), 1u);
        headless::closeFromSystemMenu(*application.mainWindow());
    });
    EXPECT_EQ(application.run(), 0);
    EXPECT_EQ(liveViewerCount(), 0u);
}

TEST_F(HelpViewerTest, TurnsThePagesOfALongTopic) {
    std::string longTopic = "QZHELP 1\n= Lang\n";
    // The leading space puts every line at column 1, so its text is drawn at x = 15 + 8 = 23.
    for (int line = 1; line <= 30; ++line)
        longTopic += " Zeile " + std::to_string(line) + "\n";
    write("lang.hlp", longTopic);
    withOwner([](Window& owner) {
        ASSERT_TRUE(showHelpIndex(owner, "lang.hlp"));
        // The file has no "Titel:" line, so viewerTitle falls back to "Hilfe".
        EXPECT_EQ(onlyViewer<HelpIndexWindow>(owner)->caption(), "Hilfe");
        headless::click(onlyViewer<HelpIndexWindow>(owner)->topicButton(0));
        auto* topic = onlyViewer<HelpTopicWindow>(owner);
        ASSERT_NE(topic, nullptr);
        // Thirty lines make two pages only while viewerLinesPerPage is from 15 to 29.
        ASSERT_EQ(topic->pageCount(), 2u);
        ASSERT_NE(topic->nextPageButton(), nullptr);
        EXPECT_FALSE(topic->previousPageButton()->enabled());
        EXPECT_TRUE(topic->nextPageButton()->enabled());
        auto records = repainted(*topic);
        // One record for the title, one for each line of the page and one for the page number. The
        // first line of text is therefore records[1].
        ASSERT_EQ(records.size(), 1u + viewerLinesPerPage + 1u);
        EXPECT_EQ(records[1].text, "Zeile 1");
        EXPECT_EQ(records.back().text, "Seite 1 von 2");

        headless::click(*topic->nextPageButton());
        EXPECT_EQ(topic->page(), 1u);
        EXPECT_TRUE(topic->previousPageButton()->enabled());
        EXPECT_FALSE(topic->nextPageButton()->enabled());
        records = repainted(*topic);
        // The second page is shorter: it has only the lines left over from the first, again
        // between the title and the page number.
        ASSERT_EQ(records.size(), 1u + (30 - viewerLinesPerPage) + 1u);
        const auto firstOfPage2 = "Zeile " + std::to_string(viewerLinesPerPage + 1);
        // The page starts again at the top, y = 40, though its first line is number
        // viewerLinesPerPage + 1. The length 8 stands for "Zeile " and two digits.
        EXPECT_EQ(records[1], (TextRecord{23, 40, firstOfPage2, 8, true}));
        EXPECT_EQ(records.back().text, "Seite 2 von 2");

        headless::click(*topic->previousPageButton());
        EXPECT_EQ(topic->page(), 0u);
    });
}

// One way for the help call to fail: `arrange` prepares the test directory, `name` is passed to
// the call, and `message` is the full text expected. `what` labels failures and becomes part of
// the test's name.
struct ProblemCase {
    const char* what;
    std::function<void(const fs::path& directory)> arrange;
    const char* name;
    const char* message;
};

class HelpProblemTest : public HelpViewerTest, public testing::WithParamInterface<ProblemCase> {};

TEST_P(HelpProblemTest, ReportsInAnOwnedGermanMessageBox) {
    const auto& c = GetParam();
    // Runs after SetUp, so the current directory is already directory_ and a file made here is
    // found by its bare name.
    c.arrange(directory_);
    withOwner([&](Window& owner) {
        EXPECT_FALSE(showHelpIndex(owner, c.name)) << c.what;
        // Compares the whole list, so a second message box would fail the test as much as a wrong
        // text or owner.
        EXPECT_EQ(
            headless::messageBoxes(),
            (std::vector<MessageBoxRecord>{{&owner, c.message, "Hilfe", MessageBoxKind::Owned}}))
            << c.what;
        EXPECT_TRUE(viewersOf(owner).empty()) << c.what;
    });
}

// The cases cover the different outcomes of loading. A missing file or directory fails in fopen
// with ENOENT and counts as not found. A directory in place of the file can be opened on Linux,
// but reading it fails, so it is reported as unreadable. The empty, binary and huge files are
// read, and it is their content that is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpProblemTest,
    testing::Values(ProblemCase{"missing", [](const fs::path&) {}, "qzhelp.hlp",
                                "Die Hilfedatei qzhelp.hlp wurde nicht gefunden."},
                    ProblemCase{"missing directory", [](const fs::path&) {}, "fehlt/qzhelp.hlp",
                                "Die Hilfedatei fehlt/qzhelp.hlp wurde nicht gefunden."},
                    ProblemCase{"a directory",
                                [](const fs::path& d) { fs::create_directory(d / "qzhelp.hlp"); },
                                "qzhelp.hlp",
                                "Die Hilfedatei qzhelp.hlp kann nicht gelesen werden."},
                    ProblemCase{"empty", [](const fs::path& d) { write(d / "qzhelp.hlp", ""); },
                                "qzhelp.hlp", "Die Hilfedatei qzhelp.hlp ist beschädigt."_cp1252},
                    ProblemCase{"binary",
                                [](const fs::path& d) {
                                    // The length is given because the bytes contain zeros; without
                                    // it the string would end after the first three.
                                    write(d / "qzhelp.hlp", std::string("MZ\x90\0\3\0", 6));
                                },
                                "qzhelp.hlp", "Die Hilfedatei qzhelp.hlp ist beschädigt."_cp1252},
                    ProblemCase{"huge",
                                [](const fs::path& d) {
                                    // 4 << 20 is 4194304 bytes of text in one topic. readBounded
                                    // stops reading one byte past its limit, and the result is
                                    // reported as damaged, not as unreadable.
                                    write(d / "qzhelp.hlp",
                                          "QZHELP 1\n= T\n" + std::string(4 << 20, 'x'));
                                },
                                "qzhelp.hlp", "Die Hilfedatei qzhelp.hlp ist beschädigt."_cp1252}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "missing
        // directory" becomes "missing_directory".
        std::string name;
        for (const char* p = info.param.what; *p != '\0'; ++p)
            name += *p == ' ' ? '_' : *p;
        return name;
    });

TEST_F(HelpViewerTest, LooksInTheProgramsDirectoryFirst) {
    const auto programDirectory = fs::read_symlink("/proc/self/exe").parent_path();
    // The process number keeps the name apart from other files, as this one is written beside the
    // test program itself.
    const std::string name = "plaudrix-help-" + std::to_string(getpid()) + ".hlp";
    write(programDirectory / name, "QZHELP 1\nTitel: Beim Programm\n= T\n");
    write(name, "QZHELP 1\nTitel: Im aktuellen Verzeichnis\n= T\n");
    withOwner([&](Window& owner) {
        ASSERT_TRUE(showHelpIndex(owner, name));
        EXPECT_EQ(onlyViewer<HelpIndexWindow>(owner)->caption(), "Beim Programm");
        // With the first file gone, the same call has to fall through to the one in the current
        // directory. The different titles tell which file was read.
        fs::remove(programDirectory / name);
        ASSERT_TRUE(showHelpIndex(owner, name));
        EXPECT_EQ(onlyViewer<HelpIndexWindow>(owner)->caption(), "Im aktuellen Verzeichnis");
    });
    // Does nothing after a full run, but cleans up if an ASSERT left the steps before the removal
    // above.
    fs::remove(programDirectory / name);
}

TEST_F(HelpViewerTest, TakesANameWithADirectoryAsItStands) {
    fs::create_directory("sub");
    write("sub/test.hlp", "QZHELP 1\nTitel: Unterverzeichnis\n= T\n");
    // The absolute path contains "/" just as "sub/test.hlp" does, so namesDirectory sends both
    // straight to the path as given.
    const auto absolute = (directory_ / "test.hlp").string();
    withOwner([&](Window& owner) {
        ASSERT_TRUE(showHelpIndex(owner, "sub/test.hlp"));
        EXPECT_EQ(onlyViewer<HelpIndexWindow>(owner)->caption(), "Unterverzeichnis");
        ASSERT_TRUE(showHelpIndex(owner, absolute));
        EXPECT_EQ(onlyViewer<HelpIndexWindow>(owner)->caption(), "Testhilfe");
    });
}

} // namespace
} // namespace toolkit::help
