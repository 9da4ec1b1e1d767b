#pragma once
// Showing the active document in one of the two chosen web browsers, and starting the chosen FTP
// client and graphics program. Programs are started with an argument vector through the
// platform launcher, never through a shell.
#include <string>

namespace ardentine {
class App;
namespace ui {
class Form2;
class MDIForm1;
}

// The name of the preview copy written beside a changed document.
inline constexpr const char* PreviewCopyName = "ardntemp.htm";

// The browser of the settings key "Browser" or "Browser2" in section "Apps": the stored path, else
// (only when `askRegistry`) the program of the registered "http" open command, else the user's
// choice in "Select Browser...". What was found or chosen is stored. Empty when the user cancelled.
// The file then goes to the browser through shellreg::ShowFileInBrowser.
std::string FindBrowser(App& app, const std::string& key, bool askRegistry);

void ViewInBrowser(App& app);
void ViewInSecondBrowser(App& app);
void LaunchImageMapper(App& app);
void LaunchFtpClient(App& app);

// The Tools items of a document window and the four buttons of the main window's tool bar.
void wireBrowserCommands(ui::Form2& window);
void wireBrowserCommands(ui::MDIForm1& main);

} // namespace ardentine
