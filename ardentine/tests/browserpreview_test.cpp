// Showing the document in a browser and starting the FTP client and the graphics program, with
// the recording launcher and DDE client of the test services (and once a real script as the
// browser): which file is shown, which browser is found, stored or asked for, and what is handed over.
#include <chrono>
#include <thread>
#include "ardentine/editor/browserpreview.h"
#include "fixture.h"

namespace ardentine::testing {
namespace {

constexpr const char* OpenADocument = "Open a document in order to link to browser.";
constexpr const char* SaveFirst = "Save the document in order to view it using a browser.";
// Compared with the whole prompt, line break included. The first and the second browser are
// expected to ask with the same words.
constexpr const char* NoBrowser =
    "Browser statement not found in Windows Registry.\r\nSelect the file/path of the browser you wish to use.";
// The key below HKEY_CLASSES_ROOT where Windows keeps the command line that opens http addresses.
constexpr const char* HttpCommand = "http\\shell\\open\\command";

// Adds short cuts to the recorded launches, DDE calls and messages of the fixture's one
// application. They reach through app, so they can be used only after the start. Tests that go
// through a table of cases build a Session for each row instead, so that no setting, file or
// recorded launch passes from one row to the next.
class PreviewTest : public ArdentineTest {
protected:
    platform::RecordingLauncher& launcher() { return *app->services->recordingLauncher(); }
    platform::RecordingDde& dde() { return *app->services->recordingDde(); }
    // Collects the prompts of all messages so far, in order. Comparing the whole list also shows
    // that no further message appeared.
    std::vector<std::string> prompts() {
        std::vector<std::string> p;
        for (const auto& m : driver.messages()) p.push_back(m.prompt);
        return p;
    }
    void registerHttp(const std::string& command) {
        app->services->registry->writeString(platform::HKEY_CLASSES_ROOT, HttpCommand, "", command);
    }
    // Opens a saved page in a new window.
    ui::Form2& openPage(const std::string& path) {
        OpenDocument(*app, path);
        return *active();
    }
};

using Argv = std::vector<std::string>;

// The DDE calls as "open service|topic timeout", "request item" and "close".
std::vector<std::string> transcript(const platform::RecordingDde& dde) {
    // Turns the records into lines that can be compared as a list, so order and number are checked
    // too. A timeout of 600 tenths, which is 60 seconds, gives "open iexplore|WWW_OpenURL 600"; a
    // kind other than open and request is written as its bare name.
    std::vector<std::string> t;
    for (const auto& c : dde.calls) {
        if (c.kind == "open") t.push_back("open " + c.application + "|" + c.topic + " " + std::to_string(c.timeoutTenths));
        else if (c.kind == "request") t.push_back("request " + c.item);
        else t.push_back(c.kind);
    }
    return t;
}

TEST_F(PreviewTest, NoDocumentOrAnEmptyOneIsReportedByBothButtonsAndTheMenu) {
    // Stored before the start, so that the program begins without a document window. With both
    // browsers stored as well, a missing browser cannot be the reason for a message.
    store("Miscellaneous", "StartNewDoc", "0");
    store("Apps", "Browser", "/opt/web/browser");
    store("Apps", "Browser2", "/opt/web/second");
    startQuiet();
    // One answer for each of the four attempts: two buttons with no document open, then two menu
    // commands on an empty one.
    for (int i = 0; i < 4; ++i) driver.answerMsgBox(mb::OK);
    driver.click(mdi().SSCommand24);
    driver.click(mdi().SSCommand27);
    ui::Form2& w = openPage(file("empty.htm", ""));
    ASSERT_EQ(w.RichTextBox1.text(), "");
    choose(w, "mnuViewBrowser1");
    choose(w, "mnuViewBrowser2");
    EXPECT_EQ(prompts(), std::vector<std::string>(4, OpenADocument));
    EXPECT_TRUE(launcher().started.empty());
}

// Covers the ways a document can differ from its file. An untitled one must be saved first, an
// unchanged one is shown from its own file, and a changed one is shown from a copy, so that
// viewing never saves the user's edits. saveChosen counts only for the untitled rows and changed
// only for the saved ones.
TEST_F(PreviewTest, WhichFileTheBrowserIsGiven) {
    struct Case {
        const char* name;
        bool untitled;
        bool saveChosen;   // untitled: the Save As answer
        bool changed;      // saved: typed into after opening
    };
    const Case cases[] = {
        {"untitled, Save As cancelled", true, false, false},
        {"untitled, saved as", true, true, false},
        {"saved, unchanged", false, false, false},
        {"saved, changed", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        s.quiet();
        s.store("Apps", "Browser", "/opt/web/browser");
        s.start();
        // A reference to the launcher's own list, so launches made later in the row show up in it.
        auto& started = s.app->services->recordingLauncher()->started;
        const std::string page = s.docs + "/page.htm";
        std::ofstream(page, std::ios::binary) << "<P>saved</P>";
        ui::Form2* w = nullptr;
        if (c.untitled) {
            w = &s.doc(1);
            s.driver.type(w->RichTextBox1, "<P>new</P>");
            // The answers are queued before the command is chosen, because the message and the
            // Save As dialog come up while it runs.
            s.driver.answerMsgBox(mb::OK);
            s.driver.answerDialog(c.saveChosen ? DialogAnswer::save(s.docs + "/new page.htm")
                                               : DialogAnswer::cancelled(forms::DialogKind::Save));
        } else {
            OpenDocument(*s.app, page);
            w = s.active();
            if (c.changed) {
                // Puts the caret at the end, so the typed word follows the saved text and the copy
                // is expected to read "<P>saved</P>more". Without this it would go in front, as in
                // the test with the renamed file.
                w->RichTextBox1.setSelStart(static_cast<long long>(w->RichTextBox1.text().size()));
                s.driver.type(w->RichTextBox1, "more");
            }
        }
        s.choose(*w, "mnuViewBrowser1");
        if (c.untitled) {
            ASSERT_EQ(s.driver.messages().size(), 1u);
            EXPECT_EQ(s.driver.messages()[0].prompt, SaveFirst);
            if (!c.saveChosen) {
                // Cancelling Save As gives up the preview as well: nothing starts, no file
                // appears, and the document stays untitled and modified.
                EXPECT_TRUE(started.empty());
                EXPECT_EQ(w->caption(), "Untitled:1");
                EXPECT_NE(s.modified(1), 0);
                EXPECT_FALSE(std::filesystem::exists(s.docs + "/new page.htm"));
            } else {
                EXPECT_EQ(started, (std::vector<Argv>{{"/opt/web/browser", s.docs + "/new page.htm"}}));
                // The written file ends with a line break that was not typed; the copy of a
                // changed document below gets one too.
                EXPECT_EQ(Session::read(s.docs + "/new page.htm"), "<P>new</P>\r\n");
                EXPECT_EQ(w->caption(), s.docs + "/new page.htm");
            }
        } else if (!c.changed) {
            EXPECT_TRUE(s.driver.messages().empty());
            EXPECT_EQ(started, (std::vector<Argv>{{"/opt/web/browser", page}}));
            EXPECT_FALSE(std::filesystem::exists(s.docs + "/ardntemp.htm"));
        } else {
            // The copy lies in the document's own folder, where relative links and picture names
            // still lead to the same files.
            const std::string copy = s.docs + "/ardntemp.htm";
            EXPECT_EQ(started, (std::vector<Argv>{{"/opt/web/browser", copy}}));
            EXPECT_EQ(Session::read(copy), "<P>saved</P>more\r\n");
            EXPECT_EQ(Session::read(page), "<P>saved</P>");   // the document itself is not saved
            // The opened page is document 2, since the session already has the untitled document
            // 1. It must still count as modified, because only the copy was written.
            EXPECT_NE(s.modified(2), 0);
        }
    }
}

TEST_F(PreviewTest, TheFirstBrowserIsTheStoredOneElseTheRegisteredOneElseTheUsersChoice) {
    struct Case {
        const char* stored;       // nullptr: never stored
        const char* registered;   // the http open command ("" none)
        const char* picked;       // the answer to "Select Browser..." (nullptr: not asked; "" Cancel)
        const char* used;         // the browser started ("" none)
    };
    // The first row shows that a stored path wins over the registered one. The next four fall back
    // to the registered command, since a missing entry, "/", "C:\" and an empty text all count as
    // no browser. The program is cut out of that command: a quoted one keeps its spaces, as in
    // /opt/My Browser/run, and an unquoted one ends at the first space, so "/usr/local/bin/web
    // --new-window %1" gives /usr/local/bin/web. The last two rows have nothing registered and
    // must ask.
    const Case cases[] = {
        {"/opt/web/browser", "\"/usr/bin/other\" \"%1\"", nullptr, "/opt/web/browser"},
        {nullptr, "\"/usr/bin/x-www-browser\" \"%1\"", nullptr, "/usr/bin/x-www-browser"},
        {"/", "/usr/local/bin/web --new-window %1", nullptr, "/usr/local/bin/web"},
        {"C:\\", "\"/opt/My Browser/run\" \"%1\"", nullptr, "/opt/My Browser/run"},
        {"", "\"/usr/bin/x-www-browser\" \"%1\"", nullptr, "/usr/bin/x-www-browser"},
        {"c:\\", "", "/opt/picked/browser", "/opt/picked/browser"},
        {nullptr, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("stored ") + (c.stored ? c.stored : "(none)") + ", registered " + c.registered);
        Session s;
        s.quiet();
        // Skipping the call for nullptr keeps the entry absent, which is a different case from the
        // row that stores an empty text.
        if (c.stored) s.store("Apps", "Browser", c.stored);
        s.start();
        // Written after the start, so the command has to look into the registry when it runs.
        s.app->services->registry->writeString(platform::HKEY_CLASSES_ROOT, HttpCommand, "", c.registered);
        const std::string page = s.file("page.htm", "<P>x</P>");
        OpenDocument(*s.app, page);
        if (c.picked) {
            s.driver.answerMsgBox(mb::OK);
            s.driver.answerDialog(*c.picked ? DialogAnswer::open(c.picked) : DialogAnswer::cancelled(forms::DialogKind::Open));
        }
        s.choose(*s.active(), "mnuViewBrowser1");
        auto& started = s.app->services->recordingLauncher()->started;
        if (*c.used) {
            EXPECT_EQ(started, (std::vector<Argv>{{c.used, page}}));
            // A browser that was found or picked is also remembered, as the bare program path
            // without the arguments of the registered command.
            EXPECT_EQ(s.stored("Apps", "Browser"), c.used);
        } else {
            EXPECT_TRUE(started.empty());
            // "<missing>" stands for an entry that does not exist: after Cancel nothing may be
            // stored, not even an empty path.
            EXPECT_EQ(s.stored("Apps", "Browser"), "<missing>");
        }
        if (c.picked) {
            ASSERT_EQ(s.driver.messages().size(), 1u);
            EXPECT_EQ(s.driver.messages()[0].prompt, NoBrowser);
            forms::CommonDialog& cd = s.mdi().CommonDialog1;
            EXPECT_EQ(cd.DialogTitle, "Select Browser...");
            EXPECT_EQ(cd.Filter, "All Files (*.*)|*.*|EXE Files (*.exe)|*.exe|BAT Files (*.bat)|*.bat");
            EXPECT_EQ(cd.FilterIndex, 2);
        } else {
            EXPECT_TRUE(s.driver.messages().empty());
        }
    }
}

// The http command is registered here on purpose: unlike the first browser, the second must ignore
// it and ask. Its choice goes into an entry of its own and leaves that of the first browser
// absent.
TEST_F(PreviewTest, TheSecondBrowserAsksAtOnceAndStoresItsChoice) {
    startQuiet();
    registerHttp("\"/usr/bin/x-www-browser\" \"%1\"");
    const std::string page = file("page.htm", "<P>x</P>");
    ui::Form2& w = openPage(page);
    driver.answerMsgBox(mb::OK);
    driver.answerDialog(DialogAnswer::open("/opt/second/browser"));
    choose(w, "mnuViewBrowser2");
    EXPECT_EQ(prompts(), std::vector<std::string>{NoBrowser});
    EXPECT_EQ(stored("Apps", "Browser2"), "/opt/second/browser");
    EXPECT_EQ(stored("Apps", "Browser"), "<missing>");
    // The next preview uses it without asking.
    driver.click(mdi().SSCommand27);
    EXPECT_EQ(launcher().started, (std::vector<Argv>{{"/opt/second/browser", page}, {"/opt/second/browser", page}}));
    // Still one prompt after two previews. Only one pair of answers was queued, for the first of
    // them.
    EXPECT_EQ(prompts().size(), 1u);
}

// Checks the exact DDE calls for the two programs. Each page takes two conversations, WWW_OpenURL
// with the path and then WWW_Activate, and each is closed before the next is opened. With no
// server the first open is repeated and the program is started once, so those rows have one more
// line. The items differ: iexplore gets the path in quotes, netscape gets it bare with
// ",,0xFFFFFFFF" behind it.
TEST_F(PreviewTest, TheTwoDdeBrowsersGetTheirConversationsWithTheirOwnStartWhenNoServerAnswers) {
    struct Case {
        const char* registered;
        bool serverUp;
        std::vector<std::string> transcript;   // with <P> for the page's path
        bool started;
    };
    const Case cases[] = {
        {"\"C:\\Program Files\\Plorer\\IEXPLORE.EXE\" -nohome", true,
         {"open iexplore|WWW_OpenURL 600", "request \"<P>\"", "close", "open iexplore|WWW_Activate 600",
          "request 0xFFFFFFFF", "close"}, false},
        {"\"C:\\Program Files\\Plorer\\IEXPLORE.EXE\" -nohome", false,
         {"open iexplore|WWW_OpenURL 600", "open iexplore|WWW_OpenURL 600", "request \"<P>\"", "close",
          "open iexplore|WWW_Activate 600", "request 0xFFFFFFFF", "close"}, true},
        {"c:\\nav\\netscape.exe %1", true,
         {"open netscape|WWW_OpenURL 600", "request <P>,,0xFFFFFFFF", "close", "open netscape|WWW_Activate 600",
          "request 0xFFFFFFFF", "close"}, false},
        {"c:\\nav\\netscape.exe %1", false,
         {"open netscape|WWW_OpenURL 600", "open netscape|WWW_OpenURL 600", "request <P>,,0xFFFFFFFF", "close",
          "open netscape|WWW_Activate 600", "request 0xFFFFFFFF", "close"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.registered) + (c.serverUp ? ", server up" : ", server down"));
        Session s;
        s.quiet();
        s.start();
        s.app->services->registry->writeString(platform::HKEY_CLASSES_ROOT, HttpCommand, "", c.registered);
        // Derived from the registered command in upper case as the table writes it; a row without
        // IEXPLORE is taken as netscape.
        const std::string service = std::string(c.registered).find("IEXPLORE") != std::string::npos ? "iexplore" : "netscape";
        auto& dde = *s.app->services->recordingDde();
        if (c.serverUp) {
            dde.serve(service, "WWW_OpenURL");
            dde.serve(service, "WWW_Activate");
        }
        // The space in the name makes a difference visible between a path passed whole and one
        // that is split.
        const std::string page = s.file("my page.htm", "<P>x</P>");
        OpenDocument(*s.app, page);
        s.choose(*s.active(), "mnuViewBrowser1");
        const std::string program = service == "iexplore" ? "C:\\Program Files\\Plorer\\IEXPLORE.EXE" : "c:\\nav\\netscape.exe";
        EXPECT_EQ(s.stored("Apps", "Browser"), program);
        std::vector<std::string> expected;
        for (std::string line : c.transcript) {
            // The page's path is known only once the session has its folder, so the table holds
            // <P> in its place. Only the first one in a line is replaced, which is enough for
            // these rows.
            if (auto at = line.find("<P>"); at != std::string::npos) line.replace(at, 3, page);
            expected.push_back(line);
        }
        EXPECT_EQ(transcript(dde), expected);
        // The browser's own start gets the bare path as one argument; the quotes are the DDE item's.
        const auto& started = s.app->services->recordingLauncher()->started;
        if (c.started) {
            EXPECT_EQ(started, (std::vector<Argv>{{program, page}}));
        } else {
            EXPECT_TRUE(started.empty());
        }
        EXPECT_FALSE(dde.isOpen());
    }
}

// Runs five stored values for two programs, each by menu and by button, which makes 20 sessions.
// No registered command comes into play here: a missing entry, "/" and "C:\" ask at once. An empty
// entry differs from the browser's: it starts nothing and asks nothing.
TEST_F(PreviewTest, TheFtpClientAndTheGraphicsProgramStartAskOrDoNothing) {
    struct Case {
        const char* stored;    // nullptr: never stored
        const char* picked;    // answer to the program dialog (nullptr: not asked; "" Cancel)
        const char* started;   // "" none
    };
    const Case cases[] = {
        {"/opt/tools/ftp client", nullptr, "/opt/tools/ftp client"},
        {nullptr, "/opt/tools/chosen", "/opt/tools/chosen"},
        {"/", "", ""},
        {"C:\\", "/opt/tools/chosen", "/opt/tools/chosen"},
        {"", nullptr, ""},
    };
    struct Program { const char* key; const char* item; const char* button; const char* message; const char* title; };
    const Program programs[] = {
        {"FTPClient", "mnuFtpClient", "SSCommand40",
         "FTP Client statement not found in Windows Registry.\r\nSelect the file/path of the FTP Client you wish to use.",
         "Select FTP Client..."},
        {"ImageMapper", "mnuGraphicsApp", "SSCommand41",
         "Sorvel statement not found in Windows Registry.\r\nSelect the file/path of the Sorvel you wish to use.",
         "Select Sorvel..."},
    };
    for (const Program& p : programs)
        for (const Case& c : cases)
            for (bool button : {false, true}) {
                SCOPED_TRACE(std::string(p.key) + " stored " + (c.stored ? c.stored : "(none)") + (button ? " button" : " menu"));
                Session s;
                s.quiet();
                if (c.stored) s.store("Apps", p.key, c.stored);
                s.start();
                if (c.picked) {
                    s.driver.answerMsgBox(mb::OK);
                    s.driver.answerDialog(*c.picked ? DialogAnswer::open(c.picked) : DialogAnswer::cancelled(forms::DialogKind::Open));
                }
                if (button) s.driver.click(*s.mdi().findControl(p.button));
                else s.choose(s.doc(1), p.item);
                const auto& started = s.app->services->recordingLauncher()->started;
                if (*c.started) {
                    // The program is started alone, with no file handed over. The path
                    // "/opt/tools/ftp client" has to stay one element in spite of its space.
                    EXPECT_EQ(started, (std::vector<Argv>{{c.started}}));
                } else {
                    EXPECT_TRUE(started.empty());
                }
                if (c.picked) {
                    ASSERT_EQ(s.driver.messages().size(), 1u);
                    EXPECT_EQ(s.driver.messages()[0].prompt, p.message);
                    EXPECT_EQ(s.mdi().CommonDialog1.DialogTitle, p.title);
                    // A choice replaces the stored path, while Cancel leaves it as it was: the row
                    // with "/" and an empty answer still expects "/" afterwards.
                    EXPECT_EQ(s.stored("Apps", p.key), *c.picked ? c.picked : (c.stored ? c.stored : "<missing>"));
                } else {
                    EXPECT_TRUE(s.driver.messages().empty());
                }
            }
}

TEST_F(PreviewTest, TheToolBarButtonsWorkWithoutADocumentForTheProgramsAndAProgramThatCannotStartSaysNothing) {
    store("Miscellaneous", "StartNewDoc", "0");
    store("Apps", "FTPClient", "/opt/missing/ftp");
    store("Apps", "ImageMapper", "/opt/tools/paint");
    startQuiet();
    // Applies to the next start only, so the FTP client fails and the graphics program after it
    // starts. The failed attempt is not expected in the list of launches.
    launcher().failNext(53);
    driver.click(mdi().SSCommand40);
    driver.click(mdi().SSCommand41);
    EXPECT_TRUE(driver.messages().empty());
    EXPECT_EQ(launcher().started, (std::vector<Argv>{{"/opt/tools/paint"}}));
    EXPECT_EQ(stored("Apps", "FTPClient"), "/opt/missing/ftp");
    // The path is checked in the running settings as well as in the store, since a failed start
    // must clear neither.
    EXPECT_EQ(app->settings.FtpClientPath, "/opt/missing/ftp");
    EXPECT_EQ(app->settings.ImageMapperPath, "/opt/tools/paint");
    // A browser that cannot start: no message either, and its path stays.
    store("Apps", "Browser", "/opt/missing/browser");
    ui::Form2& w = openPage(file("page.htm", "<P>x</P>"));
    launcher().failNext(53);
    choose(w, "mnuViewBrowser1");
    EXPECT_TRUE(driver.messages().empty());
    EXPECT_EQ(stored("Apps", "Browser"), "/opt/missing/browser");
}

TEST_F(PreviewTest, ThePathStaysOneArgumentWhateverItsFolderHolds) {
    store("Apps", "Browser", "/opt/web/browser");
    startQuiet();
    // Spaces, both kinds of quotes, a semicolon and $(z) would each be split or interpreted if the
    // path went through a shell command line. The expected launches therefore compare whole
    // argument lists.
    const std::string folder = docs + "/a b; rm -rf \"x\" 'y' $(z)";
    std::filesystem::create_directories(folder);
    const std::string page = folder + "/p q.htm";
    std::ofstream(page, std::ios::binary) << "<P>x</P>";
    ui::Form2& w = openPage(page);
    choose(w, "mnuViewBrowser1");
    // The change makes the second preview use the copy, so the same folder name is tried for both
    // kinds of file.
    driver.type(w.RichTextBox1, "y");
    choose(w, "mnuViewBrowser1");
    EXPECT_EQ(launcher().started,
              (std::vector<Argv>{{"/opt/web/browser", page}, {"/opt/web/browser", folder + "/ardntemp.htm"}}));
}

TEST_F(PreviewTest, ACopyThatCannotBeWrittenOrAnUntitledSaveThatFailsStartsNoBrowser) {
    store("Apps", "Browser", "/opt/web/browser");
    startQuiet();
    // The document's folder is gone: the copy cannot be written there.
    const std::string folder = docs + "/gone";
    std::filesystem::create_directories(folder);
    const std::string page = folder + "/page.htm";
    std::ofstream(page, std::ios::binary) << "<P>x</P>";
    ui::Form2& w = openPage(page);
    driver.type(w.RichTextBox1, "y");
    // The page was opened and changed before this, so its text is still in the editor while the
    // place for the copy no longer exists.
    std::filesystem::remove_all(folder);
    driver.answerMsgBox(mb::OK);
    choose(w, "mnuViewBrowser1");
    EXPECT_EQ(prompts(), std::vector<std::string>{"Can't write file: " + folder + "/ardntemp.htm"});
    EXPECT_TRUE(launcher().started.empty());
    // An untitled document saved into a folder that does not exist.
    ui::Form2& untitled = doc(1);
    driver.type(untitled.RichTextBox1, "z");
    driver.answerMsgBox(mb::OK);
    driver.answerDialog(DialogAnswer::save(docs + "/missing/new.htm"));
    driver.answerMsgBox(mb::OK);   // the save's own error message
    choose(untitled, "mnuViewBrowser1");
    // The list also holds the message of the first half, so the untitled document's two are at 1
    // and 2. The assertion stops the test before those indexes are used on a shorter list.
    ASSERT_EQ(prompts().size(), 3u);
    EXPECT_EQ(prompts()[1], SaveFirst);
    // Tests that the prompt begins with "Error# ": a search that may only match at position 0. The
    // rest of the message is left open.
    EXPECT_EQ(prompts()[2].rfind("Error# ", 0), 0u);
    EXPECT_TRUE(launcher().started.empty());
}

// Only the folder of the document's name is needed for the copy, so a changed document can be
// shown although the file under that name is gone. The typed letter comes first because the caret
// is still at the start of the text.
TEST_F(PreviewTest, TheCopyGoesBesideTheDocumentsNameEvenAfterTheFileWasRenamed) {
    store("Apps", "Browser", "/opt/web/browser");
    startQuiet();
    const std::string page = file("old name.htm", "<P>x</P>");
    ui::Form2& w = openPage(page);
    std::filesystem::rename(page, docs + "/new name.htm");
    driver.type(w.RichTextBox1, "y");
    choose(w, "mnuViewBrowser1");
    EXPECT_TRUE(driver.messages().empty());
    EXPECT_EQ(launcher().started, (std::vector<Argv>{{"/opt/web/browser", docs + "/ardntemp.htm"}}));
    EXPECT_EQ(read(docs + "/ardntemp.htm"), "y<P>x</P>\r\n");
}

TEST_F(PreviewTest, TheFunctionKeysInTheEditorRunTheFourCommands) {
    store("Apps", "Browser", "/opt/web/one");
    store("Apps", "Browser2", "/opt/web/two");
    store("Apps", "ImageMapper", "/opt/tools/paint");
    store("Apps", "FTPClient", "/opt/tools/ftp");
    startQuiet();
    const std::string page = file("page.htm", "<P>x</P>");
    ui::Form2& w = openPage(page);
    // The order of the keys gives the order of the launches: F4 the first browser, F5 the second,
    // F7 the graphics program and F8 the FTP client. The unchanged page is handed over itself, not
    // as a copy.
    for (int k : {forms::key::F4, forms::key::F5, forms::key::F7, forms::key::F8}) driver.key(w.RichTextBox1, k);
    EXPECT_EQ(launcher().started, (std::vector<Argv>{{"/opt/web/one", page}, {"/opt/web/two", page},
                                                     {"/opt/tools/paint"}, {"/opt/tools/ftp"}}));
    // The keys must not leave anything in the document.
    EXPECT_EQ(w.RichTextBox1.text(), "<P>x</P>");
}

TEST_F(PreviewTest, ARealScriptAsTheBrowserReadsThePathAsItsOneArgument) {
    quiet();
    // The real launcher has to be in place before the start, which is why quiet and start are
    // called separately here. The recorded launches cannot be used in this test; the script's
    // output takes their place.
    services->launcher = std::make_unique<platform::ProcessLauncher>();
    start();
    const std::string script = (tmp / "browser.sh").string();
    const std::string out = (tmp / "argument.txt").string();
    // Writes the number of arguments and the first one. The text goes to a .part file that is
    // renamed when complete, so the waiting loop cannot find a half-written result. The stream is
    // a temporary and closes at the end of the statement, before the script is run.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" << out << ".part\"\nmv \"" << out
                          << ".part\" \"" << out << "\"\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    store("Apps", "Browser", script);
    const std::string folder = docs + "/a b;echo \"hi\" 'x'";
    std::filesystem::create_directories(folder);
    const std::string page = folder + "/page.htm";
    std::ofstream(page, std::ios::binary) << "<P>x</P>";
    choose(openPage(page), "mnuViewBrowser1");
    // The script runs as a process of its own, so the test looks for its result every 25 ms, up to
    // 200 times or about 5 seconds.
    for (int i = 0; i < 200 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    // The 1 shows that the path arrived as a single argument, and the rest that no character of it
    // was changed.
    EXPECT_EQ(read(out), "1|" + page);
}

} // namespace
} // namespace ardentine::testing
