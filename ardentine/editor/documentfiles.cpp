/*
 * Opens, saves and inserts document files and keeps the recent files and favourite URLs. The open
 * commands end in openInto, which reads the file before it makes a window and notes the file's
 * stamp; SaveDocument later compares that stamp with the disk to notice changes by other programs.
 * Dialogs share the main window's CommonDialog1, so each routine sets the properties it needs
 * before showing it. The two lists live in the settings: a new entry is pushed in at number 1, and
 * a load routine then copies the stored values to the menus or to app.settings.
 */
#include "ardentine/editor/documentfiles.h"

#include <sys/stat.h>
#include <unistd.h>
#include "ardentine/app.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/mdiform1.h"
#include "ardentine/editor/menulevels.h"
#include "ardentine/editor/printing.h"
#include "ardentine/editor/tagcolouring.h"
#include "ardentine/editor/templates.h"
#include "base/error.h"
#include "base/paths.h"
#include "base/strings.h"
#include "base/textfile.h"
#include "forms/error.h"

namespace ardentine {

using base::tryStep;

namespace {
constexpr int Hourglass = 11;
// Each entry is a label and its patterns, parted by "|", and FilterIndex counts these pairs from
// 1. The dialogs pick their starting entry by position, so 2 means the HTML files here; a pair put
// in front of it would shift that choice.
const char* const OpenFilter =
    "All Files (*.*)|*.*|HTML Files (*.htm, *.html, *.shtml)|*.htm;*.html;*.shtml|CGI Files (*.cgi, *.pl)|"
    "*.cgi;*.pl|Cold Fusion Files (*.cfm)|*.cfm|Text Files (*.txt)|*.txt|Ardentine Template (*.adt)|*.adt";
// The open list without the template pair; the HTML pair must stay second here too, for
// AskSaveAsFileName.
const char* const SaveFilter =
    "All Files (*.*)|*.*|HTML Files (*.htm, *.html, *.shtml)|*.htm;*.html;*.shtml|CGI Files (*.cgi, *.pl)|"
    "*.cgi;*.pl|Cold Fusion Files (*.cfm)|*.cfm|Text Files (*.txt)|*.txt";
const char* const MacOpenFilter = "All Files (*.*)|*.*|Mac HTML Files (*.htm, *.html)|*.htm;*.html";
const char* const UnixOpenFilter = "All Files (*.*)|*.*|UNIX HTML Files (*.htm, *.html)|*.htm;*.html";
const char* const TextHtmlFilter = "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Files (*.htm, *.html)|*.htm;*.html";
const char* const OpenErrorTitle = "Open Error";

// How the lines of the file being read end: Mac with "\r" alone, Unix with "\n" alone. AsStored
// takes the text unchanged, and in openInto it also decides the error text, the tag colouring and
// the window state.
enum class LineEnds { AsStored, Mac, Unix };

forms::CommonDialog* commonDialog(App& app) {
    ui::MDIForm1* mdi = app.MDIForm1.ifLoaded();
    return mdi ? &mdi->CommonDialog1 : nullptr;
}

void focusActiveEditor(App& app) {
    if (auto* editor = ActiveEditor(app)) tryStep([&] { editor->SetFocus(); });
}

// The chosen path less its file title: the folder with its trailing "/".
std::string folderOfChoice(const forms::CommonDialog& cd) {
    // The file title is cut off by length: "/w/site/a.htm" with the title "a.htm" gives
    // "/w/site/". A path shorter than its title is returned whole.
    const std::string& full = cd.FileName;
    return full.size() >= cd.FileTitle.size() ? full.substr(0, full.size() - cd.FileTitle.size()) : full;
}

std::string recentKey(int n) { return "RecentFile" + std::to_string(n); }
std::string urlKey(int n) { return "URL" + std::to_string(n); }

// Writes the bytes of a document's text (in the document's encoding); the encoding written.

// "Error# 75: Path/File access error" with the system's reason on a line of its own.
std::string failureText(const base::RuntimeError& failure) {
    std::string text = "Error# " + base::Str(static_cast<long long>(failure.number)) + ": " + failure.description;
    if (!failure.cause.empty()) text += "\r\n" + failure.cause + ".";
    return text;
}

// Brings the text to the "\r\n" line ends the save routines expect: with Mac "a\rb" becomes
// "a\r\nb", and with Unix "a\nb" becomes the same.
std::string convertLineEnds(const std::string& text, LineEnds ends) {
    if (ends == LineEnds::AsStored) return text;
    const char from = ends == LineEnds::Mac ? '\r' : '\n';
    std::string out;
    // Room for one line end in every 16 characters; this is only an estimate, and the string grows
    // if there are more.
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == from)
            out += "\r\n";
        else
            out += c;
    }
    return out;
}

