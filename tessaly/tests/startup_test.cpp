// Start-up and shut-down: the splash, every setting read and written back, the link list, the
// error box and its answers, window placement.
#include <gtest/gtest.h>
#include <filesystem>
#include "tessaly/core/modforms.h"
#include "tessaly/core/modmain.h"
#include "tessaly/core/modregistry.h"
#include "tessaly/core/utilities.h"
#include "tessaly/menus/modmenus.h"
#include "tessaly/tests/fixture.h"
#include "tessaly/ui/frmsplash.h"

namespace tessaly {
namespace {

using testing::TessalyTest;
namespace mb = forms::mb;

// The screen of the tests, 1024 by 768 pixels, in twips at 15 to the pixel: 15360 by 11520. Window
// positions and sizes are in twips throughout.
constexpr int ScreenW = 1024 * 15, ScreenH = 768 * 15;

TEST_F(TessalyTest, FirstStartOnAnEmptyStore) {
    // Nothing is stored yet, so every value below is the default that the start falls back on.
    ui::frmMain& main = start();
    const ModMain& m = app->modMain;
    EXPECT_EQ(m.gsAppPath, programFolder());
    EXPECT_EQ(m.gsQuote, "\"");
    EXPECT_EQ(m.gsRtfFontFile, programFolder() + "rtffont.dat");
    EXPECT_EQ(m.HelpFile, programFolder() + "Quenby.hlp");
    EXPECT_EQ(m.gsBrowserPath, "");
    EXPECT_EQ(m.giAutoSave, 0);
    EXPECT_EQ(m.giWordWrap, 0);
    EXPECT_EQ(m.giShowBackground, 0);
    EXPECT_EQ(m.giDefaultImage, 1);
    EXPECT_EQ(m.gsBackgroundImage, "");
    EXPECT_EQ(m.glBackColor, 0);
    EXPECT_EQ(m.giNavigationToolBar, 1);
    EXPECT_EQ(m.giLocation, 1);
    EXPECT_EQ(m.gsStartUpFolder, programFolder() + "Working");
    EXPECT_FALSE(m.gbHighlightTags);
    EXPECT_EQ(m.giMaxRecentFiles, 20);
    EXPECT_TRUE(m.gbSaveToolBarOnExit);
    EXPECT_EQ(m.gsLastToolBarConfig, "");
    EXPECT_TRUE(m.gbQuickStartOnNew);
    EXPECT_EQ(m.gsEditorFont, "{\\f2\\fmodern Courier New;}");
    EXPECT_EQ(m.giEditorFontSize, 8);
    EXPECT_EQ(m.gsMapperExe, "");
    EXPECT_EQ(m.gsStyleExe, "");
    EXPECT_TRUE(m.gsLinks.empty());

    // The main window fills the work area in the normal state, with its caption, the built-in
    // backdrop and the starting command bar; the splash is gone.
    EXPECT_TRUE(main.visible());
    EXPECT_EQ(main.caption(), "Tessaly 98");
    EXPECT_EQ(main.windowState(), 0);
    EXPECT_EQ(main.left(), 0);
    EXPECT_EQ(main.top(), 0);
    EXPECT_EQ(main.width(), ScreenW);
    EXPECT_EQ(main.height(), ScreenH);
    EXPECT_EQ(main.picture(), programFolder() + "Brumble.png");
    EXPECT_TRUE(std::filesystem::exists(main.picture()));
    // loaded() only asks. Calling frmSplash() instead would bring the form up and spoil the test.
    EXPECT_FALSE(app->frmSplash.loaded());
    EXPECT_NE(main.ActiveBar1.findBand("MnuMain"), nullptr);
    EXPECT_EQ(main.lblStatus(1).caption(), ui::MakerNotice);
    // No document: the document tools are off, the others on.
    EXPECT_FALSE(main.ActiveBar1.tool("miSave").enabled());
    EXPECT_FALSE(main.ActiveBar1.tool("miBold").enabled());
    EXPECT_FALSE(main.ActiveBar1.tool("miHotStuff3").enabled());
    EXPECT_TRUE(main.ActiveBar1.tool("miNew").enabled());
    EXPECT_TRUE(main.ActiveBar1.tool("miEditorFont").enabled());
    EXPECT_EQ(main.ActiveBar1.tool("miApplication1").caption(), "Customize");
    // A missing setting is no error: the defaults were taken without a single box.
    EXPECT_TRUE(driver.messages().empty());
}

TEST_F(TessalyTest, TheSplashShowsNameVersionAndPicture) {
    // The program is not started here, so the path that a start would set is set by hand.
    app->modMain.gsAppPath = programFolder();
    ui::frmSplash& splash = app->frmSplash();
    EXPECT_TRUE(splash.visible());
    EXPECT_EQ(splash.lblProduct.caption(), "Tessaly 98");
    EXPECT_EQ(splash.lblVersion.caption(), "Version 4.5");
    EXPECT_EQ(splash.lblPicture.caption(), "Brumble");
    EXPECT_EQ(splash.borderStyle(), 0);
    EXPECT_FALSE(splash.showInTaskbar);
    EXPECT_EQ(splash.width(), 6465);
    // Whole-number division: (15360 - 6465) / 2 gives 4447.
    EXPECT_EQ(splash.left(), (ScreenW - 6465) / 2);
    EXPECT_EQ(splash.imgSplash.picture(), BuiltInPicture(*app));
    // Colours hold red in the low byte, then green, then blue, so this is red 192, green 192 and
    // no blue.
    EXPECT_EQ(splash.lblProduct.foreColor(), 192 + 192 * 256);
}

TEST_F(TessalyTest, EverySettingIsWrittenBackAtExit) {
    start();
    // Four values are moved off their defaults; the rest must be written back as the start set
    // them. A setting that is read but not saved would show up as missing below.
    app->modMain.giMaxRecentFiles = 7;
    app->modMain.gbHighlightTags = true;
    app->modMain.glBackColor = 0x00FF8040;
    app->modMain.gsBrowserPath = "/usr/bin/firefox";
    // Closing the main window runs the shut-down, which writes the settings. Before that the
    // changes exist only in memory.
    closeMainWindow();
    EXPECT_EQ(setting("Browser", "BrowserPath"), "/usr/bin/firefox");
    EXPECT_EQ(setting("Browser", "AutoSave"), "0");
    EXPECT_EQ(setting("Editor", "WordWrap"), "0");
    EXPECT_EQ(setting("Background", "ShowBackground"), "0");
    EXPECT_EQ(setting("Background", "DefaultImage"), "1");
    EXPECT_EQ(setting("Background", "Image"), "");
    // Numbers are stored in decimal, so 0x00FF8040 is written as 16744512.
    EXPECT_EQ(setting("Background", "BackColor"), std::to_string(0x00FF8040));
    EXPECT_EQ(setting("InternalBrowser", "NavigationToolBar"), "1");
    EXPECT_EQ(setting("InternalBrowser", "Location"), "1");
    EXPECT_EQ(setting("General", "StartUp"), programFolder() + "Working");
    // Flags are stored as the words True and False, unlike the number settings, which use 0 and 1.
    EXPECT_EQ(setting("General", "HighlightHTMLTags"), "True");
    EXPECT_EQ(setting("General", "MaxRecentFiles"), "7");
    EXPECT_EQ(setting("General", "SaveToolBarOnExit"), "True");
    EXPECT_EQ(setting("General", "LastToolBarConfig"), "");
    EXPECT_EQ(setting("General", "QuickStartOnNew"), "True");
    EXPECT_EQ(setting("General", "EditorFont"), "{\\f2\\fmodern Courier New;}");
    EXPECT_EQ(setting("General", "EditorFontSize"), "8");
    // An empty link list still writes its end marker, here in the first key.
    EXPECT_EQ(setting("Link", "Link0"), "[None]");
    EXPECT_EQ(setting("Application", "application0"), "");
    EXPECT_EQ(setting("AppDescription", "application4"), "Customize");
    // The layout of the bar, under the current (empty) name, and the window's place.
    EXPECT_TRUE(std::filesystem::exists(programFolder() + ".tb"));
    EXPECT_EQ(setting("Forms", "frmMainState"), "0");
    EXPECT_EQ(setting("Forms", "frmMainWidth"), std::to_string(ScreenW));
}

TEST_F(TessalyTest, SavedSettingsAreReadAtTheNextStart) {
    // The store must be filled before start(), which is when the settings are read. The spellings
    // differ on purpose: a digit and a lower-case word for flags, and a number with blanks around
    // it, which reads as 12.
    put("General", "HighlightHTMLTags", "1");        // a number reads as a flag too
    put("General", "SaveToolBarOnExit", "false");
    put("General", "MaxRecentFiles", " 12 ");
    put("Background", "BackColor", "16711680");
    put("Background", "ShowBackground", "1");
    put("Editor", "WordWrap", "1");
    start();
    EXPECT_TRUE(app->modMain.gbHighlightTags);
    EXPECT_FALSE(app->modMain.gbSaveToolBarOnExit);
    EXPECT_EQ(app->modMain.giMaxRecentFiles, 12);
    EXPECT_EQ(app->modMain.glBackColor, 16711680);
    EXPECT_EQ(app->modMain.giWordWrap, 1);
    // Colour only: the back colour and no picture.
    EXPECT_EQ(app->frmMain().backColor(), 16711680);
    EXPECT_EQ(app->frmMain().picture(), "");
    // Without saving the layout at exit no layout file is written.
    closeMainWindow();
    EXPECT_FALSE(std::filesystem::exists(programFolder() + ".tb"));
}

TEST_F(TessalyTest, TipOfTheDayPutsAMinimisedWindowBackToNormal) {
    // The stored flag, whether the tip should appear, and the window state expected at the end: 0
    // is normal, 1 is minimised.
    struct Case { const char* showTips; bool tipShown; int state; };
    // Only "1" brings the tip. "2" is a number but counts as off, so a test for anything but zero
    // would be wrong here.
    const std::vector<Case> cases = {{"1", true, 0}, {"0", false, 1}, {"2", false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.showTips);
        // Each case needs a fresh program with a folder of its own, as settings are read once at
        // start. The driver and folder are declared first so that they outlive the program.
        forms::testing::Driver d;
        testing::TempFolder folder;
        App program(d.takeRuntime(), platform::Services::forTesting(folder.path, TESSALY_DATA_DIR));
        program.services->settings->SaveSetting(AppName, "Forms", "frmMainState", "1");
        program.services->settings->SaveSetting(AppName, "TipOfTheDay", "ShowTips", c.showTips);
        // -1 is no window state, so it still stands afterwards if the tip was never shown.
        int stateWhenTipShown = -1;
        // The state is taken at the moment the tip appears. That proves the window was put back to
        // normal before the tip, not just some time later.
        program.showTipOfTheDay = [&] { stateWhenTipShown = program.frmMain().windowState(); };
        program.start();
        EXPECT_EQ(stateWhenTipShown, c.tipShown ? 0 : -1);
        EXPECT_EQ(program.frmMain().windowState(), c.state);
    }
}

TEST_F(TessalyTest, TheStatusBarShowsTheDescriptionOfTheToolUnderThePointer) {
    ui::frmMain& main = start();
    main.ActiveBar1.userEnterItem(main.ActiveBar1.tool("miExit"));
    EXPECT_EQ(main.lblStatus(0).caption(), "Close all documents and exit");
    main.ActiveBar1.userExitItem(main.ActiveBar1.tool("miExit"));
    EXPECT_EQ(main.lblStatus(0).caption(), "");
    // Opening the Edit menu without a document rebuilds it and leaves its tools off.
    EXPECT_TRUE(main.ActiveBar1.userChoose("mnuEdit", "miSelectAll") == false);
    EXPECT_EQ(main.ActiveBar1.band("mnuEdit").toolCount(), 10);
    EXPECT_TRUE(main.ActiveBar1.tool("miUndo").beginGroup());
    // File, Exit from the menu closes the program and writes the settings.
    EXPECT_TRUE(main.ActiveBar1.userChoose("mnuFile", "miExit"));
    EXPECT_FALSE(app->frmMain.loaded());
    // 20 is the default. Nothing was stored before, so finding it here shows that the menu's Exit
    // went through the full shut-down.
    EXPECT_EQ(setting("General", "MaxRecentFiles"), "20");
}

TEST_F(TessalyTest, ASavedLayoutIsLoadedAtTheNextStart) {
    {
        // The reference dies with the window when it is closed, so the block keeps it from being
        // used further down.
        ui::frmMain& main = start();
        app->modMain.gsLastToolBarConfig = "Mine";
        // Two kinds of change go into the layout: a band that is hidden and a tool added to
        // another band. Both must come back.
        main.ActiveBar1.band("tbHotStuff").setVisible(false);
        main.ActiveBar1.band("tbTools").insertTool(main.ActiveBar1.tool("miFonts"));
        closeMainWindow();
    }
    EXPECT_TRUE(std::filesystem::exists(programFolder() + "Mine.tb"));
    EXPECT_EQ(setting("General", "LastToolBarConfig"), "Mine");
    forms::testing::Driver d;
    // A second program on the same folder stands for the next start. It gets its own driver
    // because the fixture's app still exists.
    App again(d.takeRuntime(), platform::Services::forTesting(tmp.path, TESSALY_DATA_DIR));
    again.showTipOfTheDay = nullptr;   // the tip window has tests of its own
    again.start();
    bar::CommandBar& b = again.frmMain().ActiveBar1;
    EXPECT_FALSE(b.band("tbHotStuff").visible());
    EXPECT_NE(b.band("tbTools").findTool("miFonts"), nullptr);
    // The tools that need a document are off again after the load.
    EXPECT_FALSE(b.tool("miSave").enabled());
}

TEST_F(TessalyTest, LinkListEndsAtItsMarkerAndSkipsBlanks) {
    // Link0 is taken, the blank Link1 is passed over without ending the list, and Link2 is kept
    // with its leading space. Link3 holds the marker, so Link4 is not read although it has a
    // value.
    put("Link", "Link0", "http://a.example.org/");
    put("Link", "Link1", "   ");
    put("Link", "Link2", " http://b.example.org/");
    put("Link", "Link3", "[None]");
    put("Link", "Link4", "http://c.example.org/");
    start();
    EXPECT_EQ(app->modMain.gsLinks, (std::vector<std::string>{"http://a.example.org/", " http://b.example.org/"}));

    // Two entries written back: the marker right after them, the higher keys left alone.
    app->modMain.gsLinks = {"http://x.example.org/", "http://y.example.org/"};
    closeMainWindow();
    EXPECT_EQ(setting("Link", "Link0"), "http://x.example.org/");
    EXPECT_EQ(setting("Link", "Link1"), "http://y.example.org/");
    // The marker replaces the old third entry. It has to follow the last link directly, or the
    // next start would read stale links behind the new ones.
    EXPECT_EQ(setting("Link", "Link2"), "[None]");
    EXPECT_EQ(setting("Link", "Link4"), "http://c.example.org/");
}

TEST_F(TessalyTest, StoreLinkListKeepsTheNonBlankRows) {
    ui::frmMain& main = start();
    forms::ListBox list{&main, "lstLinks"};
    // A row of blanks counts as empty and is dropped, but rows that stay are not trimmed:
    // "page.htm " keeps its trailing space.
    for (const char* row : {"http://a.example.org/", "", "  ", "page.htm "}) list.AddItem(row);
    StoreLinkList(*app, list);
    EXPECT_EQ(app->modMain.gsLinks, (std::vector<std::string>{"http://a.example.org/", "page.htm "}));
}

TEST_F(TessalyTest, RecentFilesEndAtTheFirstMissingFile) {
    // "a" and "c" exist and the file between them does not. Reading stops at that gap, so "c"
    // stays out of the menu even though it could be opened.
    const std::string a = tmp.path + "/a.htm", c = tmp.path + "/c.htm";
    testing::writeFile(a, "<HTML>");
    testing::writeFile(c, "<HTML>");
    put("Recent Files", "RecentFile1", a);
    put("Recent Files", "RecentFile2", tmp.path + "/gone.htm");
    put("Recent Files", "RecentFile3", c);
    ui::frmMain& main = start();
    bar::Band& recent = main.ActiveBar1.band("miRecentFiles");
    // The ASSERT protects tool(0) on the next line from an empty band.
    ASSERT_EQ(recent.toolCount(), 1);
    EXPECT_EQ(recent.tool(0).caption(), a);
    closeMainWindow();
    EXPECT_EQ(setting("Recent Files", "RecentFile1"), a);
    EXPECT_EQ(setting("Recent Files", "RecentFile3"), c);   // left as it was
}

// ------------------------------------------------------------------ the error box

const char* const BoxHead =
    "Oops... you should not have done that. (grin). \r\n"
    "You have found a bug (What we in the programming field like to \r\n"
    "call 'features'.)  Please paste (CTRL + V) the information that was just put \r\n"
    "on your clipboard into an e-mail and send that puppy to us.\r\n"
    "Thanks...   The Tessaly Team\r\n"
    "\r\n"
    "       tessaly-bugs@example.org\r\n"
    "\r\n";

TEST_F(TessalyTest, ErrorReportWithoutAndWithOneVariable) {
    driver.answerMsgBox(mb::Ignore);
    // The answer of the box comes back as the result, so the caller decides how to go on. The
    // Forms line of the report counts the loaded forms, 0 at this point.
    EXPECT_EQ(DisplayError(*app, "OpenFile", 53, "File not found", "Tessaly", "2"), answer::Ignore);
    const std::string plain =
        "   Error Information::::\r\n"
        "   Procedure:   OpenFile\r\n"
        "   Number:   53\r\n"
        "   Description:   File not found\r\n"
        "   Source:   Tessaly\r\n"
        "   Forms:   0\r\n"
        "   Version:    4.5.37\r\n"
        "   Variables:\r\n";
    // The report alone goes to the clipboard. The box shows the same text below its introduction,
    // and its title is the source of the error.
    EXPECT_EQ(driver.clipboard(), plain);
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].prompt, BoxHead + plain);
    EXPECT_EQ(driver.messages()[0].buttons, mb::AbortRetryIgnore);
    EXPECT_EQ(driver.messages()[0].title, "Tessaly");

