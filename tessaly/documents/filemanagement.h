#pragma once
// modFileManagement: the file commands (new, open, save, save as, save all, the clean-up at exit),
// the open and save dialogs many dialogs share, filling a bar combo from a folder and reading a
// whole file into a box.
#include <string>
#include "base/textfile.h"

namespace forms { class RichTextBox; }

namespace tessaly {

class App;
namespace ui { class frmEditor; }

// The file types of the open and save dialogs, the first preselected.
std::string FileFilter();

void FileNew(App& app);
void FileOpen(App& app);
// 0 when the file is open in a new window; 53 (missing), 62 (not a text file) or the number of a
// read error that was answered Abort: then no window is left and nothing joins the recent files.
int OpenFile(App& app, const std::string& path);
// The active document; true when it was written.
bool FileSave(App& app);
bool FileSaveAs(App& app);
// The same for one window's own document, active or not (closing windows one by one).
bool FileSaveDocument(App& app, ui::frmEditor& window);
bool FileSaveAsDocument(App& app, ui::frmEditor& window);
// Writes the document to the path (a temporary file renamed over it); the caption, IsDirty,
// IsNew and the recent files change only after a complete write.
bool gSaveAsFile(App& app, const std::string& path);
bool gSaveAsFile(App& app, ui::frmEditor& window, const std::string& path);
// True only when every document was written.
bool FileSaveAll(App& app);
void FileExit(App& app);

// The chosen path, or "" when the user cancelled.
std::string gsOpen(App& app, const std::string& title, const std::string& filter, const std::string& startFolder = {});
std::string gsSave(App& app, const std::string& defaultName, const std::string& filter);

// Fills the list of a bar combo with the names of the files matching the pattern ("folder/*.gif").
void gDirFill(App& app, const std::string& toolName, const std::string& pattern, int attributes = 0);

// Puts the whole file in place of the box's selection (the caret after it; when it replaces the
// whole text, at the start). A read failure asks Abort, Retry or
// Ignore; the result is 0, or the number of the failure answered Abort. A missing file (53) and
// a file holding NUL bytes, which is no text (62), go to the caller as RuntimeError.
// `encoding` (when given) gets how the file was stored.
int InsertFileText(App& app, forms::RichTextBox& box, const std::string& path, base::Encoding* encoding = nullptr);

// The special-character palette is closed before a message box or a file dialog shows.
void unloadSpecChar(App& app);

// True when the file exists and is marked read-only (no write permission bit is set, or we may
// not write it).
bool IsReadOnlyFile(const std::string& path);

} // namespace tessaly
