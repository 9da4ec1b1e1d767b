/*
 * Shows the active document in a web browser and starts two outside programs, keeping each
 * program's path in the "Apps" settings section. A preview first settles which file to show,
 * saving an untitled document or writing a copy of a changed one, and then which browser to use;
 * an empty string from either step ends the command. The program launches read a stored path and
 * ask for one when none was chosen. The two wiring routines tie these commands to menu items and
 * tool bar buttons.
 */
#include "ardentine/editor/browserpreview.h"

#include <optional>
#include <vector>
#include "ardentine/app.h"
#include "ardentine/editor/documentfiles.h"
#include "ardentine/editor/documentwindows.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/mdiform1.h"
#include "ardentine/editor/shellregistry.h"
#include "base/error.h"
#include "base/strings.h"
#include "base/textfile.h"

namespace ardentine {

using base::tryStep;

namespace {
constexpr int Hourglass = 11;

void focusEditor(App& app) {
    if (forms::RichTextBox* editor = ActiveEditor(app)) tryStep([&] { editor->SetFocus(); });
}

// The dialog belongs to the main window, so this is null while that window is not loaded, and the
// callers then stop without asking.
forms::CommonDialog* commonDialog(App& app) {
    ui::MDIForm1* mdi = app.MDIForm1.ifLoaded();
    return mdi ? &mdi->CommonDialog1 : nullptr;
}

// Starts a program; one that cannot start gives no message (its stored path stays).
void start(App& app, const std::vector<std::string>& argv) {
    tryStep([&] { app.services->launcher->start(argv); });
}

// The file the browser is given: the saved file, or a fresh copy beside a changed document.
// Empty when there is nothing to show (the user was told why, or cancelled).
std::string fileToShow(App& app, ui::Form2& doc) {
    const std::string caption = doc.caption();
    if (base::startsWithNoCase(caption, "Untitled")) {
        app.MsgBox("Save the document in order to view it using a browser.");
        const std::string path = AskSaveAsFileName(app);
        if (path.empty()) {
            focusEditor(app);
            return {};
        }
        // A document that could not be saved has no file to show (SaveDocument said why).
        return SaveDocument(app, path, &doc) ? path : std::string();
    }
    DocumentState* state = StateOf(app, doc);
    // An unchanged document, or one without a state entry, is shown from its own file, whose path
    // is the caption.
    if (!state || state->IsModified == 0) return caption;
    // The caption names the file even after it was renamed or deleted.
    const std::size_t slash = caption.rfind('/');
    // The copy goes into the document's own folder so that relative links and pictures still
    // resolve: "/w/site/index.htm" gives "/w/site/ardntemp.htm". A caption without a slash gives
    // the bare name. A later preview from the same folder replaces the copy, and the document
    // stays marked as changed.
    const std::string copy = caption.substr(0, slash == std::string::npos ? 0 : slash + 1) + PreviewCopyName;
    app.runtime->setMousePointer(Hourglass);
    const bool written = tryStep([&] {
        base::writeTextFileAtomic(copy, doc.RichTextBox1.text() + "\r\n", doc.fileEncoding);
    });
    app.runtime->setMousePointer(0);
    if (!written) {
        app.MsgBox("Can't write file: " + copy);
        return {};
    }
    return copy;
}

// The file is settled before the browser, so a cancelled save does not lead on to the question for
// a browser.
void preview(App& app, const std::string& key, bool askRegistry) {
    ui::Form2* doc = ActiveDocument(app);
    if (!doc || doc->RichTextBox1.text().empty()) {
        app.MsgBox("Open a document in order to link to browser.");
        return;
    }
    const std::string file = fileToShow(app, *doc);
    if (file.empty()) return;
    const std::string browser = FindBrowser(app, key, askRegistry);
    if (browser.empty()) return;
    shellreg::ShowFileInBrowser(*app.services->launcher, *app.services->dde, browser, file);
}

// `variable` names the Settings field that receives the path just read, so one routine serves both
// programs. The setting is read again at each launch, so a program chosen and stored once is
// started next time without a question.
void launch(App& app, const char* key, std::string Settings::*variable, const std::string& program,
            const std::string& title) {
    std::string path;
    tryStep([&] { path = app.GetSetting("Apps", key, NoPathChosen); });
    app.settings.*variable = path;
    if (path.empty()) return;
    if (!shellreg::ProgramNotChosen(path)) {
        start(app, {path});
        return;
    }
    forms::CommonDialog* cd = commonDialog(app);
    if (!cd) return;
    const std::optional<std::string> chosen = shellreg::AskForProgram(
        *app.runtime, *cd,
        program + " statement not found in Windows Registry.\r\nSelect the file/path of the " + program + " you wish to use.",
        title);
    if (!chosen) {
        focusEditor(app);
        return;
    }
    tryStep([&] { app.SaveSetting("Apps", key, *chosen); });
    start(app, {*chosen});
}
} // namespace

std::string FindBrowser(App& app, const std::string& key, bool askRegistry) {
    forms::CommonDialog* cd = commonDialog(app);
    if (!cd) return {};
    std::string stored;
    tryStep([&] { stored = app.GetSetting("Apps", key, NoPathChosen); });
    shellreg::BrowserSearch search{*app.runtime, *cd, stored, [&app, &key](const std::string& browser) {
                                       app.SaveSetting("Apps", key, browser);
                                   }};
    // For "Browser2" these two members stay unset, so a missing path leads to the user's choice
    // without a look in the registry.
    if (askRegistry) {
        search.registry = app.services->registry.get();
        search.registryValue = &app.dialogSupport.RegistryValue;
    }
    const std::optional<std::string> browser = shellreg::FindBrowser(search);
    if (!browser) focusEditor(app);
    return browser.value_or(std::string());
}

void ViewInBrowser(App& app) { preview(app, "Browser", true); }
void ViewInSecondBrowser(App& app) { preview(app, "Browser2", false); }

void LaunchImageMapper(App& app) {
    launch(app, "ImageMapper", &Settings::ImageMapperPath, "Sorvel", "Select Sorvel...");
}

void LaunchFtpClient(App& app) {
    launch(app, "FTPClient", &Settings::FtpClientPath, "FTP Client", "Select FTP Client...");
}

void wireBrowserCommands(ui::Form2& window) {
    App& app = window.app;
    window.mnuViewBrowser1.onClick = [&app] { ViewInBrowser(app); };
    window.mnuViewBrowser2.onClick = [&app] { ViewInSecondBrowser(app); };
    window.mnuGraphicsApp.onClick = [&app] { LaunchImageMapper(app); };
    window.mnuFtpClient.onClick = [&app] { LaunchFtpClient(app); };
}

void wireBrowserCommands(ui::MDIForm1& main) {
    ui::MDIForm1* m = &main;
    auto button = [m](forms::CommandButton& b, void (*routine)(App&)) {
        // The handler copies `m` and `routine`, because the parameters of the local lambda are
        // gone by the time a button is clicked. Focus goes back to the editor before the command
        // runs.
        b.onClick = [m, routine] {
            m->HideToolbarTip();
            m->focusBackToEditor();
            routine(m->app);
        };
    };
    button(main.SSCommand24, ViewInBrowser);
    button(main.SSCommand27, ViewInSecondBrowser);
    button(main.SSCommand41, LaunchImageMapper);
    button(main.SSCommand40, LaunchFtpClient);
}

} // namespace ardentine
