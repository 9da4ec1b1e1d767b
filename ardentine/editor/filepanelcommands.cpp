/*
 * Runs the file list's pop-up commands and hands pages to the site manager. Copy, Move and Rename
 * share one dialog: the command stores its name in app.filePanel.FileOperation, the dialog's
 * Form_Load lays the form out by it, and OK uses it again to pick the file routine for each
 * selected name. Open and Delete walk the selection directly. The link checks leave the file,
 * folder and mode in shared fields before calling ShowSiteManager. CopyFileInto, MoveFileInto and
 * RenameFileTo throw RuntimeError on failure, and the dialog wraps them in tryStep so that one
 * failure does not end the run.
 */
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>
#include <cerrno>
#include <filesystem>
#include "ardentine/app.h"
#include "ardentine/editor/documentfiles.h"
#include "ardentine/editor/documentwindows.h"
#include "ardentine/editor/filefunct.h"
#include "ardentine/editor/filepanel.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/mdiform1.h"
#include "ardentine/sitemanager/fileprops.h"
#include "ardentine/sitemanager/sitemngr.h"
#include "base/error.h"
#include "base/paths.h"
#include "base/strings.h"
#include "base/textfile.h"
#include "forms/error.h"

namespace ardentine {

using base::tryStep;
namespace fs = std::filesystem;

namespace {

// Turns an errno value into the numbered error the forms code uses. It never returns, so callers
// need no return after it; a value outside the list, such as the EINVAL of a refused name, becomes
// PathFileAccess.
[[noreturn]] void failWith(int error) {
    switch (error) {
    case EACCES: case EPERM: case EROFS: throw base::RuntimeError(forms::err::PermissionDenied);
    case ENOENT: case ENOTDIR: throw base::RuntimeError(forms::err::PathNotFound);
    case ENOSPC: throw base::RuntimeError(forms::err::DiskFull);
    case EEXIST: throw base::RuntimeError(58);   // "File already exists"
    default: throw base::RuntimeError(forms::err::PathFileAccess);
    }
}

// The same file under two spellings (a symlinked folder, a hard link, "./").
bool sameFile(const std::string& a, const std::string& b) {
    // A target that does not exist yet counts as a different file, and so does a pair that cannot
    // be compared, because both calls report through ec and then give false.
    std::error_code ec;
    return fs::exists(b, ec) && fs::equivalent(a, b, ec);
}

// The selected entries of the panel's file list, in list order.
std::vector<std::string> selectedNames(ui::MDIForm1& mdi) {
    // Names are copied out, so a caller can change or refresh the list while it walks them; an
    // entry whose selected call fails is left out.
    std::vector<std::string> names;
    for (int i = 0; i < mdi.File1.listCount(); ++i) {
        bool chosen = false;
        tryStep([&] { chosen = mdi.File1.selected(i); });
        if (chosen) names.push_back(mdi.File1.list(i));
    }
    return names;
}

bool hasCurrentEntry(ui::MDIForm1* mdi) { return mdi && mdi->File1.listIndex() >= 0; }

void refreshPanel(App& app) {
    if (ui::MDIForm1* mdi = app.MDIForm1.ifLoaded()) tryStep([&] { mdi->File1.refresh(); });
}

// The operation is stored first because FileFunct reads it while loading.
void showFileFunct(App& app, const char* operation) {
    app.filePanel.FileOperation = operation;
    tryStep([&] { app.FileFunct().Show(true); });
}

// The folder of a document's caption, with its "/"; empty when it names none.
std::string folderOfCaption(const std::string& caption) {
    const std::size_t slash = caption.rfind('/');
    return slash == std::string::npos ? std::string() : caption.substr(0, slash + 1);
}

} // namespace

std::string PanelFolder(App& app) {
    ui::MDIForm1* mdi = app.MDIForm1.ifLoaded();
    return mdi ? base::addSlash(mdi->Dir1.path()) : std::string();
}

// --- the site manager's entries ------------------------------------------------------------

void ShowSiteManager(App& app) {
    if (ui::SiteMngr* open = app.SiteMngr.ifLoaded()) {
        // Only to the front: the mode and the check stay those of its loading.
        tryStep([&] { open->Show(); });
        tryStep([&] { open->ZOrder(0); });
        return;
    }
    tryStep([&] { app.SiteMngr().Show(); });
}

void CheckLinksOfDocument(App& app) {
    auto& fp = app.filePanel;
    // Reset before the checks below, so that values left by ShowSiteManagerFull do not linger even
    // when the routine returns early.
    fp.SiteManagerMode = 0;
    fp.SkipPageCheck = 0;
    ui::Form2* doc = ActiveDocument(app);
    if (!doc) return;
    const std::string caption = doc->caption();
    // A new window is captioned "Untitled:" and its slot, so the first eight letters tell it from
    // a saved one, whose caption is taken as the file path.
    if (base::UCase(base::Left(caption, 8)) == "UNTITLED") {
        app.MsgBox("File must be saved before verifying links.");
        return;
    }
    fp.SiteCurrentFile = caption;
    app.findReplace.CurrentFolder = folderOfCaption(caption);
    ShowSiteManager(app);
}

void CheckLinksOfPanelFile(App& app) {
    auto& fp = app.filePanel;
    fp.SiteManagerMode = 0;
    fp.SkipPageCheck = 0;
    ui::MDIForm1* mdi = app.MDIForm1.ifLoaded();
    if (!mdi) return;
    const std::string name = mdi->File1.fileName();
    // Compared exactly: a page named in capitals is not taken.
    if (base::Right(name, 3) != "htm" && base::Right(name, 4) != "html") {
        app.MsgBox("Ardentine can't verify this type of file.");
        return;
    }
    app.findReplace.CurrentFolder = PanelFolder(app);
    fp.SiteCurrentFile = app.findReplace.CurrentFolder + name;
    ShowSiteManager(app);
}

void ShowSiteManagerFull(App& app) {
    app.filePanel.SiteManagerMode = 1;
    app.filePanel.SkipPageCheck = 1;
    ShowSiteManager(app);
}

// --- the pop-up menu's file commands -----------------------------------------------------

void OpenPanelFiles(App& app) {
    ui::MDIForm1* mdi = app.MDIForm1.ifLoaded();
    if (!mdi) return;
    const std::string folder = PanelFolder(app);
    for (const std::string& name : selectedNames(*mdi)) {
        // Four letters cover both endings: "a.htm" gives ".htm" and "a.html" gives "html"; other
        // files in the selection are passed over without a message.
        const std::string ending = base::Right(name, 4);   // letter case as written
        if (ending != ".htm" && ending != "html") continue;
        app.filePanel.SelectedFilePath = folder + name;
        OpenDocument(app, app.filePanel.SelectedFilePath);
        tryStep([&] { AddToRecentFiles(app, app.filePanel.SelectedFilePath); });
    }
}

void ShowPanelFiles(App& app, const std::string& pattern) {
    if (ui::MDIForm1* mdi = app.MDIForm1.ifLoaded()) {
        tryStep([&] { mdi->File1.setPattern(pattern); });
        tryStep([&] { mdi->File1.refresh(); });
    }
}

void CopyOrMovePanelFiles(App& app, const std::string& operation) {
    if (!hasCurrentEntry(app.MDIForm1.ifLoaded())) {
        app.MsgBox("No file is selected.");
        return;
    }
    showFileFunct(app, operation == "Move" ? "Move" : "Copy");
}

void RenamePanelFile(App& app) {
    ui::MDIForm1* mdi = app.MDIForm1.ifLoaded();
    if (!hasCurrentEntry(mdi)) {
        app.MsgBox("No file is selected.");
        return;
    }
    // One name box can serve only one file; the same new name for a second would collide with the
    // first.
    if (selectedNames(*mdi).size() > 1) {
        app.MsgBox("Select only one file to be renamed at a time.");
        return;
    }
    showFileFunct(app, "Rename");
}

void DeletePanelFiles(App& app) {
    ui::MDIForm1* mdi = app.MDIForm1.ifLoaded();
    if (!hasCurrentEntry(mdi)) {
        app.MsgBox("Nothing is selected");
        return;
    }
    const std::string folder = PanelFolder(app);
    for (const std::string& name : selectedNames(*mdi)) {
        app.filePanel.SelectedFilePath = folder + name;
        // DefaultButton2 puts the default on No, so a stray Enter deletes nothing; No skips this
        // file and the loop goes on to ask about the next.
        const int answer = app.MsgBox("Are you sure you want to delete " + app.filePanel.SelectedFilePath,
                                      forms::mb::YesNo + forms::mb::Critical + forms::mb::DefaultButton2, "Delete File");
        if (answer != forms::mb::Yes) continue;
        std::error_code ec;
        fs::remove(app.filePanel.SelectedFilePath, ec);
    }
    refreshPanel(app);
}

// --- copying, moving and renaming one file -----------------------------------------------

void CopyFileInto(const std::string& source, const std::string& folder) {
    const std::string target = base::addSlash(folder) + base::fileName(source);
    if (sameFile(source, target)) return;
    base::copyFileAtomic(source, target);
}

void MoveFileInto(const std::string& source, const std::string& folder) {
    const std::string target = base::addSlash(folder) + base::fileName(source);
    if (sameFile(source, target)) return;
    if (!base::fileExists(source)) failWith(ENOENT);
    if (::rename(source.c_str(), target.c_str()) == 0) return;
    // EXDEV means the target lies on another file system, where rename cannot work; only then is
    // the file copied. Any other failure is thrown.
    if (errno != EXDEV) failWith(errno);
    CopyFileInto(source, folder);
    std::error_code ec;
    // Reached only when the copy succeeded, since CopyFileInto throws otherwise, so the source is
    // not removed without a finished copy.
    fs::remove(source, ec);
}

void RenameFileTo(const std::string& source, const std::string& newName) {
    // "." and ".." name folders and a slash would lead out of this one; the refused names surface
    // as PathFileAccess.
    if (newName.empty() || newName == "." || newName == ".." || newName.find('/') != std::string::npos)
        failWith(EINVAL);
    const std::string target = base::addSlash(base::parentFolder(source)) + newName;
    if (sameFile(source, target)) return;
    // RENAME_NOREPLACE makes the kernel test and rename in one step, so no file can appear in
    // between and be overwritten; an existing target gives EEXIST, error 58.
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return;
    // EINVAL or ENOSYS says the flag or the call is not supported here and leads to the link
    // below; other errors, such as an existing target, are final.
    if (errno != EINVAL && errno != ENOSYS) failWith(errno);
    // A file system without the no-replace rename: a new name made by a link cannot replace one.
    if (::link(source.c_str(), target.c_str()) != 0) failWith(errno);
    ::unlink(source.c_str());
}

// --- the dialog ------------------------------------------------------------------------

namespace ui {

forms::FormRef<FileFunct> FileFunctRef(App& app) {
    return forms::FormRef<FileFunct>([&app] { return std::make_unique<FileFunct>(app); });
}

FileFunct::FileFunct(App& a) : forms::Form(*a.runtime, "FileFunct"), app(a) {
    setCaption("Copy Files");
    setBorderStyle(3);
    minButton = false;
    maxButton = false;
    showInTaskbar = false;
    move(2400, 2400, 4800, 3900);
    Label1.move(120, 120, 4455, 255);
    Label2.move(120, 480, 1000, 255);
    Text1.move(120, 760, 4455, 315);
    Text1.setTabIndex(0);
    // Drive1 takes exactly the place of Text1; Form_Load shows one and hides the other according
    // to the operation.
    Drive1.move(120, 760, 4455, 315);
    Drive1.setTabIndex(1);
    Label3.move(120, 1180, 1000, 255);
    Dir1.move(120, 1440, 4455, 1380);
    Dir1.setTabIndex(2);
    Command1.setCaption("&OK");
    Command1.move(2280, 2940, 1095, 375);
    Command1.setTabIndex(3);
    Command2.setCaption("&Cancel");
    Command2.move(3480, 2940, 1095, 375);
    Command2.setTabIndex(4);
    Command2.setCancel(true);
    // The lists start on the program's current drive and folder.
    std::error_code ec;
    const std::string here = fs::current_path(ec).string();
    if (!ec) {
        tryStep([&] { Drive1.setDrive(here); });
        tryStep([&] { Dir1.setPath(here); });
    }
    // Wired last, so the setDrive call above cannot run Drive1_Change.
    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Unload(); };
    Text1.onKeyPress = [this](int& k) { Text1_KeyPress(k); };
    Drive1.onChange = [this] { Drive1_Change(); };
}

// Fits the form to FileOperation; with any text but the three operations both branches are skipped
// and the constructor's layout stays.
void FileFunct::Form_Load() {
    auto& fp = app.filePanel;
    MDIForm1* mdi = app.MDIForm1.ifLoaded();
    const std::string name = mdi ? mdi->File1.fileName() : std::string();
    fp.SelectedFilePath = PanelFolder(app) + name;
    if (fp.FileOperation == "Rename") {
        setCaption("Rename File");
        Label1.setCaption("Rename:   " + name);
        Label2.setCaption("To:");
        Text1.setVisible(true);
        for (forms::Control* c : std::initializer_list<forms::Control*>{&Label3, &Dir1, &Drive1}) c->setVisible(false);
        // Without the folder lists the buttons come up under the name box.
        tryStep([&] { Command1.setTop(1200); });
        tryStep([&] { Command2.setTop(1200); });
        // The buttons now end at 1200 + 375 = 1575, and the remaining 555 brings the height to
        // 2130, down from the 3900 set in the constructor.
        tryStep([&] { setHeight(1200 + 375 + 120 + 90 + 345); });
    } else if (fp.FileOperation == "Copy" || fp.FileOperation == "Move") {
        const bool copy = fp.FileOperation == "Copy";
        setCaption(copy ? "Copy File" : "Move File");
        Label1.setCaption(copy ? "Copy File to the specified directory below:" : "Move File to the specified directory below:");
        Label2.setCaption("Drive:");
        Label3.setCaption("Directory:");
        for (forms::Control* c : std::initializer_list<forms::Control*>{&Label3, &Dir1, &Drive1}) c->setVisible(true);
        Text1.setVisible(false);
    }
}

void FileFunct::Command1_Click() {
    auto& fp = app.filePanel;
    if (MDIForm1* mdi = app.MDIForm1.ifLoaded()) {
        const std::string folder = PanelFolder(app);
        const std::string destination = base::addSlash(Dir1.path());
        // A file that cannot be copied, moved or renamed stays as it is; the others go on.
        for (const std::string& name : selectedNames(*mdi)) {
            fp.SelectedFilePath = folder + name;
            if (fp.FileOperation == "Copy")
                tryStep([&] { CopyFileInto(fp.SelectedFilePath, destination); });
            else if (fp.FileOperation == "Move")
                tryStep([&] { MoveFileInto(fp.SelectedFilePath, destination); });
            else if (fp.FileOperation == "Rename")
                tryStep([&] { RenameFileTo(fp.SelectedFilePath, Text1.text()); });
        }
    }
    refreshPanel(app);
    Unload();
}

// Return in the name box works like OK but on the list's current entry alone, where OK goes
// through the selected ones. The key is set to 0 so the text box does not act on it, and the
// dialog closes even when the rename fails.
void FileFunct::Text1_KeyPress(int& keyAscii) {
    if (keyAscii != forms::key::Return) return;
    keyAscii = 0;
    auto& fp = app.filePanel;
    MDIForm1* mdi = app.MDIForm1.ifLoaded();
    fp.SelectedFilePath = PanelFolder(app) + (mdi ? mdi->File1.fileName() : std::string());
    if (fp.FileOperation == "Rename") {
        tryStep([&] { RenameFileTo(fp.SelectedFilePath, Text1.text()); });
        refreshPanel(app);
    }
    Unload();
}

void FileFunct::Drive1_Change() {
    base::RuntimeError failure(0);
    // On success the folder list has followed the drive. Otherwise tryStep fills failure, whose
    // number picks the text; anything but the two named errors reads as a drive that is not ready.
    if (tryStep([&] { Dir1.setPath(Drive1.drive()); }, failure)) return;
    app.MsgBox(failure.number == forms::err::DeviceIO           ? "Drive I/O error."
               : failure.number == forms::err::PermissionDenied ? "Permission denied."
                                                                : "Drive not ready.");
}

} // namespace ui