// What OpenDocument and the Mac and UNIX openers share: the file is read first, so a file that
// cannot be read makes no window.
void openInto(App& app, const std::string& path, LineEnds ends) {
    base::TextFile file;
    base::RuntimeError failure(0);
    // The stamp is taken before the file is read. If another program writes in between, the stamp
    // is older than the file and SaveDocument asks; taken afterwards, it would hide that change.
    const base::FileStamp stamp = base::fileStamp(path);
    if (!tryStep([&] { file = base::readTextFile(path); }, failure)) {
        if (ends == LineEnds::AsStored)
            app.MsgBox(base::Str(static_cast<long long>(failure.number)) + " Can't open file: " + path);
        else
            app.MsgBox("Can't open file: " + path);
        return;
    }
    if (AnyDocumentsOpen(app) == False) tryStep([&] { EnableDocumentButtons(app); });
    app.runtime->setMousePointer(Hourglass);
    auto& dw = app.documentWindows;
    std::int16_t slot = 0;
    ui::Form2* doc = nullptr;
    // `doc` is set before the window is tagged, loaded and shown, so when one of those steps fails
    // the text is still put into the window. It stays null only when no slot or window could be
    // had, and then the filling is skipped.
    tryStep([&] {
        slot = AllocateDocumentSlot(app);
        doc = &DocumentWindow(app, slot);
        doc->setTag(base::CStr(static_cast<long long>(slot)));
        doc->Load();
        doc->Show();
        doc->Activate();
    });
    if (doc) {
        // A template ("ADT" at the end, with or without a dot) opens as a new untitled document.
        tryStep([&] {
            doc->setCaption(base::UCase(base::Right(path, 3)) == "ADT"
                                ? "Untitled:" + base::CStr(static_cast<long long>(slot))
                                : path);
        });
        auto& editor = doc->RichTextBox1;
        auto& s = app.settings;
        if (ends == LineEnds::AsStored)
            tryStep([&] { SetEditorFont(editor, s.DocumentFontName, s.DocumentFontSize, false); });
        tryStep([&] { editor.setText(convertLineEnds(file.text, ends)); });
        // The encoding is kept so that a save writes the file back the way it was read.
        doc->fileEncoding = file.encoding;
        doc->diskStamp = stamp;
        if (ends == LineEnds::AsStored && s.ColorTagsOn == 1) {
            // Hidden while the tags are coloured, so the changes are not drawn one by one. Each
            // step is tried by itself: a failure in the colouring must not leave the editor
            // invisible.
            tryStep([&] { editor.setVisible(false); });
            tryStep([&] { ColorizeTags(app); });
            tryStep([&] { editor.setVisible(true); });
        }
        // Cleared only after the text is set and coloured, so that nothing those steps do to the
        // flag leaves a freshly opened document marked as changed.
        tryStep([&] { dw.state(slot).IsModified = 0; });
        if (ends == LineEnds::AsStored) {
            tryStep([&] { doc->setWindowState(s.CascadeOpenedOn == 1 ? 0 : 2); });
        } else {
            tryStep([&] { doc->Show(); });
            tryStep([&] { doc->setWindowState(2); });
        }
    }
    // Reached with or without a window, since the steps above are tried one by one; otherwise the
    // hourglass would stay.
    app.runtime->setMousePointer(0);
    if (doc && ends != LineEnds::AsStored)
        tryStep([&] { SetEditorFont(doc->RichTextBox1, app.settings.DocumentFontName, app.settings.DocumentFontSize, std::nullopt); });
}