    // With one pair, and a form loaded.
    app->frmSplash();
    driver.answerMsgBox(mb::Retry);
    // The label is written as passed and then gets a colon of its own, so "psPath: " shows up as
    // "psPath: :" in the report.
    EXPECT_EQ(DisplayError(*app, "gsOpen", 75, "Path/File access error", "TessalySource", "0",
                           {"psPath: ", "/home/me/x.htm"}),
              answer::Retry);
    const std::string withPair =
        "   Error Information::::\r\n"
        "   Procedure:   gsOpen\r\n"
        "   Number:   75\r\n"
        "   Description:   Path/File access error\r\n"
        "   Source:   TessalySource\r\n"
        "   Forms:   1\r\n"
        "   Version:    4.5.37\r\n"
        "   Variables:\r\n"
        "   psPath: :   /home/me/x.htm\r\n";
    EXPECT_EQ(driver.clipboard(), withPair);
    EXPECT_EQ(driver.messages()[1].title, "TessalySource");
}

TEST_F(TessalyTest, RetryRunsOnlyTheFailingStatementAgainAndIgnoreGoesOn) {
    int first = 0, failing = 0, last = 0;
    // The statement throws on runs 1 and 2 and passes on run 3, so two Retry answers are used and
    // two boxes appear. The statements around it run once each: Retry repeats the failing one, not
    // the procedure.
    driver.answerMsgBox(mb::Retry);
    driver.answerMsgBox(mb::Retry);
    ErrorRule rule(*app, "Proc");
    rule([&] { ++first; });
    rule([&] {
        if (++failing < 3) throw forms::RuntimeError(70, "Permission denied");
    });
    rule([&] { ++last; });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(failing, 3);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(driver.messages().size(), 2u);

    driver.answerMsgBox(mb::Ignore);
    ErrorRule other(*app, "Other");
    bool after = false;
    other([&] { throw forms::RuntimeError(53, "File not found"); });
    other([&] { after = true; });
    EXPECT_TRUE(after);
    // left() tells whether the procedure was given up. After Ignore it was not, so later
    // statements under the same rule still run.
    EXPECT_FALSE(other.left());
    EXPECT_NE(driver.messages().back().prompt.find("   Procedure:   Other\r\n"), std::string::npos);
}

