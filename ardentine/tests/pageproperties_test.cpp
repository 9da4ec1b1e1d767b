// Web Page Properties and META Tags as a user fills them in: the skeleton an empty document gets,
// the title and BODY tag read out of the page and written back, the META lines, the colours of
// another page, the swatches, and the new-page command that opens the dialog.
#include "tagdialog_fixture.h"

#include "base/strings.h"

namespace ardentine::testing {
namespace {

using forms::testing::Driver;

// The exact text expected, time stamp included, with two blanks before "at" and no line break at
// the end. The comparison holds only while the program's clock gives that same moment.
const std::string Skeleton =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n<HTML>\r\n<HEAD>\r\n"
    "<TITLE>Document Title should be typed here</TITLE>\r\n</HEAD>\r\n\r\n"
    "<!-- Created on December 25, 1998  at 07:05 PM -->\r\n\r\n<BODY>\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>";
// Lower-case mode lowers the whole skeleton, not just its tags: the placeholder title, the
// document type and the words of the time stamp too.
const std::string SkeletonLower =
    "<!doctype html public \"-//w3c//dtd html 3.2//en\">\r\n<html>\r\n<head>\r\n"
    "<title>document title should be typed here</title>\r\n</head>\r\n\r\n"
    "<!-- created on december 25, 1998  at 07:05 pm -->\r\n\r\n<body>\r\n\r\n\r\n\r\n</body>\r\n</html>";

// A complete page with one known colour and title, so that a test can tell a value that was read,
// kept or replaced from an empty one.
const std::string Page = "<HTML>\r\n<HEAD>\r\n<TITLE>Old</TITLE>\r\n</HEAD>\r\n<BODY BGCOLOR=\"#123456\">\r\n<P>Hi</P>\r\n</BODY>\r\n</HTML>";

// Adds to the shared fixture a way to run several programs within one test, and helpers that open
// the two dialogs one inside the other.
class PagePropertiesTest : public TagDialogTest {
protected:
    // A fresh program in the tag case with the page in window 1 and the caret at `caret`.
    Session& fresh(const char* tagCase, const std::string& text, std::size_t caret = 0, bool blankNewDoc = true) {
        // Held by pointer so that the returned reference stays valid when a later call makes the
        // vector grow; tests keep one session while starting the next.
        sessions.push_back(std::make_unique<Session>());
        Session& s = *sessions.back();
        startWithText(s, tagCase, text, caret, 0, blankNewDoc);
        return s;
    }
    // Registers what the user does, then opens the dialog from the menu. The dialog has run and
    // closed by the time this returns, so callers check the results right after it.
    static void open(Session& s, std::function<void(ui::BGCOLOR&)> user) {
        s.driver.onModal<ui::BGCOLOR>(std::move(user));
        s.doc(1).Activate();
        s.driver.chooseMenu(s.doc(1), "mnuPageProps");
    }
    // To be called inside the handler given to open(), while the page dialog is up: its Command3
    // opens the META dialog on top, and `fill` must end by closing that one.
    static void metaTags(Driver& d, ui::BGCOLOR& page, std::function<void(ui::Metatags&)> fill) {
        d.onModal<ui::Metatags>(std::move(fill));
        d.click(page.Command3);
    }
    std::vector<std::unique_ptr<Session>> sessions;
};

TEST_F(PagePropertiesTest, AnEmptyDocumentGetsTheSkeletonThenItsTitleIsReadAndItsBodySelected) {
    const struct { const char* tagCase; const std::string& skeleton; const char* title; const char* body; } cases[] = {
        {"upper", Skeleton, "Document Title should be typed here", "<BODY>"},
        {"lower", SkeletonLower, "document title should be typed here", "<body>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tagCase);
        Session& s = fresh(c.tagCase, "");
        auto& ed = s.doc(1).RichTextBox1;
        open(s, [&](ui::BGCOLOR& d) {
            // Checked inside the handler: the skeleton is in the document before the user has
            // pressed anything, and the title and BODY tag are then read from it.
            EXPECT_EQ(ed.text(), c.skeleton);
            EXPECT_EQ(d.Text5.text(), c.title);
            // The tag is left selected while the dialog is open, with EditTagMode at 1 to mark it.
            EXPECT_EQ(ed.selText(), c.body);
            EXPECT_EQ(ed.selStart(), c.skeleton.find(c.body));
            EXPECT_EQ(s.app->tagCommands.EditTagMode, 1);
            EXPECT_EQ(d.Text1.text(), "");
            driver.click(d.Command1);   // Cancel
        });
        // Cancel does not take the skeleton back. It drops the selection, leaves the caret where
        // the BODY tag starts and returns the mode to 0.
        EXPECT_EQ(ed.text(), c.skeleton);
        EXPECT_EQ(ed.selLength(), 0u);
        EXPECT_EQ(ed.selStart(), c.skeleton.find(c.body));
        EXPECT_EQ(s.app->tagCommands.EditTagMode, 0);
        EXPECT_FALSE(s.app->BGCOLOR.loaded());
    }
}

TEST_F(PagePropertiesTest, TheBodyTagFillsTheBoxes) {
    // Mixes the forms a hand-written tag can take: values with and without quotes or "#", a line
    // break and a tab between attributes, and a file name with a space inside its quotes. The
    // boxes must get the bare values.
    const std::string body =
        "<BODY BGCOLOR=#FFFFFF TEXT=\"#000000\" VLINK=\"#ff0000\"\r\nALINK=#00ff00\tLINK=\"0000ff\" LEFTMARGIN=\"10\" "
        "TOPMARGIN=5 BACKGROUND=\"img/bg one.gif\" BGPROPERTIES=Fixed>";
    // The BODY tag starts at offset 49, so a caret at 60 lies inside it; the whole tag must still
    // be found and selected.
    Session& s = fresh("upper", "<HTML><HEAD><TITLE>My \"own\" page</TITLE></HEAD>\r\n" + body + "\r\nx</BODY>", 60);
    open(s, [&](ui::BGCOLOR& d) {
        EXPECT_EQ(d.Text5.text(), "My \"own\" page");
        EXPECT_EQ(d.Text1.text(), "FFFFFF");
        EXPECT_EQ(d.Text2.text(), "000000");
        EXPECT_EQ(d.Text3.text(), "0000ff");
        EXPECT_EQ(d.Text4.text(), "ff0000");
        EXPECT_EQ(d.Text10.text(), "00ff00");
        EXPECT_EQ(d.Text12.text(), "10");
        EXPECT_EQ(d.Text13.text(), "5");
        EXPECT_EQ(d.Text9.text(), "img/bg one.gif");
        EXPECT_EQ(d.SSCheck1.value(), 1);
        // The stored text leaves out the "<" but keeps the closing ">".
        EXPECT_EQ(d.BodyTagText, body.substr(1));
        EXPECT_EQ(s.doc(1).RichTextBox1.selText(), body);
        driver.click(d.Command1);
    });
    // VLINK and ALINK are never taken for LINK.
    Session& t = fresh("upper", "<BODY VLINK=\"#ff0000\" ALINK=\"#00ff00\">");
    open(t, [&](ui::BGCOLOR& d) {
        EXPECT_EQ(d.Text3.text(), "");
        EXPECT_EQ(d.Text4.text(), "ff0000");
        EXPECT_EQ(d.SSCheck1.value(), 0);
        t.driver.click(d.Command1);
    });
}

TEST_F(PagePropertiesTest, ApplyWritesTheTitleAndTheBodyPiecesInTheirOrder) {
    // The tag is given without its ">", which is how the program keeps it in BodyTag; the expected
    // page adds it. Colours typed bare gain "#" and quotes. Lower-case mode lowers the attribute
    // names and "fixed" but not the colour values.
    const struct { const char* tagCase; std::string body; } cases[] = {
        {"upper", "<BODY BACKGROUND=\"bg.gif\" BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0000ff\" VLINK=\"#ff0000\" "
                  "ALINK=\"#00ff00\" LEFTMARGIN=\"10\" TOPMARGIN=\"5\" BGPROPERTIES=FIXED"},
        {"lower", "<body background=\"bg.gif\" bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000ff\" vlink=\"#ff0000\" "
                  "alink=\"#00ff00\" leftmargin=\"10\" topmargin=\"5\" bgproperties=fixed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tagCase);
        // The caret starts at the very end, so the title and BODY tag must be found by looking
        // before it.
        Session& s = fresh(c.tagCase, Page, Page.size());
        auto& ed = s.doc(1).RichTextBox1;
        open(s, [&](ui::BGCOLOR& d) {
            // The box holds "Old" from the page, and typed text would be added to it.
            d.Text5.setText("");
            s.driver.type(d.Text5, "New Title");
            for (auto [box, text] : std::initializer_list<std::pair<forms::TextBox*, const char*>>{
                     {&d.Text9, "bg.gif"}, {&d.Text1, "FFFFFF"}, {&d.Text2, "000000"}, {&d.Text3, "0000ff"},
                     {&d.Text4, "ff0000"}, {&d.Text10, "00ff00"}, {&d.Text12, "10"}, {&d.Text13, "5"}}) {
                box->setText("");
                s.driver.type(*box, text);
            }
            // The page has no BGPROPERTIES, so the box starts unticked and one click turns it on.
            s.driver.click(d.SSCheck1);
            s.driver.click(d.Command2);
        });
        // Apart from the title's text and the BODY tag, the page stays as it was: even in
        // lower-case mode the other tags keep their capitals.
        const std::string expected = "<HTML>\r\n<HEAD>\r\n<TITLE>New Title</TITLE>\r\n</HEAD>\r\n" + c.body +
                                     ">\r\n<P>Hi</P>\r\n</BODY>\r\n</HTML>";
        EXPECT_EQ(ed.text(), expected);
        // Both strings outlive the dialog, and a later new page or skeleton is built from them.
        EXPECT_EQ(s.app->pageStrings.BodyTag, c.body);
        EXPECT_EQ(s.app->pageStrings.PageTitle, "New Title");
        // Unlike the list dialogs, Apply keeps a copy of the whole page from before the change.
        EXPECT_EQ(s.app->tagCommands.UndoText, Page);
        EXPECT_EQ(s.app->tagCommands.EditTagMode, 0);
        EXPECT_FALSE(s.app->BGCOLOR.loaded());
        EXPECT_TRUE(ed.hasFocus());
        EXPECT_TRUE(s.driver.messages().empty());
    }
}

TEST_F(PagePropertiesTest, AnEmptyTitleBoxKeepsTheTitleButSetsPageTitleForTheNextNewPage) {
    Session& s = fresh("upper", Page);
    open(s, [&](ui::BGCOLOR& d) {
        // Empties the title and the only colour. The title in the page must stay, while an empty
        // colour box removes its attribute, so the new tag holds TOPMARGIN alone.
        d.Text5.setText("");
        d.Text1.setText("");
        s.driver.type(d.Text13, "7\r");   // Enter applies
    });
    EXPECT_EQ(s.doc(1).RichTextBox1.text(),
              "<HTML>\r\n<HEAD>\r\n<TITLE>Old</TITLE>\r\n</HEAD>\r\n<BODY TOPMARGIN=\"7\">\r\n<P>Hi</P>\r\n</BODY>\r\n</HTML>");
    // The stored title falls back to the skeleton's placeholder and not to the "Old" still in the
    // page.
    EXPECT_EQ(s.app->pageStrings.PageTitle, "Document Title should be typed here");
}

TEST_F(PagePropertiesTest, MetaLinesGoAfterHeadAndWaitForTheNextNewPageWhenCancelled) {
    // Lower-case mode lowers "meta", "name" and "http-equiv" but leaves "Content" and all values
    // as they are. `head` is used for the new page alone, as the open page keeps its own <HEAD>.
    const struct { const char* tagCase; std::string lines, body, head; } cases[] = {
        {"upper", "<META Name=\"description\" Content=\"My page\">\r\n<META Name=\"keywords\" Content=\"a, b\">\r\n"
                  "<META HTTP-EQUIV=\"Refresh\" Content=\"5;URL=next.htm\">\r\n", "<BODY BGCOLOR=\"#123456\">", "<HEAD>"},
        {"lower", "<meta name=\"description\" Content=\"My page\">\r\n<meta name=\"keywords\" Content=\"a, b\">\r\n"
                  "<meta http-equiv=\"Refresh\" Content=\"5;URL=next.htm\">\r\n", "<body bgcolor=\"#123456\">", "<head>"},
    };
    // Builds the handler around a given driver, so that the same typing serves both sessions of a
    // case.
    auto fill = [](Driver& d) {
        return [&d](ui::Metatags& m) {
            EXPECT_FALSE(m.Text3.enabled());
            EXPECT_FALSE(m.Text4.enabled());
            d.type(m.Text1, "My page");
            d.type(m.Text2, "a, b");
            // Has to come before the next two lines: the seconds and URL boxes are disabled until
            // this box is ticked.
            d.click(m.Check1);
            // The blanks around the number must be gone from the line, which reads
            // "5;URL=next.htm".
            d.type(m.Text3, "  5 ");
            d.type(m.Text4, "next.htm");
            d.type(m.Text2, "\r");   // Enter in a multi-line box confirms
        };
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tagCase);
        Session& s = fresh(c.tagCase, Page);
        open(s, [&](ui::BGCOLOR& d) {
            metaTags(s.driver, d, fill(s.driver));
            // Back from the META dialog, the focus is on the button that applies.
            EXPECT_TRUE(d.Command2.hasFocus());
            s.driver.click(d.Command2);
        });
        // The BODY tag is rewritten in the current tag case although none of its boxes was
        // changed, and a blank line separates the META lines from the title.
        EXPECT_EQ(s.doc(1).RichTextBox1.text(),
                  "<HTML>\r\n<HEAD>\r\n" + c.lines + "\r\n<TITLE>Old</TITLE>\r\n</HEAD>\r\n" + c.body +
                  "\r\n<P>Hi</P>\r\n</BODY>\r\n</HTML>");
        // Joined to check all three at once: lines that were written must be cleared, or the next
        // page would get them again.
        EXPECT_EQ(s.app->pageStrings.MetaDescription + s.app->pageStrings.MetaKeywords + s.app->pageStrings.MetaRefresh, "");

        // Confirmed, then the page dialog cancelled: the lines wait for the next new page.
        Session& t = fresh(c.tagCase, Page, 0, false);
        open(t, [&](ui::BGCOLOR& d) {
            metaTags(t.driver, d, fill(t.driver));
            t.driver.click(d.Command1);
        });
        EXPECT_EQ(t.doc(1).RichTextBox1.text(), Page);
        // This session was started with blank new documents turned off, so the new page gets a
        // skeleton with a HEAD to receive the waiting lines.
        t.driver.click(t.mdi().SSCommand13);
        EXPECT_NE(t.doc(2).RichTextBox1.text().find(c.head + "\r\n" + c.lines + "\r\n"), std::string::npos)
            << t.doc(2).RichTextBox1.text();
    }
}

TEST_F(PagePropertiesTest, MetaTagsWithoutAnythingWriteNothingAndCancelKeepsTheLastLines) {
    Session& s = fresh("upper", Page);
    open(s, [&](ui::BGCOLOR& d) {
        metaTags(s.driver, d, [&](ui::Metatags& m) {
            s.driver.click(m.Check1);   // the splash screen alone: seconds and URL may be empty
            // In the META dialog Command1 confirms and Command2 cancels, the reverse of the page
            // dialog, where Command2 applies and Command1 cancels.
            s.driver.click(m.Command1);
        });
        metaTags(s.driver, d, [&](ui::Metatags& m) {
            EXPECT_EQ(m.Check1.value(), 0);   // each opening starts empty
            s.driver.type(m.Text1, "changed");
            s.driver.click(m.Command2);
        });
        // The tick alone makes a line, with both values empty. The text typed in the second,
        // cancelled visit must not reach the description.
        EXPECT_EQ(s.app->pageStrings.MetaRefresh, "<META HTTP-EQUIV=\"Refresh\" Content=\";URL=\">\r\n");
        EXPECT_EQ(s.app->pageStrings.MetaDescription, "");
        s.driver.click(d.Command1);
    });
}

TEST_F(PagePropertiesTest, ColoursFromAnotherPageStopAtTheFirstProblem) {
    startQuiet();
    // The tag takes 24 characters, so the file has 64,024: fewer than 65,536, yet expected to be
    // refused as larger than 64K. Its readable colour would show up in the box if the file were
    // taken after all.
    const std::string big = file("big.htm", "<BODY BGCOLOR=\"#111111\">" + std::string(64000, 'x'));
    const std::string none = file("none.htm", "<HTML><P>no body here</P></HTML>");
    // The tag is in small letters, mixes quoted and bare values and ends with the file, without a
    // ">"; its colours are still read.
    const std::string open = file("open.htm", "<HTML>\r\n<body link=\"#00FF00\" bgcolor=#abcdef text=#FFFF00");
    // Puts a byte outside ASCII ahead of the tag, which must not disturb the search for it.
    const std::string latin = file("latin.htm", "<P>caf\xe9</P><BODY VLINK=\"#C0C0C0\" ALINK=#e0e0e0>");
    const std::string missing = docs + "/gone.htm";
    give(Page);
    pageProperties([&](ui::BGCOLOR& d) {
        // Gives the margin a value of its own, so that the check near the end can show that
        // reading colours leaves it alone.
        driver.type(d.Text12, "8");
        // Cancel: nothing changes.
        driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Open));
        driver.click(d.Command4);
        EXPECT_EQ(d.Text1.text(), "123456");
        // The filters count from 1, so 2 preselects the HTML files.
        EXPECT_EQ(mdi().CommonDialog1.FilterIndex, 2);
        EXPECT_EQ(mdi().CommonDialog1.Filter, "All Files (*.*)|*.*|HTML Files (*.html, *.htm)|*.html;*.htm");
        // The order matters: it is the order of the three prompts compared at the end. After each
        // failure the colour from the document must still be in its box.
        for (const std::string& path : {missing, big, none}) {
            driver.answerDialog(DialogAnswer::open(path));
            driver.answerMsgBox(mb::OK);
            driver.click(d.Command4);
            EXPECT_EQ(d.Text1.text(), "123456");
        }
        driver.answerDialog(DialogAnswer::open(open));
        driver.click(d.Command4);
        EXPECT_EQ(d.Text1.text(), "abcdef");
        EXPECT_EQ(d.Text2.text(), "FFFF00");
        EXPECT_EQ(d.Text3.text(), "00FF00");
        EXPECT_EQ(d.Text4.text(), "");
        driver.answerDialog(DialogAnswer::open(latin));
        driver.click(d.Command4);
        EXPECT_EQ(d.Text1.text(), "");   // a colour the tag lacks empties its box
        EXPECT_EQ(d.Text4.text(), "C0C0C0");
        EXPECT_EQ(d.Text10.text(), "e0e0e0");
        EXPECT_EQ(d.Text5.text(), "Old");   // title and margins are not touched
        EXPECT_EQ(d.Text12.text(), "8");
        driver.click(d.Command1);
    });
    // Three messages in all, so neither the cancelled dialog nor the two files that were read
    // showed one.
    EXPECT_EQ(prompts(), (std::vector<std::string>{"Can't open file: " + missing,
                                                   "Ardentine cannot open documents larger than 64K.",
                                                   "No colors in this HTML document."}));
    for (const auto& m : driver.messages()) EXPECT_EQ(m.title, "Ardentine 97");
}

TEST_F(PagePropertiesTest, SwatchesAndThePanelShowTheColoursTypedAndPicked) {
    // The picked number holds red in its lowest byte: 0xABCDEF is red EF, green CD and blue AB, so
    // the box reads "EFCDAB".
    const struct { const char* tagCase; const char* picked; } cases[] = {{"upper", "EFCDAB"}, {"lower", "efcdab"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tagCase);
        Session& s = fresh(c.tagCase, "<BODY>");
        open(s, [&](ui::BGCOLOR& d) {
            s.driver.type(d.Text1, "FF0000");
            // The page colour goes to its own swatch, the preview and the captions lying on it.
            // "FF0000" is pure red and becomes 0x0000FF, the byte order reversed as in the pick
            // below.
            for (forms::Control* painted : std::initializer_list<forms::Control*>{
                     &d.Label9, &d.Picture1, &d.Label1, &d.Label2, &d.Label3, &d.Label4, &d.Label7, &d.Label15, &d.Label16, &d.Label17})
                EXPECT_EQ(painted->backColor(), 0x0000FF) << painted->name();
            s.driver.type(d.Text3, "00ff00");
            EXPECT_EQ(d.Label11.backColor(), 0x00FF00);
            EXPECT_EQ(d.Label3.foreColor(), 0x00FF00);
            // A pick fills the box in the tag case and paints swatch and caption.
            s.driver.answerDialog(DialogAnswer::pickColor(0xABCDEF));
            s.driver.click(d.Label10);
            EXPECT_EQ(d.Text2.text(), c.picked);
            EXPECT_TRUE(d.Text2.hasFocus());
            EXPECT_EQ(d.Label10.backColor(), 0xABCDEF);
            EXPECT_EQ(d.Label2.foreColor(), 0xABCDEF);
            EXPECT_EQ(d.Label10.caption(), "");
            // A cancelled pick changes nothing but the caption.
            EXPECT_EQ(d.Label12.caption(), "Select");
            s.driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Color));
            // Even a cancelled pick empties the swatch's "Select" caption, while the box and so
            // the colour stay empty.
            s.driver.click(d.Label12);
            EXPECT_EQ(d.Text4.text(), "");
            EXPECT_EQ(d.Label12.caption(), "");
            // Double-click on the background: colours and picture emptied, title and margins kept.
            s.driver.type(d.Text9, "bg.gif");
            s.driver.type(d.Text12, "3");
            // Calls the handler directly, with a picture and a margin typed just before to show
            // which of the two it empties.
            d.onDblClick();
            for (forms::TextBox* box : {&d.Text1, &d.Text2, &d.Text3, &d.Text4, &d.Text9, &d.Text10})
                EXPECT_EQ(box->text(), "") << box->name();
            EXPECT_EQ(d.Text12.text(), "3");
            // 12632256 is 0xC0C0C0, a light grey with three equal bytes, so the byte order makes
            // no difference here.
            EXPECT_EQ(d.Picture1.backColor(), 12632256);
            for (forms::Label* l : {&d.Label9, &d.Label10, &d.Label11, &d.Label12, &d.Label13, &d.Label1})
                EXPECT_EQ(l->backColor(), 12632256) << l->name();
            for (forms::Label* l : {&d.Label2, &d.Label3, &d.Label4, &d.Label7}) EXPECT_EQ(l->foreColor(), 1) << l->name();
            s.driver.click(d.Command1);
        });
    }
}

