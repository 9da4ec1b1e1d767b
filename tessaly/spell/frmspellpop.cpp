/*
 * Fills and drives the dialog that asks about one word the component did not accept.
 * ShowSpellPopup loads the word, its suggestions and the updatable dictionaries from the shared
 * component in app.modSpellCheck.gSpeller, then shows the form; the handlers write the user's
 * decision into that same component and hide the form. CheckTextRun afterwards reads the decision
 * from the component's result code and changed text. Calls to the component run inside talk, so a
 * failure becomes a message box.
 */
#include "tessaly/spell/frmspellpop.h"

#include "base/error.h"
#include "tessaly/app.h"
#include "tessaly/core/modforms.h"
#include "tessaly/documents/filemanagement.h"
#include "tessaly/spell/vsspell.h"

namespace tessaly {

namespace {

constexpr int FixedDialog = 3;
constexpr int DropDownList = 2;

// Throws when no component is set; the callers sit inside talk, so this ends as a message rather
// than escaping the handler.
spell::VSSpell& speller(App& app) {
    if (!app.modSpellCheck.gSpeller) throw base::RuntimeError(91, "Object variable not set");
    return *app.modSpellCheck.gSpeller;
}

// A failing talk with the component shows its text; the dialog stays as it is.
bool talk(App& app, const std::function<void()>& statement) {
    base::RuntimeError failure(0, std::string());
    if (base::tryStep(statement, failure)) return true;
    unloadSpecChar(app);
    app.runtime->MsgBox(failure.description, forms::mb::OKOnly);
    return false;
}

} // namespace

namespace ui {

frmSpellPop::frmSpellPop(App& a) : forms::Form(*a.runtime, "frmSpellPop"), app(a) {
    setCaption(SpellPopCaption);
    setBorderStyle(FixedDialog);
    minButton = false;
    maxButton = false;
    showInTaskbar = false;
    move(0, 0, 6525, 4005);

    lblMisspell.setCaption("Not in Dictionary:");
    lblMisspell.move(120, 120, 2985, 255);
    Misspell.move(120, 375, 2985, 315);
    Misspell.setLocked(true);
    lblReplaceWith.setCaption("Change to:");
    lblReplaceWith.move(120, 810, 2985, 255);
    ReplaceWith.move(120, 1065, 2985, 315);
    lblSuggestList.setCaption("Suggestions:");
    lblSuggestList.move(120, 1500, 2985, 255);
    SuggestList.move(120, 1755, 2985, 1695);

    struct B { forms::CommandButton* b; const char* caption; int left; int top; };
    const B buttons[] = {
        {&Replace, "&Change", 3285, 375},        {&ReplaceAll, "C&hange All", 3285, 840},
        {&Ignore, "&Ignore", 3285, 1305},        {&IgnoreAll, "I&gnore All", 3285, 1770},
        {&Confirm, "Replace &Prompt", 3285, 2235},
        {&Suggestions, "&Suggestions", 4845, 375}, {&RepSuggestions, "S&uggestions", 4845, 840},
        {&AddTo, "&Add", 4845, 1305},            {&Cancel, "Cancel", 4845, 3075},
    };
    ReplaceWith.setTabIndex(0);
    SuggestList.setTabIndex(1);
    int tab = 2;
    // Tab order follows the table: ReplaceWith 0 and SuggestList 1, then the nine buttons 2 to 10,
    // and the locked Misspell box last at 11.
    for (const B& b : buttons) {
        b.b->setCaption(b.caption);
        b.b->move(b.left, b.top, 1455, 375);
        b.b->setTabIndex(tab++);
    }
    Misspell.setTabIndex(tab++);
    // The two suggestion buttons read alike: their tips say which word they ask about.
    Suggestions.setToolTipText("Suggestions for the word not in the dictionary");
    RepSuggestions.setToolTipText("Suggestions for the word to change to");
    Replace.setDefault(true);
    Cancel.setCancel(true);
    Customs.setStyle(DropDownList);
    Customs.move(3285, 3075, 1455, 315);
    Customs.setVisible(false);

    Ignore.onClick = [this] { Ignore_Click(); };
    IgnoreAll.onClick = [this] { IgnoreAll_Click(); };
    Replace.onClick = [this] { Replace_Click(); };
    ReplaceAll.onClick = [this] { ReplaceAll_Click(); };
    Confirm.onClick = [this] { ReplaceAll_Click(); };
    AddTo.onClick = [this] { AddTo_Click(); };
    Suggestions.onClick = [this] { Suggestions_Click(); };
    RepSuggestions.onClick = [this] { RepSuggestions_Click(); };
    Cancel.onClick = [this] { Cancel_Click(); };
    SuggestList.onClick = [this] { SuggestList_Click(); };
    onLoad = [this] { Form_Load(); };
    onUnload = [this](int& c) { Form_Unload(c); };
    onQueryUnload = [this](int& c, int mode) { Form_QueryUnload(c, mode); };
}

void frmSpellPop::Form_Load() { base::tryStep([&] { RestoreFormPlacement(app, *this, "Center"); }); }

void frmSpellPop::Form_Unload(int&) { SaveFormPlacement(app, *this); }

// The close box is Cancel: the check under way must hear of it.
void frmSpellPop::Form_QueryUnload(int& cancel, int mode) {
    if (mode != forms::unloadmode::ControlMenu) return;
    // Refusing the unload keeps the form loaded; Cancel_Click then records Cancelled and hides it.
    // Unloads for other reasons return above and go ahead.
    cancel = 1;
    Cancel_Click();
}

void frmSpellPop::SuggestList_Click() {
    // The enabled test keeps the placeholder for "no suggestions", shown in a disabled list, from
    // being copied in as a replacement.
    if (SuggestList.listIndex() >= 0 && SuggestList.enabled()) ReplaceWith.setText(SuggestList.text());
}

void frmSpellPop::Ignore_Click() {
    // Done means carry on here: right after the dialog CheckTextRun breaks off only on Cancelled
    // or a positive code. The word is not remembered, so its next occurrence is asked about again.
    talk(app, [&] { speller(app).setResultCode(spell::code::Done); });
    Hide();
}

void frmSpellPop::IgnoreAll_Click() {
    // advance cleared any replacement when it stopped at this word, so AllOccurrences files the
    // word under ignore, not change.
    talk(app, [&] { speller(app).AllOccurrences(); });
    Hide();
}

// The replacement is taken as it is, known or not.
void frmSpellPop::Replace_Click() {
    talk(app, [&] {
        spell::VSSpell& vs = speller(app);
        // The verdict only sets the result code to Done or NotInDictionary, and neither ends the
        // run. An empty field is accepted too: Apply then cuts the word out of the text.
        vs.CheckWord(ReplaceWith.text());
        vs.setReplacement(ReplaceWith.text());
        vs.Apply();
    });
    Hide();
}

void frmSpellPop::ReplaceAll_Click() {
    bool known = false;
    talk(app, [&] {
        spell::VSSpell& vs = speller(app);
        vs.CheckWord(ReplaceWith.text());
        // CheckWord answers through the result code and leaves the current word alone, so Apply
        // below still lands on the misspelled word.
        known = vs.ResultCode() == spell::code::Done;
    });
    // An empty field ends here, since CheckWord counts it as unknown, and so does a failed check.
    // Without Hide the dialog stays open for another try.
    if (!known) {
        unloadSpecChar(app);
        app.runtime->MsgBox(ReplacementUnknown, forms::mb::OKOnly);
        return;
    }
    talk(app, [&] {
        spell::VSSpell& vs = speller(app);
        vs.setReplacement(ReplaceWith.text());
        // Must come before Apply, which makes the replacement the current word and clears the
        // pending flag; the other way round the new word would go on the ignore list and no change
        // would be recorded.
        vs.AllOccurrences();
        vs.Apply();
    });
    Hide();
}

void frmSpellPop::AddTo_Click() {
    bool added = false;
    talk(app, [&] {
        spell::VSSpell& vs = speller(app);
        // Dictionaries are addressed by negative numbers: i = 2 asks for -2, the second one. The
        // entry picked in Customs is found again by its file name.
        for (int i = 1; i <= vs.DictionaryCount(); ++i)
            if (vs.DictionaryFileName(-i) == Customs.text()) {
                vs.AddToDictionary(-i);
                // Reached only after the file was written, so a failed write leaves the dialog
                // open.
                added = true;
                return;
            }
    });
    if (added) Hide();
}

void frmSpellPop::Suggestions_Click() {
    talk(app, [&] { speller(app).SuggestFor(Misspell.text()); });
    FillSuggestionList(app);
}

void frmSpellPop::RepSuggestions_Click() {
    talk(app, [&] { speller(app).SuggestFor(ReplaceWith.text()); });
    FillSuggestionList(app);
}

void frmSpellPop::Cancel_Click() {
    talk(app, [&] { speller(app).setResultCode(spell::code::Cancelled); });
    Hide();
}

} // namespace ui

void FillSuggestionList(App& app) {
    ui::frmSpellPop& d = app.frmSpellPop();
    talk(app, [&] {
        spell::VSSpell& vs = speller(app);
        d.SuggestList.Clear();
        // The count triggers the lookup, for the word last given to SuggestFor or else the current
        // word.
        const int n = vs.SuggestionCount();
        if (n == 0) {
            d.SuggestList.AddItem(NoSuggestions);
            d.SuggestList.setEnabled(false);
            return;
        }
        for (int i = 1; i <= n; ++i) d.SuggestList.AddItem(vs.Suggestion(i));
        d.SuggestList.setEnabled(true);
        d.SuggestList.setListIndex(0);
        d.ReplaceWith.setText(d.SuggestList.list(0));
    });
}

void ShowSpellPopup(App& app) {
    ui::frmSpellPop& d = app.frmSpellPop();
    talk(app, [&] {
        spell::VSSpell& vs = speller(app);
        d.Misspell.setText(vs.MisspelledWord());
        d.SuggestList.Clear();
        d.ReplaceWith.setText("");
        // No SuggestFor is needed: advance already pointed the suggestions at the current word.
        if (vs.AutoSuggest()) FillSuggestionList(app);
        d.Customs.Clear();
        d.Customs.setEnabled(true);
        d.AddTo.setEnabled(true);
        for (int i = 1; i <= vs.DictionaryCount(); ++i)
            if (vs.DictionaryUpdatable(-i)) d.Customs.AddItem(vs.DictionaryFileName(-i));
        if (d.Customs.listCount() > 0) {
            d.Customs.setListIndex(0);
        } else {
            d.Customs.setEnabled(false);
            d.AddTo.setEnabled(false);
        }
    });
    unloadSpecChar(app);
    // Shown even when the filling above failed, so the user can still decide or cancel.
    d.Show(true);
}

} // namespace tessaly
