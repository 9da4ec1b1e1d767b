// Start-up and shut-down of the main window, driven as a user would.
#include "fixture.h"

#include "ardentine/editor/toolbartips.h"
#include "ardentine/tagdialogs/webwizard.h"
#include "base/strings.h"

namespace ardentine::testing {
namespace {

class StartupTest : public ArdentineTest {};

TEST_F(StartupTest, RunsEveryStepInOrderAndOpensTheCommandLineLast) {
    std::filesystem::create_directories(tmp / "my site");
    // The blank in the folder name matters: together with home page.htm it tests paths with blanks
    // through the settings and the command line.
    const std::string site = (tmp / "my site").string();
    const std::string page = site + "/home page.htm";
    std::ofstream(page) << "<P>hello</P>";
    store("Directory", "WorkingDirectory", site);
    // Numbers are stored with a leading blank, the form the shut-down writes, so the start has to
    // read them past it.
    store("Window", "LeftXCoord", " 1200");
    store("Window", "LeftYCoord", " 600");
    store("Window", "WindowXSize", " 9000");
    store("Window", "WindowYSize", " 7000");
    store("Miscellaneous", "MainMenuBox", "ON");   // any case shows the launch pad
    store("Miscellaneous", "DailyTipNumber", "2");

    // Each modal handler adds its entry, so the one comparison after start() checks both that all
    // three came up and in which order.
    std::vector<std::string> seen;
    driver.onModal<ui::mainmenu>([&](ui::mainmenu& pad) {
        ui::MDIForm1& main = app->MDIForm1();
        seen.push_back("launch pad");
        // The main window is placed and shown, the file panel on the working folder, no
        // document window yet.
        EXPECT_TRUE(main.visible());
        EXPECT_EQ(main.left(), 1200);
        EXPECT_EQ(main.top(), 600);
        EXPECT_EQ(main.width(), 9000);
        EXPECT_EQ(main.height(), 7000);
        EXPECT_EQ(main.Dir1.path(), site);
        EXPECT_EQ(main.File1.path(), site);
        EXPECT_EQ(app->documentFiles.SaveAsFolder, site);
        EXPECT_EQ(AnyDocumentsOpen(*app), False);
        driver.click(pad.SSCommand3);   // "For Beginners": the page wizard on window 1
    });
    driver.onModal<ui::DailyTip>([&](ui::DailyTip& tip) {
        seen.push_back("tip: " + tip.Text1.text());
        EXPECT_EQ(AnyDocumentsOpen(*app), False);
        driver.click(tip.Command1);
    });
    driver.onModal<ui::WebWiz>([&](ui::WebWiz& wizard) {
        seen.push_back("wizard on " + ActiveDocument(*app)->caption() + ": \"" + ActiveEditor(*app)->text() + "\"");
        driver.click(wizard.Command1);
    });

    // The two arguments are joined with a blank and give the path in page, ending in my site/home
    // page.htm.
    start({site + "/home", "page.htm"});   // the tail is one path, blanks included

    const std::vector<std::string> lines = base::splitLines(read(std::string(ARDENTINE_DATA_DIR) + "/tips.txt"));
    // Tips count from 1 and the vector from 0, so the stored number 2 shows lines[1], and 3 is
    // stored for the next start.
    EXPECT_EQ(seen, (std::vector<std::string>{"launch pad", "tip: " + lines[1], "wizard on Untitled:1: \" \""}));
    EXPECT_EQ(stored("Miscellaneous", "DailyTipNumber"), "3");

    // The shell verb for HTML files, with the program's own path in quotes.
    auto& reg = *app->services->registry;
    EXPECT_EQ(reg.readString(platform::HKEY_CLASSES_ROOT, "htmlfile\\shell\\Edit_with_Ardentine", ""),
              "Edit with Ardentine");
    // The quotes keep a program path with blanks in one piece; %1 takes the file.
    EXPECT_EQ(reg.readString(platform::HKEY_CLASSES_ROOT, "htmlfile\\shell\\Edit_with_Ardentine\\command", ""),
              "\"" + app->executablePath() + "\" %1");
    // An ASSERT, because the next line reads the file of that name.
    ASSERT_FALSE(reg.lastDesktopEntry().empty());
    const std::string entry = read(reg.lastDesktopEntry());
    EXPECT_NE(entry.find("Name=Edit with Ardentine"), std::string::npos) << entry;
    EXPECT_NE(entry.find("MimeType=text/html;"), std::string::npos) << entry;

    // Window 1, then the wizard's blank, then the command-line document, which is active.
    ASSERT_EQ(openWindows(), 2);
    EXPECT_EQ(doc(1).caption(), "Untitled:1");
    EXPECT_EQ(doc(1).RichTextBox1.text(), " ");
    EXPECT_EQ(doc(2).caption(), page);
    EXPECT_EQ(doc(2).RichTextBox1.text(), "<P>hello</P>");
    EXPECT_EQ(active(), &doc(2));
    EXPECT_EQ(modified(2), 0);
    EXPECT_EQ(app->HelpFile, app->path() + "/ardenhelp.hlp");
    // The command line does not go into the recent files.
    EXPECT_EQ(stored("Startup", "RecentFile1"), "<missing>");
}

TEST_F(StartupTest, LaunchPadFollowsItsSettingAndRemembersDontShowAgain) {
    struct Case { const char* stored; bool shown; };
    for (Case c : {Case{nullptr, true}, Case{"on", true}, Case{"On", true}, Case{"", true}, Case{"off", false},
                   Case{"no", false}}) {
        SCOPED_TRACE(c.stored ? c.stored : "(missing)");
        Session s;
        s.store("Miscellaneous", "TipOfTheDay", "off");
        s.store("Directory", "WorkingDirectory", s.docs);
        // A null pointer stores nothing, which tests the default for a missing setting.
        if (c.stored) s.store("Miscellaneous", "MainMenuBox", c.stored);
        bool shown = false;
        // A handler is registered for the pad only where it should appear; shown stays false in
        // the other cases.
        if (c.shown)
            s.driver.onModal<ui::mainmenu>([&](ui::mainmenu& pad) {
                shown = true;
                EXPECT_TRUE(pad.SSCommand3.enabled());
                s.driver.click(pad.Check1);
                s.driver.click(pad.SSCommand2);
            });
        s.start();
        EXPECT_EQ(shown, c.shown);
        // The tick on Check1 stores off. Where the pad did not appear the setting stays as it was,
        // so no is still no and is not rewritten as off.
        EXPECT_EQ(s.stored("Miscellaneous", "MainMenuBox"), c.shown ? "off" : (c.stored ? c.stored : "<missing>"));
    }
}

TEST_F(StartupTest, LaunchPadHelpButtonsOpenTheirTopicsAndThePadStays) {
    store("Miscellaneous", "TipOfTheDay", "off");
    store("Directory", "WorkingDirectory", docs);
    driver.onModal<ui::mainmenu>([&](ui::mainmenu& pad) {
        driver.click(pad.SSCommand1);
        driver.click(pad.SSCommand4);
        EXPECT_TRUE(pad.visible());
        driver.click(pad.SSCommand2);
    });
    start();
    // The test launcher lists what was opened in order, so the entries pair with the two help
    // clicks above.
    const auto& opened = app->services->recordingLauncher()->opened;
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], app->path() + "/ardenhelp-10.html");
    EXPECT_EQ(opened[1], app->path() + "/ardenhelp-40.html");
    choose(doc(1), "Help");
    EXPECT_EQ(app->services->recordingLauncher()->opened.back(), app->path() + "/ardenhelp.html");
}

