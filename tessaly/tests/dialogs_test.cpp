// The link, quick-start, special-character and WebTV dialogs, used as a user would: opened from
// the bar over a document, filled in, closed with their buttons; the document's exact text after.
#include <gtest/gtest.h>
#include <filesystem>
#include "tessaly/core/modforms.h"
#include "tessaly/dialogs/dialogs.h"
#include "tessaly/dialogs/frmlink.h"
#include "tessaly/dialogs/frmquickstart.h"
#include "tessaly/dialogs/frmspecchar.h"
#include "tessaly/tests/documents_fixture.h"

namespace tessaly {
namespace {

using testing::DocumentsTest;
using testing::readFile;
using testing::writeFile;
using forms::testing::DialogAnswer;
namespace mb = forms::mb;
namespace key = forms::key;
namespace fs = std::filesystem;

// A dialog runs inside the command that opens it, so a test queues its modal handler and the
// answers to boxes first, then calls ProcessCommand. Checks on the document come after that call,
// when the dialog has closed.
class DialogsTest : public DocumentsTest {
protected:
    // A document holding "Go to the page now" with "the page" selected.
    ui::frmEditor& documentWithSelection() {
        // The selection starts at 6, after "Go to ", and is 8 long, the length of "the page".
        // Tests that compute the caret position rely on that 6.
        ui::frmEditor& doc = newDocument();
        doc.txtEditor.setText("Go to the page now");
        user().selectText(doc.txtEditor, 6, 8);
        return doc;
    }
    // Queues the handler for the next Links dialog, then opens it. Handlers may capture the test's
    // locals by reference, because the dialog has come and gone before this returns. A document
    // must be open, or the command shows no dialog.
    void openLinks(std::function<void(ui::frmLink&)> fill) {
        user().onModal<ui::frmLink>(std::move(fill));
        main->ProcessCommand("miLinks");
    }
};

// ------------------------------------------------------------------ links

TEST_F(DialogsTest, LinkElementFromTheChosenOptions) {
    // Each row pairs the two check boxes and the message with the exact element. The last row
    // ticks the status box but types nothing: both mouse handlers are still written, with an empty
    // message. The handler for leaving the link sets a single blank, not an empty string.
    struct Case {
        bool newWindow, status;
        std::string message, element;
    } cases[] = {
        {false, false, "", "<A HREF=\"http://a.example.org/\">the page</A>"},
        {true, false, "", "<A HREF=\"http://a.example.org/\" TARGET=WINDOW>the page</A>"},
        {false, true, "See it",
         "<A HREF=\"http://a.example.org/\" onMouseOver=\"window.status='See it'; return true\" "
         "onMouseOut=\"window.status=' '\">the page</A>"},
        {true, true, "",
         "<A HREF=\"http://a.example.org/\" TARGET=WINDOW onMouseOver=\"window.status=''; return true\" "
         "onMouseOut=\"window.status=' '\">the page</A>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        // Each pass gets its own document, so an element left by one case cannot shift the offsets
        // of the next.
        ui::frmEditor& doc = documentWithSelection();
        openLinks([&](ui::frmLink& f) {
            EXPECT_EQ(f.caption(), "Links");
            EXPECT_EQ(f.txtLinkText.text(), "the page");
            EXPECT_FALSE(f.txtStatus.enabled());
            user().type(f.cboLink, "http://a.example.org/");
            if (c.newWindow) user().click(f.chkNewWindow);
            if (c.status) {
                user().click(f.chkOnMouseOver);
                EXPECT_TRUE(f.txtStatus.enabled());
                EXPECT_TRUE(f.lblStatus.enabled());
                user().type(f.txtStatus, c.message);
            }
            user().click(f.cmdCool);
        });
        // In the first case the element is 44 characters long, so the caret belongs at 6 + 44 - 4
        // = 46, where 4 is the length of "</A>".
        EXPECT_EQ(doc.txtEditor.text(), "Go to " + c.element + " now");
        // The caret between the link text and the closing tag.
        EXPECT_EQ(doc.txtEditor.selStart(), 6 + c.element.size() - 4);
        EXPECT_EQ(doc.txtEditor.selLength(), 0u);
        // With the flag cleared the changed document closes without asking to be saved; no answer
        // is queued for such a question.
        doc.IsDirty = false;
        doc.Unload();
    }
}

// With no selection the link text box starts empty and what is typed there becomes the content of
// the element. The caret offset 25 is the opening tag, 21 characters, plus the 4 of "Home".
TEST_F(DialogsTest, LinkTextTypedWhenNothingIsSelected) {
    ui::frmEditor& doc = newDocument();
    openLinks([&](ui::frmLink& f) {
        EXPECT_EQ(f.txtLinkText.text(), "");
        user().type(f.txtLinkText, "Home");
        user().type(f.cboLink, "index.html");
        user().click(f.cmdCool);
    });
    EXPECT_EQ(doc.txtEditor.text(), "<A HREF=\"index.html\">Home</A>");
    EXPECT_EQ(doc.txtEditor.selStart(), 25u);
}

// The message ends up inside single quotes within a double-quoted attribute, so a quote of either
// kind would end it early. The box therefore strips both kinds as the text changes, not when the
// dialog closes.
TEST_F(DialogsTest, StatusMessageLosesEveryQuoteTypedOrPasted) {
    ui::frmEditor& doc = newDocument();
    openLinks([&](ui::frmLink& f) {
        // Unticked, the message cannot be reached.
        EXPECT_FALSE(f.lblStatus.enabled());
        user().click(f.chkOnMouseOver);
        // Ten characters go in and three quotes are dropped, so seven remain with the caret behind
        // the last one.
        user().type(f.txtStatus, "it's \"new\"");
        EXPECT_EQ(f.txtStatus.text(), "its new");
        EXPECT_EQ(f.txtStatus.selStart(), 7u);
        // A paste in the middle: the caret stays where the pasted text ended, less nothing beyond the end.
        f.txtStatus.userSelect(3, 0);
        // The paste ends at 3 + 3 = 6. Removing its two quotes shortens the text to 8 characters,
        // but the caret keeps offset 6 and is not moved back by the number removed.
        f.txtStatus.userReplace(3, 0, "'x'");
        EXPECT_EQ(f.txtStatus.text(), "itsx new");
        EXPECT_EQ(f.txtStatus.selStart(), 6u);
        // Here the paste ends at 6 while only two characters survive, so the caret is cut back to
        // the end of the text, 2.
        f.txtStatus.userReplace(0, f.txtStatus.text().size(), "\"\"\"\"ab");
        EXPECT_EQ(f.txtStatus.text(), "ab");
        EXPECT_EQ(f.txtStatus.selStart(), 2u);
        // A second click unticks the box and locks the message again.
        user().click(f.chkOnMouseOver);
        EXPECT_FALSE(f.txtStatus.enabled());
        user().click(f.cmdNoWay);
    });
    EXPECT_EQ(doc.txtEditor.text(), "");
}

TEST_F(DialogsTest, UrlListRulesAndTheListKeptWhicheverButtonCloses) {
    newDocument();
    // The dialog fills its combo from this list when it opens, so the list has to be set
    // beforehand.
    app->modMain.gsLinks = {"http://one.example.org/", "http://two.example.org/"};
    openLinks([&](ui::frmLink& f) {
        EXPECT_EQ(f.cboLink.items(), app->modMain.gsLinks);
        // Enter twice on one typed text adds it once: the first Enter chose the new entry.
        user().type(f.cboLink, "http://three.example.org/");
        // The first Enter appends the text as entry 2 and selects it. The second finds an entry
        // chosen and adds nothing, so the count stops at 3.
        user().key(f.cboLink, key::Return);
        user().key(f.cboLink, key::Return);
        EXPECT_EQ(f.cboLink.listCount(), 3);
        EXPECT_EQ(f.cboLink.listIndex(), 2);
        // A typed text equal to an entry is no choice of it: it is added again.
        f.cboLink.userReplace(0, f.cboLink.text().size(), "http://one.example.org/");
        user().key(f.cboLink, key::Return);
        EXPECT_EQ(f.cboLink.listCount(), 4);
        // Delete on a chosen entry asks; No keeps it, Yes removes it.
        f.cboLink.userSelect(1);
        // After No the entry is still chosen, which is why the next Delete can ask about it again
        // without a new selection.
        user().answerMsgBox(mb::No);
        user().key(f.cboLink, key::Delete);
        EXPECT_EQ(f.cboLink.listCount(), 4);
        EXPECT_EQ(f.cboLink.text(), "http://two.example.org/");
        // Yes removes entry 1 of the four, leaving one, three and the second copy of one, in that
        // order.
        user().answerMsgBox(mb::Yes);
        user().key(f.cboLink, key::Delete);
        EXPECT_EQ(f.cboLink.listCount(), 3);
        // Delete in typed text only edits it.
        f.cboLink.userReplace(0, f.cboLink.text().size(), "abc");
        f.cboLink.setSelStart(0);
        user().key(f.cboLink, key::Delete);
        EXPECT_EQ(f.cboLink.text(), "bc");
        user().click(f.cmdNoWay);
    });
    // Three Delete keys were pressed but two boxes shown: the one pressed in typed text asked
    // nothing.
    ASSERT_EQ(user().messages().size(), 2u);
    const auto& box = user().messages()[0];
    EXPECT_EQ(box.prompt, "Delete 'http://two.example.org/'?");
    EXPECT_EQ(box.buttons, mb::YesNo);
    EXPECT_EQ(box.icon, mb::Question);
    EXPECT_EQ(box.title, "Tessaly");
    // The dialog was left with the cancelling button, yet additions and removals are kept. The
    // text "bc", still in the box at that moment, is not added, since neither Enter nor the
    // accepting button took it.
    EXPECT_EQ(app->modMain.gsLinks, (std::vector<std::string>{"http://one.example.org/", "http://three.example.org/",
                                                              "http://one.example.org/"}));
}

TEST_F(DialogsTest, CoolAddsATypedUrlLastToTheLinkList) {
    newDocument();
    app->modMain.gsLinks = {"http://one.example.org/", "   "};
    openLinks([&](ui::frmLink& f) {
        // The entry of blanks is skipped when the combo is filled, and so it is gone from the list
        // written back on closing.
        EXPECT_EQ(f.cboLink.listCount(), 1);
        user().type(f.cboLink, "new.html");
        user().click(f.cmdCool);
    });
    EXPECT_EQ(app->modMain.gsLinks, (std::vector<std::string>{"http://one.example.org/", "new.html"}));
    // Written at exit as the settings keep it.
    user().answerMsgBox(mb::No);
    // Closing the main window writes the settings; the queued No answers the question about the
    // changed document.
    closeMainWindow();
    // The keys count from zero, so the second entry is Link1. The slot after the last entry holds
    // the marker "[None]".
    EXPECT_EQ(setting("Link", "Link1"), "new.html");
    EXPECT_EQ(setting("Link", "Link2"), "[None]");
}

// The user reaches every dialog through the bar's menus and tool bars: the tools are enabled.
TEST_F(DialogsTest, TheMenusOpenTheDialogs) {
    // A document is needed here because the Links and Quick Start commands do nothing without one.
    newDocument();
    struct Case {
        const char* band;
        const char* tool;
        const char* form;
    } cases[] = {{"mnuTags", "miLinks", "frmLink"},
                 {"mnuTags", "miWebTVTags", "frmWebTV"},
                 {"tbTags", "miQuickStart", "frmQuickStart"},
                 {"mnuTools", "mnuInsertSpecialCharacter", "frmSpecChar"},
                 {"mnuTools", "miFormDesigner", "frmFormDesigner"},
                 {"mnuTools", "miVelletonFTP", "frmVisitWWW"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        // The handler is tied to the form's name and closes it at once; what the dialogs do is
        // tested elsewhere.
        user().onModalNamed(c.form, [](forms::Form& f) { f.Unload(); });
        EXPECT_TRUE(bar().userChoose(c.band, c.tool));
        EXPECT_EQ(user().modalsShown().back(), c.form);
    }
    // Six rows, six dialogs: no choice opened a second one.
    EXPECT_EQ(user().modalsShown().size(), 6u);
}

TEST_F(DialogsTest, LinksAndQuickStartNeedADocument) {
    main->ProcessCommand("miLinks");
    main->ProcessCommand("miQuickStart");
    EXPECT_TRUE(user().modalsShown().empty());
}

// ------------------------------------------------------------------ quick start

const std::string Head =
    "<HTML>\r\n<!-- Created with the Tessaly --> \r\n<!--     https://tessaly.example.org/editor      --> \r\n"
    "<HEAD>\r\n";
// The text before the caret ends with the BODY line and two empty lines. The three line ends here
// close the caret's own line and two more, which makes five empty lines. The blank after </BODY>
// is part of the expected text.
const std::string Tail = "\r\n\r\n\r\n</BODY> \r\n</HTML>";

TEST_F(DialogsTest, QuickStartWithEveryBoxEmpty) {
    ui::frmEditor& doc = newDocument();
    // Kept to show that an empty title leaves the name of a new document alone.
    const std::string caption = doc.caption();
    user().onModal<ui::frmQuickStart>([&](ui::frmQuickStart& f) {
        EXPECT_EQ(f.caption(), "Quick Start");
        EXPECT_FALSE(f.controlBox);
        user().click(f.cmdAction(0));
    });
    main->ProcessCommand("miQuickStart");
    const std::string top = Head + "<TITLE></TITLE>\r\n<META name=\"description\" content=\"\">\r\n"
                                   "<META name=\"keywords\" content=\"\">\r\n</HEAD>\r\n"
                                   "<BODY BGCOLOR=FFFFFF TEXT=000000 LINK=0000FF VLINK=800080>\r\n\r\n\r\n";
    EXPECT_EQ(doc.txtEditor.text(), top + Tail);
    // Lines count from zero: HTML, two comments, HEAD, TITLE, two METAs, /HEAD and BODY are 0 to
    // 8, so the third empty line is 11.
    EXPECT_EQ(doc.txtEditor.selStart(), top.size());
    // The third of five empty lines.
    EXPECT_EQ(doc.txtEditor.lineFromChar(static_cast<long long>(top.size())), 11);
    EXPECT_EQ(doc.caption(), caption);
}

TEST_F(DialogsTest, QuickStartWithTitleMetaColoursAndABrowsedBackground) {
    ui::frmEditor& doc = newDocument();
    doc.txtEditor.setText("old");
    // The whole old text is selected, so the skeleton replaces it; otherwise "old" would remain in
    // the result.
    user().selectText(doc.txtEditor, 0, 3);
    const std::string picture = programFolder() + "BackGrnd/graph.gif";
    ASSERT_TRUE(fs::exists(picture));
    user().onModal<ui::frmQuickStart>([&](ui::frmQuickStart& f) {
        user().type(f.txtTitle, "My Page");
        user().type(f.txtMetaDesc, "About me");
        user().type(f.txtMetaKeywords, "me, myself");
        // A picked colour holds red in its lowest byte, while HTML writes red first. So 0x00FFFF
        // becomes FFFF00 in BGCOLOR, and 0x0000FF below becomes FF0000 in VLINK.
        user().answerDialog(DialogAnswer::pickColor(0x00FFFF));   // yellow
        user().click(f.cmdColor(0));
        // Cancelling the text colour leaves it black, seen both in the sample label and as
        // TEXT=000000.
        user().answerDialog(DialogAnswer::cancelled(forms::DialogKind::Color));
        user().click(f.cmdColor(1));
        user().answerDialog(DialogAnswer::pickColor(0x0000FF));   // red
        user().click(f.cmdColor(3));
        EXPECT_EQ(f.picBackground.backColor(), 0x00FFFFu);
        EXPECT_EQ(f.lblText.foreColor(), 0u);
        user().answerDialog(DialogAnswer::open(picture));
        user().click(f.cmdOpen);
        // The document has never been saved, so the picture is written as a bare file name in
        // quotes, while the sample keeps the full path to load it from.
        EXPECT_EQ(f.txtBackgroundImage.text(), "\"graph.gif\"");
        EXPECT_EQ(f.picBackground.picture(), picture);
        user().click(f.cmdAction(0));
    });
    main->ProcessCommand("miQuickStart");
    // Records count from zero and include the cancelled dialog, so the three colour dialogs are 0
    // to 2 and the file picker is 3.
    const auto& picker = user().dialogRecords().at(3);
    EXPECT_EQ(picker.title, "Select a Background Image");
    EXPECT_EQ(picker.filter, "Image Files (*.gif;*.jpg)|*.gif;*.jpg|All Files (*.*)|*.*");
    EXPECT_EQ(picker.initDir, programFolder() + "BackGrnd/");
    EXPECT_EQ(doc.txtEditor.text(),
              Head + "<TITLE>My Page</TITLE>\r\n<META name=\"description\" content=\"About me\">\r\n"
                     "<META name=\"keywords\" content=\"me, myself\">\r\n</HEAD>\r\n"
                     "<BODY BGCOLOR=FFFF00 TEXT=000000 LINK=0000FF VLINK=FF0000 BACKGROUND=\"graph.gif\">\r\n\r\n\r\n" +
                  Tail);
    // A never-saved document is named after its title.
    EXPECT_EQ(doc.caption(), "My Page.html");
}

// The counterpart of the previous test: a document that has a file keeps its path as caption
// whatever title is typed, so that saving cannot go to a file named after the title.
TEST_F(DialogsTest, QuickStartKeepsTheCaptionOfASavedDocument) {
    const std::string page = file("kept.html", "");
    ui::frmEditor& doc = openDocument(page);
    user().onModal<ui::frmQuickStart>([&](ui::frmQuickStart& f) {
        user().type(f.txtTitle, "Other");
        user().click(f.cmdAction(0));
    });
    main->ProcessCommand("miQuickStart");
    EXPECT_EQ(doc.caption(), page);
    // The next save writes the file it came from.
    main->ProcessCommand("miSave");
    EXPECT_NE(readFile(page).find("<TITLE>Other</TITLE>"), std::string::npos);
    EXPECT_FALSE(fs::exists(programFolder() + "Other.html"));
}

TEST_F(DialogsTest, QuickStartSampleLinkBlinksOneTickInFive) {
    newDocument();
    user().onModal<ui::frmQuickStart>([&](ui::frmQuickStart& f) {
        // Read from the colour buttons rather than written as numbers, so the test holds for
        // whatever defaults the dialog starts with.
        const forms::Color link = f.cmdColor(2).backColor(), visited = f.cmdColor(3).backColor();
        std::vector<int> counts;
        std::vector<forms::Color> colours;
        for (int i = 0; i < 6; ++i) {
            // The clock is moved by hand, one timer tick per 500 ms. The counter wraps at five,
            // and the link takes the visited colour on the tick where it is 0; the sixth step
            // shows the cycle starting again.
            user().advance(500);
            counts.push_back(f.blink());
            colours.push_back(f.lblLink.foreColor());
        }
        EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 0, 1}));
        EXPECT_EQ(colours, (std::vector<forms::Color>{link, link, link, link, visited, link}));
        user().click(f.cmdAction(1));
    });
    main->ProcessCommand("miQuickStart");
}

TEST_F(DialogsTest, NewDocumentShowsTheQuickStartWhenItIsOn) {
    app->modMain.gbQuickStartOnNew = true;
    // Queued before newDocument, because the dialog opens while the document is being created.
    user().onModal<ui::frmQuickStart>([&](ui::frmQuickStart& f) { user().click(f.cmdAction(0)); });
    ui::frmEditor& doc = newDocument();
    EXPECT_EQ(doc.txtEditor.text().substr(0, 8), "<HTML>\r\n");
    // The inserted skeleton does not count as a change by the user.
    EXPECT_FALSE(doc.IsDirty);
}

// ------------------------------------------------------------------ special characters

TEST_F(DialogsTest, SpecCharLinesBecomeRows) {
    // The text before the first semicolon is dropped, the entity runs through the second, and the
    // rest is the description, later semicolons included. Without a second semicolon the entity
    // column stays empty. Two or three tabs follow the entity; length alone does not decide, as
    // &THORN; gets two and &thorn; three.
    struct Case {
        std::string line;
        std::optional<std::string> row;
    } cases[] = {
        {"", std::nullopt},
        {"    ", std::nullopt},
        {"38;&amp;ampersand", "&amp;\t\t\tampersand"},
        {"x;&gt;greater; than;", "&gt;\t\t\tgreater; than;"},
        {"1;&emdash;long dash", "&emdash;\t\tlong dash"},
        {"222;&THORN;capital thorn", "&THORN;\t\tcapital thorn"},
        {"1;&thorn;small thorn", "&thorn;\t\t\tsmall thorn"},
        {"160;no second semicolon", "\t\t\tno second semicolon"},
        {"no semicolon at all", "\t\t\tno semicolon at all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A blank line must give no value at all, not an empty row.
        EXPECT_EQ(SpecCharEntry(c.line), c.row);
    }
}

TEST_F(DialogsTest, SpecialCharacterDoubleClickInsertsTheEntity) {
    // Replaces the program's list before the dialog reads it. The empty line and the line of
    // blanks must not become rows, so &nbsp; is row 1.
    writeFile(programFolder() + SpecCharFile, "38;&amp;ampersand\r\n\r\n   \r\n160;&nbsp;no-break space\r\n");
    ui::frmEditor& doc = newDocument();
    doc.txtEditor.setText("a b");
    user().selectText(doc.txtEditor, 1, 1);
    user().onModal<ui::frmSpecChar>([&](ui::frmSpecChar& f) {
        EXPECT_EQ(f.caption(), "Special Characters");
        EXPECT_EQ(f.lvwSpecChar.items(), (std::vector<std::string>{"&amp;\t\t\tampersand", "&nbsp;\t\t\tno-break space"}));
        // The list fills the window below the prompt.
        EXPECT_EQ(f.lvwSpecChar.width(), f.scaleWidth());
        EXPECT_EQ(f.lvwSpecChar.top() + f.lvwSpecChar.height(), f.scaleHeight());
        user().dblClick(f.lvwSpecChar);   // nothing chosen: nothing inserted
        // The first insertion replaces the selected blank, and the caret then stands behind it.
        // Enter acts like a double-click and the dialog stays open, so &amp; follows &nbsp;.
        user().select(f.lvwSpecChar, 1);
        user().dblClick(f.lvwSpecChar);
        user().select(f.lvwSpecChar, 0);
        user().key(f.lvwSpecChar, key::Return);
        f.move(f.left(), f.top(), 7000, 6000);
        EXPECT_EQ(f.lvwSpecChar.width(), f.scaleWidth());
        // The prompt keeps the same margin on the right as on the left after resizing.
        EXPECT_EQ(f.lblPrompt.width(), f.scaleWidth() - 2 * f.lblPrompt.left());
        f.Unload();
    });
    main->ProcessCommand("mnuInsertSpecialCharacter");
    EXPECT_EQ(doc.txtEditor.text(), "a&nbsp;&amp;b");
}

TEST_F(DialogsTest, SpecialCharactersShippedWithTheProgramListEveryEntity) {
    newDocument();
    user().onModal<ui::frmSpecChar>([&](ui::frmSpecChar& f) {
        EXPECT_EQ(f.lvwSpecChar.listCount(), 252);
        // Nine characters cover the six of the entity and its three tabs, leaving the description
        // out of the check.
        EXPECT_EQ(f.lvwSpecChar.list(0).substr(0, 9), "&quot;\t\t\t");
        f.Unload();
    });
    main->ProcessCommand("mnuInsertSpecialCharacter");
}

TEST_F(DialogsTest, MissingSpecialCharacterFileIsReportedAndNothingOpens) {
    fs::remove(programFolder() + SpecCharFile);
    user().answerMsgBox(mb::OK);
    main->ProcessCommand("mnuInsertSpecialCharacter");
    ASSERT_EQ(user().messages().size(), 1u);
    EXPECT_EQ(user().messages()[0].prompt, "Datafile for Special characters is missing, please reinstall");
    EXPECT_EQ(user().messages()[0].icon, mb::Critical);
    EXPECT_EQ(user().messages()[0].title, "Unable to create list");
    EXPECT_TRUE(user().modalsShown().empty());
    // The form must not stay loaded behind the box either.
    EXPECT_FALSE(IsFormLoaded(*app, "frmSpecChar"));
}

// ------------------------------------------------------------------ WebTV

TEST_F(DialogsTest, WebTVAttributePrefixRuleInBothOrders) {
    // Lines are trimmed, blank ones skipped, and those in angle brackets become tags, duplicates
    // kept. An attribute is dropped when one already listed begins with it, ignoring case:
    // "nohigh" after "NOHIGHLIGHT" goes.
    const WebTVLists longFirst = ReadWebTVText("  NOHIGHLIGHT  \r\nnohigh\r\n\r\n<B>\r\n<B>\r\n");
    EXPECT_EQ(longFirst.attributes, (std::vector<std::string>{"NOHIGHLIGHT"}));
    EXPECT_EQ(longFirst.tags, (std::vector<std::string>{"<B>", "<B>"}));
    // In this order both stay, since the longer word is not the beginning of the shorter. The
    // order of the file therefore matters.
    const WebTVLists shortFirst = ReadWebTVText("nohigh\nNOHIGHLIGHT\n");
    EXPECT_EQ(shortFirst.attributes, (std::vector<std::string>{"nohigh", "NOHIGHLIGHT"}));
}

TEST_F(DialogsTest, WebTVDoubleClickInsertsTheEntryFromSortedLists) {
    writeFile(programFolder() + WebTVFile, "<Zed>\r\n<alpha>\r\nzoom\r\nAUTO\r\n");
    ui::frmEditor& doc = newDocument();
    user().onModal<ui::frmWebTV>([&](ui::frmWebTV& f) {
        EXPECT_EQ(f.caption(), "Insert WebTV Tag or Attribute");
        // Sorting ignores case; by character code "<Zed>" would come before "<alpha>".
        EXPECT_EQ(f.lstTags.items(), (std::vector<std::string>{"<alpha>", "<Zed>"}));
        EXPECT_EQ(f.lstAttributes.items(), (std::vector<std::string>{"AUTO", "zoom"}));
        user().select(f.lstTags, 1);
        user().dblClick(f.lstTags);
        user().select(f.lstAttributes, 0);
        user().key(f.lstAttributes, key::Return);
        // Two lists side by side share the width.
        f.move(f.left(), f.top(), 9000, 6000);
        EXPECT_EQ(f.lstTags.width(), f.lstAttributes.width());
        // The left margin is also used as the gap, so the second list starts at margin + width +
        // margin.
        EXPECT_EQ(f.lstAttributes.left(), 2 * f.lstTags.left() + f.lstTags.width());
        EXPECT_EQ(f.lblAttributes.left(), f.lstAttributes.left());
        f.Unload();
    });
    main->ProcessCommand("miWebTVTags");
    EXPECT_EQ(doc.txtEditor.text(), "<Zed>AUTO");
}

// Unlike the special characters, a missing list here shows no box. A document is open, so its
// absence cannot be what keeps the dialog away.
TEST_F(DialogsTest, WebTVWithoutItsFileOpensNothingSilently) {
    fs::remove(programFolder() + WebTVFile);
    newDocument();
    main->ProcessCommand("miWebTVTags");
    EXPECT_TRUE(user().modalsShown().empty());
    EXPECT_TRUE(user().messages().empty());
}

// This dialog opens without a document. Choosing an entry then has nowhere to insert it, and must
// not create a document to hold it.
TEST_F(DialogsTest, DoubleClickWithoutADocumentInsertsNothing) {
    user().onModal<ui::frmSpecChar>([&](ui::frmSpecChar& f) {
        user().select(f.lvwSpecChar, 0);
        user().dblClick(f.lvwSpecChar);
        f.Unload();
    });
    main->ProcessCommand("mnuInsertSpecialCharacter");
    EXPECT_EQ(ActiveDocument(*app), nullptr);
}

} // namespace
} // namespace tessaly