TEST_F(TessalyTest, ABadStoredValueIsReportedWithItsStepAndIgnoredOrRetried) {
    // All of these must be stored before the start, which reads them one after the other and
    // reports each bad one by itself.
    put("General", "MaxRecentFiles", "lots");           // text where a number belongs
    put("General", "EditorFontSize", "70000");          // beyond 16 bits
    put("General", "QuickStartOnNew", "maybe");
    put("Browser", "AutoSave", "2");
    // MaxRecentFiles is read twice (Retry), then passed over; the others once.
    driver.answerMsgBox(mb::Retry);
    driver.answerMsgBox(mb::Ignore);
    driver.answerMsgBox(mb::Ignore);
    driver.answerMsgBox(mb::Ignore);
    start();
    ASSERT_EQ(driver.messages().size(), 4u);
    // Looks for a piece of the report in box i. The step name and the error number stand on
    // adjoining lines, so one piece can test both.
    auto shows = [&](int i, const std::string& text) {
        return driver.messages()[static_cast<std::size_t>(i)].prompt.find(text) != std::string::npos;
    };
    // 13 is a type mismatch, for text that is no number or flag. 6 is an overflow: 70000 is a
    // number, but above 32767, the largest 16-bit value.
    EXPECT_TRUE(shows(0, "   Procedure:   GetRegistry TSLine: Start\r\n   Number:   13\r\n"));
    EXPECT_TRUE(shows(1, "   Procedure:   GetRegistry TSLine: Start\r\n"));
    EXPECT_TRUE(shows(2, "   Procedure:   GetRegistry TSLine: One\r\n   Number:   13\r\n"));   // QuickStartOnNew
    EXPECT_TRUE(shows(3, "   Procedure:   GetRegistry TSLine: One\r\n   Number:   6\r\n"));    // EditorFontSize
    // Ignored values stay as they were before the read: zero and false.
    EXPECT_EQ(app->modMain.giMaxRecentFiles, 0);
    EXPECT_FALSE(app->modMain.gbQuickStartOnNew);
    EXPECT_EQ(app->modMain.giEditorFontSize, 0);
    // The rest of the start goes on.
    EXPECT_EQ(app->modMain.giAutoSave, 2);
    EXPECT_TRUE(app->frmMain.loaded());
    EXPECT_EQ(app->frmMain().caption(), "Tessaly 98");
}

