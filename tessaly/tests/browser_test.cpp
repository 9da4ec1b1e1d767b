// The browser tests, the outside programs, help, the web keys, the form designer and the FTP
// notice, driven from the bar as a user would, with the launcher recording what would start.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <chrono>
#include <filesystem>
#include <thread>
#include "tessaly/browser/browser.h"
#include "tessaly/browser/formdesigner.h"
#include "tessaly/browser/frmvisitwww.h"
#include "tessaly/core/modforms.h"
#include "tessaly/core/utilities.h"
#include "tessaly/tests/documents_fixture.h"

namespace tessaly {
namespace {

using testing::DocumentsTest;
using testing::readFile;
using testing::writeFile;
using forms::testing::DialogAnswer;
namespace mb = forms::mb;
namespace fs = std::filesystem;

// Starts each test with a browser file that exists and a launcher that only records. Pages come in
// three states: saved and unchanged, saved and then changed, and never saved. A test sets the
// state and the answers to the boxes and dialogs it expects, sends a command, then reads what the
// launcher and the user object recorded.
class BrowserTest : public DocumentsTest {
protected:
    platform::RecordingLauncher& launcher() { return *app->services->recordingLauncher(); }
    std::string browser;

    void SetUp() override {
        // The base comes first: file() and app are used right after it.
        DocumentsTest::SetUp();
        // The file must exist, or the browser picker opens first. The blank in its name shows that
        // the path is passed as one piece.
        browser = file("my browser", "#!/bin/sh\n");
        app->modMain.gsBrowserPath = browser;
    }
    // A saved page, open and unchanged.
    ui::frmEditor& savedPage(const std::string& name = "page.html") {
        return openDocument(file(name, "<P>saved</P>"));
    }
    ui::frmEditor& changedPage(const std::string& name = "page.html") {
        ui::frmEditor& doc = savedPage(name);
        // Typed at the start of the text, so the page reads "new <P>saved</P>" once it is saved.
        user().type(doc.txtEditor, "new ");
        EXPECT_TRUE(doc.IsDirty);
        return doc;
    }
    ui::frmEditor& newPage() {
        ui::frmEditor& doc = newDocument();
        // Typed text makes the page a changed one that has no file yet.
        user().type(doc.txtEditor, "<P>fresh</P>");
        return doc;
    }
    std::vector<std::vector<std::string>> started() { return launcher().started; }
    std::vector<std::vector<std::string>> startedWith(const std::string& page) { return {{browser, page}}; }
    const forms::testing::MessageBoxRecord& lastBox() { return user().messages().back(); }
};

// ------------------------------------------------------------------ gTestPage and AutoSave

TEST_F(BrowserTest, UnchangedSavedPageIsShownAtOnceWhateverAutoSaveHolds) {
    ui::frmEditor& doc = savedPage();
    // Opening the page showed a dialog itself, so only a rise above this count matters.
    const std::size_t dialogs = user().dialogsShown().size();
    // 0 to 2 are the values with a rule of their own, 3 is one without.
    for (int autoSave : {0, 1, 2, 3}) {
        SCOPED_TRACE(autoSave);
        launcher().started.clear();
        app->modMain.giAutoSave = autoSave;
        // With the focus taken away first, a SetFocus by the command would show up below.
        app->runtime->setFocus(nullptr);
        main->ProcessCommand("miTestWithBrowser");
        EXPECT_EQ(started(), startedWith(doc.caption()));
        // The editor does not take the focus back from the browser.
        EXPECT_EQ(app->runtime->focused(), nullptr);
    }
    EXPECT_TRUE(user().messages().empty());
    EXPECT_EQ(user().dialogsShown().size(), dialogs);
}

TEST_F(BrowserTest, AutoSaveAskFirst) {
    // A never-saved page: No refuses, Yes with a cancelled Save As starts nothing, Yes and a name
    // saves and shows the saved file.
    ui::frmEditor& doc = newPage();
    // Answers are used in the order given: No to the question about saving, OK to the notice that
    // follows.
    user().answerMsgBox(mb::No);
    user().answerMsgBox(mb::OK);
    main->ProcessCommand("miTestWithBrowser");
    ASSERT_EQ(user().messages().size(), 2u);
    EXPECT_EQ(user().messages()[0].prompt, "Save changes to '" + doc.caption() + "' ?");
    EXPECT_EQ(lastBox().prompt, "Cannot test without saving file!");
    EXPECT_EQ(lastBox().icon, mb::Information);
    EXPECT_EQ(lastBox().title, "Tessaly");
    // Cancel gets one answer only, because no notice follows it.
    user().answerMsgBox(mb::Cancel);
    main->ProcessCommand("miTestWithBrowser");
    user().answerMsgBox(mb::Yes);
    user().answerDialog(DialogAnswer::cancelled(forms::DialogKind::Save));
    main->ProcessCommand("miTestWithBrowser");
    // Covers all three runs so far: No, Cancel, and Yes with the Save As cancelled.
    EXPECT_TRUE(started().empty());

    // Blanks, a semicolon and "$(...)" would be split or acted on if the name went through a
    // shell.
    const std::string target = path("with blanks; and $(echo x).html");
    user().answerMsgBox(mb::Yes);
    user().answerDialog(DialogAnswer::save(target));
    main->ProcessCommand("miTestWithBrowser");
    EXPECT_EQ(readFile(target), "<P>fresh</P>");
    // One argument, unquoted, whatever the name holds.
    EXPECT_EQ(started(), startedWith(target));
    // No brought two boxes, and Cancel, the cancelled Save As and the final save one each: 2 + 1 +
    // 1 + 1 = 5.
    EXPECT_EQ(user().messages().size(), 5u);
}

TEST_F(BrowserTest, AutoSaveOneSavesTheChangedPageWithoutAsking) {
    ui::frmEditor& doc = changedPage();
    app->modMain.giAutoSave = 1;
    main->ProcessCommand("miTestWithBrowser");
    // The file on disk shows that the save took place, and no box was needed for it.
    EXPECT_EQ(readFile(doc.caption()), "new <P>saved</P>");
    EXPECT_EQ(started(), startedWith(doc.caption()));
    EXPECT_TRUE(user().messages().empty());
    // A new page whose Save As is cancelled is not shown.
    newPage();
    user().answerDialog(DialogAnswer::cancelled(forms::DialogKind::Save));
    main->ProcessCommand("miTestWithBrowser");
    EXPECT_EQ(started().size(), 1u);
}

TEST_F(BrowserTest, AutoSaveTwoGoesOnOnlyWhenEveryDocumentWasSaved) {
    ui::frmEditor& other = changedPage("other.html");
    // Opened last, so this is the active page and the one to be shown.
    ui::frmEditor& doc = changedPage("page.html");
    app->modMain.giAutoSave = 2;
    main->ProcessCommand("miTestWithBrowser");
    EXPECT_EQ(readFile(other.caption()), "new <P>saved</P>");
    EXPECT_EQ(readFile(doc.caption()), "new <P>saved</P>");
    EXPECT_EQ(started(), startedWith(doc.caption()));
    // One page that cannot be saved (its Save As cancelled) stops the test.
    newPage();
    // Changes page.html again so there is something to save, and the next line gives it back the
    // focus, so that the page that cannot be saved is not the one being tested.
    user().type(doc.txtEditor, "x");
    doc.txtEditor.SetFocus();
    user().answerDialog(DialogAnswer::cancelled(forms::DialogKind::Save));
    main->ProcessCommand("miTestWithBrowser");
    EXPECT_EQ(started().size(), 1u);
}

TEST_F(BrowserTest, AnyOtherAutoSaveTestsTheFileAsItWasSaved) {
    ui::frmEditor& doc = changedPage();
    app->modMain.giAutoSave = 3;
    main->ProcessCommand("miTestWithBrowser");
    // The typed "new " is not in the file: the browser gets the older contents without a question.
    EXPECT_EQ(readFile(doc.caption()), "<P>saved</P>");
    EXPECT_EQ(started(), startedWith(doc.caption()));
    // A page never saved has no file to show.
    newPage();
    // Only the notice is answered; no question about saving is expected before it.
    user().answerMsgBox(mb::OK);
    main->ProcessCommand("miTestWithBrowser");
    EXPECT_EQ(lastBox().prompt, "Cannot test without saving file!");
    EXPECT_EQ(started().size(), 1u);
}

TEST_F(BrowserTest, NoDocumentTestsNothing) {
    // Neither list may grow: started holds programs run with arguments, opened what is handed to
    // the desktop.
    main->ProcessCommand("miTestWithBrowser");
    main->ProcessCommand("miTestWithDefBrowser");
    EXPECT_TRUE(started().empty());
    EXPECT_TRUE(launcher().opened.empty());
}

// ------------------------------------------------------------------ the browser picker

TEST_F(BrowserTest, PickerForAnEmptyOrStalePathKeepsTheAnswer) {
    ui::frmEditor& doc = savedPage();
    const std::string chosen = file("other browser", "");
    // An empty setting and a path whose file does not exist must both lead to the picker.
    for (const std::string& stored : {std::string(), path("gone")}) {
        SCOPED_TRACE(stored);
        launcher().started.clear();
        app->modMain.gsBrowserPath = stored;
        user().answerDialog(DialogAnswer::open(chosen));
        main->ProcessCommand("miTestWithBrowser");
        const auto& picker = user().dialogRecords().back();
        EXPECT_EQ(picker.title, "Select your favorite Web Browser");
        EXPECT_EQ(picker.filter, BrowserFilter);
        EXPECT_EQ(picker.initDir, "/usr/bin/");
        EXPECT_EQ(app->modMain.gsBrowserPath, chosen);
        // The page goes to the browser just picked, in the same command.
        EXPECT_EQ(started(), (std::vector<std::vector<std::string>>{{chosen, doc.caption()}}));
    }
    // Cancel starts nothing and leaves no browser.
    launcher().started.clear();
    app->modMain.gsBrowserPath.clear();
    user().answerDialog(DialogAnswer::cancelled(forms::DialogKind::Open));
    main->ProcessCommand("miTestWithBrowser");
    EXPECT_TRUE(started().empty());
    EXPECT_EQ(app->modMain.gsBrowserPath, "");
}

TEST_F(BrowserTest, DefaultBrowserNeverReadsTheFavourite) {
    ui::frmEditor& doc = savedPage();
    // With no favourite stored, any use of it would open the picker and raise the dialog count
    // below.
    app->modMain.gsBrowserPath.clear();
    main->ProcessCommand("miTestWithDefBrowser");
    EXPECT_EQ(launcher().opened, std::vector<std::string>{doc.caption()});
    EXPECT_EQ(user().dialogsShown().size(), 1u);   // the Open of the page only
    EXPECT_EQ(app->modMain.gsBrowserPath, "");
}

TEST_F(BrowserTest, BrowserThatCannotStartIsForgotten) {
    // prompt holds only what follows the path, so it begins with the closing quote. 53 is file not
    // found and has its own text; the other two numbers share one.
    struct Case {
        int error;
        std::string prompt, title;
    } cases[] = {
        {53, "' cannot be found.", "File not Found"},
        {70, "' is not cooperating with the Tessaly 98", "Illegal Procedure"},
        {5, "' is not cooperating with the Tessaly 98", "Illegal Procedure"},
    };
    savedPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        app->modMain.gsBrowserPath = browser;
        launcher().failNext(c.error);
        user().answerMsgBox(mb::OK);
        main->ProcessCommand("miTestWithBrowser");
        EXPECT_EQ(lastBox().prompt, "The Web Browser you selected '" + browser + c.prompt);
        EXPECT_EQ(lastBox().title, c.title);
        EXPECT_EQ(lastBox().icon, mb::Exclamation);
        // Emptying the setting makes the next test ask for a browser.
        EXPECT_EQ(app->modMain.gsBrowserPath, "");
    }
}

// ------------------------------------------------------------------ outside programs

TEST_F(BrowserTest, LocatingAMissingProgramByKind) {
    struct Case {
        const char* key;
        std::string message, title;
        // A pointer to member, so each row can name the setting its program is stored in.
        std::string ModMain::*stored;
    } cases[] = {
        {"miMapper",
         "The Sorvel could not be found.\r\nIf you have installed it you may locate it after selecting the OK button.",
         "Please Locate the Sorvel Exe File", &ModMain::gsMapperExe},
        {"miStyleSheet",
         "The Pennick could not be found.\r\nIf you have installed it you may locate it after selecting the OK button.",
         "Please Locate the Pennick Exe File", &ModMain::gsStyleExe},
    };
    // An empty file is enough, since the recording launcher runs nothing.
    const std::string tool = file("a tool", "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        launcher().started.clear();
        app->modMain.*c.stored = path("missing");
        // Cancel keeps the stored path and starts nothing.
        user().answerMsgBox(mb::OK);
        user().answerDialog(DialogAnswer::cancelled(forms::DialogKind::Open));
        main->ProcessCommand(c.key);
        EXPECT_EQ(lastBox().prompt, c.message);
        EXPECT_EQ(lastBox().icon, mb::Information);
        EXPECT_EQ(lastBox().title, "Tessaly");
        EXPECT_EQ(app->modMain.*c.stored, path("missing"));
        EXPECT_TRUE(started().empty());
        user().answerMsgBox(mb::OK);
        // Second run, with the path still missing: the picked file is stored and started by the
        // same command.
        user().answerDialog(DialogAnswer::open(tool));
        main->ProcessCommand(c.key);
        const auto& picker = user().dialogRecords().back();
        EXPECT_EQ(picker.title, c.title);
        EXPECT_EQ(picker.filter, ApplicationFilter);
        EXPECT_EQ(picker.initDir, "/usr/bin/");
        EXPECT_EQ(app->modMain.*c.stored, tool);
        EXPECT_EQ(started(), std::vector<std::vector<std::string>>{{tool}});
    }
}

TEST_F(BrowserTest, ApplicationToolLocatesWithoutAMessageAndKeepsThePath) {
    const std::string tool = file("editor two", "");
    bar::Tool& button = bar().tool("miApplication2");
    EXPECT_TRUE(button.enabled());
    // Only the picker is answered; a message box would make the list checked below non-empty.
    user().answerDialog(DialogAnswer::open(tool));
    bar().userClickTool(button);
    EXPECT_TRUE(user().messages().empty());
    EXPECT_EQ(user().dialogRecords().back().title, "Select a stand alone Web Authoring Tool");
    EXPECT_EQ(started(), std::vector<std::vector<std::string>>{{tool}});
    // The path is kept on the button itself, and the second click needs no picker answer.
    EXPECT_EQ(button.description(), tool);
    EXPECT_EQ(button.caption(), tool);
    EXPECT_EQ(button.toolTipText(), tool);
    // The next click starts it at once.
    bar().userClickTool(button);
    EXPECT_EQ(started().size(), 2u);
}

TEST_F(BrowserTest, TheProgramItselfIsRefusedAlsoWhenJustPickedOrReachedByALink) {
    const std::string own = file("tessaly-bin", "");
    // Gives the program a known path, so that the refusal can be tried with a plain file.
    app->modBrowser.ownExecutable = own;
    const std::string link = path("tessaly-link");
    // The link has another name but leads to the same file, so comparing paths as text would not
    // catch it.
    fs::create_symlink(own, link);
    const std::string box = "The Tessaly 98 cannot be used in the Application Toolbar";
    for (const std::string& p : {own, link}) {
        SCOPED_TRACE(p);
        user().answerMsgBox(mb::OK);
        EXPECT_EQ(gsRunApplication(*app, p, ""), "");
        EXPECT_EQ(lastBox().prompt, box);
        EXPECT_EQ(lastBox().icon, mb::Exclamation);
        EXPECT_EQ(lastBox().title, "Error");
    }
    // An empty path opens the picker, and the file picked is checked as well.
    user().answerDialog(DialogAnswer::open(own));
    user().answerMsgBox(mb::OK);
    EXPECT_EQ(gsRunApplication(*app, "", ""), "");
    EXPECT_EQ(lastBox().prompt, box);
    EXPECT_TRUE(started().empty());
    // The real executable of the running program is found without being told.
    app->modBrowser.ownExecutable.clear();
    // On Linux this link names the file of the running process, here the test program.
    EXPECT_EQ(OwnExecutable(*app), fs::read_symlink("/proc/self/exe").string());
}

TEST_F(BrowserTest, ProgramThatCannotStart) {
    const std::string tool = file("tool", "");
    struct Case {
        int error;
        std::string prompt, title;
    } cases[] = {
        {53, "The Application '" + tool + "' cannot be found.", "File not Found"},
        {70, "The Application '" + tool + "' will not run", "Illegal Procedure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        launcher().failNext(c.error);
        user().answerMsgBox(mb::OK);
        // An empty result means nothing was started; a success returns the path.
        EXPECT_EQ(gsRunApplication(*app, tool, ""), "");
        EXPECT_EQ(lastBox().prompt, c.prompt);
        EXPECT_EQ(lastBox().title, c.title);
        EXPECT_EQ(lastBox().icon, mb::Exclamation);
    }
    // The mouse pointer is given back.
    EXPECT_EQ(app->runtime->mousePointer(), 0);
}

TEST_F(BrowserTest, RealLauncherStartsAScriptAndRefusesAFileThatIsNoProgram) {
    std::unique_ptr<platform::Launcher> real = std::make_unique<platform::ProcessLauncher>();
    // After this, real holds the recording launcher, and the swap at the end puts it back.
    std::swap(app->services->launcher, real);
    const std::string marker = path("started");
    // The script writes its own path into the marker, which shows that it ran and that the blank
    // in its name came through.
    const std::string script = file("my tool.sh", "#!/bin/sh\necho \"$0\" > '" + marker + "'\n");
    ::chmod(script.c_str(), 0755);
    EXPECT_EQ(gsRunApplication(*app, script, ""), script);
    // The script runs as a process of its own, so the test waits for the file, at most 100 times
    // 50 ms, 5 seconds.
    for (int i = 0; i < 100 && !fs::exists(marker); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(readFile(marker), script + "\n");

    // Plain text with no execute permission set here, so it cannot be started as a program.
    const std::string plain = file("not a program", "text");
    user().answerMsgBox(mb::OK);
    EXPECT_EQ(gsRunApplication(*app, plain, ""), "");
    EXPECT_EQ(lastBox().prompt, "The Application '" + plain + "' will not run");
    std::swap(app->services->launcher, real);
}

// ------------------------------------------------------------------ help and web pages

TEST_F(BrowserTest, HelpFilesOpenTheirPagesOrSayWhichIsMissing) {
    struct Case {
        const char* key;
        std::string page;
    } cases[] = {
        {"mnuEditorHelp", "TessalyEditor.html"}, {"miHTMLHelp", "Quenby.html"}, {"mnuStyleHelp", "css.html"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        launcher().opened.clear();
        main->ProcessCommand(c.key);
        EXPECT_EQ(launcher().opened, std::vector<std::string>{programFolder() + c.page});
    }
    EXPECT_TRUE(user().messages().empty());
    EXPECT_EQ(main->dlgCommon.HelpFile, app->modMain.HelpFile);
    EXPECT_EQ(main->dlgCommon.HelpCommand, 3);

    // With the page gone the message names the .hlp file, not the .html one that was removed.
    fs::remove(programFolder() + "css.html");
    user().answerMsgBox(mb::OK);
    main->ProcessCommand("mnuStyleHelp");
    EXPECT_EQ(lastBox().prompt, "Unable to find help file:\r\n\r\n" + programFolder() + "css.hlp");
    EXPECT_EQ(lastBox().icon, mb::Critical);
    EXPECT_EQ(lastBox().title, "Cannot Launch Help");
}

TEST_F(BrowserTest, WebKeysAskTheDesktopToOpenTheirPages) {
    const std::pair<const char*, const char*> cases[] = {
        {"miInterfaceHelp", "https://tessaly.example.org/editor/interface"},
        {"miMoreHTMLHelp", "https://tessaly.example.org/editor/learn.html"},
        {"miSorvel", "https://tessaly.example.org/mapper"},
        {"miWebTVHelp", "https://tv-browser.example.net/primetime/preview/technology/newHTMLRef/Preface.fm.html"},
    };
    for (const auto& [key, address] : cases) {
        launcher().opened.clear();
        main->ProcessCommand(key);
        EXPECT_EQ(launcher().opened, std::vector<std::string>{address});
    }
    // A failed opening is silent.
    launcher().failNext(53);
    // The failure is used up by this call; the next one succeeds with a value above 32, the
    // Windows ShellExecute sign of success.
    EXPECT_EQ(ShellOpenDocument(*app, "https://tessaly.example.org/"), 0);
    EXPECT_GT(ShellOpenDocument(*app, "https://tessaly.example.org/"), 32);
    EXPECT_TRUE(user().messages().empty());
}

// ------------------------------------------------------------------ form designer and notice

TEST_F(BrowserTest, FormDesignerBuildsTheFormElement) {
    ui::frmEditor& doc = newDocument();
    doc.txtEditor.setText("[]");
    // The caret stands between the brackets, so the expected text shows that the form lands there
    // and leaves both in place.
    user().selectText(doc.txtEditor, 1, 0);
    user().onModal<ui::frmFormDesigner>([&](ui::frmFormDesigner& f) {
        EXPECT_EQ(f.caption(), "Form Designer");
        EXPECT_EQ(f.txtAction.text(), "");
        // type is the row of the combo box: 0 is a text field, 7 a reset button.
        auto add = [&](int type, const std::string& name, const std::string& label) {
            f.cboType.userSelect(type);
            user().type(f.txtName, name);
            user().type(f.txtLabel, label);
            user().click(f.cmdAdd);
        };
        // A field that needs a name is refused without one.
        user().answerMsgBox(mb::OK);
        add(0, "", "Nameless");
        EXPECT_EQ(f.lstFields.listCount(), 0);
        EXPECT_EQ(f.txtLabel.text(), "Nameless");
        // The refused field left its label standing, so it is cleared before the next one is
        // typed.
        f.txtLabel.setText("");
        // The label's quotes come out as typed: it stands in the text of the page, not in an
        // attribute.
        add(0, "who", "Your \"name\"");
        add(1, "secret", "Password");
        add(2, "news", "Send news");
        add(3, "size", "Large");
        add(4, "colour", "Red");
        add(5, "notes", "Notes");
        // Buttons are accepted without a name; the reset button without a label gets "Reset".
        add(6, "", "Send");
        add(7, "", "");
        add(0, "drop", "");
        // The ninth field, at index 8, is removed again, leaving the eight that appear in the
        // result.
        user().select(f.lstFields, 8);
        user().click(f.cmdRemove);
        EXPECT_EQ(f.lstFields.listCount(), 8);
        user().type(f.txtAction, "/cgi-bin/mail.pl");
        user().click(f.cmdAction(0));
    });
    main->ProcessCommand("miFormDesigner");
    EXPECT_EQ(doc.txtEditor.text(),
              "[<FORM METHOD=\"POST\" ACTION=\"/cgi-bin/mail.pl\">\r\n"
              "Your \"name\" <INPUT TYPE=\"TEXT\" NAME=\"who\" SIZE=30><BR>\r\n"
              "Password <INPUT TYPE=\"PASSWORD\" NAME=\"secret\" SIZE=30><BR>\r\n"
              "<INPUT TYPE=\"CHECKBOX\" NAME=\"news\" VALUE=\"ON\"> Send news<BR>\r\n"
              "<INPUT TYPE=\"RADIO\" NAME=\"size\" VALUE=\"Large\"> Large<BR>\r\n"
              "Red <SELECT NAME=\"colour\">\r\n<OPTION>Red\r\n</SELECT><BR>\r\n"
              "Notes <BR>\r\n<TEXTAREA NAME=\"notes\" ROWS=4 COLS=40></TEXTAREA><BR>\r\n"
              "<INPUT TYPE=\"SUBMIT\" VALUE=\"Send\">\r\n"
              "<INPUT TYPE=\"RESET\" VALUE=\"Reset\">\r\n"
              "</FORM>\r\n]");
    EXPECT_EQ(user().messages().at(0).prompt, "Please give the field a name.");
}

TEST_F(BrowserTest, FormDesignerForAScriptAndItsCancel) {
    ui::frmEditor& doc = newDocument();
    doc.txtEditor.setText("keep");
    // All of the text is selected, so an insertion in spite of Cancel would replace it.
    user().selectText(doc.txtEditor, 0, 4);
    user().onModal<ui::frmFormDesigner>([&](ui::frmFormDesigner& f) {
        // The designer is handed the script's file name only.
        EXPECT_EQ(f.txtAction.text(), "/cgi-bin/guest.pl");
        user().click(f.cmdAction(1));
    });
    // ExtractFileName leaves "guest.pl", and the designer puts "/cgi-bin/" in front of it.
    LaunchFormDes(*app, ExtractFileName("/srv/cgi-bin/guest.pl"));
    EXPECT_EQ(doc.txtEditor.text(), "keep");
    EXPECT_EQ(BuildFormHtml(ScriptAction("guest.pl"), {}),
              "<FORM METHOD=\"POST\" ACTION=\"/cgi-bin/guest.pl\">\r\n</FORM>\r\n");
    // Without a document the designer inserts nothing and does not open.
    doc.IsDirty = false;
    doc.Unload();
    main->ProcessCommand("miFormDesigner");
    // One is the designer from above; the command without a document added none.
    EXPECT_TRUE(user().modalsShown().size() == 1u);
}

TEST_F(BrowserTest, NoticeTakesItsPictureSizeCentredAndClosesOnAClick) {
    user().onModal<ui::frmVisitWWW>([&](ui::frmVisitWWW& f) {
        EXPECT_EQ(f.borderStyle(), 0);
        EXPECT_FALSE(f.showInTaskbar);
        // Sizes are in twips at 15 to the pixel: 420 by 240 pixels make 6300 by 3600.
        EXPECT_EQ(f.width(), 420 * 15);
        EXPECT_EQ(f.height(), 240 * 15);
        const forms::ScreenInfo screen = app->runtime->screen();
        EXPECT_EQ(f.left(), (screen.width - f.width()) / 2);
        EXPECT_EQ(f.top(), (screen.height - f.height()) / 2);
        EXPECT_EQ(f.Image1.picture(), programFolder() + VisitPicture);
        user().click(f.Image1);
        // Checked inside the handler, so it is the click on the picture that closed the form.
        EXPECT_FALSE(f.loaded());
    });
    main->ProcessCommand("miVelletonFTP");
    EXPECT_EQ(user().modalsShown(), std::vector<std::string>{"frmVisitWWW"});
}

} // namespace
} // namespace tessaly