// The three Open dialogs: the chosen files are opened in turn and added to the recent files.
void openDialog(App& app, const char* filter, LineEnds ends) {
    forms::CommonDialog* cd = commonDialog(app);
    if (!cd) return;
    const std::string& working = app.settings.WorkingFolder;
    cd->CancelError = true;
    cd->DialogTitle = "Open";
    cd->FileName.clear();
    cd->Filter = filter;
    cd->FilterIndex = 2;
    cd->InitDir = working;
    // Several pages may be chosen at once; later users of the dialog get their flags back.
    const long flags = cd->Flags;
    cd->Flags = flags | forms::cdl::AllowMultiselect | forms::cdl::Explorer;
    const bool chosen = tryStep([&] { cd->ShowOpen(); });
    // Put back before the result is looked at, so a cancel restores the flags too.
    cd->Flags = flags;
    if (!chosen) {
        focusActiveEditor(app);
        tryStep([&] { ApplyMenuLevel(app); });
        return;
    }
    const std::vector<std::string> paths = cd->chosenFiles();
    for (const std::string& path : paths) {
        openInto(app, path, ends);
        tryStep([&] { AddToRecentFiles(app, path); });
    }
    // With one file the folder is the path less its title. With several, the dialog's FileName
    // need not be a single path, so the folder comes from the first chosen file: "/w/a.htm" and
    // "/w/b.htm" give "/w/". An empty list leaves the working folder alone.
    if (paths.size() == 1)
        app.settings.WorkingFolder = folderOfChoice(*cd);
    else if (!paths.empty())
        app.settings.WorkingFolder = base::addSlash(base::parentFolder(paths.front()));
}

// Writes a converted copy to a chosen path. The caption, IsModified, diskStamp and fileEncoding of
// the document are not touched, so it still belongs to its own file and a later Save goes there.
void saveWithLineEnds(App& app, bool mac) {
    forms::CommonDialog* cd = commonDialog(app);
    ui::Form2* doc = ActiveDocument(app);
    if (!cd || !doc) return;
    cd->CancelError = true;
    cd->DialogTitle = mac ? "Save Mac File As..." : "Save UNIX File As...";
    cd->Flags = forms::cdl::OverwritePrompt;
    cd->FileName.clear();
    cd->Filter = TextHtmlFilter;
    cd->FilterIndex = 3;
    if (!tryStep([&] { cd->ShowSave(); })) {
        focusActiveEditor(app);
        return;
    }
    const std::string path = cd->FileName;
    // Dropping one half of each "\r\n" leaves the other as the line end: "a\r\nb" becomes "a\rb"
    // for the Mac and "a\nb" for UNIX.
    const char drop = mac ? '\n' : '\r';
    std::string out;
    const std::string& text = doc->RichTextBox1.text();
    out.reserve(text.size() + 2);
    for (char c : text)
        if (c != drop) out += c;
    out += "\r\n";
    app.runtime->setMousePointer(Hourglass);
    // A file that cannot be created is as much a failure as one that cannot be written.
    base::RuntimeError failure(0);
    const bool written = tryStep([&] { WriteDocumentText(path, out, doc->fileEncoding); }, failure);
    app.runtime->setMousePointer(0);
    if (!written) {
        // A file that could not be made is the open failure; a full disk or an I/O error is not.
        if (failure.number == forms::err::DiskFull || (failure.number == forms::err::PathFileAccess && !failure.cause.empty()))
            app.MsgBox(failureText(failure) + "\r\nFile not saved.", forms::mb::Exclamation);
        else
            app.MsgBox("Error encountered while trying to open file.", forms::mb::Exclamation, OpenErrorTitle);
    }
    focusActiveEditor(app);
}
} // namespace

