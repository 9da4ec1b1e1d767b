// The spell check with the real Hunspell (en_US): the range it checks, the correction dialog's
// choices answered as a user would, the user dictionary "custom.dic", the messages.
#include "fixture.h"

#include <optional>
#include "ardentine/editor/spellcheck.h"
#include "platform/spell.h"

namespace ardentine::testing {
namespace {

using spell::Choice;

// What the correction dialog showed when it came up.
struct Shown {
    // The word in the dialog and the text selected in the editor at the same moment; comparing
    // both shows that the editor marks the word being asked about.
    std::string word, selected;
    bool operator==(const Shown&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Shown& s) { return os << s.word << "/" << s.selected; }

struct Answer {
    Choice choice;
    std::string changeTo;   // typed over the box's text when not empty
};

// A session rather than a fixture, so one test can run several independent program starts, one per
// case or two in a row.
class SpellSession : public Session {
public:
    std::vector<Shown> shown;

    // The answers for the correction dialogs, in order.
    void answer(std::vector<Answer> answers) {
        // One handler per expected dialog, used in the order given. Each copies its answer because
        // it runs later, inside check(), when the argument vector is gone; it also holds this, so
        // the session must stay where it is.
        for (const Answer& a : answers)
            driver.onModal<ui::frmSpelling>([this, a](ui::frmSpelling& d) {
                shown.push_back({d.txtWord.text(), doc(1).RichTextBox1.selText()});
                // With an empty changeTo the box keeps its prefilled text. To change a word to
                // itself the word has to be given, as in the case of teh to teh.
                if (!a.changeTo.empty()) {
                    driver.selectText(d.txtChangeTo, 0, d.txtChangeTo.text().size());
                    driver.type(d.txtChangeTo, a.changeTo);
                }
                driver.click(button(d, a.choice));
            });
    }
    static forms::CommandButton& button(ui::frmSpelling& d, Choice c) {
        // No default, so the compiler can warn when a new Choice has no button here. Cancel leaves
        // the switch and shares the return below it.
        switch (c) {
        case Choice::Change: return d.cmdChange;
        case Choice::ChangeAll: return d.cmdChangeAll;
        case Choice::Ignore: return d.cmdIgnore;
        case Choice::IgnoreAll: return d.cmdIgnoreAll;
        case Choice::Add: return d.cmdAdd;
        case Choice::Cancel: break;
        }
        return d.cmdCancel;
    }
    // Runs "S&pellCheck..." in window 1 with the text, the caret and selection given; the
    // messages are answered OK.
    void check(const std::string& text, std::size_t selStart, std::size_t selLength, int messages = 1) {
        forms::RichTextBox& editor = doc(1).RichTextBox1;
        editor.setText(text);
        driver.selectText(editor, selStart, selLength);
        checkAgain(messages);
    }
    void checkAgain(int messages = 1) {
        // Answers are queued first: the menu command does not return until the check is over,
        // message boxes included. The count is the number of messages expected.
        for (int i = 0; i < messages; ++i) driver.answerMsgBox(mb::OK);
        choose(doc(1), "mnuSpellCheck");
    }
    std::vector<std::string> prompts() const {
        std::vector<std::string> out;
        for (const auto& m : driver.messages()) out.push_back(m.prompt);
        return out;
    }
    std::string text() { return doc(1).RichTextBox1.text(); }
    std::string userDictionary() const { return app->path() + "/custom.dic"; }
};

std::string complete(int checked, int replaced) {
    return "Spellcheck complete!\n " + std::to_string(checked) + " Words Checked\n " + std::to_string(replaced) +
           " Words Replaced";
}

class SpellCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so a machine without the
        // dictionary reports skipped tests instead of failures.
        if (!platform::SpellChecker().available()) GTEST_SKIP() << "no en_US dictionary in /usr/share/hunspell";
    }
};

TEST_F(SpellCheckTest, TheChoicesOfTheCorrectionDialogEndInTheEditorsText) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t selStart, selLength;
        std::vector<Answer> answers;
        std::vector<Shown> shown;
        std::string result;
        std::string message;
    };
    // Seven words, starting at offsets 0, 6, 9, 13, 18, 23 and 27. A caret at 13 leaves qick, fox,
    // Teh and end: 4 checked. A caret at 10 leaves the rest of teh, eh, as a word of its own that
    // passes, so 5. The selection from 6 with length 11 ends after qick and covers is, teh and
    // qick: 3 checked, 2 replaced.
    const std::string text = "Thiss is teh qick fox. Teh end";
    // Change All goes by the exact case: one answer covers the three lower-case teh, and Teh asks
    // again, which makes 4 replaced with 2 dialogs. Words with digits are left out of the count
    // too, so x2y abc3 qick counts 1. A word changed to itself counts as checked but not as
    // replaced.
    const Case cases[] = {
        {"change, longer and shorter, offsets follow", text, 0, 0,
         {{Choice::Change, "This"}, {Choice::Change, "the"}, {Choice::Change, "quick"}, {Choice::Change, "The"}},
         {{"Thiss", "Thiss"}, {"teh", "teh"}, {"qick", "qick"}, {"Teh", "Teh"}},
         "This is the quick fox. The end", complete(7, 4)},
        {"the caret to the end only", text, 13, 0,
         {{Choice::Ignore}, {Choice::Ignore}},
         {{"qick", "qick"}, {"Teh", "Teh"}}, text, complete(4, 0)},
        {"the caret inside a word checks from there", text, 10, 0,
         {{Choice::Ignore}, {Choice::Ignore}},
         {{"qick", "qick"}, {"Teh", "Teh"}}, text, complete(5, 0)},
        {"a selection only, the text around it untouched", text, 6, 11,
         {{Choice::Change, "the"}, {Choice::Change, "quick"}},
         {{"teh", "teh"}, {"qick", "qick"}}, "Thiss is the quick fox. Teh end", complete(3, 2)},
        {"ignore asks again", "zorbla and zorbla", 0, 0,
         {{Choice::Ignore}, {Choice::Ignore}},
         {{"zorbla", "zorbla"}, {"zorbla", "zorbla"}}, "zorbla and zorbla", complete(3, 0)},
        {"ignore all asks once", "zorbla and zorbla", 0, 0,
         {{Choice::IgnoreAll}},
         {{"zorbla", "zorbla"}}, "zorbla and zorbla", complete(3, 0)},
        {"change all", "teh cat, teh dog and Teh teh", 0, 0,
         {{Choice::ChangeAll, "the"}, {Choice::Change, "The"}},
         {{"teh", "teh"}, {"Teh", "Teh"}}, "the cat, the dog and The the", complete(7, 4)},
        {"change to the same word changes nothing", "teh", 0, 0,
         {{Choice::Change, "teh"}},
         {{"teh", "teh"}}, "teh", complete(1, 0)},
        {"words after multi-byte letters", "Z\xc3\xbcrbla qick", 0, 0,
         {{Choice::Ignore}, {Choice::Change, "quick"}},
         {{"Z\xc3\xbcrbla", "Z\xc3\xbcrbla"}, {"qick", "qick"}}, "Z\xc3\xbcrbla quick", complete(2, 1)},
        {"words with digits are not checked", "x2y abc3 qick", 0, 0,
         {{Choice::Ignore}},
         {{"qick", "qick"}}, "x2y abc3 qick", complete(1, 0)},
        {"nothing to correct", "The cat sat.", 0, 0, {}, {}, "The cat sat.", complete(3, 0)},
        {"an empty document", "", 0, 0, {}, {}, "", complete(0, 0)},
        {"cancel keeps what was changed before", text, 0, 0,
         {{Choice::Change, "This"}, {Choice::Cancel}},
         {{"Thiss", "Thiss"}, {"teh", "teh"}}, "This is teh qick fox. Teh end", "Spellcheck Cancelled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpellSession s;
        s.startQuiet();
        s.answer(c.answers);
        s.check(c.text, c.selStart, c.selLength);
        EXPECT_EQ(s.shown, c.shown);
        EXPECT_EQ(s.text(), c.result);
        // Comparing the whole list also catches an extra message, such as an error box before the
        // closing one.
        EXPECT_EQ(s.prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(s.driver.messages().back().title, "Ardentine 97");
        // The editor has the focus with nothing selected.
        forms::RichTextBox& editor = s.doc(1).RichTextBox1;
        EXPECT_EQ(editor.selLength(), 0u);
        EXPECT_TRUE(editor.hasFocus());
        EXPECT_FALSE(s.app->frmSpelling.loaded());
    }
}

TEST_F(SpellCheckTest, TheCorrectionDialogShowsTheWordAndHunspellsSuggestions) {
    SpellSession s;
    s.startQuiet();
    std::vector<std::string> suggestions;
    std::string prefilled, picked, captions;
    s.driver.onModal<ui::frmSpelling>([&](ui::frmSpelling& d) {
        suggestions = d.lstSuggestions.items();
        prefilled = d.txtChangeTo.text();
        captions = d.caption() + "|" + d.lblWord.caption() + "|" + d.lblChangeTo.caption() + "|" +
                   d.lblSuggestions.caption() + "|" + d.cmdChange.caption() + "|" + d.cmdChangeAll.caption() + "|" +
                   d.cmdIgnore.caption() + "|" + d.cmdIgnoreAll.caption() + "|" + d.cmdAdd.caption() + "|" +
                   d.cmdCancel.caption();
        // A click on a suggestion puts it into the box; Change then uses it.
        const int home = d.lstSuggestions.findString("home");
        // Inside the handler ASSERT leaves the lambda only, not the test; the expectations after
        // check() still run.
        ASSERT_GE(home, 0);
        s.driver.select(d.lstSuggestions, home);
        picked = d.txtChangeTo.text();
        s.driver.key(d.txtChangeTo, forms::key::Return);   // Enter: Change
    });
    s.check("Go hoome now", 0, 0);
    EXPECT_EQ(captions, "Spelling|Not in Dictionary:|Change &To:|&Suggestions:|&Change|Change A&ll|&Ignore|"
                        "I&gnore All|&Add|&Cancel");
    ASSERT_FALSE(suggestions.empty());
    EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), "home"), suggestions.end());
    // The box opens with the first suggestion, so Change without typing would take that one.
    EXPECT_EQ(prefilled, suggestions.front());
    EXPECT_EQ(picked, "home");
    EXPECT_EQ(s.text(), "Go home now");
    EXPECT_EQ(s.prompts(), std::vector<std::string>{complete(3, 1)});
}

