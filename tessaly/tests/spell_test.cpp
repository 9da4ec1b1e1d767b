// The spell check: the walk between tags (SCRIPT stepped over, the imbalanced ">"), the runs and
// the corrections written back, the selection, every decision of the dialog, the user dictionary
// and the messages. Most cases run on the installed en_US dictionary; a few use a fixed word list.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include "base/paths.h"
#include "platform/spell.h"
#include "tessaly/spell/frmspelling.h"
#include "tessaly/spell/frmspellpop.h"
#include "tessaly/spell/spellengine.h"
#include "tessaly/tests/documents_fixture.h"

namespace tessaly {
namespace {

namespace mb = forms::mb;
namespace fs = std::filesystem;
using Pop = ui::frmSpellPop;

// Each test queues its answers first, then runs the check. The dialogs and message boxes are modal
// and open inside checkSpelling(), so an answer queued after that call would come too late.
class SpellTest : public testing::DocumentsTest {
protected:
    // The document page() opened last. A test that opens two pages keeps the returned text box for
    // the first, because this pointer has moved on by then.
    ui::frmEditor* doc = nullptr;

    // The base set-up must come first, as it provides the app that the next line asks for a
    // dictionary. The skip covers the whole fixture, so the tests that bring their own word list
    // are skipped as well when en_US is absent.
    void SetUp() override {
        testing::DocumentsTest::SetUp();
        if (!app->services->spell->available()) GTEST_SKIP() << "no en_US dictionary installed";
    }
    // The text is typed as a user would type it, and the selection is set afterwards because
    // typing moves the caret. The default selection of length 0 makes the check cover the whole
    // page.
    forms::RichTextBox& page(const std::string& text, std::size_t selStart = 0, std::size_t selLength = 0) {
        doc = &newDocument();
        user().type(doc->txtEditor, text);
        user().selectText(doc->txtEditor, selStart, selLength);
        return doc->txtEditor;
    }
    // Tools, Check Spelling (F7 on the bar).
    void checkSpelling() { bar().userChoose("mnuTools", "miSpellCheck"); }
    // The next word's dialog: what it asks, and a button to press (with a replacement typed first).
    void answer(std::string expectWord, std::string button, std::optional<std::string> changeTo = {}) {
        // The handler runs later, when the dialog opens, so it captures the strings by value;
        // references to the parameters would dangle by then. Handlers are used in the order
        // queued, one for each dialog.
        user().onModal<Pop>([this, expectWord, button, changeTo](Pop& d) {
            EXPECT_EQ(d.Misspell.text(), expectWord);
            asked.push_back(d.Misspell.text());
            // The box already holds the first suggestion. Selecting all of it first lets the typed
            // word replace it instead of being inserted into it.
            if (changeTo) {
                user().selectText(d.ReplaceWith, 0, d.ReplaceWith.text().size());
                user().type(d.ReplaceWith, *changeTo);
            }
            // The button is found by its control name, not its caption. The cast gives null for a
            // wrong name or for a control that is no button, and the ASSERT then leaves only this
            // handler, not the test.
            forms::CommandButton* b = dynamic_cast<forms::CommandButton*>(d.findControl(button));
            ASSERT_NE(b, nullptr) << button;
            user().click(*b);
            // Only buttons that finish with the word can go through this helper. A press that
            // keeps the dialog open, such as a refused Change All, needs a handler of its own.
            EXPECT_FALSE(d.visible());
        });
    }
    // The last message box, as "title: prompt".
    std::string lastMessage() {
        // A text no real message has, so a comparison fails readably where back() on an empty list
        // would be undefined.
        if (user().messages().empty()) return "<none>";
        const auto& m = user().messages().back();
        return m.title + ": " + m.prompt;
    }
    // The defaults fit the closing message of a check. Only the last box is looked at, so earlier
    // questions and refusals do not disturb it. The ASSERT guards back() against an empty list.
    void expectLast(const std::string& prompt, const std::string& title = "Spell Check", int icon = mb::Information) {
        ASSERT_FALSE(user().messages().empty());
        const auto& m = user().messages().back();
        EXPECT_EQ(m.prompt, prompt);
        EXPECT_EQ(m.title, title);
        EXPECT_EQ(m.icon, icon);
    }
    std::string userDictionary() { return programFolder() + "custom.vtc"; }
    // The misspelled words in the order the dialog asked about them. Handlers written out in a
    // test must add to it themselves, and a test that runs several checks clears it in between.
    std::vector<std::string> asked;
};

TEST_F(SpellTest, PagesWithNothingToAskEndComplete) {
    // Each page tests one way to have nothing to ask: no text, tags only, known words, script in
    // either case and with mixed-case end tags, a SCRIPT that never ends, and words with digits in
    // them.
    const char* pages[] = {
        "",
        "<HTML><HEAD></HEAD><BODY></BODY></HTML>",
        "<P>All these words are spelled well.</P>",
        "<SCRIPT>var wrongg = qqzx;</SCRIPT>",
        "<B><SCRIPT language=x>zzxq</SCRIPT></B><P>fine</P>",
        "<p>Fine</p><script>zzxq</Script>done",
        "<P>Good words</P><SCRIPT>zzxq qqzx and no end",
        "<P>Numbers like 4th and 2x3 are not words</P>",
    };
    for (const char* text : pages) {
        SCOPED_TRACE(text);
        user().answerMsgBox(mb::OK);
        forms::RichTextBox& box = page(text);
        checkSpelling();
        expectLast("Spell Check Complete!");
        EXPECT_EQ(box.text(), text);
        // The list of dialogs covers the whole test, so an empty one here clears this page and
        // those before it.
        EXPECT_TRUE(user().modalsShown().empty());
        // With the flag cleared the close has no changes to ask about; no answer for such a
        // question is queued.
        doc->IsDirty = false;
        user().close(*doc);
    }
}

TEST_F(SpellTest, TextBeforeAndAfterScriptIsCheckedButNotTheScript) {
    // Three runs hold unknown words: the text before the first tag, the script body and the bold
    // text. If the script were checked, the second dialog would show "zzxq" and the handler for
    // "badd" would fail.
    forms::RichTextBox& box = page("wrongg<SCRIPT>zzxq</SCRIPT><B>badd</B>");
    answer("wrongg", "Ignore");
    answer("badd", "Ignore");
    user().answerMsgBox(mb::OK);
    checkSpelling();
    expectLast("Spell Check Complete!");
    EXPECT_EQ(asked, (std::vector<std::string>{"wrongg", "badd"}));
    EXPECT_EQ(box.text(), "wrongg<SCRIPT>zzxq</SCRIPT><B>badd</B>");
}

TEST_F(SpellTest, TwoCorrectionsOfDifferentLengthsInOneRun) {
    // The offsets must follow each change. "tst" starts at 12 and moves to 13 once "Ths" has
    // become "This"; "speling" moves from 19 to 21 after both corrections. With stale offsets a
    // correction would overwrite its neighbours. The last one is shorter than the word it
    // replaces, so both directions occur.
    forms::RichTextBox& box = page("<P>Ths is a tst of speling</P>");
    answer("Ths", "Replace", "This");
    answer("tst", "Replace", "test");
    answer("speling", "Replace", "spell");
    user().answerMsgBox(mb::OK);
    checkSpelling();
    expectLast("Spell Check Complete!");
    EXPECT_EQ(box.text(), "<P>This is a test of spell</P>");
    EXPECT_TRUE(doc->IsDirty);
}

TEST_F(SpellTest, ChangeTakesAnyWordChangeAllOnlyAKnownOne) {
    // One "teh" is answered, one follows in the same run and one in the next paragraph, so the
    // remembered replacement has to outlive a run.
    forms::RichTextBox& box = page("<P>teh cat, teh dog</P><P>and teh end</P>");
    user().onModal<Pop>([this](Pop& d) {
        EXPECT_EQ(d.Misspell.text(), "teh");
        // The first suggestion is offered as the replacement.
        ASSERT_GT(d.SuggestList.listCount(), 0);
        EXPECT_TRUE(d.SuggestList.enabled());
        EXPECT_EQ(d.ReplaceWith.text(), d.SuggestList.list(0));
        user().selectText(d.ReplaceWith, 0, d.ReplaceWith.text().size());
        user().type(d.ReplaceWith, "qqzxy");
        // The refusal opens a box inside the dialog, so its answer is queued just before the
        // click. The OK for the closing message is already waiting at that point; both answers are
        // the same, so it does not matter which box takes which.
        user().answerMsgBox(mb::OK);
        user().click(d.ReplaceAll);
        EXPECT_TRUE(d.visible()) << "an unknown replacement keeps the dialog";
        EXPECT_EQ(lastMessage(), "Tessaly: Replacement word not in dictionary");
        user().selectText(d.ReplaceWith, 0, d.ReplaceWith.text().size());
        user().type(d.ReplaceWith, "the");
        user().click(d.ReplaceAll);
        EXPECT_FALSE(d.visible());
    });
    user().answerMsgBox(mb::OK);
    checkSpelling();
    expectLast("Spell Check Complete!");
    // Every later "teh" follows, in this run and the next.
    EXPECT_EQ(box.text(), "<P>the cat, the dog</P><P>and the end</P>");
    // One dialog for three occurrences: the other two were corrected without asking.
    EXPECT_EQ(user().modalsShown().size(), 1u);

    // "&Change" takes a word no dictionary knows.
    forms::RichTextBox& second = page("a wrongg word");
    answer("wrongg", "Replace", "qqzxy");
    user().answerMsgBox(mb::OK);
    checkSpelling();
    EXPECT_EQ(second.text(), "a qqzxy word");
}

TEST_F(SpellTest, IgnoreIgnoreAllAndCancel) {
    // Ignore passes over one occurrence, so the second "zzxq" is asked again. Ignore All then
    // silences the third, in the next paragraph. "qqzx" got a plain Ignore and comes up again
    // there, where Cancel ends the check.
    forms::RichTextBox& box = page("<P>zzxq zzxq qqzx</P><P>zzxq qqzx</P>");
    answer("zzxq", "Ignore");
    answer("zzxq", "IgnoreAll");
    answer("qqzx", "Ignore");
    answer("qqzx", "Cancel");
    user().answerMsgBox(mb::OK);
    checkSpelling();
    expectLast("Spell Check Canceled!");
    EXPECT_EQ(asked, (std::vector<std::string>{"zzxq", "zzxq", "qqzx", "qqzx"}));
    EXPECT_EQ(box.text(), "<P>zzxq zzxq qqzx</P><P>zzxq qqzx</P>");
    // Ignore All held for that check only; Escape cancels, and so does the close box. (The check
    // left the last word selected: the whole page is checked again without a selection.)
    asked.clear();
    user().selectText(box, 0, 0);
    user().onModal<Pop>([this](Pop& d) {
        asked.push_back(d.Misspell.text());
        user().key(d.ReplaceWith, forms::key::Escape);
    });
    user().answerMsgBox(mb::OK);
    checkSpelling();
    expectLast("Spell Check Canceled!");
    user().selectText(box, 0, 0);
    user().onModal<Pop>([this](Pop& d) {
        asked.push_back(d.Misspell.text());
        user().close(d);
    });
    user().answerMsgBox(mb::OK);
    checkSpelling();
    expectLast("Spell Check Canceled!");
    // One entry for each of the two cancelled checks: both stopped at the first word, and nothing
    // after it was asked.
    EXPECT_EQ(asked, (std::vector<std::string>{"zzxq", "zzxq"}));
}

TEST_F(SpellTest, KeyboardAloneInTheDialog) {
    forms::RichTextBox& box = page("a wrongg word");
    user().onModal<Pop>([this](Pop& d) {
        // The replacement takes the focus; Tab goes to the suggestions, then the buttons.
        ASSERT_NE(app->runtime->focused(), nullptr);
        EXPECT_EQ(app->runtime->focused()->name(), "ReplaceWith");
        // The key goes to a named control, but where the focus lands is read from the runtime, so
        // these lines test the tab order of the form itself.
        user().key(d.ReplaceWith, forms::key::Tab);
        EXPECT_EQ(app->runtime->focused()->name(), "SuggestList");
        user().key(d.SuggestList, forms::key::Tab);
        EXPECT_EQ(app->runtime->focused()->name(), "Replace");
        // Enter in the replacement box is "&Change".
        user().focus(d.ReplaceWith);
        user().selectText(d.ReplaceWith, 0, d.ReplaceWith.text().size());
        user().type(d.ReplaceWith, "right");
        user().key(d.ReplaceWith, forms::key::Return);
        EXPECT_FALSE(d.visible());
    });
    user().answerMsgBox(mb::OK);
    checkSpelling();
    expectLast("Spell Check Complete!");
    EXPECT_EQ(box.text(), "a right word");
}

TEST_F(SpellTest, AStrayGreaterThanAsksToBeDeleted) {
    // This ">" has no "<" before it. Yes removes just that character, so the spaces on both sides
    // stay and the result has two in a row. The check then goes on with the same run and still
    // finds "wrongg".
    forms::RichTextBox& box = page("one > wrongg<P>x</P>");
    user().answerMsgBox(mb::Yes);
    answer("wrongg", "Ignore");
    user().answerMsgBox(mb::OK);
    checkSpelling();
    // Message boxes take their answers in the order queued: Yes for the question, then OK for the
    // closing message. Word dialogs have a queue of their own.
    ASSERT_EQ(user().messages().size(), 2u);
    const auto& q = user().messages()[0];
    EXPECT_EQ(q.prompt, "Imbalanced Tag '>' found!\r\n\r\nWould you like to have it deleted?");
    EXPECT_EQ(q.title, "Imbalanced Tag");
    EXPECT_EQ(q.icon, mb::Question);
    EXPECT_EQ(q.buttons, mb::YesNo);
    expectLast("Spell Check Complete!");
    EXPECT_EQ(box.text(), "one  wrongg<P>x</P>");

    // No ends the check at once, and the closing message names the tag as the reason. The
    // offending ">" at offset 2 is left selected so the user can see it.
    forms::RichTextBox& other = page("a > b");
    user().answerMsgBox(mb::No);
    user().answerMsgBox(mb::OK);
    checkSpelling();
    expectLast("Spell Check Canceled due to Imbalanced Tag!");
    EXPECT_EQ(other.text(), "a > b");
    EXPECT_EQ(other.selStart(), 2u);
    EXPECT_EQ(other.selLength(), 1u);
}

TEST_F(SpellTest, AnUnclosedTagChecksTheRestAfterIt) {
    // "wrongg" stands before the unclosed tag and is not asked about: the only handler expects
    // "badd" and would fail on any other word.
    forms::RichTextBox& box = page("wrongg <P badd");
    answer("badd", "Replace", "bad");
    user().answerMsgBox(mb::OK);
    checkSpelling();
    expectLast("Spell Check Complete!");
    EXPECT_EQ(box.text(), "wrongg <P bad");
}

// A selection checks whole runs: from its start to the next tag, and the last run without a tag
// after it to the end of the text; its end moves with every change of length before it.
TEST_F(SpellTest, ASelectionChecksTheRunsItTouches) {
    struct Case {
        const char* name;
        std::string text;
        // Offsets count from 0. In the first case 16 is the "b" of "badd" and the length 2 covers
        // just "ba", yet "wordz" is asked too because it belongs to the same run. "wrongg" and
        // "errorr" lie in other runs and stay out.
        std::size_t selStart, selLength;
        std::vector<std::pair<std::string, std::string>> answers;   // word, replacement ("" = Ignore)
        std::vector<int> questions;   // answers to the ">" questions
        std::string expected;
    };
    // In the third case the selection ends at 11, just past the "w" of "wrongg". "ths" grows by 4,
    // so "wrongg" now starts at 14; an end left at 11 would miss it. In the fourth "thiss" shrinks
    // by 4 and "badd" moves from 19 to 15; an end left at 19 would wrongly take it in. The deleted
    // ">" does the same by one character.
    const Case cases[] = {
        {"from inside a run to its tag", "<P>wrongg</P><P>badd wordz</P><P>errorr</P>", 16, 2,
         {{"badd", ""}, {"wordz", ""}}, {}, "<P>wrongg</P><P>badd wordz</P><P>errorr</P>"},
        {"the last run to the end of the text", "<P>ok</P> badd wordz", 10, 2, {{"badd", ""}, {"wordz", ""}}, {},
         "<P>ok</P> badd wordz"},
        {"a longer correction moves the end", "<P>ths</P>wrongg<P>x</P>", 0, 11,
         {{"ths", "this is"}, {"wrongg", ""}}, {}, "<P>this is</P>wrongg<P>x</P>"},
        {"a shorter correction moves the end", "<P>thiss</P><B></B>badd", 0, 19, {{"thiss", "a"}}, {},
         "<P>a</P><B></B>badd"},
        {"a deleted > moves the end", "yes > no<B></B>badd", 0, 15, {}, {mb::Yes}, "yes  no<B></B>badd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        asked.clear();
        forms::RichTextBox& box = page(c.text, c.selStart, c.selLength);
        // The answers to the ">" questions go in before the OK of the closing message, since both
        // come from one queue.
        for (int q : c.questions) user().answerMsgBox(q);
        for (const auto& [word, with] : c.answers)
            answer(word, with.empty() ? "Ignore" : "Replace", with.empty() ? std::nullopt : std::optional(with));
        user().answerMsgBox(mb::OK);
        checkSpelling();
        expectLast("Spell Check Complete!");
        // A handler that never ran has checked nothing, so the count proves that every expected
        // word really came up.
        EXPECT_EQ(asked.size(), c.answers.size());
        EXPECT_EQ(box.text(), c.expected);
        doc->IsDirty = false;
        user().close(*doc);
    }
}

TEST_F(SpellTest, SuggestionsOnRequestAndForTheReplacement) {
    page("I recieve mail");
    user().onModal<Pop>([this](Pop& d) {
        EXPECT_EQ(d.caption(), "Tessaly HTML Editor Spell Check");
        EXPECT_EQ(d.Misspell.text(), "recieve");
        EXPECT_TRUE(d.Misspell.locked());
        EXPECT_EQ(d.SuggestList.list(0), "receive");
        EXPECT_EQ(d.ReplaceWith.text(), "receive");
        // Suggestions for what the user typed.
        user().selectText(d.ReplaceWith, 0, d.ReplaceWith.text().size());
        user().type(d.ReplaceWith, "speling");
        user().click(d.RepSuggestions);
        const auto& offered = d.SuggestList.items();
        // Only membership is tested, because the order of suggestions depends on the installed
        // dictionary. The next line ties the replacement to whichever comes first.
        EXPECT_NE(std::find(offered.begin(), offered.end(), "spelling"), offered.end());
        EXPECT_EQ(d.ReplaceWith.text(), d.SuggestList.list(0));
        // Back to those of the word; a click on one copies it.
        user().click(d.Suggestions);
        EXPECT_EQ(d.SuggestList.list(0), "receive");
        // Row 1 is picked below, so there must be at least two rows. Picking row 0 would prove
        // little, as it is in the replacement box already.
        ASSERT_GT(d.SuggestList.listCount(), 1);
        user().select(d.SuggestList, 1);
        EXPECT_EQ(d.ReplaceWith.text(), d.SuggestList.list(1));
        user().click(d.Cancel);
    });
    user().answerMsgBox(mb::OK);
    checkSpelling();
    expectLast("Spell Check Canceled!");
}

TEST_F(SpellTest, AWordWithoutSuggestionsOnAFixedWordList) {
    // The set holds the known words and the map the suggestions for a word. "tow" is suggested for
    // itself but is not in the set, so it still counts as misspelled; "zzxq" has no entry at all.
    app->modSpellCheck.engine = std::make_shared<spell::WordListEngine>(
        std::set<std::string>{"one", "two"}, std::map<std::string, std::vector<std::string>>{{"tow", {"two", "tow"}}});
    forms::RichTextBox& box = page("one zzxq tow");
    user().onModal<Pop>([this](Pop& d) {
        EXPECT_EQ(d.Misspell.text(), "zzxq");
        // The notice fills the list as a row. The list is disabled and the replacement stays
        // empty, so the notice cannot end up in the page as a correction.
        EXPECT_EQ(d.SuggestList.items(), (std::vector<std::string>{"[No suggestions]"}));
        EXPECT_FALSE(d.SuggestList.enabled());
        EXPECT_EQ(d.ReplaceWith.text(), "");
        user().click(d.Ignore);
    });
    user().onModal<Pop>([this](Pop& d) {
        EXPECT_EQ(d.SuggestList.items(), (std::vector<std::string>{"two", "tow"}));
        EXPECT_TRUE(d.SuggestList.enabled());
        // Nothing is typed, so the replacement is the first suggestion, "two". It is in the word
        // set, which Change All requires.
        user().click(d.Confirm);   // "Replace Prompt" is Change All
    });
    user().answerMsgBox(mb::OK);
    checkSpelling();
    EXPECT_EQ(box.text(), "one zzxq two");
}

TEST_F(SpellTest, AddWritesTheUserDictionaryAndNeedsIt) {
    // A new user's program folder holds an empty one.
    ASSERT_TRUE(fs::exists(userDictionary()));
    EXPECT_EQ(testing::readFile(userDictionary()), "");
    page("Tessalian words");
    user().onModal<Pop>([this](Pop& d) {
        EXPECT_TRUE(d.AddTo.enabled());
        EXPECT_FALSE(d.Customs.visible());
        // The hidden control carries the path of the dictionary file that Add writes to.
        EXPECT_EQ(d.Customs.text(), userDictionary());
        user().click(d.AddTo);
        EXPECT_FALSE(d.visible());
    });
    user().answerMsgBox(mb::OK);
    checkSpelling();
    // One word to a line, with its case kept.
    EXPECT_EQ(testing::readFile(userDictionary()), "Tessalian\n");
    // Known from then on, in a later check too.
    user().answerMsgBox(mb::OK);
    checkSpelling();
    expectLast("Spell Check Complete!");
    // Still only the dialog of the first check, so the second found the added word known.
    EXPECT_EQ(user().modalsShown().size(), 1u);

    // Without the file there is nowhere to add to.
    fs::remove(userDictionary());
    page("Zorvian words");
    user().onModal<Pop>([this](Pop& d) {
        EXPECT_FALSE(d.AddTo.enabled());
        EXPECT_FALSE(d.Customs.enabled());
        user().click(d.Ignore);
    });
    user().answerMsgBox(mb::OK);
    checkSpelling();
    // The check does not create the missing file by itself.
    EXPECT_FALSE(fs::exists(userDictionary()));
}

TEST_F(SpellTest, WithoutADictionaryTheCheckSaysSoAndChangesNothing) {
    // The folder does not exist, so this checker has no dictionary to load. It is a local object,
    // which is why the engine built on it is taken out of the app again at the end of the test.
    platform::SpellChecker none("/no/such/folder", "xx_XX");
    app->modSpellCheck.engine = std::make_shared<spell::HunspellEngine>(none);
    forms::RichTextBox& box = page("zzxq wrongg");
    user().answerMsgBox(mb::OK);
    checkSpelling();
    ASSERT_EQ(user().messages().size(), 1u);
    expectLast("No spelling dictionary is installed, so the page was not checked.", "Spell Check", mb::Exclamation);
    EXPECT_EQ(box.text(), "zzxq wrongg");
    app->modSpellCheck.engine.reset();
}

TEST_F(SpellTest, WithoutADocumentNothingHappens) {
    // The command goes straight to the main window, since the point is what the command does with
    // no page open. loaded() asks about the form without bringing it up.
    main->ProcessCommand("miSpellCheck");
    EXPECT_TRUE(user().messages().empty());
    EXPECT_FALSE(app->frmSpelling.loaded());
}

} // namespace
} // namespace tessaly
