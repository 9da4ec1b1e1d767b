// AutoCopy: the page name, the page written into the chosen folder, the user files and the class
// files copied beside it, the failure list and the copy by hand, and the panel's three states.
#include <unistd.h>
#include "orvanta/tests/pagefiles_fixture.h"

namespace orvanta::testing {
namespace {

using Argv = std::vector<std::string>;

// Publishes a page through the AutoCopy panel and checks both the files on disk and the messages
// shown. The user picks a folder and a page name, and Command6 writes the page first, then copies
// the user files and the class files named in the hand-off. A page that cannot be written stops
// everything, while a file that cannot be copied is only listed, and the panel then offers
// Command7 to copy it by hand. Message answers wait in a queue, so each test lines them up in the
// order the questions will come.
const std::string Code = "<APPLET CODE=Clock1.class HEIGHT=50 WIDTH=200>\r\n</APPLET>\r\n";
// The file name goes in front, so the question for the page reads "index.html already exists in
// this directory.", and so on.
const std::string Overwrite = " already exists in this directory.  Do you wish to overwrite?";
const std::string AllCopied =
    "All files have been copied to the specified directory folder.  Now you can easily upload these files to the Internet.";

// The text of the code box is wrapped as it is, so code that ends in its own line break is
// followed by an empty line. Whole HTML documents get the same wrapping.
std::string pageAround(const std::string& code) { return "<HTML> <BODY> \r\n" + code + "\r\n</BODY></HTML>\r\n"; }

class Publishing : public PageFilesTest {
protected:
    std::string site;   // the target folder

    // The base class goes first: it loads the effect dialog, which empties the file slots. The
    // target folder is made here because the tests point the directory list at it.
    void SetUp() override {
        PageFilesTest::SetUp();
        site = inTmp("site");
        fs::create_directories(site);
    }
    std::string inSite(const std::string& name) const { return site + "/" + name; }