TEST_F(SpellCheckTest, EscapeAndTheCloseBoxCancel) {
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Escape");
        SpellSession s;
        s.startQuiet();
        s.driver.onModal<ui::frmSpelling>([&](ui::frmSpelling& d) {
            if (closeBox)
                s.driver.close(d);
            else
                s.driver.key(d.txtChangeTo, forms::key::Escape);
        });
        // The second qick would bring up a dialog of its own. One handler and one message show
        // that cancelling ends the whole check, not just the current word.
        s.check("qick qick", 0, 0);
        EXPECT_EQ(s.text(), "qick qick");
        EXPECT_EQ(s.prompts(), std::vector<std::string>{"Spellcheck Cancelled"});
    }
}

TEST_F(SpellCheckTest, AddWritesCustomDicWhichTheNextCheckReads) {
    SpellSession s;
    s.startQuiet();
    EXPECT_FALSE(std::filesystem::exists(s.userDictionary()));
    // Two answers for three unknown words: once added, Zorblax passes the second time within the
    // same check.
    s.answer({{Choice::Add}, {Choice::Add}});
    s.check("Zorblax met Quuxle and Zorblax", 0, 0);
    EXPECT_EQ(s.shown, (std::vector<Shown>{{"Zorblax", "Zorblax"}, {"Quuxle", "Quuxle"}}));
    EXPECT_EQ(Session::read(s.userDictionary()), "Zorblax\nQuuxle\n");
    EXPECT_EQ(s.prompts(), std::vector<std::string>{complete(5, 0)});
    // The same session: both words pass.
    s.checkAgain();
    // The list keeps growing over the session, so a size still at 2 means that no further dialog
    // came up.
    EXPECT_EQ(s.shown.size(), 2u);

    // A new program run reads the file (UTF-8, one word a line).
    SpellSession t;
    t.startQuiet();
    // Written after the start, which shows that the file is read later than start-up. The
    // temporary stream closes at the end of the statement, so the text is in the file before the
    // check.
    std::ofstream(t.userDictionary(), std::ios::binary) << "Zorblax\nCr\xc3\xa8mbly\n";
    t.answer({{Choice::Ignore}});
    t.check("Zorblax Cr\xc3\xa8mbly Quuxle", 0, 0);
    EXPECT_EQ(t.shown, (std::vector<Shown>{{"Quuxle", "Quuxle"}}));
}