TEST_F(StartupTest, TheAboutBoxShowsAndOpensTheMakersAddress) {
    startQuiet();
    driver.onModal<ui::AboutFrm>([&](ui::AboutFrm& about) {
        EXPECT_EQ(about.caption(), "About Ardentine...");
        EXPECT_EQ(about.Label3.caption(), "https://ardentine.example.org");
        driver.hover(about.Label3);
        EXPECT_TRUE(about.Label3.font().bold);
        // The colour value holds blue in its high byte and red in its low one, so 0xFF0000 is
        // blue, not red.
        EXPECT_EQ(about.Label3.foreColor(), 0xFF0000);   // blue
        // The bold type goes when the pointer reaches the form itself, so leaving the label is
        // tested by hovering the form.
        driver.hover(about);
        EXPECT_FALSE(about.Label3.font().bold);
        driver.click(about.Label3);
        driver.click(about.Command1);
    });
    choose(doc(1), "About");
    ASSERT_EQ(app->services->recordingLauncher()->opened.size(), 1u);
    EXPECT_EQ(app->services->recordingLauncher()->opened[0], "https://ardentine.example.org");
    EXPECT_FALSE(app->AboutFrm.loaded());
}

TEST_F(StartupTest, WithoutStartNewDocTheMainWindowOpensEmptyAndTheFirstNewTakesSlotOne) {
    store("Miscellaneous", "StartNewDoc", "0");
    store("Miscellaneous", "BlankNewDoc", "1");
    startQuiet();
    EXPECT_EQ(AnyDocumentsOpen(*app), False);
    // No slot is made at the start, so the first New gets number 1, where it gets 2 after a start
    // with a document window.
    EXPECT_EQ(app->documentWindows.slotCount(), 0);
    EXPECT_TRUE(mdi().SSCommand16.enabled());   // as designed until a last window closes
    driver.click(mdi().SSCommand13);
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->caption(), "Untitled:1");
    EXPECT_EQ(active()->tag(), "1");
    EXPECT_EQ(app->documentWindows.slotCount(), 1);
}

