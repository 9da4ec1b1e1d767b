#include "tessaly/browser/browser.h"

#include <filesystem>
#include <vector>
#include "base/error.h"
#include "platform/help.h"
#include "tessaly/app.h"
#include "tessaly/browser/formdesigner.h"
#include "tessaly/browser/frmvisitwww.h"
#include "tessaly/core/modforms.h"
#include "tessaly/core/modmain.h"
#include "tessaly/core/utilities.h"
#include "tessaly/dialogs/frmspecchar.h"
#include "tessaly/documents/filemanagement.h"
#include "tessaly/documents/frmeditor.h"
#include "tessaly/ui/frmmain.h"

namespace tessaly {

namespace fs = std::filesystem;
namespace errnum = base::errnum;

namespace {

constexpr int Hourglass = 11;
// What the desktop's opening answers when it took the request (any value above 32 does).
constexpr long ShellAccepted = 42;

int msgBox(App& app, const std::string& prompt, int buttons, const std::string& title) {
    return app.runtime->MsgBox(prompt, buttons, title);
}

// How a start failed: the program is missing, or the system refuses to run it.
enum class StartFailure { None, NotFound, WillNotRun };

// Starts the program; a missing or refused program is answered here, any other failure goes on
// to the caller's error rule.
StartFailure start(App& app, const std::vector<std::string>& argv) {
    try {
        app.services->launcher->start(argv);
        return StartFailure::None;
    } catch (const base::RuntimeError& e) {
        if (e.number == errnum::FileNotFound || e.number == base::errnum::PathNotFound) return StartFailure::NotFound;
        if (e.number == errnum::PermissionDenied || e.number == errnum::InvalidCall) return StartFailure::WillNotRun;
        throw;
    }
}

std::string realPath(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::path(path), ec);
    return ec ? path : p.string();
}

// The document's file after the save rules of giAutoSave; "" when the test must not go on.
bool savedForTest(App& app, ui::frmEditor& w) {
    if (!w.IsNew && !w.IsDirty) return true;
    auto refuse = [&] {
        unloadSpecChar(app);
        msgBox(app, "Cannot test without saving file!", forms::mb::Information, "Tessaly");
        return false;
    };
    switch (app.modMain.giAutoSave) {
    case 1: return FileSave(app);
    case 2: return FileSaveAll(app);
    case 0: {
        const int answer = AskSaveChanges(app, w.caption());
        if (answer == forms::mb::Yes) return FileSave(app);
        if (answer == forms::mb::No) return refuse();
        return false;
    }
    default:
        // Testing without saving shows the file as it was last saved; a document that was never
        // saved has no file a browser could show.
        return w.IsNew ? refuse() : true;
    }
}

} // namespace

