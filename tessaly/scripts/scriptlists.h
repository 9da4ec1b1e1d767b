#pragma once
// The script lists of the side panel: the JavaScript and VBScript samples by title in id order,
// the CGI scripts found in the sub-folders of the program's "CGI-BIN", their previews, and the
// commands that insert or open the script of the selected row.
#include <string>

namespace forms {
class ListBox;
class Control;
}

namespace tessaly {

class App;

// Clears the list, adds the title of each id from first to last and records the ids in the row
// table of that list ("JavaView" or "VBView").
void FillScriptList(App& app, forms::ListBox& list, int first, int last);
void LoadScriptLists(App& app, forms::ListBox& javaView, forms::ListBox& vbView);
// Each "*.pl" file of each sub-folder of "CGI-BIN" as "file - folder", in listing order; files
// lying in "CGI-BIN" itself are not listed. A folder that cannot be read ends the filling.
void LoadCGIScripts(App& app, forms::ListBox& cgiView);

// The resource id of a row of "JavaView" or "VBView" (0 for no row or another list).
int ScriptIdOfRow(App& app, const forms::ListBox& list, int row);
// The main window's list of that name ("JavaView", "VBView", "CGIView"), or nullptr.
forms::ListBox* ScriptList(App& app, const std::string& name);

// The sample's text in the preview box.
void PreviewScript(App& app, int id);
// The "readme.txt" beside a CGI script in the preview box, the caret at its start.
void PreviewCGIReadme(App& app, const std::string& scriptPath);

// Gives the list the focus and selects the row under the mouse (y in twips from the list's
// top), measured with the font of `measure`; nothing below the last row.
void SelectListItemAtY(App& app, forms::ListBox& list, int y, const forms::Control& measure);

// The lists' events: Click previews, double-click inserts (or opens the CGI script), the right
// button selects the row under the mouse and shows the pop-up "mnuScripts".
void WireScriptLists(App& app, forms::ListBox& javaView, forms::ListBox& vbView, forms::ListBox& cgiView,
                     const forms::Control& measure);

// Drags out of the lists: a sample's text (only while a document is active; `scriptDragging` is
// set until the drag completes) or a CGI script's full path, for copying.
void WireScriptDrags(App& app, forms::ListBox& javaView, forms::ListBox& vbView, forms::ListBox& cgiView,
                     bool& scriptDragging);

// "Open in New Window" after the timer: the selected CGI script in a new document, or a new
// document holding the selected sample, by the main window's active list.
void OpenScriptInNewWindow(App& app);

} // namespace tessaly

namespace tessaly {
// The resource id of the selected row of the list of that name (0 when none), and the file name
// (without its folder) of the selected row of the CGI list ("" when none).
int SelectedScriptId(App& app, const std::string& list);
std::string SelectedCGIFile(App& app);
} // namespace tessaly