void OpenDocument(App& app, const std::string& path) { openInto(app, path, LineEnds::AsStored); }
void OpenMacFile(App& app, const std::string& path) { openInto(app, path, LineEnds::Mac); }
void OpenUnixFile(App& app, const std::string& path) { openInto(app, path, LineEnds::Unix); }

void ShowOpenDialog(App& app) { openDialog(app, OpenFilter, LineEnds::AsStored); }
void OpenMacFileDialog(App& app) { openDialog(app, MacOpenFilter, LineEnds::Mac); }
void OpenUnixFileDialog(App& app) { openDialog(app, UnixOpenFilter, LineEnds::Unix); }

// Only asks for a name and writes nothing; empty means a cancel, a failing dialog or no main
// window. The folder is remembered apart from the WorkingFolder of the open dialogs, and only
// after a choice was made. The dialog itself asks before an existing file is taken.
std::string AskSaveAsFileName(App& app) {
    forms::CommonDialog* cd = commonDialog(app);
    if (!cd) return {};
    cd->CancelError = true;
    cd->DialogTitle = "Save As";
    cd->FileName.clear();
    cd->Flags = forms::cdl::OverwritePrompt;
    cd->Filter = SaveFilter;
    cd->FilterIndex = 2;
    cd->InitDir = app.documentFiles.SaveAsFolder;
    if (!tryStep([&] { cd->ShowSave(); })) return {};
    app.documentFiles.SaveAsFolder = folderOfChoice(*cd);
    return cd->FileName;
}

base::Encoding WriteDocumentText(const std::string& path, const std::string& text, base::Encoding encoding) {
    // The check must come first: an atomic write renames a new file over the old one, which needs
    // write access to the folder only and would replace a read-only file. The error is thrown with
    // a number and no cause, and the callers recognise the read-only case by that empty cause.
    if (base::isReadOnlyFile(path)) throw base::RuntimeError(forms::err::PathFileAccess);
    return base::writeTextFileAtomic(path, text, encoding);
}

void ReportSaveFailure(App& app, const base::RuntimeError& failure) {
    const std::string head = "Error# " + base::Str(static_cast<long long>(failure.number)) + ": " + failure.description;
    // The read-only refusal carries no system reason; any other access failure says its own.
    if (failure.number == forms::err::PathFileAccess && failure.cause.empty()) {
        app.MsgBox(head + "\r\nRead-only file.  File not saved.", forms::mb::Exclamation);
        return;
    }
    // An access failure with a system reason gets that reason and "File not saved."; a failure
    // with another number, such as a full disk, shows only its number and description.
    app.MsgBox(failure.cause.empty() || failure.number != forms::err::PathFileAccess
                   ? head
                   : failureText(failure) + "\r\nFile not saved.",
               forms::mb::Exclamation);
}

