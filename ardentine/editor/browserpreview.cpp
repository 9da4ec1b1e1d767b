#include "ardentine/editor/browserpreview.h"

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
#include "forms/error.h"
#include "platform/launcher.h"

namespace ardentine {

using base::tryStep;

namespace {
constexpr int Hourglass = 11;
constexpr const char* HttpOpenCommand = "http\\shell\\open\\command";

void focusEditor(App& app) {
    if (forms::RichTextBox* editor = ActiveEditor(app)) tryStep([&] { editor->SetFocus(); });
}

forms::CommonDialog* commonDialog(App& app) {
    ui::MDIForm1* mdi = app.MDIForm1.ifLoaded();
    return mdi ? &mdi->CommonDialog1 : nullptr;
}

// Asks for a program file with the program dialog's title; empty on Cancel.
std::string askProgram(App& app, const std::string& title) {
    forms::CommonDialog* cd = commonDialog(app);
    if (!cd) return {};
    cd->CancelError = true;
    cd->DialogTitle = title;
    cd->Filter = ProgramFileFilter;
    cd->FilterIndex = 2;
    cd->FileName.clear();
    if (!tryStep([&] { cd->ShowOpen(); })) return {};
    return cd->FileName;
}

// Starts a program; one that cannot start gives no message (its stored path stays).
void start(App& app, const std::vector<std::string>& argv) {
    tryStep([&] { app.services->launcher->start(argv); });
}

// The program part of a registered open command. The old cut after ".exe" keeps the path of a
// Windows program; a command without ".exe" (every Linux one) is split as the launcher splits it.
std::string programOfCommand(const std::string& command) {
    const std::size_t exe = base::InStr(1, command, ".exe", true);
    std::string program;
    if (exe > 0) {
        for (char c : command.substr(0, exe + 3))
            if (c != '"') program += c;
    } else {
        const std::vector<std::string> argv = platform::splitCommandLine(command);
        if (!argv.empty()) program = argv.front();
    }
    return program;
}

// The DDE box's conversation: link mode 2 opens it (fails with 282 when no server answers).
void setLinkMode(App& app, int mode) {
    BrowserPreview& box = app.browserPreview;
    platform::DdeClient& dde = *app.services->dde;
    if (mode == 0) {
        dde.close();
        box.LinkMode = 0;
        return;
    }
    const std::size_t bar = box.LinkTopic.find('|');
    const std::string service = box.LinkTopic.substr(0, bar);
    const std::string topic = bar == std::string::npos ? std::string() : box.LinkTopic.substr(bar + 1);
    if (!dde.openConversation(service, topic, box.LinkTimeout))
        forms::raise(platform::kDdeNoResponse, "No foreign application responded to a DDE initiate");
    box.LinkMode = mode;
}

void linkRequest(App& app) {
    if (!app.services->dde->request(app.browserPreview.LinkItem))
        forms::raise(platform::kDdeTimeout, "Timeout occurred while waiting for DDE response");
}

// The DDE hand-off to a browser that serves "<service>|WWW_OpenURL"; `argument` is what its own
// start gets when no server answers.
void ddeHandOff(App& app, const std::string& browser, const std::string& service, const std::string& openItem,
                const std::string& argument) {
    BrowserPreview& box = app.browserPreview;
    box.LinkTopic = service + "|WWW_OpenURL";
    box.LinkItem = openItem;
    if (box.LinkMode == 0) {
        base::RuntimeError failure(0);
        if (!tryStep([&] { setLinkMode(app, 2); }, failure) && failure.number == platform::kDdeNoResponse) {
            start(app, {browser, argument});
            tryStep([&] { setLinkMode(app, 2); });
        }
    }
    box.LinkTimeout = 600;
    tryStep([&] { linkRequest(app); });
    tryStep([&] { setLinkMode(app, 0); });
    box.LinkTopic = service + "|WWW_Activate";
    box.LinkItem = "0xFFFFFFFF";
    tryStep([&] { setLinkMode(app, 2); });
    tryStep([&] { linkRequest(app); });
    tryStep([&] { setLinkMode(app, 0); });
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
    if (!state || state->IsModified == 0) return caption;
    // The caption names the file even after it was renamed or deleted.
    const std::size_t slash = caption.rfind('/');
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
    HandFileToBrowser(app, browser, file);
}

void launch(App& app, const char* key, std::string Settings::*variable, const std::string& program,
            const std::string& title) {
    std::string path;
    tryStep([&] { path = app.GetSetting("Apps", key, NoPathChosen); });
    app.settings.*variable = path;
    if (path.empty()) return;
    if (!NoProgramChosen(path, false)) {
        start(app, {path});
        return;
    }
    app.MsgBox(program + " statement not found in Windows Registry.\r\nSelect the file/path of the " + program +
               " you wish to use.");
    const std::string chosen = askProgram(app, title);
    if (chosen.empty()) {
        focusEditor(app);
        return;
    }
    tryStep([&] { app.SaveSetting("Apps", key, chosen); });
    start(app, {chosen});
}
} // namespace

bool NoProgramChosen(const std::string& path, bool emptyToo) {
    return path == NoPathChosen || base::equalsNoCase(path, "c:\\") || (emptyToo && path.empty());
}

std::string FindBrowser(App& app, const std::string& key, bool askRegistry) {
    std::string browser;
    tryStep([&] { browser = app.GetSetting("Apps", key, NoPathChosen); });
    if (!NoProgramChosen(browser, true)) return browser;
    browser.clear();
    if (askRegistry) {
        DialogSupport& ds = app.dialogSupport;
        ds.RegistryValue = std::monostate{};
        tryStep([&] { shellreg::ReadClassesRootValue(*app.services->registry, HttpOpenCommand, "", ds.RegistryValue); });
        std::string command = shellreg::variantText(ds.RegistryValue);
        while (!command.empty() && command.back() == '\0') command.pop_back();
        browser = programOfCommand(command);
    }
    if (browser.empty()) {
        app.MsgBox("Browser statement not found in Windows Registry.\r\nSelect the file/path of the browser you wish "
                   "to use.");
        browser = askProgram(app, "Select Browser...");
        if (browser.empty()) {
            focusEditor(app);
            return {};
        }
    }
    tryStep([&] { app.SaveSetting("Apps", key, browser); });
    return browser;
}

void HandFileToBrowser(App& app, const std::string& browser, const std::string& file) {
    const std::string last12 = base::LCase(browser.size() > 12 ? browser.substr(browser.size() - 12) : browser);
    if (last12 == "iexplore.exe")
        ddeHandOff(app, browser, "iexplore", "\"" + file + "\"", file);
    else if (last12 == "netscape.exe")
        ddeHandOff(app, browser, "netscape", file + ",,0xFFFFFFFF", file);
    else
        start(app, {browser, file});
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
