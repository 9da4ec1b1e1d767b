// AutoCopy: the page written into a folder the user picks, the user's files and the applet class
// files copied beside it, what failed listed, and a panel to copy those by hand.
#include "base/error.h"
#include "base/paths.h"
#include "base/strings.h"
#include "base/textfile.h"
#include "orvanta/app.h"
#include "orvanta/core/preview.h"

namespace orvanta::ui {

namespace {

constexpr int PanelLeft = 1470, PanelTop = 630;

// The page name as typed gets ".html" unless it already ends in ".htm" or ".html" (case counts).
std::string pageName(const std::string& typed) {
    const std::string name = base::Trim(typed);
    return base::endsWith(typed, ".htm") || base::endsWith(typed, ".html") ? name : name + ".html";
}

} // namespace

void Preview::SSCommand7_Click() {
    Picture2.setVisible(false);
    showDescriptions(false);
    showControls({&List1, &Drive2, &Dir2, &File2, &Command7, &Command8, &Command9, &Command10,
                  &Label7, &Line1}, false);
    showControls({&Label2, &Command6, &Drive1, &Dir1, &Text3, &Label5}, true);
    List1.Clear();
    Picture3.move(PanelLeft, PanelTop, Picture3.width(), Picture3.height());
    Picture3.setVisible(true);
}

void Preview::Command6_Click() {
    // A name of blanks alone would make a hidden ".html": it is no name either.
    if (base::Trim(Text3.text()).empty()) {
        runtime().MsgBox("You must enter a filename in order to save the applet.");
        return;
    }
    const std::string name = pageName(Text3.text());
    if (name.find('/') != std::string::npos) {
        runtime().MsgBox("The filename cannot contain \"/\".  Choose the directory in the list and type "
                         "only the name of the HTML document.");
        return;
    }
    const std::string folder = base::addSlash(Dir1.path());
    const std::string page = folder + name;
    if (!base::fileExists(page) || askOverwrite(name)) {
        // A page that cannot be written stops the run: nothing is copied for a page that is not there.
        if (!writePage(page, "<HTML> <BODY> \r\n" + Text1.text() + "\r\n</BODY></HTML>\r\n")) return;
    }

    bool failed = !copyUserFiles(folder, true);
    for (const std::string& classFile : app.handoff.ClassFiles) {
        if (classFile.empty()) continue;
        // The class files are not part of the suite: each one missing is listed.
        if (!base::tryStep([&] { base::copyFileAtomic(base::joinPath(app.path(), classFile), folder + classFile); })) {
            List1.AddItem(classFile);
            failed = true;
        }
    }
    base::tryStep([&] { File1.refresh(); });

    if (!failed) {
        runtime().MsgBox("All files have been copied to the specified directory folder.  Now you can easily upload these files to the Internet.");
        return;
    }
    runtime().MsgBox(CopyFailedMessage);
    showControls({&Drive2, &Dir2, &File2, &Command7, &List1}, true);
    Label2.setVisible(false);
    showControls({&Label7, &Line1}, true);
}

void Preview::Command7_Click() { copyByHand(base::addSlash(Dir1.path()), true, Command8); }

void Preview::Command8_Click() { closePanel(); }

} // namespace orvanta::ui
