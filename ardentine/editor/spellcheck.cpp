/*
 * Runs an interactive spelling correction over part of a rich-text editor. SpellCheck hands a copy
 * of the range to the window's VSSpell, which scans it and stops at a word it cannot accept.
 * SpellCheck then selects that word in the editor, lets PopupWordMisspelled ask the user through
 * frmSpelling, and writes the corrected copy back over the range. The result code drives this
 * loop, and CheckText must have set it before the first popup.
 */
#include "ardentine/editor/spellcheck.h"

#include "ardentine/app.h"
#include "ardentine/editor/documentwindows.h"
#include "ardentine/editor/form2.h"
#include "base/error.h"
#include "base/paths.h"
#include "base/strings.h"
#include "forms/error.h"
#include "platform/spell.h"

namespace ardentine {

using base::tryStep;

namespace {
constexpr int FixedDialog = 3;
const char* const UserDictionaryName = "custom.dic";
} // namespace

// ---------------------------------------------------------------------------------------------
// The component

VSSpell::VSSpell(App& app) : app_(app) {}

platform::SpellChecker& VSSpell::checker() const { return *app_.services->spell; }

void VSSpell::setUserDictionary(const std::string& path) {
    userDictionary_ = path;
    if (!checker().loadUserDictionary(path)) throw base::RuntimeError(forms::err::PathFileAccess);
}

void VSSpell::SetOptions() {
    ignoreWordsWithDigits_ = true;
    suggest_ = true;
}

void VSSpell::CheckText(std::string text) {
    text_ = std::move(text);
    pos_ = 0;
    changed_ = false;
    wordCount_ = 0;
    replaceCount_ = 0;
    // The window keeps one component across checks, so verdicts and Change All pairs from the
    // previous check must go before advance looks at the first word.
    verdicts_.clear();
    changeAll_.clear();
    if (!checker().available()) {
        result_ = spell::NoDictionary;
        return;
    }
    advance();
}

bool VSSpell::known(const std::string& word) {
    // Both good and bad verdicts are cached, keyed by exact spelling, so "Teh" and "teh" are
    // looked up separately. Ignore All and Add must therefore overwrite the false stored here.
    auto it = verdicts_.find(word);
    if (it != verdicts_.end()) return it->second;
    const bool ok = checker().check(word);
    verdicts_.emplace(word, ok);
    return ok;
}

void VSSpell::replaceCurrent(const std::string& with) {
    text_.replace(offset_, word_.size(), with);
    // Scanning resumes behind the replacement, which is not checked itself: "alot" at offset 2
    // changed to "a lot" gives 2 + 5 = 7, whatever the old word's length was.
    pos_ = offset_ + with.size();
    changed_ = true;
    ++replaceCount_;
}

// To the next word to correct; words chosen for Change All are replaced on the way.
void VSSpell::advance() {
    platform::SpellChecker::Misspelling w;
    bool checkable = false;
    while (platform::SpellChecker::nextWord(text_, pos_, w, checkable)) {
        // Skipped before the counter, so such words do not appear in WordCount.
        if (!checkable && ignoreWordsWithDigits_) continue;
        ++wordCount_;
        if (known(w.word)) continue;
        word_ = w.word;
        offset_ = w.start;
        // In "teh teh teh", Change All to "the" on the first word lets the other two be replaced
        // here without a dialog; WordCount and ReplaceCount both end at 3.
        if (auto it = changeAll_.find(word_); it != changeAll_.end()) {
            replaceCurrent(it->second);
            continue;
        }
        result_ = spell::UnknownWord;
        return;
    }
    word_.clear();
    offset_ = text_.size();
    result_ = spell::Finished;
}

void VSSpell::PopupWordMisspelled() {
    if (result_ != spell::UnknownWord) return;
    spell::Choice choice = spell::Choice::Cancel;
    std::string changeTo;
    try {
        ui::frmSpelling& dialog = app_.frmSpelling();
        dialog.Prepare(word_, suggest_ ? checker().suggest(word_) : std::vector<std::string>{});
        dialog.Show(true);
        // Looked up again because closing the dialog may have unloaded it, which would leave the
        // earlier reference dangling. In that case choice keeps its initial Cancel.
        if (ui::frmSpelling* shown = app_.frmSpelling.ifLoaded()) {
            choice = shown->Choice;
            changeTo = shown->txtChangeTo.text();
            shown->Unload();
        }
    } catch (...) {
        // The dialog could not be shown: the word stays as it is and the check goes on.
        advance();
        // Rethrown only after advance has moved on; otherwise the loop in SpellCheck would meet
        // the same word and the same failure again.
        throw;
    }
    bool save = false;
    switch (choice) {
    case spell::Choice::Cancel:
        result_ = spell::Cancelled;
        return;
    case spell::Choice::ChangeAll:
        // Recorded before falling through, so the current word is replaced by the Change case and
        // later ones by advance.
        changeAll_[word_] = changeTo;
        [[fallthrough]];
    case spell::Choice::Change:
        // An unchanged word is neither counted as replaced nor marks the copy as changed.
        if (changeTo != word_) replaceCurrent(changeTo);
        break;
    case spell::Choice::IgnoreAll:
        checker().ignoreWord(word_);
        verdicts_[word_] = true;
        break;
    case spell::Choice::Add:
        checker().addWord(word_);
        verdicts_[word_] = true;
        save = true;
        break;
    case spell::Choice::Ignore:
        break;
    }
    advance();
    // Saved last because it may throw: by then the component already stands on its next result,
    // and the caller can simply go on.
    if (save) checker().saveUserDictionary(userDictionary_);
}

std::string VSSpell::TakeText() {
    changed_ = false;
    // Returns a copy and keeps text_, since the scan continues in it and later offsets refer to
    // it.
    return text_;
}

// ---------------------------------------------------------------------------------------------
// The correction dialog

namespace ui {

forms::FormRef<frmSpelling> frmSpellingRef(App& app) {
    return forms::FormRef<frmSpelling>([&app] { return std::make_unique<frmSpelling>(app); });
}

frmSpelling::frmSpelling(App& a) : forms::Form(*a.runtime, "frmSpelling"), app(a) {
    setCaption("Spelling");
    setBorderStyle(FixedDialog);
    minButton = false;
    maxButton = false;
    showInTaskbar = false;
    move(0, 0, 6150, 3690);

    lblWord.setCaption("Not in Dictionary:");
    lblWord.move(120, 180, 1815, 255);
    txtWord.move(1980, 120, 2535, 315);
    txtWord.setLocked(true);
    txtWord.setTabIndex(0);
    lblChangeTo.setCaption("Change &To:");
    lblChangeTo.move(120, 600, 1815, 255);
    txtChangeTo.move(1980, 540, 2535, 315);
    txtChangeTo.setTabIndex(1);
    lblSuggestions.setCaption("&Suggestions:");
    lblSuggestions.move(120, 1020, 1815, 255);
    lstSuggestions.move(1980, 960, 2535, 2160);
    lstSuggestions.setTabIndex(2);

    struct B { forms::CommandButton* b; const char* caption; spell::Choice choice; };
    const B buttons[] = {
        {&cmdChange, "&Change", spell::Choice::Change},          {&cmdChangeAll, "Change A&ll", spell::Choice::ChangeAll},
        {&cmdIgnore, "&Ignore", spell::Choice::Ignore},          {&cmdIgnoreAll, "I&gnore All", spell::Choice::IgnoreAll},
        {&cmdAdd, "&Add", spell::Choice::Add},                   {&cmdCancel, "&Cancel", spell::Choice::Cancel},
    };
    int top = 120;
    int tab = 3;
    for (const B& b : buttons) {
        b.b->setCaption(b.caption);
        b.b->move(4680, top, 1215, 375);
        b.b->setTabIndex(tab++);
        // Copied into a local for the lambda to capture by value: b refers into the buttons array,
        // which is gone once the constructor returns.
        const spell::Choice choice = b.choice;
        b.b->onClick = [this, choice] { Choose(choice); };
        // Tops run 120, 600, 1080, 1560, 2040 and then 2640: the larger step after Add sets Cancel
        // apart from the others.
        top += b.b == &cmdAdd ? 600 : 480;
    }
    cmdChange.setDefault(true);
    cmdCancel.setCancel(true);

    onLoad = [this] { Form_Load(); };
    lstSuggestions.onClick = [this] { lstSuggestions_Click(); };
    lstSuggestions.onDblClick = [this] { Choose(spell::Choice::Change); };
}

void frmSpelling::Prepare(const std::string& word, const std::vector<std::string>& suggestions) {
    // Reset for each word, because a dialog closed without a button never passes through Choose
    // and would otherwise report the previous choice.
    Choice = spell::Choice::Cancel;
    txtWord.setText(word);
    lstSuggestions.Clear();
    for (const auto& s : suggestions) lstSuggestions.AddItem(s);
    // With no suggestions the word itself is offered, so pressing Change straight away alters
    // nothing.
    txtChangeTo.setText(suggestions.empty() ? word : suggestions.front());
    if (!suggestions.empty()) tryStep([&] { lstSuggestions.setListIndex(0); });
}

void frmSpelling::Form_Load() { tryStep([&] { CenterOnScreen(); }); }

void frmSpelling::lstSuggestions_Click() {
    if (lstSuggestions.listIndex() >= 0) txtChangeTo.setText(lstSuggestions.text());
}

// The choice is read by the component once the dialog has closed.
void frmSpelling::Choose(spell::Choice choice) {
    // Stored before Hide, which ends the modal Show. Hiding rather than unloading keeps Choice and
    // txtChangeTo readable for PopupWordMisspelled, which unloads the form itself.
    Choice = choice;
    Hide();
}

} // namespace ui

// ---------------------------------------------------------------------------------------------
// The check

void SpellCheck(ui::Form2& w) {
    App& app = w.app;
    forms::RichTextBox& editor = w.RichTextBox1;
    // With no dictionary every word would pass: say so and change nothing.
    if (!app.services->spell->available()) {
        app.MsgBox("No spelling dictionary is installed.");
        tryStep([&] { editor.SetFocus(); });
        return;
    }
    // A failing step shows the platform's description, and the check goes on.
    auto step = [&app](auto&& statement) {
        base::RuntimeError failure(0);
        if (!tryStep(statement, failure)) app.MsgBox(failure.description);
    };
    if (!w.VSSpell1) w.VSSpell1 = std::make_shared<VSSpell>(app);
    VSSpell& vs = *w.VSSpell1;
    step([&] { vs.setUserDictionary(base::joinPath(app.path(), UserDictionaryName)); });
    step([&] { vs.SetOptions(); });

    // The spell range: the selection, else the caret to the end (selected).
    std::size_t start = editor.selStart();
    std::size_t length = editor.selLength();
    if (length == 0) {
        length = editor.text().size() - start;
        step([&] { editor.setSelLength(static_cast<long long>(length)); });
    }
    auto writeBack = [&] {
        std::string corrected = vs.TakeText();
        editor.setSelStart(static_cast<long long>(start));
        editor.setSelLength(static_cast<long long>(length));
        editor.setSelText(corrected);
        // The next write must cover what this one left: a range of 20 characters that grew to 21
        // is replaced as 21. The start never moves, as corrections lie inside the range.
        length = corrected.size();
    };

    step([&] { vs.CheckText(editor.text().substr(start, length)); });
    bool cancelled = false;
    while (vs.ResultCode() != spell::Finished && vs.ResultCode() >= 0) {
        if (vs.TextChanged()) step(writeBack);
        step([&] {
            // WordOffset counts in the corrected copy, hence the write-back first. With start 10,
            // "alot of teh" corrected to "a lot of teh" puts "teh" at 10 + 9 = 19, not 18.
            editor.setSelStart(static_cast<long long>(start + vs.WordOffset()));
            editor.setSelLength(static_cast<long long>(vs.MisspelledWord().size()));
        });
        step([&] { vs.PopupWordMisspelled(); });
        if (vs.ResultCode() < 0) break;
        if (vs.ResultCode() == spell::Cancelled) {
            app.MsgBox("Spellcheck Cancelled");
            cancelled = true;
            break;
        }
        if (vs.TextChanged()) step(writeBack);
    }
    if (!cancelled && vs.ResultCode() == spell::Finished)
        app.MsgBox("Spellcheck complete!\n" + base::Str(vs.WordCount()) + " Words Checked\n" +
                   base::Str(vs.ReplaceCount()) + " Words Replaced");
    if (vs.TextChanged()) step(writeBack);
    tryStep([&] { editor.SetFocus(); });
    // Drops the selection, so that the next keystroke does not replace the checked text.
    tryStep([&] { editor.setSelLength(0); });
}

} // namespace ardentine
