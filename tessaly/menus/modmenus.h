#pragma once
// ModMenus: keeps the command bar in step with the program: the tool groups enabled by the
// editor's state, the recent files, the application tools and the layout files.
#include <string>

namespace tessaly {

class App;

// Enabling by the editor's state (the flag is normally IsEditorActive).
void EnableEditorTools(App& app, bool flag);
void EnableFileTools(App& app, bool flag);
void UpdateEditTools(App& app, bool flag, bool rebuild);
void EnableTagTools(App& app, bool flag);
void EnableToolsMenu(App& app, bool flag);
void EnableHotStuffTools(App& app, bool flag);

// Layout files: false when the file does not exist (the bar keeps its layout).
bool LoadToolbarLayout(App& app, const std::string& path);

// The application tools "miApplication1" to "miApplication5" and their settings.
void LoadApplicationTools(App& app);
void SaveApplicationTools(App& app);

// The recent-files band "miRecentFiles" and its settings, oldest first.
void FillRecentFilesMenu(App& app);
void SaveRecentFiles(App& app);

} // namespace tessaly
