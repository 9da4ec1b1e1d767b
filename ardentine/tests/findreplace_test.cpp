// Find and Replace in one document: the search routine and its offset rule, the modeless Find and
// Replace dialogs, Replace All and its summary, F3, the silent structure searches and the
// editor's focus raising an open dialog. Driven as a user would.
#include "fixture.h"

#include "ardentine/editor/findforms.h"
#include "ardentine/editor/findreplace.h"

namespace ardentine::testing {
namespace {

constexpr const char* Finished = "Ardentine has finished searching the document.";

class FindTest : public ArdentineTest {
protected:
    void SetUp() override {
        store("Miscellaneous", "BlankNewDoc", "1");
        startQuiet();
        ASSERT_NE(active(), nullptr);
    }
    forms::RichTextBox& editor() { return active()->RichTextBox1; }
    FindReplace& fr() { return app->findReplace; }
    // The document holds `text` with the caret at `caret`, as the user left it.
    void page(const std::string& text, std::size_t caret = 0) {
        editor().setText(text);
        driver.selectText(editor(), caret, 0);
    }
    std::string selection() { return editor().selText(); }
    // A dialog's box emptied and typed into.
    void fill(forms::TextBox& box, const std::string& text) {
        box.setText("");
        driver.type(box, text);
    }
    std::size_t selStart() { return editor().selStart(); }
    ui::frmFind& openFind() {
        choose(*active(), "mnuFind");
        EXPECT_TRUE(app->frmFind.loaded());
        return *app->frmFind.ifLoaded();
    }
    ui::Replace& openReplace() {
        choose(*active(), "mnuReplace");
        EXPECT_TRUE(app->Replace.loaded());
        return *app->Replace.ifLoaded();
    }
    void expectOnlyMessage(const std::string& prompt) {
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].prompt, prompt);
        EXPECT_EQ(driver.messages()[0].buttons, mb::OKOnly);
        EXPECT_EQ(driver.messages()[0].icon, 0);
        EXPECT_EQ(driver.messages()[0].title, "Ardentine 97");
    }
};

