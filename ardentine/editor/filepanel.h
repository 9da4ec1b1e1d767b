#pragma once
// State of the file panel's commands and of the site manager's hand-off, and the commands
// themselves: the file list's pop-up menu (open, show, copy, move, rename, delete, check links)
// and the document window's entries to the site manager.
#include <cstdint>
#include <string>
#include "forms/form.h"

namespace ardentine {
class App;

namespace ui {
class Form2;
class FileFunct;
forms::FormRef<FileFunct> FileFunctRef(App& app);
} // namespace ui

struct FilePanel {
    std::string FileOperation;      // "Copy", "Move" or "Rename"
    std::string SelectedFilePath;   // the file the next file command works on
    std::string SelectedFileName;
    std::string SiteCurrentFile;
    std::int16_t SiteManagerMode = 0;
    std::int16_t SkipPageCheck = 0;
};

// The panel folder: the main window's folder list with a trailing "/".
std::string PanelFolder(App& app);

// --- the site manager's entries
void CheckLinksOfDocument(App& app);     // "&Check Links..." of the document window
void CheckLinksOfPanelFile(App& app);    // "Check &Links..." of the file panel's pop-up
void ShowSiteManagerFull(App& app);      // "Site &Brannock Site Manager..."
// Shows the site manager modeless; while it is loaded it only comes to the front.
void ShowSiteManager(App& app);

// --- the pop-up menu's file commands
void OpenPanelFiles(App& app);                       // "&Open file(s)..."
void ShowPanelFiles(App& app, const std::string& pattern);   // the "&Show" items
void CopyOrMovePanelFiles(App& app, const std::string& operation);   // "&Copy...", "Mo&ve..."
void RenamePanelFile(App& app);                      // "&Rename..."
void DeletePanelFiles(App& app);                     // "&Delete..."

// Copies `source` into `folder` under its own name, replacing a file of that name: a temporary
// file is written and renamed over, so a failed copy leaves no half file. A destination that is
// the source itself (the same folder under any spelling) is left alone. RuntimeError on failure.
void CopyFileInto(const std::string& source, const std::string& folder);
// Moves `source` into `folder` (a rename where the file system allows, else copy and delete);
// the same folder leaves the file as it is.
void MoveFileInto(const std::string& source, const std::string& folder);
// Renames within the file's folder to `newName`; never replaces an existing file, and a name
// with a "/" (which would move the file elsewhere) is refused. RuntimeError on failure.
void RenameFileTo(const std::string& source, const std::string& newName);

// Wires the pop-up menu's items and the three document-window items into a document window.
void wireFilePanelCommands(ui::Form2& window);

} // namespace ardentine