bool SaveDocument(App& app, const std::string& path, ui::Form2* window) {
    if (path.empty()) return false;
    // A caller that already knows its document passes it in; with null the active one is saved.
    ui::Form2* doc = window ? window : ActiveDocument(app);
    if (!doc) return false;
    // Another program changed the document's own file since it was opened or saved here: its
    // changes are not replaced without asking.
    // (A file deleted since holds nothing to lose: it is simply written again.)
    const base::FileStamp onDisk = doc->diskStamp.exists && path == doc->caption() ? base::fileStamp(path) : base::FileStamp{};
    // Only a save to the document's own path gets here with an existing stamp. Under another name
    // `onDisk` stays at its default, and the Save As dialog has already asked about replacing.
    // "No" is the default button, so a hasty Enter keeps the other program's changes.
    if (onDisk.exists && onDisk != doc->diskStamp) {
        const int answer = app.MsgBox(path + "\r\n\r\nThis file has been changed by another program since it was "
                                      "opened or saved.  Replace it with this document?",
                                      forms::mb::YesNo + forms::mb::Exclamation + forms::mb::DefaultButton2);
        if (answer != forms::mb::Yes) {
            focusActiveEditor(app);
            return false;
        }
    }
    app.runtime->setMousePointer(Hourglass);
    base::RuntimeError failure(0);
    // The old file stays whole until the new one is complete (a temporary file renamed over it).
    const bool written = tryStep(
        [&] { doc->fileEncoding = WriteDocumentText(path, doc->RichTextBox1.text() + "\r\n", doc->fileEncoding); },
        failure);
    app.runtime->setMousePointer(0);
    if (!written) {
        ReportSaveFailure(app, failure);
        if (failure.number == forms::err::PathFileAccess && failure.cause.empty()) {
            focusActiveEditor(app);
            return false;
        }
    } else {
        // The stamp is taken anew from the file just written; with the old one the next save would
        // take this write for another program's change.
        doc->diskStamp = base::fileStamp(path);
        // From here on the document belongs to this path: an untitled one gets its name, and
        // SaveCommand will no longer ask for one.
        tryStep([&] { doc->setCaption(path); });
        if (DocumentState* state = StateOf(app, *doc)) state->IsModified = 0;
    }
    tryStep([&] { AddToRecentFiles(app, path); });
    if (ui::MDIForm1* mdi = app.MDIForm1.ifLoaded()) tryStep([&] { mdi->File1.refresh(); });
    focusActiveEditor(app);
    return written;
}

void SaveCommand(App& app, bool caseInsensitiveUntitled) {
    ui::Form2* doc = ActiveDocument(app);
    if (!doc) return;
    // "Untitled" has 8 letters, so "Untitled:3" is caught whatever its number. The menu item
    // compares with letter case and the tool bar button without, so "untitled.htm" counts as
    // untitled for the button only.
    const std::string start = base::Left(doc->caption(), 8);
    const bool untitled = caseInsensitiveUntitled ? base::equalsNoCase(start, "Untitled") : start == "Untitled";
    std::string path = untitled ? AskSaveAsFileName(app) : doc->caption();
    if (!path.empty()) SaveDocument(app, path, doc);
}

void SaveAsCommand(App& app) {
    ui::Form2* doc = ActiveDocument(app);
    if (!doc) return;
    std::string path = AskSaveAsFileName(app);
    if (!path.empty()) SaveDocument(app, path, doc);
}

void SaveAsMacFormat(App& app) { saveWithLineEnds(app, true); }
void SaveAsUnixFormat(App& app) { saveWithLineEnds(app, false); }

void InsertFile(App& app) {
    forms::CommonDialog* cd = commonDialog(app);
    forms::RichTextBox* editor = ActiveEditor(app);
    if (!cd || !editor) return;
    cd->CancelError = true;
    cd->DialogTitle = "Insert File...";
    cd->Filter = TextHtmlFilter;
    cd->FilterIndex = 3;
    if (!tryStep([&] { cd->ShowOpen(); })) {
        focusActiveEditor(app);
        return;
    }
    // One file is inserted: the first of the list, or FileName when the list is empty.
    const std::vector<std::string> chosen = cd->chosenFiles();
    const std::string path = chosen.empty() ? cd->FileName : chosen.front();
    std::string bytes;
    base::RuntimeError failure(0);
    if (!tryStep([&] { bytes = base::readFileBytes(path); }, failure)) {
        // A file that is too large to read is a reading failure; one that cannot be opened is not.
        if (failure.number == forms::err::OutOfMemory)
            app.MsgBox("Error encountered while trying to open file.  File could be too large or not a text file.",
                       forms::mb::Exclamation, OpenErrorTitle);
        focusActiveEditor(app);
        return;
    }
    // A binary file is no text to put into a page.
    const bool inserted = !base::looksBinary(bytes) && tryStep([&] {
        // The text replaces the selection, or goes in at the cursor when nothing is selected.
        // Bytes that are not valid UTF-8 are read as Windows-1252, so "caf" followed by the byte
        // E9 comes in as "café".
        editor->setSelText(base::isValidUtf8(bytes) ? bytes : base::cp1252ToUtf8(bytes));
    });
    if (!inserted)
        app.MsgBox("Error encountered while trying to open file.  File could be too large or not a text file.",
                   forms::mb::Exclamation, OpenErrorTitle);
}

