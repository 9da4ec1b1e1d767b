#pragma once
// The spell check of a document: a hidden form hosting the spell-check component, and the walk
// that cuts the page into runs of text between tags (SCRIPT elements stepped over) and hands each
// run to the component, asking the user about every word it does not accept.
#include <cstddef>
#include "forms/runtime.h"
#include "tessaly/spell/vsspell.h"

namespace tessaly {
class App;
namespace ui {

// Never shown.
class frmSpelling : public forms::Form {
public:
    explicit frmSpelling(App& app);
    App& app;

    spell::VSSpell VSSpell1;

    // Checks the editor's selection, or its whole text when nothing is selected.
    void SpellCheck(forms::RichTextBox& editor);
};

} // namespace ui

// Checks the run [runStart, runEnd) of the editor's text; false when the user cancelled.
// `newEnd`, when given, receives where the run ends after the corrections.
bool CheckTextRun(App& app, forms::RichTextBox& editor, std::size_t runStart, std::size_t runEnd,
                  std::size_t* newEnd = nullptr);

// "miSpellCheck": the active document.
void SpellCheck(App& app);

// The user dictionary in the program folder.
inline constexpr const char* UserDictionaryFile = "custom.vtc";

// Messages of the check.
inline constexpr const char* SpellTitle = "Spell Check";
inline constexpr const char* SpellComplete = "Spell Check Complete!";
inline constexpr const char* SpellCanceled = "Spell Check Canceled!";
inline constexpr const char* SpellImbalancedCanceled = "Spell Check Canceled due to Imbalanced Tag!";
inline constexpr const char* ImbalancedTitle = "Imbalanced Tag";
inline constexpr const char* ImbalancedQuestion =
    "Imbalanced Tag '>' found!\r\n\r\nWould you like to have it deleted?";
inline constexpr const char* NoDictionary =
    "No spelling dictionary is installed, so the page was not checked.";

} // namespace tessaly
