#pragma once
// The spell check of the document window: its spell-check component `VSSpell1` (on the platform
// spell checker, with the user dictionary "custom.dic" of the program folder) and the component's
// correction dialog "Spelling". The check runs over the selection, or from the caret to the end.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>
#include "forms/runtime.h"

namespace platform { class SpellChecker; }

namespace ardentine {
class App;
namespace ui {
class Form2;
class frmSpelling;
forms::FormRef<frmSpelling> frmSpellingRef(App& app);
}

// Results of the spell-check component. Negative codes end a check.
namespace spell {
inline constexpr int Finished = 0;
inline constexpr int UnknownWord = 1;     // a word in no dictionary
inline constexpr int Cancelled = 2;       // the correction dialog was cancelled
inline constexpr int NoDictionary = -1;
// What the user chose in the correction dialog.
enum class Choice { Cancel, Change, ChangeAll, Ignore, IgnoreAll, Add };
}

// The spell-check component: checks its own copy of a text word by word, one word to correct at
// a time, and keeps the corrections in that copy until its owner takes them.
class VSSpell {
public:
    explicit VSSpell(App& app);

    // The user dictionary file: read now, written by each Add. An unreadable file fails with the
    // platform's error (the words of the system dictionary still count).
    void setUserDictionary(const std::string& path);
    // The fixed option settings of a check.
    void SetOptions();
    // Starts checking a copy of the text; the result is that of its first word to correct.
    void CheckText(std::string text);
    int ResultCode() const { return result_; }
    const std::string& MisspelledWord() const { return word_; }
    std::size_t WordOffset() const { return offset_; }
    // Shows the correction dialog for the current word, applies the choice and reads the next
    // result (unless cancelled). A failure to save an added word is raised after that.
    void PopupWordMisspelled();
    // True while the copy holds corrections its owner has not taken.
    bool TextChanged() const { return changed_; }
    // The corrected copy; taking it clears TextChanged.
    std::string TakeText();
    long WordCount() const { return wordCount_; }
    long ReplaceCount() const { return replaceCount_; }

private:
    bool known(const std::string& word);
    void replaceCurrent(const std::string& with);
    void advance();

    // The program's checker, asked afresh each time (the program may replace it).
    platform::SpellChecker& checker() const;

    App& app_;
    std::string userDictionary_;
    bool ignoreWordsWithDigits_ = true;
    bool suggest_ = true;
    std::string text_;
    std::size_t pos_ = 0;        // where the next word is looked for
    std::string word_;
    std::size_t offset_ = 0;
    int result_ = spell::Finished;
    bool changed_ = false;
    long wordCount_ = 0, replaceCount_ = 0;
    std::unordered_map<std::string, bool> verdicts_;           // per check: word -> in a dictionary
    std::unordered_map<std::string, std::string> changeAll_;   // per check: word -> its replacement
};

namespace ui {

// "Spelling": the word not in the dictionary, what to change it to and Hunspell's suggestions.
class frmSpelling : public forms::Form {
public:
    explicit frmSpelling(App& app);
    App& app;

    forms::Label lblWord{this, "lblWord"};
    forms::TextBox txtWord{this, "txtWord"};
    forms::Label lblChangeTo{this, "lblChangeTo"};
    forms::TextBox txtChangeTo{this, "txtChangeTo"};
    forms::Label lblSuggestions{this, "lblSuggestions"};
    forms::ListBox lstSuggestions{this, "lstSuggestions"};
    forms::CommandButton cmdChange{this, "cmdChange"};
    forms::CommandButton cmdChangeAll{this, "cmdChangeAll"};
    forms::CommandButton cmdIgnore{this, "cmdIgnore"};
    forms::CommandButton cmdIgnoreAll{this, "cmdIgnoreAll"};
    forms::CommandButton cmdAdd{this, "cmdAdd"};
    forms::CommandButton cmdCancel{this, "cmdCancel"};

    // The choice that closed the dialog (Cancel also for the close box).
    spell::Choice Choice = spell::Choice::Cancel;

    // Fills the dialog for a word before it is shown.
    void Prepare(const std::string& word, const std::vector<std::string>& suggestions);
    void Form_Load();
    void lstSuggestions_Click();
    void Choose(spell::Choice choice);
};

} // namespace ui

// "S&pellCheck...": checks the selection of the window's editor, or the text from the caret to
// the end (which is selected first).
void SpellCheck(ui::Form2& window);

} // namespace ardentine