// The offset rule: a search steps past the match the previous one left the caret on, starts at
// the caret itself after the user moved it, and exactly at the caret after a dialog opened.
TEST_F(FindTest, OffsetRuleCases) {
    const std::string far(40000, 'x');
    struct Case {
        const char* name;
        std::string text;
        std::size_t caret;
        long long lastMatchStart;
        std::int16_t firstSearch;
        std::int16_t direction;
        std::string needle;
        long long expected;   // selection start, -1 when nothing is found
    };
    const Case cases[] = {
        {"down from a moved caret finds a match at the caret", "ab ab", 3, 0, 0, 1, "ab", 3},
        {"down with the caret on the last match steps past it", "ab ab", 0, 0, 0, 1, "ab", 3},
        {"down right after a dialog opened starts at the caret", "ab ab", 0, 0, -1, 1, "ab", 0},
        {"down past the last match ends", "ab ab", 3, 3, 0, 1, "ab", -1},
        {"up from the end selects the last occurrence", "ab ab", 5, 0, -1, 0, "ab", 3},
        {"up with the caret on the last match finds the one before", "ab ab", 3, 3, 0, 0, "ab", 0},
        {"up with the caret at the very start finds nothing", "ab ab", 0, 7, -1, 0, "ab", -1},
        {"up skips a one-character match just before the caret", "xa", 2, 0, 0, 0, "a", -1},
        {"up finds a one-character match two before the caret", "ax", 2, 0, 0, 0, "a", 0},
        // Positions are full width: past 32767 the rule still tells the caret is on the match.
        {"down on a match far into a long document steps past it", far + "abab", 40000, 40000, 0, 1, "ab", 40002},
        {"up on a match far into a long document finds the one before", far + "abab", 40002, 40002, 0, 0, "ab",
         40000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page(c.text, c.caret);
        fr().FindText = c.needle;
        fr().FindDirection = c.direction;
        fr().LastMatchStart = c.lastMatchStart;
        fr().FirstSearch = c.firstSearch;
        const std::size_t before = driver.messages().size();
        if (c.expected < 0) driver.answerMsgBox(mb::OK);
        FindTextInDocument(*app);
        if (c.expected >= 0) {
            EXPECT_EQ(static_cast<long long>(selStart()), c.expected);
            EXPECT_EQ(selection(), c.needle);
            EXPECT_EQ(fr().SearchNotFound, 0);
            EXPECT_EQ(driver.messages().size(), before);
        } else {
            EXPECT_EQ(selStart(), c.caret);
            EXPECT_EQ(fr().SearchNotFound, 1);
            ASSERT_EQ(driver.messages().size(), before + 1);
            EXPECT_EQ(driver.messages().back().prompt, Finished);
        }
        EXPECT_EQ(fr().LastMatchStart, static_cast<long long>(selStart()));
        EXPECT_EQ(fr().FirstSearch, 0);
    }
}

TEST_F(FindTest, FindWalksThroughBothLetterCasesThenEndsAndCloses) {
    page("The Cat sat on the cat mat.");
    ui::frmFind& find = openFind();
    EXPECT_EQ(find.caption(), "Find");
    EXPECT_FALSE(find.cmdFind.enabled());
    EXPECT_EQ(fr().FindDirection, 1);
    driver.type(find.Text1, "cat");
    EXPECT_TRUE(find.cmdFind.enabled());

    driver.click(find.cmdFind);
    EXPECT_EQ(selStart(), 4u);
    EXPECT_EQ(selection(), "Cat");
    EXPECT_EQ(fr().FindText, "cat");
    EXPECT_EQ(fr().LastFindText, "cat");
    driver.click(find.cmdFind);
    EXPECT_EQ(selStart(), 19u);
    EXPECT_TRUE(app->frmFind.loaded());
    EXPECT_TRUE(driver.messages().empty());

    driver.answerMsgBox(mb::OK);
    driver.click(find.cmdFind);
    expectOnlyMessage(Finished);
    EXPECT_FALSE(app->frmFind.loaded());
    EXPECT_EQ(selStart(), 19u);               // the last match stays selected
    EXPECT_EQ(selection(), "cat");
}

// Documents are not limited to 32 KB: a repeated Find far into the text steps on, match by match.
TEST_F(FindTest, FindNextStepsOnPastThe32KMark) {
    page(std::string(40000, 'x') + "ab ab ab");
    ui::frmFind& find = openFind();
    driver.type(find.Text1, "ab");
    driver.click(find.cmdFind);
    EXPECT_EQ(selStart(), 40000u);
    EXPECT_EQ(fr().LastMatchStart, 40000);
    driver.click(find.cmdFind);
    EXPECT_EQ(selStart(), 40003u);
    choose(*active(), "mnuFindNext");
    EXPECT_EQ(selStart(), 40006u);
    EXPECT_TRUE(driver.messages().empty());
}

TEST_F(FindTest, MatchCaseFindsOnlyTheSameLetterCase) {
    page("The Cat sat on the cat mat.");
    ui::frmFind& find = openFind();
    driver.type(find.Text1, "cat");
    driver.click(find.chkCase);
    EXPECT_EQ(fr().MatchCase, 1);
    driver.click(find.cmdFind);
    EXPECT_EQ(selStart(), 19u);
    driver.answerMsgBox(mb::OK);
    driver.click(find.cmdFind);
    expectOnlyMessage(Finished);
}

TEST_F(FindTest, MatchCaseIsKeptBetweenTheDialogsAndTheirBoxesShowIt) {
    page("Cat cat");
    ui::frmFind& find = openFind();
    EXPECT_EQ(find.chkCase.value(), 0);
    driver.click(find.chkCase);
    driver.type(find.Text1, "cat");
    driver.click(find.cmdcancel);
    EXPECT_FALSE(app->frmFind.loaded());
    EXPECT_EQ(fr().MatchCase, 1);
    EXPECT_EQ(fr().FindText, "cat");

    // The Replace dialog searches with the kept value, and its box says so.
    ui::Replace& replace = openReplace();
    EXPECT_EQ(replace.chkCase.value(), 1);
    EXPECT_EQ(replace.Text1.text(), "");      // no dialog search ran: LastFindText is empty
    driver.type(replace.Text1, "cat");
    driver.click(replace.Command1);
    EXPECT_EQ(selStart(), 4u);
    // Unticking there and cancelling carries the change back to the Find dialog.
    driver.click(replace.chkCase);
    driver.click(replace.Command4);
    EXPECT_FALSE(app->Replace.loaded());
    EXPECT_EQ(fr().MatchCase, 0);
    EXPECT_EQ(openFind().chkCase.value(), 0);
    EXPECT_EQ(app->frmFind.ifLoaded()->Text1.text(), "cat");   // the selection the search left
}

TEST_F(FindTest, FindTakesTheSelectionElseTheLastSearchedText) {
    page("alpha beta");
    driver.selectText(editor(), 6, 4);
    ui::frmFind& find = openFind();
    EXPECT_EQ(find.Text1.text(), "beta");
    EXPECT_TRUE(find.cmdFind.enabled());
    EXPECT_EQ(fr().FirstSearch, True);
    driver.click(find.cmdFind);
    EXPECT_EQ(selStart(), 6u);                // found at the caret: the dialog set FirstSearch
    driver.click(find.cmdcancel);

    driver.selectText(editor(), 0, 0);
    ui::Replace& replace = openReplace();
    EXPECT_EQ(replace.Text1.text(), "beta");
    EXPECT_FALSE(replace.Command2.enabled());
    EXPECT_FALSE(replace.Command3.enabled());
    EXPECT_TRUE(replace.Command1.enabled());
}

TEST_F(FindTest, ReplaceWithASelectionPutsTheReplacementFirstInTheTabOrder) {
    page("one two");
    driver.selectText(editor(), 4, 3);
    ui::Replace& replace = openReplace();
    EXPECT_EQ(replace.Text1.text(), "two");
    EXPECT_TRUE(replace.Text2.hasFocus());
    EXPECT_EQ(replace.Text2.tabIndex(), 0);
}

TEST_F(FindTest, ReplaceReplacesWhateverIsSelectedAndSearchesOnlyWithoutASelection) {
    page("red green red");
    ui::Replace& replace = openReplace();
    driver.type(replace.Text1, "red");
    driver.type(replace.Text2, "blue");
    // The selection is not the find text: it is replaced all the same, and nothing is searched.
    driver.selectText(editor(), 4, 5);
    driver.click(replace.Command2);
    EXPECT_EQ(editor().text(), "red blue red");
    EXPECT_EQ(selStart(), 8u);
    // Without a selection Replace finds the next match; the next click replaces it.
    driver.click(replace.Command2);
    EXPECT_EQ(selStart(), 9u);
    EXPECT_EQ(selection(), "red");
    driver.click(replace.Command2);
    EXPECT_EQ(editor().text(), "red blue blue");
    EXPECT_TRUE(driver.messages().empty());
    EXPECT_TRUE(app->Replace.loaded());
}

TEST_F(FindTest, ReplaceAllShowsItsExactSummaryAndClosesBothDialogs) {
    page("<b>one</b> and <B>two</B>");
    openFind();
    ui::Replace& replace = openReplace();
    EXPECT_EQ(replace.caption(), "Replace");
    driver.type(replace.Text1, "<b>");
    driver.type(replace.Text2, "<STRONG>");
    driver.answerMsgBox(mb::OK);
    driver.click(replace.Command3);
    expectOnlyMessage("Ardentine has completed searching the document.  A total of  2 replacements were made");
    EXPECT_EQ(editor().text(), "<STRONG>one</b> and <STRONG>two</B>");
    EXPECT_FALSE(app->Replace.loaded());
    EXPECT_FALSE(app->frmFind.loaded());
    EXPECT_EQ(fr().ReplaceCount, 0);
    EXPECT_EQ(fr().SearchNotFound, 0);
    EXPECT_EQ(selStart(), 28u);               // behind the last text inserted
    EXPECT_EQ(app->documentWindows.state(1).IsModified, True);
}

TEST_F(FindTest, ReplaceAllWithNothingToReplaceSaysItFinished) {
    page("nothing here");
    ui::Replace& replace = openReplace();
    driver.type(replace.Text1, "zzz");
    driver.type(replace.Text2, "y");
    driver.answerMsgBox(mb::OK);
    driver.click(replace.Command3);
    expectOnlyMessage(Finished);
    EXPECT_EQ(editor().text(), "nothing here");
    EXPECT_FALSE(app->Replace.loaded());
}

// Replace All starts at the caret and goes one way only; a replacement that holds the find text
// is never found again, whichever the way.
TEST_F(FindTest, ReplaceAllCases) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t caret;
        bool up;
        std::string find, with;
        std::string expected;
        long long count;
        std::size_t caretAfter;
    };
    const Case cases[] = {
        {"down from the start replaces both", "a-b a-b", 0, false, "a-b", "X", "X X", 2, 3},
        {"down from the middle replaces only what follows", "cat cat cat", 5, false, "cat", "dog", "cat cat dog", 1, 11},
        {"up from the middle replaces only what comes before", "cat cat cat", 5, true, "cat", "dog", "dog cat cat", 1, 3},
        {"up with the find text inside the replacement ends", "a a a ", 6, true, "a", "aa", "aa aa aa ", 3, 2},
        {"down with the find text inside the replacement ends", "a a a", 0, false, "a", "aa", "aa aa aa", 3, 8},
        {"down counts matches next to each other", "aaaa", 0, false, "aa", "b", "bb", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page(c.text, c.caret);
        ui::Replace& replace = openReplace();
        if (c.up) driver.click(replace.optDirection(0));
        fill(replace.Text1, c.find);
        fill(replace.Text2, c.with);
        const std::size_t before = driver.messages().size();
        driver.answerMsgBox(mb::OK);
        driver.click(replace.Command3);
        EXPECT_EQ(editor().text(), c.expected);
        ASSERT_EQ(driver.messages().size(), before + 1);
        EXPECT_EQ(driver.messages().back().prompt, ReplaceAllSummary(c.count));
        EXPECT_EQ(selStart(), c.caretAfter);
        EXPECT_FALSE(app->Replace.loaded());
    }
}

