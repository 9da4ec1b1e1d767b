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

// The link properties of the main window's hidden DDE box (MDIForm1.Text1).
struct BrowserPreview {
    std::string LinkTopic;   // service and topic joined by "|"
    std::string LinkItem;
    int LinkMode = 0;        // 0 none, 2 manual
    int LinkTimeout = 50;    // tenths of a second
};

// The filter of the dialogs that ask for a program file.
inline constexpr const char* ProgramFileFilter =
    "All Files (*.*)|*.*|EXE Files (*.exe)|*.exe|BAT Files (*.bat)|*.bat";
// The name of the preview copy written beside a changed document.
inline constexpr const char* PreviewCopyName = "ardntemp.htm";

// True for a stored program path that means "none chosen": "/" or the old drive root "c:\" in
// any case (and, when `emptyToo`, the empty text).
bool NoProgramChosen(const std::string& path, bool emptyToo);

// The browser of the settings key "Browser" or "Browser2" in section "Apps": the stored path, else
// (only when `askRegistry`) the program of the registered "http" open command, else the user's
// choice in "Select Browser...". What was found or chosen is stored. Empty when the user cancelled.
std::string FindBrowser(App& app, const std::string& key, bool askRegistry);
// Hands a file to a browser: a DDE conversation for the two browsers that take one, with their
// own start as the fall-back when no server answers; any other browser is started with the file
// as its one argument.
void HandFileToBrowser(App& app, const std::string& browser, const std::string& file);

void ViewInBrowser(App& app);
void ViewInSecondBrowser(App& app);
void LaunchImageMapper(App& app);
void LaunchFtpClient(App& app);

// The Tools items of a document window and the four buttons of the main window's tool bar.
void wireBrowserCommands(ui::Form2& window);
void wireBrowserCommands(ui::MDIForm1& main);

} // namespace ardentine