// Each part of the page is handled on its own: a missing or unfinished tag leaves its part as it
// was while the others are still written.
TEST_F(PagePropertiesTest, ThePagesLackingAStructureTagKeepTheirText) {
    struct Case {
        const char* what;
        std::string text;
        std::string after;
        bool bodySelected;
        bool searchEnds;   // the search for the BODY's ">" ends with its message
    };
    // With no TITLE, or a TITLE without its end, the typed title goes nowhere but the BODY tag
    // gains TEXT; with no complete BODY tag it is the other way round.
    const Case cases[] = {
        {"no TITLE", "<P>a</P>\r\n<BODY>x</BODY>", "<P>a</P>\r\n<BODY TEXT=\"#000000\">x</BODY>", true, false},
        {"TITLE without its end", "<TITLE>T\r\n<BODY>x", "<TITLE>T\r\n<BODY TEXT=\"#000000\">x", true, false},
        {"no BODY", "<TITLE>T</TITLE>\r\n<P>x</P>", "<TITLE>New</TITLE>\r\n<P>x</P>", false, false},
        {"BODY without its >", "<TITLE>T</TITLE>\r\n<BODY bgcolor=#fff", "<TITLE>New</TITLE>\r\n<BODY bgcolor=#fff",
         false, true},
    };
    const std::string keywords = "<META Name=\"keywords\" Content=\"k\">\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session& s = fresh("upper", c.text, c.text.size());
        auto& ed = s.doc(1).RichTextBox1;
        open(s, [&](ui::BGCOLOR& d) {
            // Opening the dialog selects the tag and sets the mode only if the BODY tag has its
            // ">".
            EXPECT_EQ(s.app->tagCommands.EditTagMode, c.bodySelected ? 1 : 0);
            EXPECT_EQ(base::startsWith(ed.selText(), "<BODY"), c.bodySelected) << ed.selText();
            // Also true for the last row: its bgcolor is not read, because the tag never ends.
            EXPECT_EQ(d.Text1.text(), "");
            d.Text5.setText("");
            s.driver.type(d.Text5, "New");
            s.driver.type(d.Text2, "000000");
            // META lines wait while the page has no HEAD: neither written nor lost.
            s.app->pageStrings.MetaKeywords = keywords;
            // Queued for the last row alone, whose message appears during the Apply click below.
            if (c.searchEnds) s.driver.answerMsgBox(mb::OK);
            s.driver.click(d.Command2);
        });
        EXPECT_EQ(ed.text(), c.after);
        EXPECT_EQ(s.app->pageStrings.MetaKeywords, keywords);
        EXPECT_EQ(s.driver.messages().size(), c.searchEnds ? 1u : 0u);
    }
}

