/*
 * Creates, opens, saves and closes document windows, and offers shared file dialogs and combo
 * filling. An open runs from gsOpen through OpenFile, which takes a slot, loads a hidden window
 * and has InsertFileText decode the file into it before it is shown. Every save ends in
 * gSaveAsFile. The window carries the state between calls: its caption is the path once the
 * document is not new, its tag is the slot number, and IsNew sends a save through the dialog.
 * Steps run through an ErrorRule, whose filter turns expected failures into messages or a
 * cancelled result.
 */
#include "tessaly/documents/filemanagement.h"

#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include "base/error.h"
#include "base/strings.h"
#include "tessaly/app.h"
#include "tessaly/core/modmain.h"
#include "tessaly/core/utilities.h"
#include "tessaly/dialogs/dialogs.h"
#include "tessaly/dispatcher/pending.h"
#include "tessaly/documents/frmeditor.h"
#include "tessaly/menus/modmenus.h"
#include "tessaly/ui/frmmain.h"

namespace tessaly {

namespace fs = std::filesystem;

namespace {

constexpr int Hourglass = 11;
constexpr int NoDrop = 12;
constexpr int TooManyFiles = 67;
constexpr int ReadPastEnd = 62;
constexpr int BadFileName = 52;
constexpr int OverwritePrompt = 2;

int msgBox(App& app, const std::string& prompt, int buttons, const std::string& title) {
    return app.runtime->MsgBox(prompt, buttons, title);
}

// A new document window in its slot, loaded (placed) but not shown yet.
ui::frmEditor& newDocumentWindow(App& app, int slot, const std::string& caption) {
    ui::frmEditor& w = app.runtime->newForm<ui::frmEditor>(app);
    auto& editors = app.modFileManagement.gEditors;
    // gEditors holds a bare pointer, so the callback below has to clear it when the window goes. A
    // slot outside the array is not recorded.
    if (slot >= 0 && slot < static_cast<int>(editors.size())) editors[slot] = &w;
    App* a = &app;
    ui::frmEditor* raw = &w;
    // The slot is cleared only while it still points to this window, so a late unload cannot wipe
    // out another window stored there. The raw pointer is compared, not followed.
    w.unloadedCallbacks.push_back([a, slot, raw] {
        auto& e = a->modFileManagement.gEditors;
        if (slot >= 0 && slot < static_cast<int>(e.size()) && e[slot] == raw) e[slot] = nullptr;
    });
    w.setTag(std::to_string(slot));
    w.setCaption(caption);
    w.Load();
    return w;
}

ui::frmEditor* activeWindow(App& app) { return ActiveDocument(app); }

} // namespace

void unloadSpecChar(App& app) {
    base::tryStep([&] {
        for (forms::Form* f : app.runtime->forms())
            if (f->name() == "frmSpecChar") f->Unload();
    });
}


std::string FileFilter() {
    return "Html Files (*.html; *.htm)|*.html; *.htm|"
           "Server HTML (*.asp; *.css; *.shtml; *.phtml)|*.asp; *.css; *.shtml; *.phtml|"
           "Text Files (*.txt; *.pl; *.cgi)|*.txt; *.pl; *.cgi|"
           "All Files (*.*)|*.*";
}

// A path that does not exist or is no regular file gives false, so saving under a new name is not
// refused here. The mode bits are tested apart from access(), which lets a root process write
// whatever they say: a file of mode 0444 is read-only for root too.
bool IsReadOnlyFile(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return ::access(path.c_str(), W_OK) != 0;
}

// ---------------------------------------------------------------- new and open

void FileNew(App& app) {
    forms::Runtime& rt = *app.runtime;
    ModMain& m = app.modMain;
    ErrorRule rule(app, "FileNew");
    int pointer = 0;
    rule([&] {
        pointer = rt.mousePointer();
        rt.setMousePointer(Hourglass);
        rt.DoEvents();
    });
    int slot = 0;
    rule([&] { slot = giFindFreeIndex(app); });
    ui::frmEditor* w = nullptr;
    // With an empty window array the slot is 1, hence the caption "Tessaly:1" and, through the
    // tag, the proposed file name "Tessaly1.html".
    rule([&] { w = &newDocumentWindow(app, slot, "Tessaly:" + std::to_string(slot)); });
    rule([&] {
        w->Show();
        w->IsNew = true;
    });
    rule([&] {
        if (m.gbQuickStartOnNew) ShowQuickStart(app);
    });
    rule([&] {
        if (m.gbHighlightTags)
            if (forms::RichTextBox* box = ActiveEditor(app)) HighlightTags(app, *box);
    });
    // The quick start or the highlighting can change the text, and txtEditor_Change marks the
    // window dirty on a change. The flags are therefore set again last, so an untouched new
    // document closes without a question. The test on w covers a window that could not be created.
    rule([&] {
        if (w) {
            w->IsNew = true;
            w->IsDirty = false;
        }
        rt.setMousePointer(pointer);
        rt.DoEvents();
    });
}

void FileOpen(App& app) {
    ErrorRule rule(app, "ModFileMenu:FileOpen");
    std::string path;
    rule([&] { path = gsOpen(app, "Open Web Page", FileFilter()); });
    if (path.empty()) return;
    rule([&] { OpenFile(app, path); });
}

int InsertFileText(App& app, forms::RichTextBox& box, const std::string& path, base::Encoding* encoding) {
    for (;;) {
        base::RuntimeError failure(0, std::string());
        std::string bytes;
        const bool read = base::tryStep([&] { bytes = base::readFileBytes(path); }, failure);
        if (read) {
            if (base::looksBinary(bytes)) throw base::RuntimeError(ReadPastEnd, "Input past end of file");
            // Plain ASCII is valid UTF-8 and counts as such. Bytes that break UTF-8, such as a
            // lone E9 for "é", mark the file as Windows-1252 and are converted for the box. The
            // test must come before the text is moved out of bytes.
            const bool utf8 = base::isValidUtf8(bytes);
            if (encoding) *encoding = utf8 ? base::Encoding::Utf8 : base::Encoding::Windows1252;
            std::string text = utf8 ? std::move(bytes) : base::cp1252ToUtf8(bytes);
            if (box.selLength() == box.text().size()) {
                // The whole box: replaced in one step, which a view takes far faster than an
                // edit, with the caret at the start (a caret at the end of a long text would have
                // the view lay all of it out at once).
                box.setText(text);
            } else {
                box.setSelText(text);
            }
            return 0;
        }
        if (failure.number == base::errnum::FileNotFound) throw failure;
        unloadSpecChar(app);
        const int a = msgBox(app, "Error " + std::to_string(failure.number) + ": " + failure.description,
                             forms::mb::Exclamation + forms::mb::AbortRetryIgnore,
                             app.runtime->appTitle + " Error");
        if (a == forms::mb::Retry) continue;
        if (a == forms::mb::Ignore) return 0;
        return failure.number;
    }
}

int OpenFile(App& app, const std::string& path) {
    ModMain& m = app.modMain;
    ErrorRule rule(app, "modFileManagement.OpenFile");
    rule.setVariables({"psFileName: ", path});
    int result = 0;
    ui::frmEditor* w = nullptr;
    // The file's own failures: a missing file and one that is no text leave no window behind.
    auto refuse = [&](int number, const std::string& prompt, const std::string& title) {
        unloadSpecChar(app);
        msgBox(app, prompt, forms::mb::Exclamation, title);
        result = number;
    };
    // True tells the rule that the failure is dealt with. By then refuse has set `result`, which
    // makes step skip whatever follows and leads to the unload below.
    rule.setFilter([&](const base::RuntimeError& e) {
        if (e.number == base::errnum::FileNotFound) {
            refuse(e.number, "The file '" + path + "' cannot be found.", "File not Found");
            return true;
        }
        if (e.number == ReadPastEnd) {
            refuse(e.number, "The file '" + path + "' is an incorrect file type.", "Incorrect File Type");
            return true;
        }
        return false;
    });
    auto step = [&](int line, const std::function<void()>& statement) {
        if (result != 0) return false;
        rule.setProcedure("modFileManagement.OpenFile ERL: " + std::to_string(line));
        return rule(statement) && result == 0;
    };
    int slot = 0;
    step(10, [&] { slot = giFindFreeIndex(app); });
    step(20, [&] { w = &newDocumentWindow(app, slot, path); });
    step(25, [&] {
        if (w && PathExists(m.gsRtfFontFile)) w->txtEditor.LoadFile(m.gsRtfFontFile);
    });
    step(30, [&] {
        if (!w) return;
        base::Encoding encoding = base::Encoding::Utf8;
        const int failed = InsertFileText(app, w->txtEditor, path, &encoding);
        if (failed != 0) result = failed;
        w->encoding = encoding;
    });
    // A read-only file still opens; the message only tells the user. Writing to it is refused
    // later, in gSaveAsFile.
    step(35, [&] {
        if (!IsReadOnlyFile(path)) return;
        unloadSpecChar(app);
        msgBox(app, "The file '" + path + "' is marked Read-Only", forms::mb::Information,
               base::errorText(base::errnum::PathFileAccess));
    });
    // IsDirty is cleared before Unload because filling the box can set it, and Form_Unload would
    // then ask to save a document that was never shown.
    if (result != 0 || app.aborted || rule.left()) {
        // Nothing half-filled stays open.
        if (w) base::tryStep([&] { w->IsDirty = false; w->Unload(); });
        return result;
    }
    // Filling the box can mark the window dirty, so the flag is cleared before it shows. Step 50
    // clears it again, since colouring the tags can count as a change too.
    step(40, [&] {
        w->IsDirty = false;
        w->Show();
        w->txtEditor.setSelStart(0);
    });
    step(50, [&] {
        if (!m.gbHighlightTags) return;
        if (forms::RichTextBox* box = ActiveEditor(app)) HighlightTags(app, *box);
        w->IsDirty = false;
        w->txtEditor.setSelStart(0);
    });
    step(60, [&] { AddRecentFile(app, path); });
    return result;
}

// ---------------------------------------------------------------- saving

bool gSaveAsFile(App& app, const std::string& path) {
    ui::frmEditor* w = activeWindow(app);
    if (!w) return false;
    return gSaveAsFile(app, *w, path);
}

bool gSaveAsFile(App& app, ui::frmEditor& w, const std::string& path) {
    ErrorRule rule(app, "modFileManagement.gSaveAsFile");
    rule.setVariables({"psFileName", path});
    bool stopped = false;
    // The two known failures are fully answered here, and `stopped` carries the refusal past the
    // rule. Another failure gets the warning first and then goes on to the rule's own handling,
    // the "next message" the text speaks of.
    rule.setFilter([&](const base::RuntimeError& e) {
        unloadSpecChar(app);
        if (e.number == TooManyFiles) {
            msgBox(app,
                   e.description +
                       ":  Try saving the file in a different location or increasing the number of FILES= in your "
                       "CONFIG.SYS",
                   forms::mb::Critical, "Critical");
            stopped = true;
            return true;
        }
        if (e.number == base::errnum::PathFileAccess) {
            msgBox(app, "The file '" + path + "' is marked Read-Only and cannot be saved.", forms::mb::OKOnly,
                   app.runtime->appTitle);
            stopped = true;
            return true;
        }
        msgBox(app,
               "An error has occured while saving your file.If you select 'Abort' in the next message, you may "
               "lose changes",
               forms::mb::Critical, "Critical");
        return false;
    });
    bool written = false;
    // The window keeps its old encoding until the write has succeeded; the value the writer
    // returns is then what the next save starts from.
    base::Encoding encoding = w.encoding;
    rule([&] {
        // The rename would replace a read-only file: it is refused as the file system would.
        if (IsReadOnlyFile(path)) throw base::RuntimeError(base::errnum::PathFileAccess);
        encoding = base::writeTextFileAtomic(path, w.txtEditor.text(), w.encoding);
        written = true;
    });
    // Only a complete write changes the document.
    if (!written || stopped || rule.left()) return false;
    // &= evaluates its right side even when done is already false, so a failed caption or
    // recent-file step does not by itself keep the flags from being cleared: the file is on disk
    // by then. The result is still false.
    bool done = true;
    done &= rule([&] {
        w.encoding = encoding;
        w.setCaption(path);
        AddRecentFile(app, path);
    });
    done &= rule([&] {
        w.IsDirty = false;
        w.IsNew = false;
    });
    return done && !rule.left();
}

bool FileSaveDocument(App& app, ui::frmEditor& w) {
    ErrorRule rule(app, "FileSave");
    bool result = false;
    // The caption serves as the path here, so changing the caption of a document that is not new
    // also changes where it is saved. A new document's caption, such as "Tessaly:1", is no path.
    rule([&] { result = w.IsNew ? FileSaveAsDocument(app, w) : gSaveAsFile(app, w, w.caption()); });
    return result;
}

bool FileSave(App& app) {
    ui::frmEditor* w = activeWindow(app);
    return w ? FileSaveDocument(app, *w) : false;
}

bool FileSaveAsDocument(App& app, ui::frmEditor& w) {
    ErrorRule rule(app, "FileSaveAs");
    bool result = false;
    rule([&] {
        const std::string name = w.IsNew ? "Tessaly" + w.tag() + ".html" : w.caption();
        const std::string path = gsSave(app, name, FileFilter());
        // A cancelled dialog leaves the result false, which makes Form_Unload keep the window
        // open.
        if (path.empty()) return;
        result = gSaveAsFile(app, w, path);
    });
    return result;
}

bool FileSaveAs(App& app) {
    ui::frmEditor* w = activeWindow(app);
    return w ? FileSaveAsDocument(app, *w) : false;
}

bool FileSaveAll(App& app) {
    ErrorRule rule(app, "FileSaveAll");
    bool all = true;
    ui::frmEditor* remembered = activeWindow(app);
    // Documents without changes are written as well. Each window is made active before its save,
    // so a Save As dialog concerns the window in front. A cancelled dialog makes the total false
    // but the loop goes on; app.aborted ends it.
    for (ui::frmEditor* w : DocumentWindows(app)) {
        rule([&] {
            w->txtEditor.SetFocus();
            w->Activate();
        });
        bool saved = false;
        rule([&] { saved = FileSaveDocument(app, *w); });
        all = all && saved;
        if (app.aborted) return false;
    }
    rule([&] {
        if (remembered && remembered->loaded()) {
            remembered->txtEditor.SetFocus();
            remembered->Activate();
        }
    });
    return all;
}

void FileExit(App& app) {
    ErrorRule rule(app, "FileExit");
    forms::Form* main = app.frmMain.ifLoaded();
    rule([&] {
        // Each unload has its own tryStep, so one form that fails does not keep the rest open.
        for (forms::Form* f : app.runtime->forms())
            if (f != main && f->loaded()) base::tryStep([&] { f->Unload(); });
    });
    rule([&] { SaveRegistry(app); });
}

// ---------------------------------------------------------------- the file dialogs

std::string gsOpen(App& app, const std::string& title, const std::string& filter, const std::string& startFolder) {
    forms::Runtime& rt = *app.runtime;
    ErrorRule rule(app, "gsOpen");
    bool cancelled = false;
    // CancelError makes the dialog raise the Cancelled error when the user backs out. The filter
    // takes that as an answer, not a failure; other errors go to the rule.
    rule.setFilter([&](const base::RuntimeError& e) {
        if (e.number != base::errnum::Cancelled) return false;
        cancelled = true;
        return true;
    });
    forms::CommonDialog& dlg = app.frmMain().dlgCommon;
    int pointer = 0;
    std::string result;
    rule([&] {
        pointer = rt.mousePointer();
        rt.setMousePointer(NoDrop);
        rt.DoEvents();
        unloadSpecChar(app);
    });
    rule([&] {
        if (!startFolder.empty()) dlg.InitDir = startFolder;
        dlg.DialogTitle = title;
        dlg.Filter = filter;
        dlg.CancelError = true;
        dlg.FileName.clear();
        dlg.ShowOpen();
        if (!cancelled) result = dlg.FileName;
    });
    // The pointer is put back outside the rule, so a cancel restores it too. gsSave uses the same
    // dialog object, so a filter or start folder left behind would carry over into the next
    // dialog.
    rt.setMousePointer(pointer);
    rt.DoEvents();
    dlg.FileName.clear();
    dlg.Filter.clear();
    dlg.DialogTitle.clear();
    dlg.InitDir.clear();
    return cancelled ? std::string() : result;
}

std::string gsSave(App& app, const std::string& defaultName, const std::string& filter) {
    ErrorRule rule(app, "gsSave");
    bool cancelled = false;
    rule.setFilter([&](const base::RuntimeError& e) {
        // A bad file name or a missing file counts as a cancel here, so the caller gets "" and
        // writes nothing.
        if (e.number != base::errnum::Cancelled && e.number != BadFileName && e.number != base::errnum::FileNotFound)
            return false;
        cancelled = true;
        return true;
    });
    forms::CommonDialog& dlg = app.frmMain().dlgCommon;
    std::string result;
    unloadSpecChar(app);
    rule([&] {
        dlg.DialogTitle = "Save File As";
        dlg.CancelError = true;
        dlg.FileName = defaultName;
        dlg.Filter = filter;
        // The dialog adds this to a name typed without an extension.
        dlg.DefaultExt = "html";
        dlg.Flags = OverwritePrompt;
        dlg.ShowSave();
        if (!cancelled) result = dlg.FileName;
    });
    dlg.FileName.clear();
    dlg.Filter.clear();
    dlg.DialogTitle.clear();
    return cancelled ? std::string() : result;
}

// ---------------------------------------------------------------- a combo from a folder

void gDirFill(App& app, const std::string& toolName, const std::string& pattern, int /*attributes*/) {
    ErrorRule rule(app, "gDirFill");
    rule.setVariables({"psPath: ", pattern});
    rule.setFilter([&](const base::RuntimeError& e) {
        if (e.number != base::errnum::PathNotFound) return false;
        unloadSpecChar(app);
        msgBox(app, "An error occured while loading the animated gif's from the " + pattern + " folder.",
               forms::mb::Exclamation, "Critical Error");
        return true;
    });
    bar::Tool* tool = nullptr;
    // The list is emptied before the folder is looked at, so a missing folder leaves an empty
    // combo, not the old names.
    rule([&] {
        tool = &app.frmMain().ActiveBar1.tool(toolName);
        tool->clearList();
    });
    if (!tool) return;
    rule([&] {
        const std::string folder = ExtractPath(pattern);
        const std::string mask = ExtractFileName(pattern);
        std::error_code ec;
        if (!fs::is_directory(folder.empty() ? "." : folder, ec)) throw base::RuntimeError(base::errnum::PathNotFound);
        // Sorted, so the list reads the same on every file system.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.empty() ? "." : folder, ec)) {
            if (!entry.is_regular_file(ec)) continue;
            const std::string name = entry.path().filename().string();
            // fnmatch gives 0 for a match and, without flags, minds upper and lower case: "*.gif"
            // takes "ball.gif" but not "BALL.GIF".
            if (::fnmatch(mask.c_str(), name.c_str(), 0) == 0) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        for (const std::string& n : names) tool->addItem(n);
        // Selecting the first entry can set off the combo's own handling, so LoadLayout raises
        // bComboChanging before it calls this. An empty list has no entry 0 to select.
        if (tool->listCount() > 0) tool->setListIndex(0);
    });
}

} // namespace tessaly
