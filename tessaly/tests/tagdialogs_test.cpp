// The list, rule, comment and font dialogs: what the user picks and types, and the exact text
// that lands in the document.
#include <string>
#include <vector>
#include "tessaly/dialogs/frmcomment.h"
#include "tessaly/dialogs/frmfont.h"
#include "tessaly/dialogs/frmhorizontalrule.h"
#include "tessaly/dialogs/frmlists.h"
#include "tessaly/tests/documents_fixture.h"

namespace tessaly {
namespace {

using forms::testing::DialogAnswer;
using testing::DocumentsTest;

// Runs the list, rule and comment dialogs from their toolbar buttons against a document with known
// text. A test queues its script with onModal, then clicks the tool; the click returns once the
// script has ended the dialog, so the document can be checked straight after it. In all three
// dialogs cmdAction(0) inserts and cmdAction(1) leaves without a change.
class TagDialogsTest : public DocumentsTest {
protected:
    // A document holding "ab|cd" with the caret between b and c.
    forms::RichTextBox& documentWithCaret() {
        // A new document each time, so a case in a loop never sees what an earlier one inserted.
        ui::frmEditor& doc = newDocument();
        user().type(doc.txtEditor, "abcd");
        // Typing leaves the caret at the end. Moving it back makes an insertion land inside the
        // text, where a wrong position would show on either side.
        doc.txtEditor.setSelStart(2);
        return doc.txtEditor;
    }
    // A click the bar does not take fails here, not merely later as unchanged text.
    void clickTool(const std::string& name) { EXPECT_TRUE(bar().userClickTool(bar().tool(name))); }
};

// Each case picks a list type, perhaps an item style and perhaps a second list type, so that
// choices hidden by a later one are covered too. Every line of the items box becomes an item,
// which is why "a" followed by a line end gives a second, empty one.
TEST_F(TagDialogsTest, ListsInsertTheirTagsAndLeaveTheCaretBeforeTheClosingTag) {
    struct Case {
        const char* name;
        int listType;
        int firstItemType;   // chosen while the first list type shows (-1: leave it)
        int finalListType;   // -1: keep listType
        const char* header;
        const char* items;
        const char* inserted;
        const char* beforeCaret;   // the text before the caret, measured from the insertion
    };
    // The first bullet style writes no TYPE, while the first number style writes TYPE="1". Headers
    // are trimmed, so "  Fruit  " becomes Fruit, and bare items drop the header altogether.
    const Case cases[] = {
        {"bulleted circle with a header", 0, 1, -1, "  Fruit  ", "apple\r\npear",
         "<UL TYPE=\"circle\">\r\n<LH>Fruit</LH>\r\n    <LI>apple\r\n    <LI>pear\r\n</UL>",
         "<UL TYPE=\"circle\">\r\n<LH>Fruit</LH>\r\n    <LI>apple\r\n    <LI>pear\r\n"},
        {"plain bullets write no type", 0, 0, -1, "", "one",
         "<UL>\r\n    <LI>one\r\n</UL>", "<UL>\r\n    <LI>one\r\n"},
        {"numbered lower-case letters", 1, 4, -1, "", "x\r\ny",
         "<OL TYPE=\"a\">\r\n    <LI>x\r\n    <LI>y\r\n</OL>", "<OL TYPE=\"a\">\r\n    <LI>x\r\n    <LI>y\r\n"},
        {"definition terms each get an empty definition", 2, -1, -1, "", "term\r\nword",
         "<DL>\r\n    <DT>term\r\n    <DD>\r\n    <DT>word\r\n    <DD>\r\n</DL>",
         "<DL>\r\n    <DT>term\r\n    <DD>\r\n    <DT>word\r\n    <DD>\r\n"},
        {"bare items: no tags around, no final line end", 3, -1, -1, "ignored", "first\r\nsecond",
         "    <LI>first\r\n    <LI>second", "    <LI>first\r\n    <LI>second"},
        {"an empty items box gives one empty item", 0, -1, -1, "", "", "<UL>\r\n    <LI>\r\n</UL>",
         "<UL>\r\n    <LI>\r\n"},
        {"items ending with a line end", 1, 0, -1, "", "a\r\n",
         "<OL TYPE=\"1\">\r\n    <LI>a\r\n    <LI>\r\n</OL>", "<OL TYPE=\"1\">\r\n    <LI>a\r\n    <LI>\r\n"},
        {"a, b, c kept hidden when bullets come back: no type", 1, 4, 0, "", "z",
         "<UL>\r\n    <LI>z\r\n</UL>", "<UL>\r\n    <LI>z\r\n"},
        {"a definition list keeps the header typed before", 0, -1, 2, "Terms", "t",
         "<DL>\r\n<LH>Terms</LH>\r\n    <DT>t\r\n    <DD>\r\n</DL>", "<DL>\r\n<LH>Terms</LH>\r\n    <DT>t\r\n    <DD>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forms::RichTextBox& box = documentWithCaret();
        user().onModal<ui::frmLists>([&](ui::frmLists& dlg) {
            EXPECT_EQ(dlg.caption(), "Insert List");
            // Checked in every round: the dialog starts with the first list type and style again,
            // whatever the case before chose.
            EXPECT_TRUE(dlg.optListType(0).value());
            EXPECT_TRUE(dlg.optItemType(0).value());
            user().type(dlg.txtHeader, c.header);   // typed while the header box takes it
            user().click(dlg.optListType(c.listType));
            if (c.firstItemType >= 0) user().click(dlg.optItemType(c.firstItemType));
            if (c.finalListType >= 0) user().click(dlg.optListType(c.finalListType));
            user().type(dlg.txtItems, c.items);
            user().click(dlg.cmdAction(0));
        });
        clickTool("miList");
        const std::string inserted = c.inserted;
        EXPECT_EQ(box.text(), "ab" + inserted + "cd");
        // The 2 stands for "ab". For the plain bullets, beforeCaret has 19 characters, so the
        // caret must be at 21, right before </UL>.
        EXPECT_EQ(box.selStart(), 2 + std::string(c.beforeCaret).size());
    }
}

// Bulleted and numbered lists share one frame of item styles. It gets new captions for each, and
// its fifth option shows for numbers only; the other two list types hide the frame.
TEST_F(TagDialogsTest, ListItemTypesFollowTheListType) {
    documentWithCaret();
    user().onModal<ui::frmLists>([&](ui::frmLists& dlg) {
        EXPECT_EQ(dlg.FrameItemType.caption(), "Bullet Style");
        EXPECT_EQ(dlg.optItemType(3).caption(), "Square");
        EXPECT_FALSE(dlg.optItemType(4).visible());
        user().click(dlg.optListType(1));
        EXPECT_EQ(dlg.FrameItemType.caption(), "List Number Style");
        EXPECT_EQ(dlg.optItemType(4).caption(), "a, b, c");
        EXPECT_TRUE(dlg.optItemType(4).visible());
        user().click(dlg.optListType(2));
        EXPECT_FALSE(dlg.FrameItemType.visible());
        // Disabling only stops typing. A header entered earlier still reaches the DL tag, as the
        // "Terms" case of the previous test shows.
        EXPECT_FALSE(dlg.txtHeader.enabled());
        EXPECT_FALSE(dlg.lblHeader.enabled());
        EXPECT_EQ(dlg.optItemType(4).caption(), "a, b, c");   // unchanged while hidden
        user().click(dlg.optListType(3));
        EXPECT_FALSE(dlg.FrameItemType.visible());
        user().click(dlg.optListType(0));
        EXPECT_TRUE(dlg.FrameItemType.visible());
        EXPECT_TRUE(dlg.txtHeader.enabled());
        user().click(dlg.cmdAction(1));
    });
    clickTool("miList");
    EXPECT_EQ(ActiveEditor(*app)->text(), "abcd");   // "No Way!" inserts nothing
}

// Only choices that differ from the defaults reach the tag, in the order ALIGN, WIDTH, SIZE,
// NOSHADE. Entry 0 of each list is the default and writes nothing, just like a list left
// untouched.
TEST_F(TagDialogsTest, RuleTagFromTheChoices) {
    struct Case {
        const char* name;
        // The thickness index is the number written, so 5 gives SIZE=5, while the percent index
        // counts in tens in the case used here: 5 gives 50%.
        int align, percent, thickness;   // list indexes, -1: untouched
        // An empty string is not the same as nullptr: it switches to the pixel box and leaves that
        // box blank.
        const char* pixels;              // nullptr: stay with percent
        bool noShade;
        const char* tag;
    };
    const Case cases[] = {
        {"all defaults", -1, -1, -1, nullptr, false, "<HR>"},
        {"defaults chosen explicitly", 0, 0, 0, nullptr, false, "<HR>"},
        {"pixels, right, thick, flat", 3, -1, 5, "300", true, "<HR ALIGN=RIGHT WIDTH=300 SIZE=5 NOSHADE>"},
        {"half width, centred", 2, 5, -1, nullptr, false, "<HR ALIGN=CENTER WIDTH=50%>"},
        {"pixels typed with blanks are trimmed", 1, -1, 1, " 42 ", false, "<HR ALIGN=LEFT WIDTH=42 SIZE=1>"},
        {"an empty pixel box writes no width", -1, 5, -1, "", false, "<HR>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forms::RichTextBox& box = documentWithCaret();
        user().onModal<ui::frmHorizontalRule>([&](ui::frmHorizontalRule& dlg) {
            EXPECT_EQ(dlg.caption(), "Insert Horizontal Rule");
            // The list opens with nothing chosen, which is a different state from entry 0, though
            // both must give the same tag.
            EXPECT_EQ(dlg.cboAlignment.listIndex(), -1);
            if (c.align >= 0) user().select(dlg.cboAlignment, c.align);
            if (c.percent >= 0) user().select(dlg.cboWidth, c.percent);
            if (c.thickness >= 0) user().select(dlg.cboThickness, c.thickness);
            // Comes after the percent choice on purpose: in the last case 50% is already chosen,
            // and the switch to an empty pixel box must still leave WIDTH out.
            if (c.pixels) {
                user().click(dlg.optAlign(1));
                user().type(dlg.txtWidth, c.pixels);
            }
            if (c.noShade) user().click(dlg.optShading(1));
            user().click(dlg.cmdAction(0));
        });
        clickTool("miHorizontalRule");
        EXPECT_EQ(box.text(), std::string("ab") + c.tag + "cd");
        EXPECT_EQ(box.selStart(), 2 + std::string(c.tag).size());
    }
}

// The preview is measured in twips, 15 to a pixel, and a percent of width is drawn as 52 of them.
// Later steps keep the 50% width of 2600, so their expected positions and strokes follow from it.
TEST_F(TagDialogsTest, RulePreviewFollowsTheChoices) {
    documentWithCaret();
    user().onModal<ui::frmHorizontalRule>([&](ui::frmHorizontalRule& dlg) {
        // Read from the form so that the centred and right-aligned positions below do not depend
        // on a fixed frame size.
        const int frame = dlg.fraExample.width();
        // The designed example until the first change, drawn raised.
        EXPECT_EQ(dlg.picHR.left(), 150);
        EXPECT_EQ(dlg.picHR.width(), 5295);
        EXPECT_EQ(dlg.picHR.height(), 135);
        EXPECT_EQ(dlg.picHR.strokes().size(), 4u);
        EXPECT_TRUE(dlg.cboWidth.visible());
        EXPECT_FALSE(dlg.txtWidth.visible());

        user().select(dlg.cboWidth, 5);   // 50%
        EXPECT_EQ(dlg.picHR.width(), 50 * 52);
        // No thickness is chosen yet, and the bar is then drawn 10 pixels high.
        EXPECT_EQ(dlg.picHR.height(), 10 * 15);
        user().select(dlg.cboAlignment, 2);   // Center
        EXPECT_EQ(dlg.picHR.left(), (frame - 2600) / 2);
        user().select(dlg.cboAlignment, 3);   // Right
        // Keeps the same margin of 150 on the right that the designed example has on the left.
        EXPECT_EQ(dlg.picHR.left(), frame - 2600 - 150);
        user().select(dlg.cboThickness, 3);
        EXPECT_EQ(dlg.picHR.height(), 3 * 15);
        // The raised bar: shadow along the top and left, highlight along the right and bottom.
        using Stroke = forms::PictureBox::Stroke;
        // Strokes are in pixels while the control's size is in twips: 2600 / 15 is cut to 173, so
        // the right-hand line is at 172 and the bottom one at 2.
        const int w = 2600 / 15, h = 3;
        EXPECT_EQ(dlg.picHR.strokes(), (std::vector<Stroke>{{1, 1, w, 1, forms::syscolor::ButtonShadow},
                                                             {1, 1, 1, h, forms::syscolor::ButtonShadow},
                                                             {w - 1, 1, w - 1, h, forms::syscolor::Highlight3D},
                                                             {1, h - 1, w - 1, h - 1, forms::syscolor::Highlight3D}}));
        user().click(dlg.optShading(1));
        // Without shading the bar has no edge lines and is filled with colour 0 instead.
        EXPECT_TRUE(dlg.picHR.strokes().empty());
        EXPECT_EQ(dlg.picHR.backColor(), 0);

        // Pixels: the percent list gives way to the box; a blank box grows the rule by a twip.
        user().click(dlg.optAlign(1));
        EXPECT_TRUE(dlg.txtWidth.visible());
        EXPECT_FALSE(dlg.cboWidth.visible());
        EXPECT_EQ(dlg.picHR.width(), 2601);
        // The box cuts this to "200p", and the leading digits alone set the width: 200 * 15 =
        // 3000.
        user().type(dlg.txtWidth, "200px");
        EXPECT_EQ(dlg.picHR.width(), 200 * 15);
        user().type(dlg.txtWidth, "99");   // at most four characters
        EXPECT_EQ(dlg.txtWidth.text(), "200p");
        user().click(dlg.optAlign(0));
        // Back on percent, the width comes from the list's 50% again, although the pixel box still
        // holds "200p".
        EXPECT_EQ(dlg.picHR.width(), 2600);
        user().click(dlg.cmdAction(1));
    });
    clickTool("miHorizontalRule");
    EXPECT_EQ(ActiveEditor(*app)->text(), "abcd");
}

// Unlike the list header and the pixel width, the comment is not trimmed: the blanks before and
// after "second" must survive. An empty box still writes both tags.
TEST_F(TagDialogsTest, CommentWrapsTheTextExactlyAsTyped) {
    struct Case {
        const char* name;
        const char* typed;
        bool accept;
        const char* result;
    };
    const Case cases[] = {
        {"two lines", "first\r\n  second ", true, "ab<COMMENT>first\r\n  second </COMMENT>cd"},
        {"empty box", "", true, "ab<COMMENT></COMMENT>cd"},
        {"no way", "never", false, "abcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forms::RichTextBox& box = documentWithCaret();
        user().onModal<ui::frmComment>([&](ui::frmComment& dlg) {
            EXPECT_EQ(dlg.caption(), "Insert Comment Tag");
            EXPECT_EQ(dlg.lblComment.caption(), "Text for the Comment Tag:");
            user().type(dlg.txtComment, c.typed);
            user().click(dlg.cmdAction(c.accept ? 0 : 1));
        });
        clickTool("miComment");
        EXPECT_EQ(box.text(), c.result);
    }
    // The comment takes the place of the selection.
    forms::RichTextBox& box = documentWithCaret();
    // Start 1 and length 2 select "bc", so only "a" and "d" may remain around the tag.
    user().selectText(box, 1, 2);
    user().onModal<ui::frmComment>([&](ui::frmComment& dlg) {
        user().type(dlg.txtComment, "x");
        user().click(dlg.cmdAction(0));
    });
    clickTool("miComment");
    EXPECT_EQ(box.text(), "a<COMMENT>x</COMMENT>d");
}

TEST_F(TagDialogsTest, DialogsKeepTheirPlace) {
    documentWithCaret();
    user().onModal<ui::frmComment>([&](ui::frmComment& dlg) {
        // The size is passed back unchanged, so only the place moves. The dialog is then left by
        // its cancel button, which shows that the place is kept without an insertion.
        dlg.move(300, 450, dlg.width(), dlg.height());
        user().click(dlg.cmdAction(1));
    });
    clickTool("miComment");
    user().onModal<ui::frmComment>([&](ui::frmComment& dlg) {
        EXPECT_EQ(dlg.left(), 300);
        EXPECT_EQ(dlg.top(), 450);
        EXPECT_EQ(dlg.txtComment.text(), "");   // nothing else survives
        user().click(dlg.cmdAction(1));
    });
    clickTool("miComment");
}

// Tests the font dialog on its own, where the form's result fields are read after it closes, and
// through the two commands that use it. The families are fixed before the start, so in lstFont
// entry 0 is (None), 1 is Serif One and 2 is Mono Two.
class FontDialogTest : public DocumentsTest {
protected:
    void beforeStart() override { app->services->fonts->setFamilies({"Serif One", "Mono Two"}); }
    // Opens the dialog as its callers do and hands it to `fill`, which ends it.
    ui::frmFont& open(const std::function<void(ui::frmFont&)>& fill) {
        // The script is queued before Show(true), which returns only when the dialog has ended, so
        // fill must click a button that ends it. The reference is still read afterwards: after an
        // accept the form is merely hidden, and the caller has to unload it.
        ui::frmFont& dlg = app->runtime->newForm<ui::frmFont>(*app);
        user().onModal<ui::frmFont>(fill);
        dlg.Show(true);
        return dlg;
    }
};

TEST_F(FontDialogTest, ChoicesBecomeTheResults) {
    ui::frmFont& dlg = open([&](ui::frmFont& d) {
        EXPECT_EQ(d.caption(), "Insert Font Tag");
        EXPECT_EQ(d.lstFont.items(), (std::vector<std::string>{"(None)", "Serif One", "Mono Two"}));
        // No colour is -1 and not 0, because 0 is itself a colour, black. For the size 0 is free
        // to mean none.
        EXPECT_EQ(d.pFontColor, -1);
        EXPECT_EQ(d.pFontSize, 0);
        user().select(d.lstFont, 2);
        user().select(d.lstFontStyle, 3);   // Bold Italic
        // The result is the point size, 18, and not the number 5 that the list shows before it.
        user().select(d.lstFontSize, 5);    // 5 (18 pt)
        user().click(d.chkUnderline);
        // Queued before the click, because the colour dialog opens and is answered inside it.
        user().answerDialog(DialogAnswer::pickColor(0x0000FF));
        user().click(d.cmdAction(2));       // Browse
        // The sample already follows the choices while the dialog is open, before anything is
        // accepted.
        EXPECT_EQ(d.lblSample.font().name, "Mono Two");
        EXPECT_EQ(d.lblSample.font().size, 18);
        EXPECT_TRUE(d.lblSample.font().underline);
        EXPECT_EQ(d.lblSample.foreColor(), 0x0000FF);
        user().click(d.cmdAction(0));
    });
    EXPECT_TRUE(dlg.loaded());   // hidden, not unloaded: the caller reads the results
    EXPECT_FALSE(dlg.visible());
    EXPECT_FALSE(dlg.bCancel);
    EXPECT_EQ(dlg.pFontName, "Mono Two");
    EXPECT_TRUE(dlg.pFontBold);
    EXPECT_TRUE(dlg.pFontItalic);
    EXPECT_TRUE(dlg.pFontUnderLine);
    EXPECT_FALSE(dlg.pFontStrikeThru);
    EXPECT_EQ(dlg.pFontSize, 18);
    EXPECT_EQ(dlg.pFontColor, 0x0000FF);
    dlg.Unload();
}

TEST_F(FontDialogTest, NoneEntriesAndColourButtons) {
    ui::frmFont& dlg = open([&](ui::frmFont& d) {
        user().select(d.lstFont, 1);
        user().select(d.lstFont, 0);   // (None): no face, the dialog's own face in the sample
        EXPECT_EQ(d.txtFont.text(), "");
        EXPECT_EQ(d.pFontName, "");
        EXPECT_EQ(d.lblSample.font().name, forms::Font().name);
        user().select(d.lstFontSize, 3);
        EXPECT_EQ(d.pFontSize, 12);
        user().select(d.lstFontSize, 0);   // (None): the box empties, the sample goes to 10 points
        EXPECT_EQ(d.txtFontSize.text(), "");
        EXPECT_EQ(d.pFontSize, 0);
        EXPECT_EQ(d.lblSample.font().size, 10);

        user().answerDialog(DialogAnswer::pickColor(0x00FF00));
        user().click(d.cmdAction(2));
        // A colour has been picked by now, so a cancel that reset it to none would be noticed.
        user().answerDialog(DialogAnswer::cancelled(forms::DialogKind::Color));
        user().click(d.cmdAction(2));   // cancelled: the colour stays
        EXPECT_EQ(d.pFontColor, 0x00FF00);
        EXPECT_EQ(d.lblColor.backColor(), 0x00FF00);
        user().click(d.cmdAction(3));   // None
        EXPECT_EQ(d.pFontColor, -1);
        // With no colour the swatch takes the dialog's own background, and the sample goes back to
        // the normal text colour.
        EXPECT_EQ(d.lblColor.backColor(), d.backColor());
        EXPECT_EQ(d.lblSample.foreColor(), forms::syscolor::WindowText);
        user().click(d.cmdAction(1));
    });
    // Cancelling unloads the form where accepting only hides it. A caller therefore looks at
    // bCancel before it uses the results.
    EXPECT_TRUE(dlg.bCancel);
    EXPECT_FALSE(dlg.loaded());
}

// The boxes only mirror the lists beside them. Choosing an entry fills a box, typing is ignored,
// and Backspace or Delete empties it whole and clears the result that belongs to it.
TEST_F(FontDialogTest, TheBoxesTakeNoTypingAndEmptyOnBackspaceOrDelete) {
    open([&](ui::frmFont& d) {
        user().select(d.lstFontStyle, 2);
        EXPECT_EQ(d.txtFontStyle.text(), "Bold");
        user().type(d.txtFontStyle, "xyz");
        EXPECT_EQ(d.txtFontStyle.text(), "Bold");
        user().key(d.txtFontStyle, forms::key::Back);
        EXPECT_EQ(d.txtFontStyle.text(), "");
        EXPECT_FALSE(d.pFontBold);   // the emptied box runs the preview
        user().select(d.lstFont, 1);
        user().key(d.txtFont, forms::key::Delete);
        EXPECT_EQ(d.txtFont.text(), "");
        EXPECT_EQ(d.pFontName, "");
        user().click(d.cmdAction(1));
    });
}

TEST_F(FontDialogTest, TheEditorFontVariantOffersFaceAndSizeOnly) {
    ui::frmFont& dlg = app->runtime->newForm<ui::frmFont>(*app);
    // Has to be called between making the form and showing it, so this test cannot use open().
    dlg.UseForEditorFont();
    user().onModal<ui::frmFont>([&](ui::frmFont& d) {
        EXPECT_EQ(d.caption(), "Choose Editor Text Font");
        EXPECT_FALSE(d.lstFontStyle.effectivelyEnabled());
        EXPECT_FALSE(d.chkUnderline.effectivelyEnabled());
        EXPECT_FALSE(d.cmdAction(2).effectivelyEnabled());
        EXPECT_TRUE(d.lstFont.effectivelyEnabled());
        EXPECT_TRUE(d.lstFontSize.effectivelyEnabled());
        user().click(d.cmdAction(1));
    });
    dlg.Show(true);
}

// The callers of the dialog: the "Font Face" tool builds the FONT tag from it, the editor-font
// command the editor font.
TEST_F(FontDialogTest, FontFaceWrapsTheSelectionInTheChosenFont) {
    ui::frmEditor& doc = newDocument();
    user().type(doc.txtEditor, "word");
    // Selects the whole word, so the tags must end up around it.
    user().selectText(doc.txtEditor, 0, 4);
    user().onModal<ui::frmFont>([&](ui::frmFont& d) {
        EXPECT_EQ(d.caption(), "Insert Font Tag");
        user().select(d.lstFont, 2);        // Mono Two
        user().select(d.lstFontStyle, 2);   // Bold
        user().select(d.lstFontSize, 4);    // 4 (14 pt)
        user().click(d.cmdAction(0));
    });
    EXPECT_TRUE(bar().userClickTool(bar().tool("miFontFace")));
    // SIZE takes the list's number, 4, and not its 14 points. FONT has no attribute for bold, so
    // that becomes a B tag inside it.
    EXPECT_EQ(doc.txtEditor.text(), "<FONT FACE=\"Mono Two\" SIZE=4><B>word</B></FONT>");
    // Cancel and the close box both leave the text alone.
    user().onModal<ui::frmFont>([&](ui::frmFont& d) { user().click(d.cmdAction(1)); });
    EXPECT_TRUE(bar().userClickTool(bar().tool("miFontFace")));
    user().onModal<ui::frmFont>([&](ui::frmFont& d) {
        user().select(d.lstFont, 1);
        // Closes the window without any button, after a font was chosen, to show that a choice
        // alone does not count as accepting.
        driver.close(d);
    });
    EXPECT_TRUE(bar().userClickTool(bar().tool("miFontFace")));
    EXPECT_EQ(doc.txtEditor.text(), "<FONT FACE=\"Mono Two\" SIZE=4><B>word</B></FONT>");
}

TEST_F(FontDialogTest, TheEditorFontIsChosenInTheSameDialog) {
    ui::frmEditor& doc = newDocument();
    user().onModal<ui::frmFont>([&](ui::frmFont& d) {
        EXPECT_EQ(d.caption(), "Choose Editor Text Font");
        EXPECT_FALSE(d.lstFontStyle.effectivelyEnabled());
        user().select(d.lstFont, 1);       // Serif One
        user().select(d.lstFontSize, 3);   // 12 points
        user().click(d.cmdAction(0));
    });
    // The command switches the dialog to its editor-font form itself, so the script only has to
    // check the caption and the disabled style list.
    main->ProcessCommand("miEditorFont");
    // Searches for the face instead of comparing the whole string, so other text stored around the
    // name does not matter.
    EXPECT_NE(app->modMain.gsEditorFont.find("Serif One"), std::string::npos) << app->modMain.gsEditorFont;
    EXPECT_EQ(app->modMain.giEditorFontSize, 12);
    // The document was open before the command ran, so the new font has to reach existing editors
    // and not just the stored choice.
    EXPECT_EQ(doc.txtEditor.font().name, "Serif One");
}

} // namespace
} // namespace tessaly