TEST_F(PagePropertiesTest, TheNewPageCommandShowsTheDialogWhileItWritesTheSkeleton) {
    // This test uses the fixture's own program, as the two settings have to be stored before
    // start(): show the dialog for a new page, and do not leave new pages blank.
    quiet();
    store("Miscellaneous", "ShowPageProps", "1");
    store("Miscellaneous", "BlankNewDoc", "0");
    start();
    driver.onModal<ui::BGCOLOR>([&](ui::BGCOLOR& d) {
        // Set while the dialog is up and back at 0 once the page is written. The document has no
        // text to read yet, so the title box is empty and no tag is selected.
        EXPECT_EQ(app->pageStrings.NewPageInProgress, 1);
        // Nothing is read from the new page.
        EXPECT_EQ(d.Text5.text(), "");
        EXPECT_EQ(app->tagCommands.EditTagMode, 0);
        driver.type(d.Text5, "Hello");
        driver.type(d.Text1, "ffffff");
        driver.click(d.Command2);
    });
    driver.click(mdi().SSCommand13);
    // Differs from the plain skeleton by a blank line before the title, where META lines would
    // stand, and one more after </HEAD>.
    const std::string expected =
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n<HTML>\r\n<HEAD>\r\n\r\n<TITLE>Hello</TITLE>\r\n"
        "</HEAD>\r\n\r\n\r\n<!-- Created on December 25, 1998  at 07:05 PM -->\r\n\r\n<BODY BGCOLOR=\"#ffffff\">"
        "\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>";
    EXPECT_EQ(doc(2).RichTextBox1.text(), expected);
    EXPECT_EQ(app->pageStrings.NewPageInProgress, 0);
    // The page counts as unmodified although the program has just filled it.
    EXPECT_EQ(modified(2), 0);
    // The next empty document's skeleton carries the applied BODY tag and shows its values.
    ui::Form2& third = doc(1);   // the empty window of start-up
    ASSERT_EQ(third.RichTextBox1.text(), "");
    third.Activate();
    // Opened on the empty first window, the dialog writes a skeleton again, this time with the
    // BODY tag stored by the earlier Apply, and fills its boxes from that.
    driver.onModal<ui::BGCOLOR>([&](ui::BGCOLOR& d) {
        EXPECT_EQ(d.Text1.text(), "ffffff");
        EXPECT_NE(third.RichTextBox1.text().find("\r\n<BODY BGCOLOR=\"#ffffff\">\r\n"), std::string::npos);
        driver.click(d.Command1);
    });
    // Opens the dialog by the main window's button, so the handler above has to be registered by
    // now.
    driver.click(mdi().SSCommand32);
}

} // namespace
} // namespace ardentine::testing