void ShowTemplates(App& app) {
    tryStep([&] { app.Templates().Show(true); });
}

// --- recent files

bool IsInRecentFiles(App& app, const std::string& path) {
    // Looks at the captions of the main window's menu, not at the settings, so it relies on
    // LoadRecentFiles having run after the last push. Without a main window each path counts as
    // new.
    ui::MDIForm1* mdi = app.MDIForm1.ifLoaded();
    if (!mdi) return false;
    for (int n = 1; n <= 4; ++n)
        if (mdi->mnuRecentFile[n]->caption() == path) return true;   // letter case counts
    return false;
}

void PushRecentFile(App& app, const std::string& path) {
    // Runs from the highest number down, so that each value is moved before its place is
    // overwritten. With a, b stored as 1 and 2, b goes to 3, a goes to 2, and the new path becomes
    // 1. Once all four are in use, the old fourth is lost.
    for (int n = 3; n >= 1; --n) {
        std::string v = app.GetSetting("Startup", recentKey(n), "Not Used");
        if (base::Left(v, 8) != "Not Used") app.SaveSetting("Startup", recentKey(n + 1), v);
    }
    app.SaveSetting("Startup", "RecentFile1", path);
}

void AddToRecentFiles(App& app, const std::string& path) {
    // A path already listed keeps its place; it is not moved to the top.
    if (!IsInRecentFiles(app, path)) tryStep([&] { PushRecentFile(app, path); });
    LoadRecentFiles(app);
}

void LoadRecentFiles(App& app) {
    ui::MDIForm1* mdi = app.MDIForm1.ifLoaded();
    for (int n = 1; n <= 4; ++n) {
        std::string v;
        if (!tryStep([&] { v = app.GetSetting("Startup", recentKey(n), "Not Used"); })) continue;
        // An unused number leaves its menu item as it is, neither shown nor hidden here.
        if (base::Left(v, 8) == "Not Used") continue;
        // Item 0 is no file entry; it becomes visible together with the first file shown. The
        // files use 1 to 4, matching the setting numbers.
        auto show = [&](std::array<forms::Menu*, 5>& items) {
            items[0]->setVisible(true);
            items[n]->setCaption(v);
            items[n]->setVisible(true);
        };
        if (mdi) show(mdi->mnuRecentFile);
        // The open document windows have their own copy of the list, so each slot in use whose
        // window is loaded is brought up to date as well.
        auto& dw = app.documentWindows;
        for (int slot = 1; slot <= dw.slotCount(); ++slot)
            if (dw.state(slot).IsFree == 0)
                if (ui::Form2* doc = dw.document(slot); doc && doc->loaded()) show(doc->mnuRecentFile);
    }
}

// --- favourite URLs

bool IsFavoriteUrl(App& app, const std::string& url) {
    // Asks the settings themselves, unlike IsInRecentFiles, so it does not depend on an earlier
    // load.
    for (int n = 1; n <= 15; ++n)
        if (app.GetSetting("Favorite URLs", urlKey(n), "") == url) return true;   // exact, with case
    return false;
}

void PushFavoriteUrl(App& app, const std::string& url) {
    // Moves entries from the top down like PushRecentFile, here with 15 places: a filled URL14
    // replaces URL15. Empty places are not copied.
    for (int n = 14; n >= 1; --n) {
        std::string v = app.GetSetting("Favorite URLs", urlKey(n), "");
        if (!v.empty()) app.SaveSetting("Favorite URLs", urlKey(n + 1), v);
    }
    app.SaveSetting("Favorite URLs", "URL1", url);
}

