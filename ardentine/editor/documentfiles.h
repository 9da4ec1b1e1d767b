#pragma once
// Moving documents between files and document windows (open, save, Mac and UNIX line ends,
// Insert File, page templates), the four recent files and the fifteen favourite URLs.
#include <string>
#include "base/error.h"
#include "base/textfile.h"
#include "forms/form.h"

namespace ardentine {
class App;
namespace ui {
class Form2;
class MDIForm1;
class Templates;
forms::FormRef<Templates> TemplatesRef(App& app);
}

struct DocumentFiles {
    // Initial folder of the Save As dialog.
    std::string SaveAsFolder;
};

// Opens the file into a new document window; a file that cannot be read is reported.
void OpenDocument(App& app, const std::string& path);
// The Open dialog: opens the chosen file (or files), adds each to the recent files, moves
// WorkingFolder.
void ShowOpenDialog(App& app);
// Open dialogs for files with Mac (CR) or UNIX (LF) line ends.
void OpenMacFileDialog(App& app);
void OpenUnixFileDialog(App& app);
// Open a file turning every CR (Mac) or every LF (UNIX) into CR LF.
void OpenMacFile(App& app, const std::string& path);
void OpenUnixFile(App& app, const std::string& path);
// The Save As dialog: the chosen path, or empty text on Cancel.
std::string AskSaveAsFileName(App& app);
// Writes a document window's text (the active one when none is named) and one CR LF to the path
// and makes it the document's file. False when nothing was written.
bool SaveDocument(App& app, const std::string& path, ui::Form2* window = nullptr);
// Writes a file's text in the form documents are saved in (atomically, a read-only file refused
// with error 75); the encoding written. RuntimeError on failure.
base::Encoding WriteDocumentText(const std::string& path, const std::string& text, base::Encoding encoding);
// The message of a save that failed: "Error# ", the number, ": " and the description, with
// "Read-only file.  File not saved." on a second line for error 75.
void ReportSaveFailure(App& app, const base::RuntimeError& failure);
// "&Save" and the tool-bar Save: an untitled document asks for a name first. The menu compares
// "Untitled" with case, the button without.
void SaveCommand(App& app, bool caseInsensitiveUntitled);
// "Save &As...".
void SaveAsCommand(App& app);
// "Save As M&ac Format..." (no LF) and "&Save As UNIX format..." (no CR).
void SaveAsMacFormat(App& app);
void SaveAsUnixFormat(App& app);
// "&Insert File...": a file's text in place of the active editor's selection.
void InsertFile(App& app);
// "&New...": the page templates of the program folder.
void ShowTemplates(App& app);

void AddToRecentFiles(App& app, const std::string& path);
bool IsInRecentFiles(App& app, const std::string& path);
void PushRecentFile(App& app, const std::string& path);
void LoadRecentFiles(App& app);

void AddToFavoriteUrls(App& app, const std::string& url);
bool IsFavoriteUrl(App& app, const std::string& url);
void PushFavoriteUrl(App& app, const std::string& url);
void LoadFavoriteUrls(App& app);

// The file and print commands of a document window's "&File" menu, and of the main window's
// menu and tool bar.
void wireDocumentFileCommands(ui::Form2& window);
void wireDocumentFileCommands(ui::MDIForm1& main);

} // namespace ardentine