TEST_F(TessalyTest, AbortEndsTheProgramWithoutSavingTheSettings) {
    put("General", "MaxRecentFiles", "lots");
    const std::string file = settingsFile();
    // The file is compared as a whole, so a single setting written after the abort would be
    // noticed.
    const std::string before = testing::readFile(file);
    driver.answerMsgBox(mb::Abort);
    // The app is started directly because the start() helper returns the main window, and after an
    // abort there is none.
    app->start();
    EXPECT_TRUE(app->aborted);
    EXPECT_TRUE(app->runtime->ended());
    // Nothing after the failing statement ran: no main window, no further box.
    EXPECT_FALSE(app->frmMain.loaded());
    EXPECT_EQ(driver.messages().size(), 1u);
    // Called by hand to show that saving does nothing once the program was aborted.
    SaveRegistry(*app);
    // The app is destroyed before the comparison, so anything its destruction might write is
    // covered too.
    app.reset();
    EXPECT_EQ(testing::readFile(file), before);
}

TEST_F(TessalyTest, AbortWhileRunningSkipsTheShutDown) {
    ui::frmMain& main = start();
    // A change that would reach the layout file in a normal shut-down.
    main.ActiveBar1.tool("miNew").setCaption("changed");
    const std::string file = settingsFile();
    const std::string before = testing::readFile(file);
    driver.answerMsgBox(mb::Abort);
    ErrorRule rule(*app, "FileOpen");
    rule([] { throw forms::RuntimeError(53, "File not found"); });
    EXPECT_TRUE(app->aborted);
    EXPECT_TRUE(rule.left());
    // The program is over: no statement runs any more.
    bool ran = false;
    // After an abort the rule skips what it is given. Code that follows in a procedure therefore
    // needs no check of its own, as long as it runs through the rule.
    rule([&] { ran = true; });
    EXPECT_FALSE(ran);
    SaveRegistry(*app);
    app.reset();
    EXPECT_EQ(testing::readFile(file), before);
    // The layout name is empty, so the file would be just ".tb". Its absence shows that the bar
    // was not saved either.
    EXPECT_FALSE(std::filesystem::exists(tmp.path + "/program/.tb"));
}

