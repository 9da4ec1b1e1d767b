#pragma once
// "Tessaly HTML Editor Spell Check": the word the component did not accept, what to change it to
// and the suggestions, with the decisions the user can take. Filled and shown by MODSpellCheck
// for each word; a decision hides it, so it stays loaded for the next word.
#include "forms/runtime.h"

namespace tessaly {
class App;
namespace ui {

class frmSpellPop : public forms::Form {
public:
    explicit frmSpellPop(App& app);
    App& app;

    forms::Label lblMisspell{this, "lblMisspell"};
    forms::TextBox Misspell{this, "Misspell"};
    forms::Label lblReplaceWith{this, "lblReplaceWith"};
    forms::TextBox ReplaceWith{this, "ReplaceWith"};
    forms::Label lblSuggestList{this, "lblSuggestList"};
    forms::ListBox SuggestList{this, "SuggestList"};
    forms::CommandButton Ignore{this, "Ignore"};
    forms::CommandButton IgnoreAll{this, "IgnoreAll"};
    forms::CommandButton Replace{this, "Replace"};
    forms::CommandButton ReplaceAll{this, "ReplaceAll"};
    forms::CommandButton Confirm{this, "Confirm"};
    forms::CommandButton AddTo{this, "AddTo"};
    forms::CommandButton Suggestions{this, "Suggestions"};
    forms::CommandButton RepSuggestions{this, "RepSuggestions"};
    forms::CommandButton Cancel{this, "Cancel"};
    forms::ComboBox Customs{this, "Customs"};

    void Form_Load();
    void Form_Unload(int& cancel);
    void Form_QueryUnload(int& cancel, int mode);
    void SuggestList_Click();
    void Ignore_Click();
    void IgnoreAll_Click();
    void Replace_Click();
    void ReplaceAll_Click();
    void AddTo_Click();
    void Suggestions_Click();
    void RepSuggestions_Click();
    void Cancel_Click();
};

} // namespace ui

// Fills the dialog for the component's current word and shows it modally.
void ShowSpellPopup(App& app);
// The component's suggestions into the dialog's list.
void FillSuggestionList(App& app);

inline constexpr const char* SpellPopCaption = "Tessaly HTML Editor Spell Check";
inline constexpr const char* NoSuggestions = "[No suggestions]";
inline constexpr const char* ReplacementUnknown = "Replacement word not in dictionary";

} // namespace tessaly