TEST_F(StartupTest, ShutDownStoresTheNormalPlaceAndSize) {
    store("Miscellaneous", "StartNewDoc", "0");
    startQuiet();
    // Left, top, width and height, set before maximizing: these are the normal bounds that the
    // four stored values below must repeat.
    mdi().move(1500, 450, 8000, 6000);
    mdi().setWindowState(2);    // closed maximized: the normal bounds are stored
    driver.chooseMenu(mdi(), "mnuFileExit");
    EXPECT_TRUE(app->runtime->ended());
    EXPECT_EQ(stored("Window", "LeftXCoord"), " 1500");
    EXPECT_EQ(stored("Window", "LeftYCoord"), " 450");
    EXPECT_EQ(stored("Window", "WindowXSize"), " 8000");
    EXPECT_EQ(stored("Window", "WindowYSize"), " 6000");
}

TEST_F(StartupTest, APlaceOffTheScreenComesBackOnIt) {
    store("Window", "LeftXCoord", " 90000");
    store("Window", "LeftYCoord", " 70000");
    // 40000 does not fit in a signed 16-bit number, whose largest value is 32767.
    store("Window", "WindowXSize", " 40000");   // 32-bit sizes survive
    store("Window", "WindowYSize", "0");        // 0 is the screen's height
    startQuiet();
    const forms::ScreenInfo screen = app->runtime->screen();
    EXPECT_EQ(mdi().left(), 0);
    EXPECT_EQ(mdi().top(), 0);
    EXPECT_EQ(mdi().width(), 40000);
    EXPECT_EQ(mdi().height(), screen.height);
    // The window is moved back to 0, but the setting keeps the value that was read.
    EXPECT_EQ(app->settings.WindowLeft, 90000);
}