TEST_F(TessalyTest, AskSaveChangesAndBrowseForColor) {
    driver.answerMsgBox(mb::Cancel);
    // The answer is handed back unchanged; saving or cancelling is left to the caller.
    EXPECT_EQ(AskSaveChanges(*app, "/home/me/page.htm"), mb::Cancel);
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].prompt, "Save changes to '/home/me/page.htm' ?");
    EXPECT_EQ(driver.messages()[0].title, "Hey you!");
    EXPECT_EQ(driver.messages()[0].buttons, mb::YesNoCancel);
    EXPECT_EQ(driver.messages()[0].icon, mb::Question);

    start();
    driver.answerDialog(forms::testing::DialogAnswer::pickColor(0x123456));
    EXPECT_EQ(BrowseForColor(*app, 0xFF), 0x123456);
    driver.answerDialog(forms::testing::DialogAnswer::cancelled(forms::DialogKind::Color));
    // A cancel gives -1, not the colour passed in. Real colours are never negative, so a caller
    // can tell the two apart and must test before using the result.
    EXPECT_EQ(BrowseForColor(*app, 0xFF), -1);
    EXPECT_EQ(driver.messages().size(), 1u);   // a cancel is no error
}

// ------------------------------------------------------------------ window placement

struct TaskbarCase {
    const char* edge;
    // The bar is given in pixels as left, top, right, bottom; the expected window below it is in
    // twips.
    TaskbarRect bar;
    int left, top, width, height;
};

