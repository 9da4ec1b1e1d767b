// The tag commands, driven as a user drives them: the menu items of the document window, the tag
// buttons of the main window, the custom buttons, F9, the headings and BaseFont menus, the
// JavaScript block, the colour picker and the date and time; with the undo copy they take.
#include "fixture.h"

#include <cctype>
#include "ardentine/editor/tagcommands.h"
#include "ardentine/editor/tagtables.h"

namespace ardentine::testing {
namespace {

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

class TagCommandsTest : public ArdentineTest {
protected:
    void SetUp() override {
        store("Miscellaneous", "BlankNewDoc", "1");
        store("Menu", "HTML3Menu", "on");   // the rarely used tags stay in the menus
    }
    forms::RichTextBox& editor() { return doc(1).RichTextBox1; }
    // Text written into the editor as the program writes it, then a selection made by the user.
    void give(const std::string& text, std::size_t start, std::size_t length = 0) {
        editor().setText(text);
        driver.selectText(editor(), start, length);
    }
    void menu(const std::string& item, int index = -1) {
        doc(1).Activate();
        driver.chooseMenu(doc(1), item, index);
    }
    TagCommands& tags() { return app->tagCommands; }
};

// The tags each command writes, as the menus and buttons are designed: close null for a single tag.
struct Expected {
    const char* control;
    int index;
    const char* open;
    const char* close;
};

const Expected MenuCommands[] = {
    {"mnuBanner", -1, "<BANNER>", "</BANNER>"}, {"BASE", -1, "<BASE>", nullptr},
    {"BODY", -1, "<BODY>", "</BODY>"}, {"head", -1, "<HEAD>", "</HEAD>"}, {"HTML", -1, "<HTML>", "</HTML>"},
    {"ISINDEX", -1, "<ISINDEX>", nullptr}, {"LINK", -1, "<LINK>", nullptr}, {"NEXTID", -1, "<NEXTID>", nullptr},
    {"TITLE", -1, "<TITLE>", "</TITLE>"}, {"Address", -1, "<ADDRESS>", "</ADDRESS>"},
    {"mnuPCenter", -1, "<P ALIGN=Center>", "</P>"}, {"mnuPLeft", -1, "<P ALIGN=Left>", "</P>"},
    {"mnuPRight", -1, "<P ALIGN=Right>", "</P>"}, {"Blockquote", -1, "<BLOCKQUOTE>", "</BLOCKQUOTE>"},
    {"mnuByline", -1, "<BYLINE>", "</BYLINE>"}, {"Comment", -1, "<!--", "-->"}, {"HR", -1, "<HR>", nullptr},
    {"mnuBR", -1, "<BR>", nullptr}, {"Listing", -1, "<LISTING>", "</LISTING>"}, {"mnuLit", -1, "<LIT>", "</LIT>"},
    {"mnuNBSP", -1, "&nbsp;", nullptr}, {"P", -1, "<P>", "</P>"}, {"Pre", -1, "<PRE>", "</PRE>"},
    {"mnuAbbrev", -1, "<ABBREV>", "</ABBREV>"}, {"mnuAcronym", -1, "<ACRONYM>", "</ACRONYM>"},
    {"mnuArg", -1, "<ARG>", "</ARG>"}, {"mnuAuthor", -1, "<AU>", "</AU>"}, {"CITE", -1, "<CITE>", "</CITE>"},
    {"mnuCode", -1, "<CODE>", "</CODE>"}, {"mnuCredit", -1, "<CREDIT>", "</CREDIT>"}, {"DFN", -1, "<DFN>", "</DFN>"},
    {"mnuDeleteText", -1, "<DEL>", "</DEL>"}, {"mnuEmphasis", -1, "<EM>", "</EM>"}, {"mnuFootNote", -1, "<FN>", "</FN>"},
    {"mnuInlineQuote", -1, "<Q>", "</Q>"}, {"mnuInsertText", -1, "<INS>", "</INS>"}, {"mnuKBD", -1, "<KBD>", "</KBD>"},
    {"mnuPerson", -1, "<PERSON>", "</PERSON>"}, {"SAMP", -1, "<SAMP>", "</SAMP>"},
    {"mnuStrong", -1, "<STRONG>", "</STRONG>"}, {"VAR", -1, "<VAR>", "</VAR>"}, {"Bold", -1, "<B>", "</B>"},
    {"Italic", -1, "<I>", "</I>"}, {"mnuStrikethru", -1, "<S>", "</S>"}, {"mnuSUB", -1, "<SUB>", "</SUB>"},
    {"mnuSUP", -1, "<SUP>", "</SUP>"}, {"TT", -1, "<TT>", "</TT>"}, {"Underline", -1, "<U>", "</U>"},
    {"mnuListItem", -1, "<LI>", nullptr}, {"mnuTableTable", -1, "<TABLE>", "</TABLE>"},
    {"mnuTableData", -1, "<TD>", "</TD>"}, {"mnuTableHeader", -1, "<TH>", "</TH>"}, {"mnuTableRow", -1, "<TR>", "</TR>"},
    {"mnuCenter", -1, "<CENTER>", "</CENTER>"}, {"mnuClearLeftBR", -1, "<BR CLEAR=LEFT>", nullptr},
    {"mnuClearRightBR", -1, "<BR CLEAR=RIGHT>", nullptr}, {"mnuClearAllBR", -1, "<BR CLEAR=ALL>", nullptr},
    {"mnuNoBreak", -1, "<NOBR>", "</NOBR>"}, {"mnuWordBreak", -1, "<WBR>", nullptr},
};

const Expected ButtonCommands[] = {
    {"SSCommand7", -1, "<B>", "</B>"}, {"SSCommand8", -1, "<I>", "</I>"}, {"SSCommand9", -1, "<U>", "</U>"},
    {"SSCommand1", -1, "<H1>", "</H1>"}, {"SSCommand2", -1, "<H2>", "</H2>"}, {"SSCommand3", -1, "<H3>", "</H3>"},
    {"SSCommand4", -1, "<H4>", "</H4>"}, {"SSCommand5", -1, "<H5>", "</H5>"}, {"SSCommand6", -1, "<H6>", "</H6>"},
    {"SSCommand29", -1, "<P>", "</P>"}, {"SSCommand30", -1, "<BR>", nullptr}, {"SSCommand23", -1, "<HR>", nullptr},
    {"SSCommand33", -1, "<P ALIGN=Left>", "</P>"}, {"SSCommand34", -1, "<P ALIGN=Center>", "</P>"},
    {"SSCommand35", -1, "<P ALIGN=Right>", "</P>"}, {"SSCommand36", -1, "<BLOCKQUOTE>", "</BLOCKQUOTE>"},
    {"SSCommand31", -1, "<!--", "-->"}, {"SSCommand25", 1, "<TABLE>", "</TABLE>"}, {"SSCommand25", 2, "<TR>", "</TR>"},
    {"SSCommand25", 3, "<TH>", "</TH>"}, {"SSCommand25", 4, "<TD>", "</TD>"}, {"SSCommand22", 1, "<LI>", nullptr},
    {"SSCommand22", 2, "<UL>", "</UL>"}, {"SSCommand22", 3, "<OL>", "</OL>"}, {"SSCommand22", 4, "<DL>", "</DL>"},
};

TEST_F(TagCommandsTest, EveryWrapAndSingleCommandInBothTagCases) {
    for (const char* tagCase : {"upper", "lower"}) {
        Session s;
        s.store("Miscellaneous", "BlankNewDoc", "1");
        s.store("Menu", "HTML3Menu", "on");
        s.store("Miscellaneous", "TagCase", tagCase);
        s.startQuiet();
        const bool lowerMode = std::string(tagCase) == "lower";
        auto& box = s.doc(1).RichTextBox1;
        auto run = [&](const Expected& e, bool isMenu) {
            if (!isMenu) {
                forms::Control* button = s.mdi().findControl(e.control, e.index);
                ASSERT_NE(button, nullptr) << e.control;
                // The tab page the button is on comes to the front first.
                for (int page = 0; page <= 5; ++page)
                    if (button->container() == &s.mdi().Picture4(page) && !s.mdi().Picture4(page).visible())
                        s.driver.selectTab(s.mdi().TabStrip1, page + 1);
                s.driver.click(*button);
                return;
            }
            forms::Menu* item = s.doc(1).findMenu(e.control, e.index);
            ASSERT_NE(item, nullptr) << e.control;
            s.doc(1).Activate();
            if (item->visible()) s.driver.chooseMenu(s.doc(1), e.control, e.index);
            else item->onClick();   // hidden in the design: no menu level shows it
        };
        auto check = [&](const Expected& e, bool isMenu) {
            SCOPED_TRACE(std::string(tagCase) + " " + e.control + "(" + std::to_string(e.index) + ")");
            const std::string open = lowerMode ? lower(e.open) : e.open;
            const std::string close = e.close ? (lowerMode ? lower(e.close) : e.close) : "";
            s.app->tagCommands.CloseTag = "</KEPT>";
            // Nothing selected: the pair with the caret between, or the single tag with the caret after.
            box.setText("before after");
            s.driver.selectText(box, 6, 0);
            run(e, isMenu);
            EXPECT_EQ(box.text(), "before" + open + close + " after");
            EXPECT_EQ(box.selStart(), 6 + open.size());
            EXPECT_EQ(box.selLength(), 0u);
            EXPECT_EQ(s.app->tagCommands.OpenTag, e.open);
            EXPECT_EQ(s.app->tagCommands.CloseTag, e.close ? e.close : "</KEPT>");
            EXPECT_EQ(s.app->tagCommands.UndoText, "before after");
            EXPECT_EQ(s.app->tagCommands.UndoSelStart, 6);
            // A selected word: enclosed and selected again (typed text keeps its case), or replaced.
            box.setText("before Word after");
            s.driver.selectText(box, 7, 4);
            run(e, isMenu);
            if (e.close) {
                EXPECT_EQ(box.text(), "before " + open + "Word" + close + " after");
                EXPECT_EQ(box.selStart(), 7 + open.size());
                EXPECT_EQ(box.selLength(), 4u);
            } else {
                EXPECT_EQ(box.text(), "before " + open + " after");
                EXPECT_EQ(box.selStart(), 7 + open.size());
                EXPECT_EQ(box.selLength(), 0u);
            }
            EXPECT_EQ(s.app->tagCommands.UndoText, "before Word after");
            EXPECT_EQ(s.app->tagCommands.UndoSelStart, 7);
        };
        for (const Expected& e : MenuCommands) check(e, true);
        for (const Expected& e : ButtonCommands) check(e, false);
        // Every wrap and single row of the command tables is covered above.
        std::size_t rows = 0;
        for (const auto* table : {&MenuTagCommands(), &ButtonTagCommands()})
            for (const TagCommandRow& r : *table) rows += r.kind == TagCommandKind::Wrap || r.kind == TagCommandKind::Single;
        EXPECT_EQ(rows, std::size(MenuCommands) + std::size(ButtonCommands));
    }
}

TEST_F(TagCommandsTest, TheTablesNameTheDesignedItemsAndButtonsWithTheirCaptions) {
    startQuiet();
    for (const TagCommandRow& r : MenuTagCommands()) {
        forms::Menu* item = doc(1).findMenu(r.control, r.index);
        ASSERT_NE(item, nullptr) << r.control;
        EXPECT_EQ(item->caption(), r.caption) << r.control;
    }
    for (const TagCommandRow& r : ButtonTagCommands()) {
        auto* b = dynamic_cast<forms::CommandButton*>(mdi().findControl(r.control, r.index));
        ASSERT_NE(b, nullptr) << r.control << "(" << r.index << ")";
        EXPECT_EQ(b->caption(), r.caption) << r.control << "(" << r.index << ")";
    }
    // Those of the tag dialogs that are part of it are enabled.
    for (const char* item : {"mnuPageProps", "Graphics", "Hypertext", "Anchor", "mnuembed", "mnuNSHR", "mnuMailto",
                             "mnuUsemap", "mnuBGSound", "mnuMarquee", "mnuJavaApplet", "mnuJavaParam", "BulletList",
                             "NumList", "DescriptList", "mnuFormatChar", "mnuTableMaker", "mnuChars", "mnuForm",
                             "mnuFloatFrame"})
        EXPECT_TRUE(doc(1).findMenu(item)->enabled()) << item;
    for (forms::Control* b : std::initializer_list<forms::Control*>{&mdi().SSCommand32, &mdi().SSCommand18,
                                                                    &mdi().SSCommand19, &mdi().SSCommand20,
                                                                    &mdi().SSCommand17, &mdi().SSCommand21,
                                                                    &mdi().SSCommand22(0)})
        EXPECT_TRUE(b->enabled()) << b->name();
    EXPECT_TRUE(mdi().SSCommand26(0).enabled());
    EXPECT_TRUE(mdi().SSCommand26(3).enabled());
    EXPECT_TRUE(mdi().SSCommand25(1).enabled());
}

TEST_F(TagCommandsTest, TheThreeWrapCasesWithEditTagMode) {
    store("Miscellaneous", "TagCase", "lower");
    startQuiet();
    auto& tc = tags();
    // An edited tag is replaced by the dialog's tag exactly as written: no lowering, no close tag.
    give("x <IMG SRC=\"a.gif\"> y", 2, 17);
    tc.OpenTag = "<IMG SRC=\"B.GIF\">";
    tc.CloseTag = "</IGNORED>";
    tc.EditTagMode = 1;
    WrapSelectionInTags(*app);
    EXPECT_EQ(editor().text(), "x <IMG SRC=\"B.GIF\"> y");
    EXPECT_EQ(editor().selStart(), 19u);
    EXPECT_EQ(editor().selLength(), 0u);
    EXPECT_EQ(tc.EditTagMode, 0);
    // EditTagMode with nothing selected: the pair, lowered as one text, the caret between.
    give("ab", 1);
    tc.OpenTag = "<A HREF=\"X\">";
    tc.CloseTag = "</A>";
    tc.EditTagMode = 1;
    WrapSelectionInTags(*app);
    EXPECT_EQ(editor().text(), "a<a href=\"x\"></a>b");
    EXPECT_EQ(editor().selStart(), 13u);
    EXPECT_EQ(tc.EditTagMode, 0);
    // A selection without EditTagMode: each tag lowered, the text kept.
    give("aBCd", 1, 2);
    WrapSelectionInTags(*app);
    EXPECT_EQ(editor().text(), "a<a href=\"x\">BC</a>d");
    EXPECT_EQ(editor().selText(), "BC");
}

TEST_F(TagCommandsTest, RepeatWrapsAgainWithTheTagsOfTheLastCommandThatSetThem) {
    startQuiet();
    // Before any tag command: nothing changes, the selection stays, an undo copy is taken.
    give("one x two", 4, 1);
    driver.key(editor(), forms::key::F9);
    EXPECT_EQ(editor().text(), "one x two");
    EXPECT_EQ(editor().selStart(), 4u);
    EXPECT_EQ(editor().selLength(), 1u);
    EXPECT_EQ(tags().UndoText, "one x two");
    // Bold, then Line Break, then Repeat: the single tag opens, the old close tag closes.
    give("", 0);
    menu("Bold");
    menu("mnuBR");
    give("one x two", 4, 1);
    driver.key(editor(), forms::key::F9);
    EXPECT_EQ(editor().text(), "one <BR>x</B> two");
    EXPECT_EQ(editor().selText(), "x");
    // A heading writes its own text: Repeat still wraps with the tags before it.
    menu("Italic");
    give("Title", 0, 5);
    driver.key(editor(), forms::key::F3, forms::shift::Shift);
    EXPECT_EQ(editor().text(), "<H3>Title</H3>");
    EXPECT_EQ(editor().selText(), "Title");
    driver.key(editor(), forms::key::F9);
    EXPECT_EQ(editor().text(), "<H3><I>Title</I></H3>");
}

TEST_F(TagCommandsTest, ShortcutKeysReachTheirCommands) {
    startQuiet();
    struct Key { int code; int shift; const char* text; } keys[] = {
        {'B', forms::shift::Ctrl, "<B></B>"}, {'I', forms::shift::Ctrl, "<I></I>"}, {'U', forms::shift::Ctrl, "<U></U>"},
        {'H', forms::shift::Ctrl, "<HR>"}, {'K', forms::shift::Ctrl, "<BR>"}, {'N', forms::shift::Ctrl, "&nbsp;"},
        {'P', forms::shift::Ctrl, "<P></P>"}, {'L', forms::shift::Ctrl, "<LI>"}, {'T', forms::shift::Ctrl, "<TABLE></TABLE>"},
        {'D', forms::shift::Ctrl, "<TD></TD>"}, {'R', forms::shift::Ctrl, "<TR></TR>"}, {'E', forms::shift::Ctrl, "<CENTER></CENTER>"},
        {forms::key::F1, forms::shift::Ctrl, "<SUB></SUB>"},
        {forms::key::F1, forms::shift::Ctrl | forms::shift::Shift, "<SUP></SUP>"},
        {forms::key::F1, forms::shift::Shift, "<H1></H1>"}, {forms::key::F6, forms::shift::Shift, "<H6></H6>"},
    };
    for (const Key& k : keys) {
        give("", 0);
        driver.key(editor(), k.code, k.shift);
        EXPECT_EQ(editor().text(), k.text);
    }
}

TEST_F(TagCommandsTest, CustomButtonsWrapInsertOrDelete) {
    store("Miscellaneous", "TagCase", "lower");
    store("Toolbox", "ButtonText4", "Red");
    store("Toolbox", "ButtonInsText4", "<FONT COLOR=Red>");
    store("Toolbox", "ButtonIns2Text4", "</FONT>");
    store("Toolbox", "ButtonInsText5", "<IMG SRC=\"Logo.GIF\">");
    startQuiet();
    EXPECT_EQ(mdi().Command1(0).caption(), "Red");
    driver.selectTab(mdi().TabStrip1, 6);   // "Custom"
    // Start and end text: both lowered around the selection, which is selected again.
    give("a Word b", 2, 4);
    driver.click(mdi().Command1(0));
    EXPECT_EQ(editor().text(), "a <font color=red>Word</font> b");
    EXPECT_EQ(editor().selText(), "Word");
    EXPECT_EQ(tags().CloseTag, "</FONT>");
    // No end text: a single tag over the selection; CloseTag stays for Repeat.
    give("a Word b", 2, 4);
    driver.click(mdi().Command1(1));
    EXPECT_EQ(editor().text(), "a <img src=\"logo.gif\"> b");
    EXPECT_EQ(editor().selStart(), 22u);
    EXPECT_EQ(tags().CloseTag, "</FONT>");
    // Neither: the selection goes (after an undo copy), the caret where it began.
    give("a Word b", 2, 4);
    driver.click(mdi().Command1(2));
    EXPECT_EQ(editor().text(), "a  b");
    EXPECT_EQ(editor().selStart(), 2u);
    EXPECT_EQ(tags().UndoText, "a Word b");
    EXPECT_EQ(tags().OpenTag, "");
}

TEST_F(TagCommandsTest, HeadingsAndBaseFontTakeNoUndoCopyAndLowerOnlyTheirWords) {
    for (const char* tagCase : {"upper", "lower"}) {
        Session s;
        s.store("Miscellaneous", "BlankNewDoc", "1");
        s.store("Miscellaneous", "TagCase", tagCase);
        s.startQuiet();
        const bool lowerMode = std::string(tagCase) == "lower";
        auto& box = s.doc(1).RichTextBox1;
        auto choose = [&](const char* item, int index) {
            s.doc(1).Activate();
            s.driver.chooseMenu(s.doc(1), item, index);
        };
        s.app->tagCommands.UndoText = "older copy";
        s.app->tagCommands.OpenTag = "<EM>";
        box.setText("Title");
        s.driver.selectText(box, 0, 5);
        choose("heading", 3);
        EXPECT_EQ(box.text(), lowerMode ? "<h3>Title</h3>" : "<H3>Title</H3>");
        EXPECT_EQ(box.selStart(), 4u);
        EXPECT_EQ(box.selLength(), 5u);
        box.setText("ab");
        s.driver.selectText(box, 1, 0);
        choose("heading", 6);
        EXPECT_EQ(box.text(), lowerMode ? "a<h6></h6>b" : "a<H6></H6>b");
        EXPECT_EQ(box.selStart(), 5u);
        box.setText("a big b");
        s.driver.selectText(box, 2, 3);
        choose("mnuBfont", 7);
        EXPECT_EQ(box.text(), lowerMode ? "a <basefont size=7> b" : "a <BASEFONT SIZE=7> b");
        EXPECT_EQ(box.selStart(), 19u);
        EXPECT_EQ(s.app->tagCommands.UndoText, "older copy");
        EXPECT_EQ(s.app->tagCommands.OpenTag, "<EM>");
    }
}

TEST_F(TagCommandsTest, TheJavaScriptBlockGoesBeforeTheHeadEndFromAboveOrBelow) {
    const std::string head = "<HTML>\r\n<HEAD>\r\n<TITLE>t</TITLE>\r\n</HEAD>\r\n<BODY>\r\nbody text\r\n</BODY>\r\n</HTML>";
    const std::string open = "<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!--\r\n\r\n";
    const std::string close = "//-->\r\n</SCRIPT>\r\n";
    startQuiet();
    const std::size_t at = head.find("</HEAD>");
    for (std::size_t caret : {std::size_t{3}, head.find("body text") + 2, head.size()}) {
        SCOPED_TRACE(caret);
        give(head, caret);
        menu("mnuJavaScript");
        EXPECT_EQ(editor().text(), head.substr(0, at) + open + close + head.substr(at));
        EXPECT_EQ(editor().selStart(), at + open.size());
        EXPECT_EQ(editor().selLength(), 0u);
        EXPECT_TRUE(driver.messages().empty());
    }
    // No "</HEAD>": at the start of the selection, which stays in the text.
    give("plain words", 6, 5);
    menu("mnuJavaScript");
    EXPECT_EQ(editor().text(), "plain " + open + close + "words");
    EXPECT_TRUE(driver.messages().empty());
}

TEST_F(TagCommandsTest, TheJavaScriptBlockFindsALowerCaseHeadAfterACaseSensitiveFind) {
    store("Miscellaneous", "TagCase", "lower");
    startQuiet();
    app->findReplace.MatchCase = 1;   // as a Find with "Match Case" ticked leaves it
    const std::string page = "<html><head><title>t</title></head><body>x</body></html>";
    give(page, page.find("x"));
    menu("mnuJavaScript");
    const std::size_t at = page.find("</head>");
    EXPECT_EQ(editor().text(), page.substr(0, at) +
                                   "<script language=\"javascript\">\r\n<!--\r\n\r\n//-->\r\n</script>\r\n" +
                                   page.substr(at));
    EXPECT_TRUE(driver.messages().empty());
}

TEST_F(TagCommandsTest, TheColourPickerWritesTheChosenColourAndNothingOnCancel) {
    store("Miscellaneous", "TagCase", "lower");
    startQuiet();
    tags().UndoText = "older copy";
    give("color=X", 6, 1);
    driver.answerDialog(DialogAnswer::pickColor(0x3200FF));   // red 255, green 0, blue 50
    driver.click(mdi().SSCommand42);
    EXPECT_EQ(editor().text(), "color=#FF0032");
    EXPECT_EQ(tags().UndoText, "older copy");
    give("color=X", 6, 1);
    driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Color));
    driver.click(mdi().SSCommand42);
    EXPECT_EQ(editor().text(), "color=X");
    EXPECT_FALSE(mdi().txtToolTip.visible());
}