TEST_F(StartupTest, CancelInASavePromptStopsTheShutDownAndEarlierWindowsStayClosed) {
    store("Miscellaneous", "BlankNewDoc", "1");
    startQuiet();
    driver.click(mdi().SSCommand13);
    driver.click(mdi().SSCommand13);
    // Typing marks window 2 as changed, while windows 1 and 3 stay untouched, so the shut-down has
    // one window to ask about.
    driver.type(doc(2).RichTextBox1, "changed");
    // Window 1 is unchanged and closes; window 2 asks, and Cancel keeps it and the program.
    driver.answerMsgBox(mb::Cancel);
    driver.close(mdi());
    EXPECT_FALSE(app->runtime->ended());
    EXPECT_TRUE(mdi().loaded());
    EXPECT_FALSE(isOpen(1));
    EXPECT_TRUE(isOpen(2));
    // Window 3 is unchanged and could have closed unasked; it is still open because the Cancel at
    // window 2 stops the closing there.
    EXPECT_TRUE(isOpen(3));
    // A cancelled shut-down must not store the window's place.
    EXPECT_EQ(stored("Window", "LeftXCoord"), "<missing>");
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].prompt, savePrompt("Untitled:2"));
    // Exit of the document window then closes everything once answered No.
    driver.answerMsgBox(mb::No);
    // Window 3 is unchanged and closes without a prompt, so one No is enough.
    choose(doc(2), "FileExit");
    EXPECT_TRUE(app->runtime->ended());
    EXPECT_EQ(stored("Window", "WindowXSize"), " 11520");   // the first start: as wide as its bars
}

TEST_F(StartupTest, TipOfTheDayShowsTheNextLineInTurn) {
    struct Case { const char* stored; int line; const char* next; };
    // 0 = an empty tip; a line past the file's end shows its last line.
    for (Case c : {Case{nullptr, 1, "2"}, Case{"19", 19, "20"}, Case{"20", 1, "2"}, Case{"abc", 0, "1"},
                   Case{"25", 19, "26"}}) {
        SCOPED_TRACE(c.stored ? c.stored : "(missing)");
        Session s;
        s.store("Miscellaneous", "MainMenuBox", "off");
        s.store("Directory", "WorkingDirectory", s.docs);
        if (c.stored) s.store("Miscellaneous", "DailyTipNumber", c.stored);
        // The marker tells a tip window that did not open from one that opened empty.
        std::string shown = "<not shown>";
        s.driver.onModal<ui::DailyTip>([&](ui::DailyTip& tip) {
            shown = tip.Text1.text();
            s.driver.click(tip.Command1);
        });
        s.start();
        const auto lines = base::splitLines(read(s.app->path() + "/tips.txt"));
        // The cases above are built on 19 lines, so a tip file of another length stops here,
        // before lines is indexed.
        ASSERT_EQ(lines.size(), 19u);
        EXPECT_EQ(shown, c.line ? lines[c.line - 1] : "");
        EXPECT_EQ(s.stored("Miscellaneous", "DailyTipNumber"), c.next);
    }
}

TEST_F(StartupTest, TipWindowsDontShowAgainTurnsTheTipOff) {
    store("Miscellaneous", "MainMenuBox", "off");
    store("Directory", "WorkingDirectory", docs);
    driver.onModal<ui::DailyTip>([&](ui::DailyTip& tip) {
        driver.click(tip.Check1);
        driver.click(tip.Command1);
    });
    start();
    EXPECT_EQ(stored("Miscellaneous", "TipOfTheDay"), "off");
}

TEST_F(StartupTest, AMissingTipFileLeavesTheTipEmpty) {
    store("Miscellaneous", "MainMenuBox", "off");
    store("Directory", "WorkingDirectory", docs);
    // Removed from the test's own program folder before the start, so the file is gone by the time
    // the tip window wants it.
    std::filesystem::remove(tmp / "program" / "tips.txt");
    std::string shown = "<not shown>";
    driver.onModal<ui::DailyTip>([&](ui::DailyTip& tip) {
        shown = tip.Text1.text();
        driver.click(tip.Command1);
    });
    start();
    EXPECT_EQ(shown, "");
    // The number still moves on, from the default 1 to 2, though there was no file to read.
    EXPECT_EQ(stored("Miscellaneous", "DailyTipNumber"), "2");
}

} // namespace
} // namespace ardentine::testing