TEST_F(TessalyTest, TheMainWindowFillsTheWorkAreaBesideTheTaskbar) {
    // The bar reaches 2 pixels past the screen edges. At the bottom its full height counts: 770 -
    // 738 = 32, which leaves 736 rows. At the top and left its inner edge counts instead, so the
    // window starts at 30 or 60 pixels. At the right the window ends where the bar begins, at 964.
    const std::vector<TaskbarCase> cases = {
        {"bottom", {-2, 738, 1026, 770}, 0, 0, ScreenW, ScreenH - 32 * 15},
        {"top", {-2, -2, 1026, 30}, 0, 30 * 15, ScreenW, ScreenH - 30 * 15},
        {"left", {-2, -2, 60, 770}, 60 * 15, 0, ScreenW - 60 * 15, ScreenH},
        {"right", {964, -2, 1026, 770}, 0, 0, 964 * 15, ScreenH},
    };
    for (const TaskbarCase& c : cases) {
        SCOPED_TRACE(c.edge);
        forms::testing::Driver d;
        testing::TempFolder folder;
        App program(d.takeRuntime(), platform::Services::forTesting(folder.path, TESSALY_DATA_DIR));
        program.showTipOfTheDay = nullptr;   // the tip window has tests of its own
        // Must be set before the start, because the main window is placed while it loads.
        program.modForms.taskbar = [&] { return c.bar; };
        program.start();
        ui::frmMain& main = program.frmMain();
        EXPECT_EQ(main.left(), c.left);
        EXPECT_EQ(main.top(), c.top);
        EXPECT_EQ(main.width(), c.width);
        EXPECT_EQ(main.height(), c.height);
        EXPECT_EQ(main.windowState(), 0);
    }
}