TEST_F(FindTest, ReplaceAllOfAStructureTagEndsWithItsSummary) {
    page("<HTML><BODY>x</BODY></HTML>");
    ui::Replace& replace = openReplace();
    driver.type(replace.Text1, "<BODY");
    driver.type(replace.Text2, "<BODY BGCOLOR=\"#FFFFFF\"");
    driver.answerMsgBox(mb::OK);
    driver.click(replace.Command3);
    expectOnlyMessage(ReplaceAllSummary(1));
    EXPECT_EQ(editor().text(), "<HTML><BODY BGCOLOR=\"#FFFFFF\">x</BODY></HTML>");
    EXPECT_FALSE(app->Replace.loaded());
}

TEST_F(FindTest, ReplaceAllIsUndoneAsOneEdit) {
    page("x x x");
    ui::Replace& replace = openReplace();
    driver.type(replace.Text1, "x");
    driver.type(replace.Text2, "yy");
    driver.answerMsgBox(mb::OK);
    driver.click(replace.Command3);
    EXPECT_EQ(editor().text(), "yy yy yy");
    choose(*active(), "mnuUndo");
    EXPECT_EQ(editor().text(), "x x x");
}

// The contract the inserters rely on: no message, no dialog closed, the selection kept when the
// tag is missing, and the tag found whatever its case and whatever Match Case says.
TEST_F(FindTest, SilentStructureSearch) {
    page("<html><head><title>T</title></head><body>text</body></html>");
    ui::frmFind& find = openFind();
    driver.click(find.chkCase);
    ASSERT_EQ(fr().MatchCase, 1);
    driver.selectText(editor(), 2, 3);

    EXPECT_TRUE(FindStructureTag(*app, "<BODY", 1));
    EXPECT_EQ(selStart(), 35u);
    EXPECT_EQ(selection(), "<body");
    EXPECT_TRUE(FindStructureTag(*app, "</TITLE>", 0));
    EXPECT_EQ(selection(), "</title>");

    driver.selectText(editor(), 2, 3);
    EXPECT_FALSE(FindStructureTag(*app, "<BODY", 0));   // nothing before the caret
    EXPECT_EQ(selStart(), 2u);
    EXPECT_EQ(selection(), "tml");
    EXPECT_EQ(fr().SearchNotFound, 0);
    EXPECT_TRUE(driver.messages().empty());
    EXPECT_TRUE(app->frmFind.loaded());
    EXPECT_TRUE(find.visible());

    // Any other text that is not found ends the search as usual, also from an inserter.
    driver.answerMsgBox(mb::OK);
    EXPECT_FALSE(FindStructureTag(*app, "<FRAMESET", 1));
    expectOnlyMessage(Finished);
    EXPECT_FALSE(app->frmFind.loaded());
}

