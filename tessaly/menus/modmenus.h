#pragma once
// ModMenus: keeps the command bar in step with the program: the tool groups enabled by the
// editor's state, the recent files, the application tools and the layout files.
#include <string>

namespace forms { class ListBox; }

namespace tessaly {

class App;
namespace bar { class Tool; }

// Enabling by the editor's state (the flag is normally IsEditorActive).
void EnableEditorTools(App& app, bool flag);
void EnableFileTools(App& app, bool flag);
void UpdateEditTools(App& app, bool flag, bool rebuild);
void EnableTagTools(App& app, bool flag);
void EnableToolsMenu(App& app, bool flag);
void EnableHotStuffTools(App& app, bool flag);
void EnableScriptTools(App& app, bool flag);
void EnableHelpTools(App& app, bool flag);

// The Window and Toolbars menus, rebuilt each time they open.
void BuildWindowMenu(App& app);
void BuildToolbarsMenu(App& app);
// The layout an entry of the Toolbars menu loads: the name of the file it was made from.
std::string LayoutNameOf(const bar::Tool& entry);

// The font combo "miFonts" and the list box get the installed font families; the combo then
// selects its first entry (which raises ComboSelChange: set bComboChanging first).
void FillFontList(App& app, forms::ListBox& listBox);

// Layout files: false when the file does not exist (the bar keeps its layout).
bool LoadToolbarLayout(App& app, const std::string& path);

// The application tools "miApplication1" to "miApplication5" and their settings.
void LoadApplicationTools(App& app);
void SaveApplicationTools(App& app);

// The recent-files band "miRecentFiles" and its settings, oldest first.
void FillRecentFilesMenu(App& app);
void SaveRecentFiles(App& app);
// A path not yet among the recent files (compared without case) joins them at the end as it is
// written; at the maximum the oldest goes.
void AddRecentFile(App& app, const std::string& path);
// Keeps the newest `max` entries, then writes and rereads the list.
void SetMaxRecentFiles(App& app, int max);

} // namespace tessaly
