// The browser preview: the user's files copied into the preview folder, the failure panel and its
// copy by hand, the page and the browser (setting, registry, the user's pick, the DDE steps of the
// two named browsers), and the start of the HTML editor.
#include <chrono>
#include <thread>
#include <algorithm>
#include "base/strings.h"
#include "orvanta/tests/pagefiles_fixture.h"

namespace orvanta::testing {
namespace {

using Argv = std::vector<std::string>;

// The sample tag ends with a line break, so text typed at its end starts on a line of its own.
const std::string Code = "<APPLET CODE=Clock1.class HEIGHT=50 WIDTH=200>\r\n</APPLET>\r\n";
// The fixed part of the overwrite question; the file name is put in front of it.
const std::string Overwrite = " already exists in this directory.  Do you wish to overwrite?";

// The exact page expected around a piece of code, with its blanks and line breaks. Tests compare
// whole files with it, so any change in how the page is put together shows up here.
std::string pageAround(const std::string& code) {
    return "<HTML> <BODY> \r\n\r\n" + code + "\r\n</BODY></HTML>\r\n";
}

// Sorted, because a directory iterator gives its entries in no particular order. Folders are
// listed along with files.
std::vector<std::string> folderNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// --- the preview copy, side bar (asks) and menu (replaces)

struct CopyVariant {
    const char* name;
    bool sideBar;
    // For the menu no answer is queued, so its row just holds 0.
    int answer;               // to the overwrite question of the side bar
    const char* sameAfter;    // same.gif in the preview folder afterwards
};

class PreviewCopy : public PageFilesTest, public ::testing::WithParamInterface<CopyVariant> {};

// Gives each slot a situation of its own and runs one preview over all of them. One failure must
// not stop the others from being copied, but any failure holds back the page and the browser.
TEST_P(PreviewCopy, CopiesEveryUsedSlotIntoThePreviewFolderAndListsEachFailure) {
    const CopyVariant& v = GetParam();
    const std::string src = inTmp("images/");
    userFile(0, "a.gif", "");                                               // typed, not browsed
    // Source and target are the same file. It counts as neither a copy nor a failure, and its text
    // must survive: opening it for writing would empty it before it was read.
    userFile(1, "in.gif", makeFile(inPreview("in.gif"), "already there"));  // its own target
    userFile(2, "same.gif", makeFile(src + "same.gif", "new same"));
    makeFile(inPreview("same.gif"), "old same");
    userFile(3, "missing.gif", src + "missing.gif");
    // On Linux this file can be opened, but reading from its start fails. The copy thus breaks off
    // after the open, and no empty unreadable.gif may stay behind in the preview folder.
    userFile(4, "unreadable.gif", "/proc/self/mem");                        // opens, reads nothing
    fs::create_directories(src + "folder");
    userFile(5, "folder.gif", src + "folder");
    userFile(6, "inway.gif", makeFile(src + "inway.gif", "in the way"));
    // A folder already has the target's name, so the file can't be written. The folder itself must
    // stay, and it shows up in the listing at the end.
    fs::create_directories(inPreview("inway.gif"));
    // A path without a file name doesn't make the slot used. If free.gif were copied, the final
    // listing would show it.
    app->handoff.UserFilePaths[7] = makeFile(src + "free.gif", "free");     // a free slot
    // The highest slot, reached over a long gap. The copy must pass over free slots and go on to
    // index 50 instead of ending at the first free one.
    userFile(50, "last.gif", makeFile(src + "last.gif", "slot 50"));
    // Answers are used in the order in which the messages come: first the overwrite question,
    // which only the side bar asks, then the notice about the failed copies.
    if (v.sideBar) driver.answerMsgBox(v.answer);
    driver.answerMsgBox(forms::mb::OK);

    inPreviewWindow(Code, [&](ui::Preview& p) {
        const std::string dirBefore = p.Dir1.path();
        if (v.sideBar) driver.click(p.SSCommand4);
        else driver.chooseMenu(p, "mnuPreviewApplet");
        // The failures in slot order: slots 0, 3, 4, 5 and 6. The file that lies on its own target
        // and the one refused with No aren't failures and don't appear.
        EXPECT_EQ(items(p.List1), (Argv{"a.gif", "missing.gif", "unreadable.gif", "folder.gif", "inway.gif"}));
        // The side bar moves the directory box to the preview folder, while the menu leaves it
        // where it was.
        EXPECT_EQ(p.Dir1.path(), v.sideBar ? app->path() + "/preview" : dirBefore);
        EXPECT_TRUE(p.Picture3.visible());
        driver.close(p);
    });
    Argv expected;
    if (v.sideBar) expected.push_back("same.gif" + Overwrite);
    expected.push_back(ui::CopyFailedMessage);
    EXPECT_EQ(prompts(), expected);
    if (v.sideBar) EXPECT_EQ(driver.messages()[0].buttons, forms::mb::YesNo);
    EXPECT_EQ(readFile(inPreview("in.gif")), "already there");
    EXPECT_EQ(readFile(inPreview("same.gif")), v.sameAfter);
    // Proves that slots 2 and 50 were dealt with although the failures lay between them.
    EXPECT_EQ(readFile(inPreview("last.gif")), "slot 50");
    // Nothing else: no free slot, no half-written file of a failed copy, no page.
    EXPECT_EQ(folderNames(app->path() + "/preview"), (Argv{"in.gif", "inway.gif", "last.gif", "same.gif"}));
    EXPECT_TRUE(launcher().started.empty());
}

// Yes and No differ only in what same.gif holds afterwards. The menu asks nothing and replaces the
// file, as Yes does.
INSTANTIATE_TEST_SUITE_P(Variants, PreviewCopy, ::testing::Values(
    CopyVariant{"SideBarYes", true, forms::mb::Yes, "new same"},
    CopyVariant{"SideBarNo", true, forms::mb::No, "old same"},
    CopyVariant{"Menu", false, 0, "new same"}),
    [](const auto& info) { return std::string(info.param.name); });

// Files of the same name lie in the program folder and among the user's images. The preview must
// take the user's and must write into its own folder alone.
TEST_F(PageFilesTest, PreviewWritesThePageBesideItsFilesAndNeverOverThePrograms) {
    const std::string browser = browserScript();
    setBrowser(browser);
    launcher().checkProgramsExist(true);
    // If the preview wrote beside the program, this file would be overwritten. It is read again at
    // the end.
    makeFile(inProgram("a.gif"), "the program's own");
    userFile(0, "a.gif", makeFile(inTmp("images/a.gif"), "the user's"));
    makeFile(inProgram("Clock1.class"), "clock class");
    // The first class isn't in the program folder. It is passed over without a message and without
    // holding back the preview, unlike a missing user file.
    app->handoff.ClassFiles = {"AppletSettings.class", "Clock1.class", ""};   // one lies there
    inPreviewWindow(Code, [&](ui::Preview& p) {
        driver.click(p.SSCommand6);
        // Sets the caret behind the code with nothing selected, so the typed text is added. The
        // page must be made from the box as edited and not from the code the window was opened
        // with.
        driver.selectText(p.Text1, Code.size(), 0);
        driver.type(p.Text1, "<P>edited</P>");
        driver.click(p.SSCommand4);
        EXPECT_FALSE(p.Picture2.visible());
        EXPECT_FALSE(p.Picture3.visible());
        driver.close(p);
    });
    EXPECT_TRUE(driver.messages().empty());
    EXPECT_EQ(readFile(inPreview("ovtemp.htm")), pageAround(Code + "<P>edited</P>"));
    EXPECT_EQ(readFile(inPreview("a.gif")), "the user's");
    EXPECT_EQ(readFile(inProgram("a.gif")), "the program's own");
    EXPECT_EQ(readFile(inPreview("Clock1.class")), "clock class");
    EXPECT_FALSE(fs::exists(inPreview("AppletSettings.class")));
    EXPECT_FALSE(fs::exists(inProgram("ovtemp.htm")));
    EXPECT_EQ(launcher().started, (std::vector<Argv>{{browser, inPreview("ovtemp.htm")}}));
    // The conversation steps belong to the two named browsers. Any other program is simply started
    // with the page.
    EXPECT_TRUE(dde().calls.empty());
}

TEST_F(PageFilesTest, TheBrowserGetsThePagePathAsOneArgumentBlanksAndAll) {
    // A real start of the recording script, from a program folder with blanks in its path.
    const std::string folder = inTmp("program folder with blanks");
    fs::create_directories(folder);
    // Set before the preview window is opened, so that the page's path has blanks in it. The
    // script's name has one as well.
    app->services->programFolder = folder;
    const std::string browser = browserScript("my browser");
    setBrowser(browser);
    // The fixture's launcher is kept here while a real one starts the process, and goes back into
    // its place before the test ends.
    std::unique_ptr<platform::Launcher> recording = std::move(app->services->launcher);
    app->services->launcher = std::make_unique<platform::ProcessLauncher>();
    inPreviewWindow(Code, [&](ui::Preview& p) {
        driver.click(p.SSCommand4);
        driver.close(p);
    });
    app->services->launcher = std::move(recording);
    const std::string args = browser + ".args";
    // The script runs as a separate process and may finish later than the click. The loop waits
    // for its output for at most 500 times 20 ms, ten seconds, and ends as soon as there is some.
    for (int i = 0; i < 500 && readFile(args).empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The script wrote the number of its arguments and then the arguments. The 1 shows that the
    // path wasn't split at its blanks.
    EXPECT_EQ(readFile(args), "1\n" + folder + "/preview/ovtemp.htm\n");
}

// --- the failure panel

TEST_F(PageFilesTest, FailurePanelCopiesTheChosenFilesByHandThenPreviews) {
    const std::string browser = browserScript();
    setBrowser(browser);
    // Files that were typed and not browsed have no path to copy from. That makes both fail and
    // brings up the panel.
    userFile(0, "a.gif", "");
    userFile(1, "b.gif", "");
    const std::string pick = inTmp("pick");
    for (const char* name : {"a.gif", "b.gif", "c.gif"}) makeFile(pick + "/" + name, std::string("picked ") + name);
    // Four messages are to come: one for each of the two failed previews and one for each of the
    // two copies by hand.
    for (int i = 0; i < 4; ++i) driver.answerMsgBox(forms::mb::OK);
    inPreviewWindow(Code, [&](ui::Preview& p) {
        driver.click(p.SSCommand4);
        EXPECT_EQ(prompts(), (Argv{ui::CopyFailedMessage}));
        for (forms::Control* c : std::initializer_list<forms::Control*>{&p.Picture3, &p.Command9, &p.Command10,
                 &p.Drive2, &p.Dir2, &p.File2, &p.List1, &p.Label7, &p.Line1})
            EXPECT_TRUE(c->visible()) << c->name();
        // The controls whose place the panel takes. They have to be hidden for as long as it is
        // open.
        for (forms::Control* c : std::initializer_list<forms::Control*>{&p.Drive1, &p.Dir1, &p.File1, &p.Label5,
                 &p.Text3, &p.Command6, &p.Command7, &p.Command8, &p.Label2})
            EXPECT_FALSE(c->visible()) << c->name();
        EXPECT_EQ(items(p.List1), (Argv{"a.gif", "b.gif"}));

        // A second run adds to the list: it is only emptied by AutoCopy.
        driver.click(p.SSCommand4);
        EXPECT_EQ(items(p.List1), (Argv{"a.gif", "b.gif", "a.gif", "b.gif"}));

        p.Dir2.setPath(pick);
        ASSERT_EQ(p.File2.items(), (Argv{"a.gif", "b.gif", "c.gif"}));
        // With nothing selected the copy still reports, with no name behind the colon.
        driver.click(p.Command9);
        EXPECT_EQ(prompts().back(), "Files successfully copied:  ");

        p.File2.userSelect(0);
        // The second argument adds to the selection instead of replacing it, so both files are
        // copied and both are named in the message.
        p.File2.userSelect(1, true);
        driver.click(p.Command9);
        EXPECT_EQ(prompts().back(), "Files successfully copied:  a.gif, b.gif, ");
        EXPECT_FALSE(p.Command6.visible());
        EXPECT_TRUE(p.Command10.visible());
        // Copying by hand must not start the browser by itself, and the panel stays open for more.
        EXPECT_TRUE(launcher().started.empty());

        // Closes the panel and brings the five labels back, but keeps the four entries of the
        // list. They go only with the click on SSCommand7 below.
        driver.click(p.Command10);
        for (forms::Control* c : std::initializer_list<forms::Control*>{&p.Picture3, &p.List1, &p.Drive2, &p.Dir2, &p.File2})
            EXPECT_FALSE(c->visible()) << c->name();
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(p.Label4(i).visible());
        EXPECT_EQ(items(p.List1).size(), 4u);
        driver.click(p.SSCommand7);
        EXPECT_TRUE(items(p.List1).empty());
        driver.close(p);
    });
    EXPECT_EQ(readFile(inPreview("a.gif")), "picked a.gif");
    EXPECT_EQ(readFile(inPreview("b.gif")), "picked b.gif");
    // c.gif was in the same folder but not selected, so it must not have been copied.
    EXPECT_FALSE(fs::exists(inPreview("c.gif")));
    EXPECT_EQ(readFile(inPreview("ovtemp.htm")), pageAround(Code));
    // One start in all, although the preview was asked for twice before the files were there. Both
    // failed runs stopped ahead of the browser.
    EXPECT_EQ(launcher().started, (std::vector<Argv>{{browser, inPreview("ovtemp.htm")}}));
}

// --- the page

TEST_F(PageFilesTest, AnEmptiedCodeBoxWritesNoPageAndStartsNothing) {
    setBrowser(browserScript());
    driver.answerMsgBox(forms::mb::OK);
    inPreviewWindow(Code, [&](ui::Preview& p) {
        driver.click(p.SSCommand6);
        // Empties the box as a user would, by selecting all and cutting. The preview must look at
        // what the box holds now and not at the code it was given.
        driver.chooseMenu(p, "mnuSelectAll");
        driver.click(p.SSCommand1);   // cut
        driver.click(p.SSCommand4);
        driver.close(p);
    });
    EXPECT_EQ(prompts(), (Argv{"There is no code in the preview window.  Cannot preview applet."}));
    EXPECT_FALSE(fs::exists(inPreview("ovtemp.htm")));
    EXPECT_TRUE(launcher().started.empty());
}

TEST_F(PageFilesTest, APreviewPageThatCannotBeWrittenIsToldAndNoBrowserStarts) {
    setBrowser(browserScript());
    fs::create_directories(inPreview("ovtemp.htm"));   // a folder in its place
    driver.answerMsgBox(forms::mb::OK);
    inPreviewWindow(Code, [&](ui::Preview& p) {
        driver.chooseMenu(p, "mnuPreviewApplet");
        driver.close(p);
    });
    EXPECT_EQ(prompts(), (Argv{"Orvanta couldn't write the page " + inPreview("ovtemp.htm") + ".  Path/File access error."}));
    EXPECT_TRUE(launcher().started.empty());
    // The pointer must be back at its default after the failed write; otherwise the window would
    // look busy for good.
    EXPECT_EQ(app->runtime->mousePointer(), 0);
}

// --- which browser

struct BrowserCase {
    const char* name;
    const char* setting;       // "$B": the recording script
    const char* registered;    // the web-address open command; "$B" as above
    const char* started;       // the program started with the page
    const char* stored;        // setting "Browser" afterwards
};

class WhichBrowser : public PageFilesTest, public ::testing::WithParamInterface<BrowserCase> {};

// Follows the search for the browser: the setting comes first, then the registered command, and a
// browser found there is saved so that the next preview needn't search.
TEST_P(WhichBrowser, SettingThenRegistryAndTheFoundOneIsKept) {
    const BrowserCase& c = GetParam();
    const std::string script = browserScript();
    // The script's path is known only while the test runs, so the table holds a mark that is
    // replaced here, in the inputs and in the expected values alike.
    auto fill = [&](const char* text) { return base::Replace(text, "$B", script); };
    setBrowser(fill(c.setting));
    registerOpenCommand(fill(c.registered));
    inPreviewWindow(Code, [&](ui::Preview& p) {
        driver.chooseMenu(p, "mnuPreviewApplet");
        driver.close(p);
    });
    EXPECT_TRUE(driver.messages().empty());
    // Reading front() of an empty list would be undefined, so this check has to stop the test.
    ASSERT_FALSE(launcher().started.empty());
    EXPECT_EQ(launcher().started.front(), (Argv{fill(c.started), inPreview("ovtemp.htm")}));
    EXPECT_EQ(browserSetting(), fill(c.stored));
}

// In SettingSet the registry names another program, which shows that the setting wins. An empty
// setting and the bare drive, in small or capital letters, count as not set. Of a registered
// command only the program is kept: quotes and arguments such as -nohome or %1 are dropped.
INSTANTIATE_TEST_SUITE_P(Cases, WhichBrowser, ::testing::Values(
    BrowserCase{"SettingSet", "$B", "\"C:\\Program Files\\IE\\IEXPLORE.EXE\" -nohome", "$B", "$B"},
    BrowserCase{"SettingNotSet", "c:\\", "\"$B\" \"%1\"", "$B", "$B"},
    BrowserCase{"SettingNotSetUpperCase", "C:\\", "\"$B\" \"%1\"", "$B", "$B"},
    BrowserCase{"SettingEmpty", "", "\"$B\" \"%1\"", "$B", "$B"},
    // No ".exe": the program part of the command, not its first three characters.
    BrowserCase{"CommandWithoutExe", "c:\\", "$B -new-window %1", "$B", "$B"},
    BrowserCase{"InternetExplorer", "c:\\", "\"C:\\Program Files\\IE\\IEXPLORE.EXE\" -nohome",
                "C:\\Program Files\\IE\\IEXPLORE.EXE", "C:\\Program Files\\IE\\IEXPLORE.EXE"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageFilesTest, NothingRegisteredAsksForTheBrowserAndKeepsTheChoice) {
    struct Case { const char* name; bool cancel; };
    // Both outcomes run in the same program, so each round puts back the setting, the registered
    // command, the recorded starts and the preview folder.
    for (const Case& c : {Case{"OK", false}, Case{"Cancel", true}}) {
        const std::string chosen = browserScript("chosen");
        setBrowser("c:\\");
        registerOpenCommand("");
        launcher().started.clear();
        driver.answerMsgBox(forms::mb::OK);
        driver.answerDialog(c.cancel ? forms::testing::DialogAnswer::cancelled(forms::DialogKind::Open)
                                     : forms::testing::DialogAnswer::open(chosen));
        // Otherwise the page of the first round would satisfy the second round's check.
        fs::remove_all(app->path() + "/preview");
        // Messages pile up over the rounds, so each round counts from where it began and expects
        // exactly one more.
        const std::size_t before = driver.messages().size();
        inPreviewWindow(Code, [&](ui::Preview& p) {
            driver.click(p.SSCommand4);
            driver.close(p);
        });
        ASSERT_EQ(driver.messages().size(), before + 1) << c.name;
        EXPECT_EQ(driver.messages().back().prompt,
                  "Browser statement not found in Windows Registry.\r\nSelect the file/path of the browser you wish to use.");
        const forms::CommonDialog& dialog = app->OVMain().CommonDialog1;
        EXPECT_EQ(dialog.Filter, "All Files (*.*)|*.*|EXE Files (*.exe)|*.exe|BAT Files (*.bat)|*.bat");
        // Filters count from 1, so 2 selects the EXE files.
        EXPECT_EQ(dialog.FilterIndex, 2);
        EXPECT_EQ(dialog.DialogTitle, "Select Browser...");
        EXPECT_TRUE(dialog.CancelError);
        // The page is there after a cancel too, so writing it doesn't wait for a browser to be
        // found.
        EXPECT_EQ(readFile(inPreview("ovtemp.htm")), pageAround(Code)) << c.name;
        if (c.cancel) {
            EXPECT_TRUE(launcher().started.empty());
            // The setting stays as it was after a cancel, so the next preview will ask again.
            EXPECT_EQ(browserSetting(), "c:\\");
        } else {
            EXPECT_EQ(launcher().started, (std::vector<Argv>{{chosen, inPreview("ovtemp.htm")}}));
            EXPECT_EQ(browserSetting(), chosen);
        }
    }
}

TEST_F(PageFilesTest, ABrowserThatCannotStartFailsSilently) {
    const std::string gone = inTmp("bin/no-such-browser");
    setBrowser(gone);
    launcher().checkProgramsExist(true);
    inPreviewWindow(Code, [&](ui::Preview& p) {
        driver.click(p.SSCommand4);
        driver.close(p);
    });
    EXPECT_TRUE(driver.messages().empty());
    EXPECT_TRUE(launcher().started.empty());
    // A failed start doesn't clear the setting: the user's choice is kept, and the page written
    // for it stays as well.
    EXPECT_EQ(browserSetting(), gone);
    EXPECT_EQ(readFile(inPreview("ovtemp.htm")), pageAround(Code));
}

// --- the conversations of the two named browsers

// Records each start with how many conversation steps came before it.
struct TimelineLauncher : platform::Launcher {
    explicit TimelineLauncher(platform::RecordingDde& d) : dde(d) {}
    platform::RecordingDde& dde;
    std::vector<std::pair<std::size_t, Argv>> starts;
    // The number of steps so far dates the start. A 1 means that the program was started after the
    // first open and before the second step.
    void start(const Argv& argv) override { starts.emplace_back(dde.calls.size(), argv); }
    void open(const std::string&) override {}
};

using Call = platform::RecordingDde::Call;

// One conversation and the steps it should take. Unless it is served no open succeeds, which
// stands for a browser that isn't running. The items and program arguments may hold the page mark,
// which the test fills in.
struct DdeCase {
    const char* name;
    const char* browser;
    bool served;
    std::vector<Call> calls;                        // "$P": the page path
    std::vector<std::pair<std::size_t, Argv>> starts;
};

class Conversation : public PageFilesTest, public ::testing::WithParamInterface<DdeCase> {};

TEST_P(Conversation, OpensThePageThenBringsTheBrowserForward) {
    const DdeCase& c = GetParam();
    const std::string page = inPreview("ovtemp.htm");
    auto fill = [&](std::string s) { return base::Replace(s, "$P", page); };
    setBrowser(c.browser);
    if (c.served) {
        // Both services are offered in each served case, so talking to the wrong browser shows as
        // a difference in the recorded steps and not as a failed connection.
        for (const char* service : {"iexplore", "netscape"}) {
            dde().serve(service, "WWW_OpenURL");
            dde().serve(service, "WWW_Activate");
        }
    }
    auto timeline = std::make_unique<TimelineLauncher>(dde());
    // Ownership goes to the services a few lines below, so a reference is kept for reading the
    // starts.
    TimelineLauncher& starts = *timeline;
    std::unique_ptr<platform::Launcher> recording = std::move(app->services->launcher);
    app->services->launcher = std::move(timeline);
    inPreviewWindow(Code, [&](ui::Preview& p) {
        driver.click(p.SSCommand4);
        driver.close(p);
    });
    std::vector<Call> expected = c.calls;
    // The page's path is known only while the test runs, so the mark is replaced before the steps
    // are compared.
    for (Call& call : expected) call.item = fill(call.item);
    EXPECT_EQ(dde().calls, expected);
    std::vector<std::pair<std::size_t, Argv>> expectedStarts = c.starts;
    for (auto& s : expectedStarts)
        for (std::string& a : s.second) a = fill(a);
    EXPECT_EQ(starts.starts, expectedStarts);
    EXPECT_TRUE(driver.messages().empty());
    // This destroys the timeline launcher and with it the starts, so it has to come after they
    // have been compared.
    app->services->launcher = std::move(recording);
}

// The program name in these paths decides which conversation is held. Neither program has to
// exist, since the timeline launcher only notes the start.
const char* const IE = "C:\\Program Files\\IE\\IEXPLORE.EXE";
const char* const NS = "/opt/Netscape/netscape.exe";

// When the first open fails, the browser is started with the page and the open is tried once more.
// That fails here too, and the steps go on without a link, so their service and topic are empty. A
// running browser needs one open and no start. Internet Explorer gets the path in quotes, Netscape
// gets it bare with two commas and a number behind it. Both are then addressed a second time under
// WWW_Activate.
INSTANTIATE_TEST_SUITE_P(Browsers, Conversation, ::testing::Values(
    DdeCase{"InternetExplorerNotRunning", IE, false,
            {{"open", "iexplore", "WWW_OpenURL", "", "", 600},
             {"open", "iexplore", "WWW_OpenURL", "", "", 600},
             {"request", "", "", "\"$P\"", "", 0},
             {"close", "", "", "", "", 0},
             {"open", "iexplore", "WWW_Activate", "", "", 600},
             {"request", "", "", "0xFFFFFFFF", "", 0},
             {"close", "", "", "", "", 0}},
            {{1, {IE, "$P"}}}},
    DdeCase{"InternetExplorerRunning", IE, true,
            {{"open", "iexplore", "WWW_OpenURL", "", "", 600},
             {"request", "iexplore", "WWW_OpenURL", "\"$P\"", "", 0},
             {"close", "iexplore", "WWW_OpenURL", "", "", 0},
             {"open", "iexplore", "WWW_Activate", "", "", 600},
             {"request", "iexplore", "WWW_Activate", "0xFFFFFFFF", "", 0},
             {"close", "iexplore", "WWW_Activate", "", "", 0}},
            {}},
    DdeCase{"NetscapeNotRunning", NS, false,
            {{"open", "netscape", "WWW_OpenURL", "", "", 600},
             {"open", "netscape", "WWW_OpenURL", "", "", 600},
             {"request", "", "", "$P,,0xFFFFFFFF", "", 0},
             {"close", "", "", "", "", 0},
             {"open", "netscape", "WWW_Activate", "", "", 600},
             {"request", "", "", "0xFFFFFFFF", "", 0},
             {"close", "", "", "", "", 0}},
            {{1, {NS, "$P"}}}},
    DdeCase{"NetscapeRunning", NS, true,
            {{"open", "netscape", "WWW_OpenURL", "", "", 600},
             {"request", "netscape", "WWW_OpenURL", "$P,,0xFFFFFFFF", "", 0},
             {"close", "netscape", "WWW_OpenURL", "", "", 0},
             {"open", "netscape", "WWW_Activate", "", "", 600},
             {"request", "netscape", "WWW_Activate", "0xFFFFFFFF", "", 0},
             {"close", "netscape", "WWW_Activate", "", "", 0}},
            {}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the HTML editor

struct EditorCase {
    const char* name;
    const char* setting;
    int dialog;            // 0 none, 1 OK with "$C", 2 Cancel
    const char* started;   // "" nothing; "$C" the chosen program
    const char* stored;
};

class HtmlEditor : public PageFilesTest, public ::testing::WithParamInterface<EditorCase> {};

// A setting that names a program is used without a question. Otherwise the user is asked, and the
// answer is saved so that the next time goes without asking.
TEST_P(HtmlEditor, StartsTheEditorOfThePreferencesAskingOnce) {
    const EditorCase& c = GetParam();
    const std::string chosen = inTmp("bin/my editor");
    auto fill = [&](const char* text) { return base::Replace(text, "$C", chosen); };
    app->SaveSetting("Apps", "HTMLEditor", c.setting);
    // Message and dialog answers are queued only for cases that ask. The cases without a dialog
    // check that no message came.
    if (c.dialog) driver.answerMsgBox(forms::mb::OK);
    if (c.dialog == 1) driver.answerDialog(forms::testing::DialogAnswer::open(chosen));
    if (c.dialog == 2) driver.answerDialog(forms::testing::DialogAnswer::cancelled(forms::DialogKind::Open));
    inPreviewWindow(Code, [&](ui::Preview& p) {
        driver.chooseMenu(p, "mnuOpenEditor");
        // The file dialog belongs to the main window. After a cancel the preview must be the
        // active window again, or the user would be left in another one.
        if (c.dialog == 2) EXPECT_EQ(app->runtime->activeForm(), &p);
        driver.close(p);
    });
    if (c.dialog) {
        EXPECT_EQ(prompts(), (Argv{"HTML Editor statement not found in Windows Registry.\r\nSelect the file/path of the HTML Editor you wish to use."}));
        const forms::CommonDialog& dialog = app->OVMain().CommonDialog1;
        EXPECT_EQ(dialog.DialogTitle, "Select HTML Editor...");
        EXPECT_EQ(dialog.Filter, "All Files (*.*)|*.*|EXE Files (*.exe)|*.exe|BAT Files (*.bat)|*.bat");
        EXPECT_EQ(dialog.FilterIndex, 2);
    } else {
        EXPECT_TRUE(driver.messages().empty());
    }
    // The path alone, one program without arguments, never split at its blanks.
    if (*c.started) EXPECT_EQ(launcher().started, (std::vector<Argv>{{fill(c.started)}}));
    else EXPECT_TRUE(launcher().started.empty());
    // The third argument is what comes back when nothing is saved, the same bare drive that counts
    // as not set.
    EXPECT_EQ(app->GetSetting("Apps", "HTMLEditor", "c:\\"), fill(c.stored));
}

// The Set case has a blank in the folder and " -n" at the end, and the whole text must arrive as
// the program's path. A cancel starts nothing and leaves the setting as it was.
INSTANTIATE_TEST_SUITE_P(Cases, HtmlEditor, ::testing::Values(
    EditorCase{"Set", "/opt/Page Editor/edit -n", 0, "/opt/Page Editor/edit -n", "/opt/Page Editor/edit -n"},
    EditorCase{"NotSet", "c:\\", 1, "$C", "$C"},
    EditorCase{"Empty", "", 1, "$C", "$C"},
    EditorCase{"Cancel", "c:\\", 2, "", "c:\\"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageFilesTest, AnEditorThatCannotStartFailsSilently) {
    // The path is a proper setting, so nothing is asked; only the program itself is missing. With
    // the check for programs switched on, the start fails and must do so without a message.
    app->SaveSetting("Apps", "HTMLEditor", inTmp("bin/gone"));
    launcher().checkProgramsExist(true);
    inPreviewWindow(Code, [&](ui::Preview& p) {
        driver.chooseMenu(p, "mnuOpenEditor");
        driver.close(p);
    });
    EXPECT_TRUE(driver.messages().empty());
    EXPECT_TRUE(launcher().started.empty());
}

} // namespace
} // namespace orvanta::testing
