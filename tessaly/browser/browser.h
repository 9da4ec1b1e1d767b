#pragma once
// Everything that leaves the program: the active document in a web browser, the outside
// programs (application tools and the two companion programs), the desktop's own opening of a
// file or web address, the form designer, the help pages and the notice of the FTP program.
// Programs are always started with an argument vector: no shell ever reads a path.
#include <string>

namespace tessaly {

class App;

// The filters of the program pickers. Linux programs carry no ".exe": the list shows every file
// of the folder, the programs among them.
inline constexpr const char* BrowserFilter = "Application (*.exe)|*";
inline constexpr const char* ApplicationFilter = "Application (*.exe)|*|All Files (*.*)|*.*";

// Shows the active document in a browser: 1 the favourite browser (gsBrowserPath), 2 the
// desktop's default. A changed or never-saved document is saved first as giAutoSave says.
void gTestPage(App& app, int mode);
// Starts an outside program. `kind` is "mapper", "style" or "" (an application tool); a path
// that names no file is located first. The path that was started, or "" when nothing was.
std::string gsRunApplication(App& app, const std::string& path, const std::string& kind);
// Asks the desktop to open a file or web address ("xdg-open"). The result is above 32 when the
// request was handed on, 0 when it failed; nothing is ever reported.
long ShellOpenDocument(App& app, const std::string& file, const std::string& parameters = {}, int showCmd = 1,
                       const std::string& folder = {}, const std::string& operation = "Open");
// The form designer; what it builds goes in place of the active document's selection.
void LaunchFormDes(App& app, const std::string& script = {});
// Opens the page installed for a help file (same folder and base name, ".html").
void LaunchHelpFile(App& app, const std::string& helpFile);
// The notice about the FTP program.
void LaunchVelleton(App& app);

// The real path of the running program (what the application tools may not start).
std::string OwnExecutable(App& app);

} // namespace tessaly