// The URL boxes hand over what was typed, empty or not; an empty box or the bare "http://" that
// the boxes start with names no page and is never stored.
void AddToFavoriteUrls(App& app, const std::string& url) {
    // "http://" alone is no address, in whatever case it was typed.
    if (!url.empty() && !base::equalsNoCase(url, "http://") && !IsFavoriteUrl(app, url)) tryStep([&] { PushFavoriteUrl(app, url); });
    LoadFavoriteUrls(app);
}

void LoadFavoriteUrls(App& app) {
    for (int n = 1; n <= 15; ++n) {
        std::string v;
        if (!tryStep([&] { v = app.GetSetting("Favorite URLs", urlKey(n), ""); })) continue;
        // The index is the setting number, so element 0 is not filled here. An empty setting
        // leaves the element with the value it had.
        if (!v.empty()) app.settings.FavoriteUrls[static_cast<std::size_t>(n)] = v;
    }
}

// --- wiring

void wireDocumentFileCommands(ui::Form2& w) {
    // The handlers keep a reference to the App, and some to the window as well, so the App must
    // outlive the windows wired here.
    App& app = w.app;
    w.mnuNewFile.onClick = [&app] { ShowTemplates(app); };
    w.FileOpen.onClick = [&app] { ShowOpenDialog(app); };
    w.FileInsert.onClick = [&app] { InsertFile(app); };
    w.FileSave.onClick = [&app] { SaveCommand(app, false); };
    w.FileSaveAs.onClick = [&app] { SaveAsCommand(app); };
    w.mnuOpenMac.onClick = [&app] { OpenMacFileDialog(app); };
    w.mnuOpenUNIX.onClick = [&app] { OpenUnixFileDialog(app); };
    w.mnuMacSave.onClick = [&app] { SaveAsMacFormat(app); };
    w.mnuUNIXsave.onClick = [&app] { SaveAsUnixFormat(app); };
    w.FilePrint.onClick = [&app, &w] { PrintCommand(app, w); };
    for (int i = 1; i <= 4; ++i)
        w.mnuRecentFile[i]->onClick = [&app, &w, i] {
            // The caption is read before the open: the list itself does not change order.
            const std::string path = w.mnuRecentFile[i]->caption();
            // A recent file is opened with its line ends as stored, even when it was first opened
            // through the Mac or UNIX command, because the list keeps only the path.
            OpenDocument(app, path);
            LoadRecentFiles(app);
        };
}

void wireDocumentFileCommands(ui::MDIForm1& m) {
    App& app = m.app;
    m.mnuNewFile.onClick = [&app] { ShowTemplates(app); };
    m.FileOpen.onClick = [&app] { ShowOpenDialog(app); };
    for (int i = 1; i <= 4; ++i)
        m.mnuRecentFile[i]->onClick = [&app, &m, i] {
            const std::string path = m.mnuRecentFile[i]->caption();
            OpenDocument(app, path);
            // Run after the open so that the new window's menu gets the list too.
            LoadRecentFiles(app);
        };
    m.SSCommand14.onClick = [&app] {
        ShowOpenDialog(app);
        focusActiveEditor(app);
    };
    // The save works on the active document; focus then returns to the editor, since the click was
    // on a tool bar button.
    m.SSCommand16.onClick = [&app] {
        SaveCommand(app, true);
        focusActiveEditor(app);
    };
    m.SSCommand15.onClick = [&app] {
        ui::Form2* doc = ActiveDocument(app);
        // Checked before the focus call because PrintCommand takes the document by reference and
        // needs one to exist.
        if (!doc) return;
        focusActiveEditor(app);
        PrintCommand(app, *doc);
    };
}

} // namespace ardentine