TEST_F(SpellCheckTest, AFailingStepShowsItsErrorAndTheCheckGoesOn) {
    SpellSession s;
    s.startQuiet();
    // A folder where the user dictionary should be: it can be neither read nor written.
    std::filesystem::create_directory(s.userDictionary());
    s.answer({{Choice::Add}, {Choice::Change, "quick"}});
    // Three messages: the failed read, the failed write on Add, then the closing one. The second
    // dialog still appears, so qick is corrected and counts as 1 replaced.
    s.check("Zorblax qick", 0, 0, 3);
    EXPECT_EQ(s.prompts(), (std::vector<std::string>{"Path/File access error", "Path/File access error", complete(2, 1)}));
    EXPECT_EQ(s.shown, (std::vector<Shown>{{"Zorblax", "Zorblax"}, {"qick", "qick"}}));
    EXPECT_EQ(s.text(), "Zorblax quick");
    EXPECT_TRUE(std::filesystem::is_directory(s.userDictionary()));
}

TEST_F(SpellCheckTest, WithNoDictionaryTheCheckSaysSoAndChangesNothing) {
    SpellSession s;
    s.startQuiet();
    // Replaced after the start with a checker on a folder that this test never creates, so it
    // finds no dictionary whatever the machine has installed.
    s.app->services->spell = std::make_unique<platform::SpellChecker>((s.tmp / "no-dictionaries").string(), "en_US");
    forms::RichTextBox& editor = s.doc(1).RichTextBox1;
    editor.setText("qick brown");
    s.driver.selectText(editor, 2, 0);
    // Taken after setText, so a flag set by loading the text does not count; the two values must
    // match across the check alone.
    const auto before = s.modified(1);
    // Not check(), which would set the text and the caret again, the very things that must stay as
    // they were.
    s.checkAgain();
    EXPECT_EQ(s.prompts(), std::vector<std::string>{"No spelling dictionary is installed."});
    EXPECT_EQ(editor.text(), "qick brown");
    EXPECT_EQ(editor.selStart(), 2u);
    EXPECT_EQ(editor.selLength(), 0u);
    EXPECT_EQ(s.modified(1), before);
    EXPECT_FALSE(s.app->frmSpelling.loaded());
}

} // namespace
} // namespace ardentine::testing
