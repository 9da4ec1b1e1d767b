// Find and Replace: the preset from the selection, the search region of each option with its one
// wrap, the replacements and where the next search starts after them, the remembered texts, the
// buttons, and the dialog's life with the document windows.
#include <gtest/gtest.h>
#include "tessaly/find/frmfindreplace.h"
#include "tessaly/tests/documents_fixture.h"

namespace tessaly {
namespace {

namespace mb = forms::mb;

class FindTest : public testing::DocumentsTest {
protected:
    ui::frmEditor* doc = nullptr;

    // A new page with the text typed into it and the given selection.
    forms::RichTextBox& page(const std::string& text, std::size_t selStart = 0, std::size_t selLength = 0) {
        doc = &newDocument();
        user().type(doc->txtEditor, text);
        user().selectText(doc->txtEditor, selStart, selLength);
        return doc->txtEditor;
    }
    // Edit, Find and Replace.
    ui::frmFindReplace& openFind() {
        bar().userChoose("mnuEdit", "miReplace");
        ui::frmFindReplace* d = app->frmFindReplace.ifLoaded();
        EXPECT_NE(d, nullptr);
        EXPECT_TRUE(d && d->visible());
        return *d;
    }
    // Clears a box of the dialog and types into it.
    void typeInto(forms::ComboBox& box, const std::string& text) {
        box.setSelStart(0);
        box.setSelLength(static_cast<long long>(box.text().size()));
        user().type(box, text.empty() ? std::string("\b") : text);
    }
    // Clicks a button; when the region message is expected, answers it and says so.
    bool press(forms::CommandButton& b, bool expectMessage) {
        const std::size_t before = user().messages().size();
        if (expectMessage) user().answerMsgBox(mb::OK);
        user().click(b);
        return user().messages().size() > before;
    }
    int regionMessages() const {
        int n = 0;
        for (const auto& m : driver.messages()) {
            EXPECT_EQ(m.prompt, "The specific region has been searched");
            EXPECT_EQ(m.title, "Tessaly 98");
            EXPECT_EQ(m.icon, mb::Exclamation);
            ++n;
        }
        return n;
    }
};

// Each step: the start of the match selected, or -1 for the region message.
TEST_F(FindTest, SearchRegionsTable) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t selStart, selLength;
        bool selectedText;
        std::string find;
        std::vector<long> steps;
    };
    //                         0   4   8   12  16
    const std::string cats = "cat dog cat dog cat";
    const Case cases[] = {
        {"after the caret, then the wrap to where it began", cats, 4, 0, false, "cat", {8, 16, 0, -1, 8}},
        {"after the selection", cats, 8, 3, false, "cat", {16, 0, 8, -1}},
        {"caret at the end still wraps once", cats, 19, 0, false, "cat", {0, 8, 16, -1, 0}},
        {"caret at the start", cats, 0, 0, false, "CAT", {0, 8, 16, -1}},
        {"selected text never leaves it; then the last match is the region", cats, 4, 11, true, "cat",
         {8, -1, 8, -1}},
        {"selected text without a match", cats, 4, 3, true, "cat", {-1}},
        {"matching ignores case", "<HTML><BODY></BODY>", 0, 0, false, "body", {7, 14, -1}},
        {"no match at all", cats, 5, 0, false, "bird", {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forms::RichTextBox& box = page(c.text, c.selStart, c.selLength);
        ui::frmFindReplace& dialog = openFind();
        if (c.selectedText) user().click(dialog.optSelected);
        typeInto(dialog.cboFind, c.find);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            const bool message = press(dialog.cmdFind, c.steps[i] < 0);
            EXPECT_EQ(message, c.steps[i] < 0);
            if (c.steps[i] >= 0) {
                EXPECT_EQ(box.selStart(), static_cast<std::size_t>(c.steps[i]));
                EXPECT_EQ(box.selLength(), c.find.size());
            }
        }
        EXPECT_EQ(box.text(), c.text);
        doc->IsDirty = false;
        user().close(*doc);
        EXPECT_FALSE(app->frmFindReplace.loaded()) << "the last document's close unloads the dialog";
    }
}

TEST_F(FindTest, TheSelectionPresetsTheFindBoxUpToThirtyCharacters) {
    const std::string text = "abcdefghijklmnopqrstuvwxyz0123456789";
    forms::RichTextBox& box = page(text, 0, 30);
    ui::frmFindReplace& dialog = openFind();
    EXPECT_EQ(dialog.cboFind.text(), text.substr(0, 30));
    EXPECT_TRUE(dialog.optCurrent.value());
    EXPECT_EQ(dialog.origin(), 30u);
    EXPECT_EQ(dialog.regionEnd(), text.size());
    // Thirty-one characters are a region to search in.
    user().focus(box);
    user().selectText(box, 2, 31);
    bar().userChoose("mnuEdit", "miReplace");
    EXPECT_EQ(dialog.cboFind.text(), "");
    EXPECT_TRUE(dialog.optSelected.value());
    EXPECT_EQ(dialog.origin(), 2u);
    EXPECT_EQ(dialog.regionEnd(), 33u);
    // Characters, not bytes: thirty accented letters are still a text to look for.
    std::string accents;
    for (int i = 0; i < 30; ++i) accents += "\xC3\xA9";
    forms::RichTextBox& second = page(accents + "x", 0, accents.size());
    bar().userChoose("mnuEdit", "miReplace");
    EXPECT_EQ(dialog.cboFind.text(), accents);
    EXPECT_TRUE(dialog.optCurrent.value());
    EXPECT_EQ(second.selLength(), 60u);
    // "All Pages" is never offered.
    EXPECT_FALSE(dialog.optAll.visible());
    EXPECT_FALSE(dialog.optAll.enabled());
    EXPECT_EQ(dialog.caption(), "Find and Replace");
}

TEST_F(FindTest, ButtonsNeedFindTextAndADocumentAndTheDefaultFollows) {
    forms::RichTextBox& box = page("one two one", 0, 0);
    ui::frmFindReplace& dialog = openFind();
    auto searchEnabled = [&] {
        return dialog.cmdFind.enabled() && dialog.cmdReplace.enabled() && dialog.cmdReplaceAll.enabled();
    };
    auto searchDisabled = [&] {
        return !dialog.cmdFind.enabled() && !dialog.cmdReplace.enabled() && !dialog.cmdReplaceAll.enabled();
    };
    EXPECT_TRUE(searchDisabled());
    EXPECT_TRUE(dialog.cmdClose.isDefault());
    EXPECT_FALSE(dialog.cmdFind.isDefault());
    user().type(dialog.cboFind, "two");
    EXPECT_TRUE(searchEnabled());
    EXPECT_TRUE(dialog.cmdFind.isDefault());
    EXPECT_FALSE(dialog.cmdClose.isDefault());
    // Enter presses the default button.
    user().key(dialog.cboFind, forms::key::Return);
    EXPECT_EQ(box.selStart(), 4u);
    typeInto(dialog.cboFind, "");
    EXPECT_TRUE(searchDisabled());
    EXPECT_TRUE(dialog.cmdClose.isDefault());
    // Choosing an entry of the list enables them again.
    user().select(dialog.cboFind, 0);
    EXPECT_EQ(dialog.cboFind.text(), "two");
    EXPECT_TRUE(searchEnabled());

    // Activating the dialog again takes the region from the selection made meanwhile.
    user().focus(box);
    user().selectText(box, 1, 0);
    user().focus(dialog.cboReplace);
    EXPECT_EQ(dialog.origin(), 1u);
    EXPECT_EQ(dialog.position(), 1u);
    // Escape is Close.
    user().key(dialog.cboReplace, forms::key::Escape);
    EXPECT_FALSE(app->frmFindReplace.loaded());
    // Opened again it is empty of its lists, and with two documents the close of one keeps it.
    ui::frmEditor* first = doc;
    page("x");
    ui::frmFindReplace& again = openFind();
    EXPECT_EQ(again.cboFind.listCount(), 0);
    first->IsDirty = false;
    user().close(*first);
    EXPECT_TRUE(app->frmFindReplace.loaded());
}

TEST_F(FindTest, KeyboardAlone) {
    forms::RichTextBox& box = page("a cat and a cat", 0, 0);
    ui::frmFindReplace& dialog = openFind();
    // Kept above the main window while the user edits.
    EXPECT_TRUE(dialog.topMost);
    user().focus(dialog.cboFind);
    user().type(dialog.cboFind, "cat");
    user().key(dialog.cboFind, forms::key::Return);
    EXPECT_EQ(box.selStart(), 2u);
    std::vector<std::string> order;
    for (int i = 0; i < 9; ++i) {
        forms::Control* at = app->runtime->focused();
        ASSERT_NE(at, nullptr);
        order.push_back(at->name());
        user().key(*at, forms::key::Tab);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"cboFind", "cboReplace", "optCurrent", "optSelected", "cmdFind",
                                               "cmdReplace", "cmdReplaceAll", "cmdClose", "cboFind"}));
    // Space on a button presses it.
    user().focus(dialog.cmdFind);
    user().key(dialog.cmdFind, forms::key::Space);
    EXPECT_EQ(box.selStart(), 12u);
}