struct PlaceCase {
    const char* what;
    // Pairs of key ending and value; the loop puts "frmMain" in front. A key left out is not
    // stored at all, which is how the cases without a State come to expect 0.
    std::vector<std::pair<std::string, std::string>> stored;
    int left, top, width, height, state;
};

TEST_F(TessalyTest, StoredPlacesComeBackOnTheScreen) {
    // A left edge beyond the screen goes to 0, but a window that merely hangs over is pushed back:
    // 12000 + 6000 exceeds 15360, so left becomes 9360, and 9000 + 4500 exceeds 11520, so top
    // becomes 7020. In the last case Top is already applied when "abc" stops the restore, so State
    // 2 is not reached and the size stays as it was.
    const std::vector<PlaceCase> cases = {
        {"as stored", {{"Top", "300"}, {"Left", "450"}, {"Width", "9000"}, {"Height", "6000"}, {"State", "0"}},
         450, 300, 9000, 6000, 0},
        {"top below 0 and left beyond the screen", {{"Top", "-200"}, {"Left", "20000"}, {"Width", "9000"}, {"Height", "6000"}},
         0, 0, 9000, 6000, 0},
        {"hanging off the right and bottom edges", {{"Top", "9000"}, {"Left", "12000"}, {"Width", "6000"}, {"Height", "4500"}},
         ScreenW - 6000, ScreenH - 4500, 6000, 4500, 0},
        // Places beyond 16 bits (a screen wider than 2184 pixels) are read, not refused.
        {"beyond 16 bits", {{"Top", "0"}, {"Left", "0"}, {"Width", "40000"}, {"Height", "35000"}, {"State", "2"}},
         0, 0, ScreenW, ScreenH, 2},
        {"a text that is no number ends the restore there", {{"Top", "600"}, {"Left", "abc"}, {"State", "2"}},
         0, 600, 7620, 6720, 0},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        forms::testing::Driver d;
        testing::TempFolder folder;
        App program(d.takeRuntime(), platform::Services::forTesting(folder.path, TESSALY_DATA_DIR));
        program.showTipOfTheDay = nullptr;   // the tip window has tests of its own
        for (const auto& [key, value] : c.stored)
            program.services->settings->SaveSetting(AppName, "Forms", "frmMain" + key, value);
        // Without the tip of the day the window keeps the state its own placement gave it.
        program.services->settings->SaveSetting(AppName, "TipOfTheDay", "ShowTips", "0");
        program.start();
        ui::frmMain& main = program.frmMain();
        EXPECT_EQ(main.left(), c.left);
        EXPECT_EQ(main.top(), c.top);
        EXPECT_EQ(main.width(), c.width);
        EXPECT_EQ(main.height(), c.height);
        // State 2 is maximised, which is also why that case expects the full screen and not the
        // stored size.
        EXPECT_EQ(main.windowState(), c.state);
    }
}