// The handlers run after this function has returned. They capture the App that w.app refers to,
// not a local copy, so they need the App to live as long as the menu can be used.
void wireFilePanelCommands(ui::Form2& w) {
    App& app = w.app;
    w.mnuRightFileOpen.onClick = [&app] { OpenPanelFiles(app); };
    w.mnuHTMLview.onClick = [&app] { ShowPanelFiles(app, "*.html;*.htm"); };
    w.mnuImageview.onClick = [&app] { ShowPanelFiles(app, "*.jpg;*.gif"); };
    w.mnuBothview.onClick = [&app] { ShowPanelFiles(app, "*.jpg;*.html;*.htm;*.gif "); };
    w.mnuAllFileview.onClick = [&app] { ShowPanelFiles(app, "*.*"); };
    w.mnuFileCopy.onClick = [&app] { CopyOrMovePanelFiles(app, "Copy"); };
    w.mnuFileMove.onClick = [&app] { CopyOrMovePanelFiles(app, "Move"); };
    w.mnuRename.onClick = [&app] { RenamePanelFile(app); };
    w.mnuFileDelete.onClick = [&app] { DeletePanelFiles(app); };
    // Two link checks with similar names: mnuVerify takes the file list's current file,
    // mnuVerifyLinks the active document.
    w.mnuVerify.onClick = [&app] { CheckLinksOfPanelFile(app); };
    w.mnuVerifyLinks.onClick = [&app] { CheckLinksOfDocument(app); };
    w.mnuSiteBrannock.onClick = [&app] { ShowSiteManagerFull(app); };
    w.mnuFileProps.onClick = [&app] { ui::ShowFilePropertiesOfPanelFile(app); };
    w.mnuViewFileProps.onClick = [&app] { ui::ShowFilePropertiesOfDocument(app); };
}

} // namespace ardentine