TEST_F(FindTest, TypedTextsAreAddedToTheListsAndChosenOnes) {
    page("red green red green", 0, 0);
    ui::frmFindReplace& dialog = openFind();
    typeInto(dialog.cboFind, "red");
    press(dialog.cmdFind, false);
    EXPECT_EQ(dialog.cboFind.items(), (std::vector<std::string>{"red"}));
    EXPECT_EQ(dialog.cboFind.listIndex(), 0);
    // A chosen text is not added again; the replace box keeps what was typed into it, also on Find.
    user().type(dialog.cboReplace, "blue");
    press(dialog.cmdFind, false);
    EXPECT_EQ(dialog.cboFind.items(), (std::vector<std::string>{"red"}));
    EXPECT_EQ(dialog.cboReplace.items(), (std::vector<std::string>{"blue"}));
    // The same text typed again is added again.
    typeInto(dialog.cboFind, "red");
    press(dialog.cmdFind, false);
    EXPECT_EQ(dialog.cboFind.items(), (std::vector<std::string>{"red", "red"}));
    EXPECT_EQ(dialog.cboFind.listIndex(), 1);
    typeInto(dialog.cboFind, "green");
    press(dialog.cmdFind, false);
    EXPECT_EQ(dialog.cboFind.items(), (std::vector<std::string>{"red", "red", "green"}));
}

