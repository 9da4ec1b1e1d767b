#pragma once
// The preferences dialog OptionsFrm with its custom-menu dialog and folder chooser, and the two
// routines that store what it shows.
#include <string>
#include "forms/form.h"

namespace ardentine {
class App;
namespace ui {
class Form2;
class MDIForm1;
class OptionsFrm;
class CustomMenufrm;
class DirForm;
forms::FormRef<OptionsFrm> OptionsFrmRef(App& app);
forms::FormRef<CustomMenufrm> CustomMenufrmRef(App& app);
forms::FormRef<DirForm> DirFormRef(App& app);
} // namespace ui

struct Preferences {
    std::string ChosenFolder;
};

// "&Preferences...": OptionsFrm, modally.
void ShowPreferences(App& app);
// Writes the keys that the boxes of every page of the loaded OptionsFrm show.
void SaveOptions(App& app);
// Takes the menu level from the "Menu System" page and writes the keys of section "Menu".
void SaveMenuSystemOptions(App& app);

void wirePreferenceCommands(ui::Form2& window);
void wirePreferenceCommands(ui::MDIForm1& main);

} // namespace ardentine