TEST_F(TessalyTest, PlacementOfADialogIsSavedAndRestored) {
    // The form gets a name in use by the program because the keys in the store are built from it.
    forms::Form& dialog = app->runtime->newForm<forms::Form>(*app->runtime, "frmToolbarConfig");
    dialog.move(0, 0, 4845, 2250);
    dialog.Load();
    // Nothing is stored for this form yet, so "Center" decides: (15360 - 4845) / 2 gives 5257 and
    // (11520 - 2250) / 2 gives 4635.
    RestoreFormPlacement(*app, dialog, "Center");
    EXPECT_EQ(dialog.left(), (ScreenW - 4845) / 2);
    EXPECT_EQ(dialog.top(), (ScreenH - 2250) / 2);
    dialog.move(1500, 1200, 5000, 3000);
    dialog.setWindowState(1);
    // Saving has a side effect: state 1 is recorded, but the form itself is back to normal
    // afterwards, and the position and size stored are those of the normal window.
    EXPECT_TRUE(SaveFormPlacement(*app, dialog));
    EXPECT_EQ(setting("Forms", "frmToolbarConfigState"), "1");
    EXPECT_EQ(setting("Forms", "frmToolbarConfigLeft"), "1500");
    EXPECT_EQ(setting("Forms", "frmToolbarConfigWidth"), "5000");
    EXPECT_EQ(dialog.windowState(), 0);
    // Form names are compared without regard to case.
    EXPECT_TRUE(IsFormLoaded(*app, "FRMTOOLBARCONFIG"));
    EXPECT_FALSE(IsFormLoaded(*app, "frmMain"));
    // The reset of the dialog positions clears the section.
    EXPECT_TRUE(ClearRegistryKey(*app, SettingsKeyPath("Forms")));
    // "<missing>" is what the helper returns for a key that is not there, as opposed to one with
    // an empty value.
    EXPECT_EQ(setting("Forms", "frmToolbarConfigLeft"), "<missing>");
}

// ------------------------------------------------------------------ utilities

TEST(Utilities, PathsAndTexts) {
    struct Case { std::string got, want; };
    // A colon is no separator in a path, and a name without a dot is its own extension. Replacing
    // "a" by "aa" gives four letters because inserted text is not searched again, and an empty
    // search text leaves the input alone. Colours come out as red, green, blue: 1 + 171 * 256 +
    // 255 * 65536 has the bytes 01, AB and FF.
    const std::vector<Case> cases = {
        {AddBackslash("/home/me"), "/home/me/"},
        {AddBackslash("/home/me/"), "/home/me/"},
        {ExtractPath("/home/me/page.htm"), "/home/me/"},
        {ExtractPath("page.htm"), ""},
        {ExtractPath("/home/me/a:b.htm"), "/home/me/"},
        {ExtractFileName("/home/me/page.htm"), "page.htm"},
        {ExtractFileName("page.htm"), "page.htm"},
        {GetExtension("index.HTML"), "html"},
        {GetExtension("README"), "readme"},
        {GetExtension("a.b.gif"), "gif"},
        {ReplaceString("aa", "a", "aa"), "aaaa"},
        {ReplaceString("abc", "", "x"), "abc"},
        {ReplaceString("Tag tag TAG", "tag", "<B>"), "Tag <B> TAG"},
        {ConvertColor(0), "000000"},
        {ConvertColor(255L * 65536), "0000FF"},
        {ConvertColor(1 + 171 * 256 + 255L * 65536), "01ABFF"},
    };
    // All cases share this one line, so the index, counted from 0, is what identifies a failure.
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

TEST(Utilities, PathExistsFindsFilesOnly) {
    testing::TempFolder tmp;
    testing::writeFile(tmp.path + "/logo.gif", "GIF89a");
    std::filesystem::create_directory(tmp.path + "/Working");
    EXPECT_TRUE(PathExists(tmp.path + "/logo.gif"));
    // Blanks around the path are trimmed before the lookup.
    EXPECT_TRUE(PathExists("  " + tmp.path + "/logo.gif  "));
    // A pattern counts as existing when at least one file matches it.
    EXPECT_TRUE(PathExists(tmp.path + "/*.gif"));
    EXPECT_FALSE(PathExists(tmp.path + "/*.png"));
    // The folder is there, but only files count, so this function cannot be used to test for a
    // folder.
    EXPECT_FALSE(PathExists(tmp.path + "/Working"));
    // Names must match in case, which holds on a case-sensitive file system such as those usual on
    // Linux.
    EXPECT_FALSE(PathExists(tmp.path + "/LOGO.GIF"));
    EXPECT_FALSE(PathExists("   "));
}

} // namespace
} // namespace tessaly