    // AutoCopy, the target folder and the page name as the user picks and types them.
    void openPanel(ui::Preview& p, const std::string& folder, const std::string& name) {
        // The panel has to be open before its controls are used. Selecting the whole old name
        // makes typing replace it; an empty name types nothing and leaves the box as it was.
        driver.click(p.SSCommand7);
        p.Dir1.setPath(folder);
        driver.selectText(p.Text3, 0, p.Text3.text().size());
        if (!name.empty()) driver.type(p.Text3, name);
    }
};

// --- the page name

struct NameCase { const char* typed; const char* page; };

class PageName : public Publishing, public ::testing::WithParamInterface<NameCase> {};

TEST_P(PageName, GetsHtmlUnlessItEndsInHtmOrHtml) {
    const NameCase& c = GetParam();
    driver.answerMsgBox(forms::mb::OK);
    inPreviewWindow(Code, [&](ui::Preview& p) {
        openPanel(p, site, c.typed);
        driver.click(p.Command6);
        driver.close(p);
    });
    EXPECT_EQ(prompts(), (Argv{AllCopied}));
    EXPECT_EQ(readFile(inSite(c.page)), pageAround(Code)) << c.typed;
    // Exactly one entry in the folder shows that the page was not also written under the name as
    // typed.
    EXPECT_EQ(std::distance(fs::directory_iterator(site), fs::directory_iterator()), 1) << c.typed;
}

// The ending is compared with case, so index.HTM gets .html added. It is also tested before blanks
// are trimmed: "index.htm " does not end in .htm and becomes index.htm.html, with the blank gone.
INSTANTIATE_TEST_SUITE_P(Names, PageName, ::testing::Values(
    NameCase{"index", "index.html"},
    NameCase{"index.html", "index.html"},
    NameCase{"index.htm", "index.htm"},
    NameCase{"index.HTM", "index.HTM.html"},
    NameCase{"index.htm ", "index.htm.html"},
    NameCase{"  my page", "my page.html"}));

TEST_F(Publishing, AnEmptyOrBlankNameIsRefusedAndNothingIsWritten) {
    // Three blanks count as no name. The user file in slot 0 shows that the refusal comes before
    // any copying.
    for (const char* typed : {"", "   "}) {
        driver.answerMsgBox(forms::mb::OK);
        userFile(0, "a.gif", makeFile(inTmp("images/a.gif"), "a"));
        inPreviewWindow(Code, [&](ui::Preview& p) {
            openPanel(p, site, typed);
            driver.click(p.Command6);
            EXPECT_TRUE(p.Label2.visible());
            EXPECT_FALSE(p.List1.visible());
            driver.close(p);
        });
        EXPECT_EQ(prompts().back(), "You must enter a filename in order to save the applet.") << '"' << typed << '"';
        EXPECT_TRUE(fs::is_empty(site)) << '"' << typed << '"';
    }
}

// --- the page and the files beside it

TEST_F(Publishing, WritesThePageWithTheEditsAndCopiesTheClocksClassFilesUnasked) {
    // Filled only now, since loading the clock dialog during SetUp would have emptied these slots.
    app->handoff.ClassFiles = {"AppletSettings.class", "Clock1.class", "DetachFrame.class"};
    for (const std::string& name : app->handoff.ClassFiles) makeFile(inProgram(name), "class " + name);
    makeFile(inSite("Clock1.class"), "an old class");             // replaced without a question
    // Slot 3 is used while the slots before it are empty, so gaps in the list must be skipped and
    // not reported.
    userFile(3, "face.gif", makeFile(inTmp("images/face.gif"), "face"));
    driver.answerMsgBox(forms::mb::OK);
    inPreviewWindow(Code, [&](ui::Preview& p) {
        driver.click(p.SSCommand6);
        driver.selectText(p.Text1, 0, 0);
        driver.type(p.Text1, "<CENTER>");
        openPanel(p, site, "clock");
        EXPECT_FALSE(p.Picture2.visible());
        driver.click(p.Command6);
        driver.close(p);
    });
    EXPECT_EQ(prompts(), (Argv{AllCopied}));
    // The page comes from the edited code box, not from the code in the hand-off, which lacks the
    // added tag.
    EXPECT_EQ(readFile(inSite("clock.html")), pageAround("<CENTER>" + Code));
    for (const std::string& name : app->handoff.ClassFiles) EXPECT_EQ(readFile(inSite(name)), "class " + name);
    EXPECT_EQ(readFile(inSite("face.gif")), "face");
}

TEST_F(Publishing, MissingClassFilesAndTypedUserFilesAreListed) {
    // The class files are not part of the suite: a missing one is said plainly.
    app->handoff.ClassFiles = {"AppletSettings.class", "Clock1.class", "DetachFrame.class"};
    makeFile(inProgram("Clock1.class"), "clock");
    // A name without a path has no source to copy from, so it must end up in the failure list.
    userFile(0, "typed.gif", "");
    userFile(1, "face.gif", makeFile(inTmp("images/face.gif"), "face"));
    driver.answerMsgBox(forms::mb::OK);
    inPreviewWindow(Code, [&](ui::Preview& p) {
        openPanel(p, site, "clock");
        driver.click(p.Command6);
        // Failed user files are listed first, then the missing class files in slot order.
        // Clock1.class and face.gif were copied and are left out.
        EXPECT_EQ(items(p.List1), (Argv{"typed.gif", "AppletSettings.class", "DetachFrame.class"}));
        driver.close(p);
    });
    EXPECT_EQ(prompts(), (Argv{ui::CopyFailedMessage}));
    EXPECT_EQ(readFile(inSite("clock.html")), pageAround(Code));
    EXPECT_EQ(readFile(inSite("Clock1.class")), "clock");
    EXPECT_EQ(readFile(inSite("face.gif")), "face");
}

TEST_F(Publishing, AScriptPageCopiesOnlyThePageAndTheUserFiles) {
    // The class file lies ready in the program folder, but no slot names it, so it must not be
    // copied.
    makeFile(inProgram("Clock1.class"), "not asked for");
    auto& fade = app->Fade();   // its load empties the slots
    userFile(0, "bg.gif", makeFile(inTmp("images/bg.gif"), "background"));
    driver.answerMsgBox(forms::mb::OK);
    done(fade, kind::Fade, "<HTML><SCRIPT></SCRIPT></HTML>", [&](ui::Preview& p) {
        openPanel(p, site, "fade.htm");
        driver.click(p.Command6);
        driver.close(p);
    });
    EXPECT_EQ(prompts(), (Argv{AllCopied}));
    EXPECT_EQ(readFile(inSite("fade.htm")), pageAround("<HTML><SCRIPT></SCRIPT></HTML>"));
    EXPECT_EQ(readFile(inSite("bg.gif")), "background");
    EXPECT_FALSE(fs::exists(inSite("Clock1.class")));
}

TEST_F(Publishing, NoToThePageQuestionKeepsTheOldPageButStillCopiesTheFiles) {
    struct Case { int answer; const char* pageAfter; };
    // A null pageAfter stands for the newly written page, which is the result after Yes.
    for (const Case& c : {Case{forms::mb::No, "old page"}, Case{forms::mb::Yes, nullptr}}) {
        makeFile(inSite("index.html"), "old page");
        // Copies from the round before are removed, so the only question left to ask is the one
        // about the page.
        fs::remove(inSite("face.gif"));
        fs::remove(inSite("Clock1.class"));
        app->handoff.ClassFiles = {"Clock1.class", "", ""};
        makeFile(inProgram("Clock1.class"), "clock");
        userFile(0, "face.gif", makeFile(inTmp("images/face.gif"), "face"));
        // Messages pile up over both rounds; the count taken here lets the checks below look at
        // this round alone.
        const std::size_t before = driver.messages().size();
        driver.answerMsgBox(c.answer);
        driver.answerMsgBox(forms::mb::OK);
        inPreviewWindow(Code, [&](ui::Preview& p) {
            openPanel(p, site, "index");
            driver.click(p.Command6);
            driver.close(p);
        });
        const Argv all = prompts();
        const Argv asked(all.begin() + static_cast<long>(before), all.end());
        EXPECT_EQ(asked, (Argv{"index.html" + Overwrite, AllCopied}));
        EXPECT_EQ(driver.messages()[before].buttons, forms::mb::YesNo);
        EXPECT_EQ(readFile(inSite("index.html")), c.pageAfter ? c.pageAfter : pageAround(Code));
        EXPECT_EQ(readFile(inSite("face.gif")), "face");
        EXPECT_EQ(readFile(inSite("Clock1.class")), "clock");
    }
}

TEST_F(Publishing, UserFilesAreAskedAboutOnlyWhenADifferentFileOfTheNameIsThereNow) {
    userFile(0, "a.gif", makeFile(inTmp("images/a.gif"), "new a"));
    // The source of b.gif is already the file in the target folder, so there is nothing to ask and
    // its content must survive all three publishes.
    userFile(1, "b.gif", makeFile(inSite("b.gif"), "b, already in the site"));   // its own target
    driver.answerMsgBox(forms::mb::OK);          // first publish: nothing there yet
    driver.answerMsgBox(forms::mb::Yes);         // second: the page is there now
    driver.answerMsgBox(forms::mb::No);          // and a.gif, put there meanwhile
    driver.answerMsgBox(forms::mb::OK);
    driver.answerMsgBox(forms::mb::Yes);         // third: a.gif removed again, no question
    driver.answerMsgBox(forms::mb::OK);
    inPreviewWindow(Code, [&](ui::Preview& p) {
        openPanel(p, site, "page");
        driver.click(p.Command6);
        EXPECT_EQ(readFile(inSite("a.gif")), "new a");

        // A file put there between two publishes is noticed, so the check happens at copying time
        // and does not rely on the earlier run.
        makeFile(inSite("a.gif"), "the user's own a");
        driver.click(p.Command6);
        EXPECT_EQ(readFile(inSite("a.gif")), "the user's own a");

        fs::remove(inSite("a.gif"));
        driver.click(p.Command6);
        EXPECT_EQ(readFile(inSite("a.gif")), "new a");
        driver.close(p);
    });
    // One message from the first publish, three from the second and two from the third, in that
    // order.
    EXPECT_EQ(prompts(), (Argv{AllCopied, "page.html" + Overwrite, "a.gif" + Overwrite, AllCopied,
                               "page.html" + Overwrite, AllCopied}));
    EXPECT_EQ(readFile(inSite("b.gif")), "b, already in the site");
}

// --- refusals

TEST_F(Publishing, APageThatCannotBeWrittenOrANameWithASlashCopiesNothing) {
    struct Case { const char* typed; std::string message; };
    // A directory with the page's name makes writing fail without depending on the rights of the
    // user who runs the test.
    fs::create_directories(inSite("taken.html"));   // a folder where the page would go
    const Case cases[] = {
        {"taken", "Orvanta couldn't write the page " + inSite("taken.html") + ".  Path/File access error."},
        {"../elsewhere", "The filename cannot contain \"/\".  Choose the directory in the list and type only the name of the HTML document."},
    };
    for (const Case& c : cases) {
        userFile(0, "a.gif", makeFile(inTmp("images/a.gif"), "a"));
        app->handoff.ClassFiles = {"Clock1.class", "", ""};
        makeFile(inProgram("Clock1.class"), "clock");
        driver.answerMsgBox(forms::mb::OK);
        inPreviewWindow(Code, [&](ui::Preview& p) {
            openPanel(p, site, c.typed);
            driver.click(p.Command6);
            EXPECT_TRUE(p.Label2.visible()) << c.typed;   // still choosing the target
            EXPECT_TRUE(p.Command6.visible()) << c.typed;
            EXPECT_FALSE(p.List1.visible()) << c.typed;
            EXPECT_FALSE(p.File2.visible()) << c.typed;
            driver.close(p);
        });
        EXPECT_EQ(prompts().back(), c.message);
        // The mouse pointer must be back at 0 after a refusal too, not only after a successful
        // copy.
        EXPECT_EQ(app->runtime->mousePointer(), 0);
    }
    EXPECT_FALSE(fs::exists(inSite("a.gif")));
    EXPECT_FALSE(fs::exists(inSite("Clock1.class")));
    // Followed as a path, "../elsewhere" would have put the page one folder above the target,
    // which is where this looks.
    EXPECT_FALSE(fs::exists(inTmp("elsewhere.html")));
}

TEST_F(Publishing, ADriveRootTargetGetsNoSecondSlash) {
    // The root cannot be written by an ordinary user; run as the administrator, the page really
    // lands there under a name of its own and is removed again.
    const std::string name = "orvanta-root-test-" + std::to_string(::getpid()) + ".html";
    // One answer is enough on either path: it closes the success message or the write error,
    // whichever comes.
    driver.answerMsgBox(forms::mb::OK);
    inPreviewWindow(Code, [&](ui::Preview& p) {
        openPanel(p, "/", name);
        driver.click(p.Command6);
        driver.close(p);
    });
    if (fs::exists("/" + name)) {
        EXPECT_EQ(readFile("/" + name), pageAround(Code));
        fs::remove("/" + name);
        EXPECT_EQ(prompts(), (Argv{AllCopied}));
    } else {
        // The path in the message has one slash, so the root folder is not joined to the name as
        // "//".
        EXPECT_EQ(prompts(), (Argv{"Orvanta couldn't write the page /" + name + ".  Permission denied."}));
    }
}

// --- copy by hand and the panel's states

struct Visible { const char* state; std::vector<const char*> shown, hidden; };

TEST_F(Publishing, ThePanelGoesFromChooseTargetToCopyMissingFilesToCopiesMade) {
    // The states differ in few controls: Label2 gives way to the list and the hand-copy controls,
    // and later Command8 takes the place of Command6. File1 stays hidden throughout, although its
    // items are read below.
    const std::vector<Visible> states = {
        {"Choose target", {"Label2", "Drive1", "Dir1", "Label5", "Text3", "Command6"},
         {"Label7", "Line1", "List1", "Drive2", "Dir2", "File2", "Command7", "Command8", "Command9", "Command10", "File1"}},
        {"Copy missing files", {"Drive1", "Dir1", "Label5", "Text3", "Command6", "Label7", "Line1", "List1", "Drive2",
                                "Dir2", "File2", "Command7"},
         {"Label2", "Command8", "Command9", "Command10", "File1"}},
        {"Copies made", {"Drive1", "Dir1", "Label5", "Text3", "Command8", "Label7", "Line1", "List1", "Drive2", "Dir2",
                         "File2", "Command7"},
         {"Label2", "Command6", "Command9", "Command10", "File1"}},
    };
    auto check = [&](ui::Preview& p, const Visible& v) {
        EXPECT_TRUE(p.Picture3.visible()) << v.state;
        EXPECT_EQ(p.Picture3.left(), 1470);
        EXPECT_EQ(p.Picture3.top(), 630);
        for (const char* name : v.shown) EXPECT_TRUE(p.findControl(name)->visible()) << v.state << ": " << name;
        for (const char* name : v.hidden) EXPECT_FALSE(p.findControl(name)->visible()) << v.state << ": " << name;
    };
    const std::string pick = inTmp("pick");
    makeFile(pick + "/a.gif", "picked a");
    makeFile(pick + "/b.gif", "picked b");
    makeFile(pick + "/c.gif", "picked c");
    // a.gif is already in the target while its slot has no path, so it fails at first and raises
    // the overwrite question only when copied by hand.
    makeFile(inSite("a.gif"), "a, there before");
    userFile(0, "a.gif", "");
    userFile(1, "b.gif", "");
    driver.answerMsgBox(forms::mb::OK);      // the failure
    driver.answerMsgBox(forms::mb::No);      // a.gif is there: keep it
    driver.answerMsgBox(forms::mb::OK);      // the copies made
    driver.answerMsgBox(forms::mb::OK);      // nothing selected
    inPreviewWindow(Code, [&](ui::Preview& p) {
        openPanel(p, site, "page");
        check(p, states[0]);
        for (int i = 0; i < 5; ++i) EXPECT_FALSE(p.Label4(i).visible());

        driver.click(p.Command6);
        check(p, states[1]);
        EXPECT_EQ(items(p.List1), (Argv{"a.gif", "b.gif"}));

        p.Dir2.setPath(pick);
        p.File2.userSelect(0);
        // The second argument adds to the selection, so a.gif and b.gif are both chosen and c.gif
        // is not.
        p.File2.userSelect(1, true);
        driver.click(p.Command7);
        check(p, states[2]);
        // Only files really copied are named, each followed by a comma and a blank. a.gif is
        // missing because the answer was No.
        EXPECT_EQ(prompts().back(), "Files successfully copied:  b.gif, ");
        EXPECT_EQ(p.File1.items(), (Argv{"a.gif", "b.gif", "page.html"}));   // read again

        // Selecting the first file alone and then clearing it leaves nothing selected. The message
        // still appears, with no names, and the panel keeps its state.
        p.File2.userSelect(0);
        p.File2.setSelected(0, false);
        driver.click(p.Command7);
        EXPECT_EQ(prompts().back(), "Files successfully copied:  ");
        check(p, states[2]);

        // Command8 leaves the panel, and the five descriptions it had covered return.
        driver.click(p.Command8);
        EXPECT_FALSE(p.Picture3.visible());
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(p.Label4(i).visible());

        // AutoCopy starts again from the first state with an empty list.
        driver.click(p.SSCommand7);
        check(p, states[0]);
        EXPECT_TRUE(items(p.List1).empty());
        driver.close(p);
    });
    // Index 1, because the failure message from the first publish comes before this question.
    EXPECT_EQ(prompts()[1], "a.gif" + Overwrite);
    EXPECT_EQ(readFile(inSite("a.gif")), "a, there before");
    EXPECT_EQ(readFile(inSite("b.gif")), "picked b");
    EXPECT_FALSE(fs::exists(inSite("c.gif")));
}

} // namespace
} // namespace orvanta::testing