TEST_F(FindTest, TypingAStructureTagIntoTheFindDialogIsSilentToo) {
    page("<HTML><HEAD></HEAD></HTML>");
    ui::frmFind& find = openFind();
    driver.type(find.Text1, "<body");
    driver.click(find.cmdFind);
    EXPECT_TRUE(driver.messages().empty());
    EXPECT_TRUE(app->frmFind.loaded());
    EXPECT_EQ(fr().SearchNotFound, 0);
}

TEST_F(FindTest, FindNextWithoutAFindTextOpensTheFindDialog) {
    page("one two one");
    choose(*active(), "mnuFindNext");
    ASSERT_TRUE(app->frmFind.loaded());
    ui::frmFind& find = *app->frmFind.ifLoaded();
    EXPECT_TRUE(find.visible());
    driver.type(find.Text1, "one");
    driver.click(find.cmdFind);
    driver.click(find.cmdcancel);
    EXPECT_EQ(selStart(), 0u);

    // F3 goes on with the kept text after the dialog closed.
    choose(*active(), "mnuFindNext");
    EXPECT_FALSE(app->frmFind.loaded());
    EXPECT_EQ(selStart(), 8u);
    EXPECT_EQ(selection(), "one");
    EXPECT_EQ(active()->mnuFindNext.shortcut(), "F3");
}

