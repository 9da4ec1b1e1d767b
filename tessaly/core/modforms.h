#pragma once
// ModForms: where windows go. Placements are kept in the settings section "Forms" under the
// form's name ("frmMainTop"...), in twips.
#include <string>

namespace forms { class Form; }

namespace tessaly {

class App;

// Puts a form where it was last left. Mode "MaxIfNotSet" (the main window) fills the work area
// beside the taskbar when nothing is stored; "Center" centres the form at its own size.
// A stored place that would leave the window off the screen is brought back onto it.
bool RestoreFormPlacement(App& app, forms::Form& form, const std::string& mode);
// Writes the form's state and place; false (and no message) when anything failed.
bool SaveFormPlacement(App& app, forms::Form& form);
void CenterForm(App& app, forms::Form& form);
void BringToTop(App& app, forms::Form& form);
// A loaded form of that name other than the main window (names compared without case).
bool IsFormLoaded(App& app, const std::string& name);
// True when the main window's active child window is a document window.
bool IsEditorActive(App& app);

} // namespace tessaly