TEST_F(TagCommandsTest, DateAndTimeFromTheClockPanelAndTheMenu) {
    startQuiet();
    app->services->clock->setFixed({1999, 3, 5, 9, 7, 0});
    tags().UndoText = "older copy";
    give("[old]", 0, 5);
    driver.click(mdi().Panel3D3);
    EXPECT_EQ(editor().text(), "March 05, 1999   9:07 AM");
    give("", 0);
    menu("mnuDate");
    EXPECT_EQ(editor().text(), "March 05, 1999   9:07 AM");
    EXPECT_EQ(tags().UndoText, "older copy");
    // With no document window the panel is still there; a click does nothing.
    driver.answerMsgBox(mb::No);
    menu("FileClose");
    driver.click(mdi().Panel3D3);
    EXPECT_EQ(ActiveDocument(*app), nullptr);
}

TEST_F(TagCommandsTest, UndoTakesTheEditorsOwnUndoFirstThenTheCopy) {
    startQuiet();
    give("one two", 4, 3);
    menu("Bold");
    ASSERT_EQ(editor().text(), "one <B>two</B>");
    menu("mnuUndo");
    EXPECT_EQ(editor().text(), "one two");   // the editor's own undo
    EXPECT_EQ(tags().UndoText, "one two");
    EXPECT_EQ(tags().UndoSelStart, 4);

    // A document past 32 KB, fresh from its file, so the editor has nothing of its own to undo:
    // the copy taken at a caret far past 32767 brings that caret back.
    std::string big(40000, 'a');
    const std::string path = file("big.htm", big);
    driver.answerMsgBox(mb::No);
    menu("FileClose");
    OpenDocument(*app, path);
    ui::Form2* bigDoc = active();
    ASSERT_NE(bigDoc, nullptr);
    auto& box = bigDoc->RichTextBox1;
    ASSERT_FALSE(box.canUndo());
    driver.selectText(box, 35000, 0);
    bigDoc->Activate();
    driver.key(box, forms::key::F9);   // no tags yet: nothing written, the copy taken
    EXPECT_EQ(tags().UndoSelStart, 35000);
    driver.selectText(box, 10, 0);
    driver.chooseMenu(*bigDoc, "mnuUndo");
    EXPECT_EQ(box.text(), big);
    EXPECT_EQ(box.selStart(), 35000u);
}

} // namespace
} // namespace ardentine::testing