TEST_F(FindTest, TheEditorsFocusRaisesAnOpenDialogAndLoadsNone) {
    page("text");
    driver.focus(mdi().Picture1);
    driver.focus(editor());
    EXPECT_FALSE(app->frmFind.loaded());
    EXPECT_FALSE(app->Replace.loaded());

    ui::Replace& replace = openReplace();
    driver.focus(mdi().Picture1);
    ASSERT_NE(app->runtime->activeForm(), &replace);
    driver.focus(editor());
    EXPECT_EQ(app->runtime->activeForm(), &replace);

    // Both open: the Find dialog comes first.
    ui::frmFind& find = openFind();
    driver.focus(mdi().Picture1);
    driver.focus(editor());
    EXPECT_EQ(app->runtime->activeForm(), &find);
    EXPECT_TRUE(replace.visible());
}

TEST_F(FindTest, TheDialogsHideTheMainWindowsToolTip) {
    ui::frmFind& find = openFind();
    mdi().Panel3D2.setCaption("Press F1 for Help");
    mdi().txtToolTip.setVisible(true);
    driver.hover(find);
    EXPECT_EQ(mdi().Panel3D2.caption(), "");
    EXPECT_FALSE(mdi().txtToolTip.visible());
    EXPECT_FALSE(mdi().Timer1.enabled());
}

TEST_F(FindTest, AnEmptyFindTextFindsNothing) {
    page("abc", 1);
    fr().FindText = "";
    fr().FindDirection = 1;
    driver.answerMsgBox(mb::OK);
    FindTextInDocument(*app);
    expectOnlyMessage(Finished);
    EXPECT_EQ(selStart(), 1u);
    EXPECT_EQ(selection(), "");
}

} // namespace
} // namespace ardentine::testing