std::string OwnExecutable(App& app) {
    if (!app.modBrowser.ownExecutable.empty()) return app.modBrowser.ownExecutable;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

void gTestPage(App& app, int mode) {
    ModMain& m = app.modMain;
    ErrorRule rule(app, "modMain.gTestPage");
    if (!IsEditorActive(app)) return;
    ui::frmEditor* w = ActiveDocument(app);
    if (!w) return;
    bool goOn = false;
    rule([&] { goOn = savedForTest(app, *w); });
    if (!goOn || rule.left() || app.aborted || !w->loaded()) return;
    // After Save As the caption holds the new path.
    std::string path;
    rule([&] { path = w->caption(); });
    if (rule.left()) return;
    if (mode == 2) {
        ShellOpenDocument(app, path);
        return;
    }
    if (mode != 1) return;
    rule([&] {
        if (!m.gsBrowserPath.empty() && PathExists(m.gsBrowserPath)) return;
        m.gsBrowserPath = gsOpen(app, "Select your favorite Web Browser", BrowserFilter, GetWindowsDir());
    });
    if (m.gsBrowserPath.empty() || rule.left()) return;
    rule([&] {
        const StartFailure failure = start(app, {m.gsBrowserPath, path});
        if (failure == StartFailure::None) return;
        unloadSpecChar(app);
        if (failure == StartFailure::NotFound)
            msgBox(app, "The Web Browser you selected '" + m.gsBrowserPath + "' cannot be found.",
                   forms::mb::Exclamation, "File not Found");
        else
            msgBox(app, "The Web Browser you selected '" + m.gsBrowserPath + "' is not cooperating with the " +
                            ProductName,
                   forms::mb::Exclamation, "Illegal Procedure");
        // The next test asks for a browser again.
        m.gsBrowserPath.clear();
    });
}

std::string gsRunApplication(App& app, const std::string& program, const std::string& kind) {
    forms::Runtime& rt = *app.runtime;
    ErrorRule rule(app, "gsRunApplication");
    std::string path = program;
    std::string started;
    int pointer = rt.mousePointer();
    rule([&] {
        rt.setMousePointer(Hourglass);
        rt.DoEvents();
    });
    bool located = true;
    rule([&] {
        if (!path.empty() && PathExists(path)) return;
        const std::string second = "If you have installed it you may locate it after selecting the OK button.";
        std::string title = "Select a stand alone Web Authoring Tool";
        if (kind == "mapper") {
            unloadSpecChar(app);
            msgBox(app, "The Sorvel could not be found.\r\n" + second, forms::mb::Information, "Tessaly");
            title = "Please Locate the Sorvel Exe File";
        } else if (kind == "style") {
            unloadSpecChar(app);
            msgBox(app, "The Pennick could not be found.\r\n" + second, forms::mb::Information, "Tessaly");
            title = "Please Locate the Pennick Exe File";
        }
        path = gsOpen(app, title, ApplicationFilter, GetWindowsDir());
        located = !path.empty();
    });
    if (located && !rule.left() && !app.aborted) {
        rule([&] {
            // The program itself, under whatever name or link it was reached.
            const std::string own = OwnExecutable(app);
            if (!own.empty() && realPath(path) == realPath(own)) {
                unloadSpecChar(app);
                msgBox(app, std::string("The ") + ProductName + " cannot be used in the Application Toolbar",
                       forms::mb::Exclamation, "Error");
                return;
            }
            const StartFailure failure = start(app, {path});
            if (failure == StartFailure::None) {
                started = path;
                return;
            }
            unloadSpecChar(app);
            if (failure == StartFailure::NotFound)
                msgBox(app, "The Application '" + path + "' cannot be found.", forms::mb::Exclamation, "File not Found");
            else
                msgBox(app, "The Application '" + path + "' will not run", forms::mb::Exclamation, "Illegal Procedure");
        });
    }
    if (!app.aborted) {
        rt.setMousePointer(pointer);
        rt.DoEvents();
    }
    return started;
}

long ShellOpenDocument(App& app, const std::string& file, const std::string& /*parameters*/, int /*showCmd*/,
                       const std::string& /*folder*/, const std::string& /*operation*/) {
    // The desktop's opener takes the file alone; the other arguments have no meaning for it.
    long result = 0;
    base::tryStep([&] {
        app.services->launcher->open(file);
        result = ShellAccepted;
    });
    return result;
}

void LaunchFormDes(App& app, const std::string& script) {
    // A fresh designer for each use, gone at the end.
    ui::frmFormDesigner& designer = app.runtime->newForm<ui::frmFormDesigner>(app);
    forms::RichTextBox* box = IsEditorActive(app) ? ActiveEditor(app) : nullptr;
    if (box) {
        std::string html;
        // Cancel gives nothing to insert, and the selection stays.
        if (designer.Design(script, html)) box->setSelText(html);
    }
    if (designer.loaded()) designer.Unload();
}

void LaunchHelpFile(App& app, const std::string& helpFile) {
    ui::frmMain& main = app.frmMain();
    main.dlgCommon.HelpCommand = 3;
    main.dlgCommon.HelpFile = helpFile;
    bool shown = false;
    if (!platform::Help::installedPage(helpFile).empty())
        shown = app.services->help->show(helpFile, 0) == platform::HelpResult::Shown;
    if (shown) {
        main.dlgCommon.HelpFile = app.modMain.HelpFile;
        return;
    }
    unloadSpecChar(app);
    msgBox(app, "Unable to find help file:\r\n\r\n" + helpFile, forms::mb::Critical, "Cannot Launch Help");
}

void LaunchVelleton(App& app) { app.runtime->newForm<ui::frmVisitWWW>(app).Show(true); }

} // namespace tessaly
