// The browser preview: the user's files copied beside "ovtemp.htm", the page written around the
// code box and handed to the browser; the panel for copying by hand what could not be copied;
// and the start of the HTML editor chosen in the preferences.
#include <filesystem>
#include <system_error>
#include "ardentine/editor/shellregistry.h"
#include "base/error.h"
#include "base/paths.h"
#include "base/textfile.h"
#include "orvanta/app.h"
#include "orvanta/core/ovmain.h"
#include "orvanta/core/preview.h"

namespace orvanta::ui {

namespace {

constexpr const char* PreviewPage = "ovtemp.htm";
constexpr const char* NotSet = "c:\\";
// The registered web-address command is searched for ".exe" from its fourth character on.
constexpr std::size_t ExeSearchFrom = 4;

} // namespace

std::string Preview::previewFolder() const { return base::joinPath(app.path(), "preview"); }

std::string Preview::makePreviewFolder() {
    const std::string folder = previewFolder();
    // A folder that cannot be made shows in the failed copies and the page's message.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder;
}

// --- the preview copy

void Preview::SSCommand4_Click() {
    Picture2.setVisible(false);
    Picture3.setVisible(false);
    const std::string folder = makePreviewFolder();
    base::tryStep([&] { Dir1.setPath(folder); });
    if (copyUserFiles(folder, true)) PreviewInBrowser();
    else showCopyFailurePanel();
}

void Preview::mnuPreviewApplet_Click() {
    Picture2.setVisible(false);
    Picture3.setVisible(false);
    const std::string folder = makePreviewFolder();
    if (copyUserFiles(folder, false)) PreviewInBrowser();
    else showCopyFailurePanel();
}

void Preview::showCopyFailurePanel() {
    runtime().MsgBox(CopyFailedMessage);
    showControls({&Drive1, &Dir1, &File1, &Label5, &Text3, &Command6, &Command7, &Command8}, false);
    showControls({&Command9, &Command10, &Drive2, &Dir2, &File2, &List1}, true);
    Label2.setVisible(false);
    showControls({&Label7, &Line1}, true);
    Picture3.setVisible(true);
}

void Preview::Command9_Click() { copyByHand(makePreviewFolder(), false, Command10); }

void Preview::Command10_Click() {
    closePanel();
    PreviewInBrowser();
}

// --- the page and the browser

void Preview::PreviewInBrowser() {
    const std::string code = Text1.text();
    if (code.empty()) {
        runtime().MsgBox("There is no code in the preview window.  Cannot preview applet.");
        return;
    }
    const std::string folder = makePreviewFolder();
    // The class files the page needs, as far as they lie in the program folder.
    for (const std::string& classFile : app.handoff.ClassFiles) {
        const std::string source = base::joinPath(app.path(), classFile);
        if (!classFile.empty() && base::fileExists(source))
            base::tryStep([&] { base::copyFileAtomic(source, base::addSlash(folder) + classFile); });
    }
    const std::string page = base::joinPath(folder, PreviewPage);
    if (!writePage(page, "<HTML> <BODY> \r\n\r\n" + code + "\r\n</BODY></HTML>\r\n")) return;

    shellreg::BrowserSearch search{*app.runtime, app.OVMain().CommonDialog1,
                                   app.GetSetting("Apps", "Browser", NotSet),
                                   [this](const std::string& b) { app.SaveSetting("Apps", "Browser", b); },
                                   app.services->registry.get(), &app.handoff.RegistryValue, ExeSearchFrom};
    const std::optional<std::string> browser = shellreg::FindBrowser(search);
    if (!browser) {
        focusCodeBox();
        return;
    }
    shellreg::ShowFileInBrowser(*app.services->launcher, *app.services->dde, *browser, page);
}

// --- the HTML editor

void Preview::OpenHtmlEditor() {
    std::string editor = app.GetSetting("Apps", "HTMLEditor", NotSet);
    if (shellreg::ProgramNotChosen(editor)) {
        const std::optional<std::string> chosen = shellreg::AskForProgram(
            *app.runtime, app.OVMain().CommonDialog1,
            "HTML Editor statement not found in Windows Registry.\r\nSelect the file/path of the HTML Editor you wish to use.",
            "Select HTML Editor...");
        if (!chosen) {
            base::tryStep([&] { Activate(); });
            return;
        }
        editor = *chosen;
        base::tryStep([&] { app.SaveSetting("Apps", "HTMLEditor", editor); });
    }
    // The path as it is, one program without arguments: no part of it is read as options.
    base::tryStep([&] { app.services->launcher->start({editor}); });
}

void Preview::mnuOpenEditor_Click() { OpenHtmlEditor(); }

} // namespace orvanta::ui