TEST_F(FindTest, ReplaceOnANonMatchOnlySelectsTheNextOneThenReplacesIt) {
    forms::RichTextBox& box = page("one cat two cat", 0, 3);
    ui::frmFindReplace& dialog = openFind();
    typeInto(dialog.cboFind, "cat");
    user().type(dialog.cboReplace, "tiger");
    press(dialog.cmdReplace, false);
    EXPECT_EQ(box.text(), "one cat two cat");
    EXPECT_EQ(box.selStart(), 4u);
    EXPECT_EQ(box.selLength(), 3u);
    press(dialog.cmdReplace, false);
    EXPECT_EQ(box.text(), "one tiger two cat");
    EXPECT_EQ(box.selStart(), 14u);
    EXPECT_EQ(box.selLength(), 3u);
    EXPECT_TRUE(doc->IsDirty);
    // The last one is replaced, the wrap finds none before where the cycle began, and the region
    // is searched.
    EXPECT_TRUE(press(dialog.cmdReplace, true));
    EXPECT_EQ(box.text(), "one tiger two tiger");
    EXPECT_EQ(regionMessages(), 1);
}

// Replace All in both regions with replacements longer, shorter, empty and holding the find
// text: every match of the region is replaced once, none outside it, and it ends with one message.
TEST_F(FindTest, ReplaceAllTable) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t selStart, selLength;
        bool selectedText;
        std::string replacement;
        std::string expected;
    };
    const std::string four = "cat cat cat cat";
    const Case cases[] = {
        {"longer", "a cat and a cat", 0, 0, false, "tiger", "a tiger and a tiger"},
        {"shorter", "a cat and a cat", 0, 0, false, "ox", "a ox and a ox"},
        {"empty", "a cat and a cat", 0, 0, false, "", "a  and a "},
        {"holding the find text", "a cat and a cat", 0, 0, false, "cats", "a cats and a cats"},
        {"holding it at the end", "a cat and a cat", 0, 0, false, "bobcat", "a bobcat and a bobcat"},
        {"the case of the match does not count", "Cat CAT cAt", 0, 0, false, "dog", "dog dog dog"},
        {"from the middle, with the wrap", "cat cat cat", 4, 0, false, "tiger", "tiger tiger tiger"},
        {"wrap with shorter ones", "cat cat cat", 4, 0, false, "o", "o o o"},
        {"a match across where the cycle began lies in neither part", "cat cat cat", 5, 0, false, "o", "o cat o"},
        {"caret at the end", "cat cat cat", 11, 0, false, "tiger", "tiger tiger tiger"},
        {"the selected match first", "cat cat", 0, 3, false, "tiger", "tiger tiger"},
        {"selected text, longer", four, 4, 7, true, "tiger", "cat tiger tiger cat"},
        {"selected text, shorter", four, 4, 7, true, "ox", "cat ox ox cat"},
        {"selected text, empty", four, 4, 7, true, "", "cat   cat"},
        {"selected text, holding the find text", four, 4, 7, true, "catcat", "cat catcat catcat cat"},
        {"no match", "dog", 0, 0, false, "tiger", "dog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        driver.failOnUnexpected = true;
        forms::RichTextBox& box = page(c.text, c.selStart, c.selLength);
        ui::frmFindReplace& dialog = openFind();
        if (c.selectedText) user().click(dialog.optSelected);
        typeInto(dialog.cboFind, "cat");
        typeInto(dialog.cboReplace, c.replacement);
        const std::size_t before = user().messages().size();
        EXPECT_TRUE(press(dialog.cmdReplaceAll, true));
        EXPECT_EQ(user().messages().size(), before + 1);
        EXPECT_EQ(box.text(), c.expected);
        doc->IsDirty = false;
        user().close(*doc);
    }
    regionMessages();
}

TEST_F(FindTest, AfterAReplacementTheNextSearchStartsAfterIt) {
    // One Replace at a time, in the page: each leaves the next match selected.
    forms::RichTextBox& box = page("cat cat cat", 0, 0);
    ui::frmFindReplace& dialog = openFind();
    typeInto(dialog.cboFind, "cat");
    user().type(dialog.cboReplace, "cat cat");
    press(dialog.cmdFind, false);
    EXPECT_EQ(box.selStart(), 0u);
    press(dialog.cmdReplace, false);
    EXPECT_EQ(box.text(), "cat cat cat cat");
    EXPECT_EQ(box.selStart(), 8u);
    EXPECT_EQ(dialog.position(), 11u);
    EXPECT_EQ(dialog.regionEnd(), 15u);
    press(dialog.cmdReplace, false);
    EXPECT_EQ(box.text(), "cat cat cat cat cat");
    EXPECT_EQ(box.selStart(), 16u);
    EXPECT_TRUE(press(dialog.cmdReplace, true));
    EXPECT_EQ(box.text(), "cat cat cat cat cat cat");
}

} // namespace
} // namespace tessaly
