// What the browser preview and the publishing steps share: copying the user's files beside a
// page, copying by hand from the source lists, the overwrite question and writing a page.
#include <filesystem>
#include <system_error>
#include "base/error.h"
#include "base/paths.h"
#include "base/textfile.h"
#include "orvanta/app.h"
#include "orvanta/core/preview.h"

namespace orvanta::ui {

namespace {

constexpr int Hourglass = 11;

// The same file by any path (links, "//", a trailing "/"): it is already where it must be.
bool sameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

} // namespace

bool Preview::askOverwrite(const std::string& name) {
    return runtime().MsgBox(name + " already exists in this directory.  Do you wish to overwrite?",
                            forms::mb::YesNo) == forms::mb::Yes;
}

bool Preview::copyUserFiles(const std::string& folder, bool ask) {
    const HandOffState& h = app.handoff;
    bool failed = false;
    for (int i = 0; i < HandOffState::UserFileSlots; ++i) {
        const std::string& name = h.UserFileNames[static_cast<std::size_t>(i)];
        if (name.empty()) continue;
        const std::string& source = h.UserFilePaths[static_cast<std::size_t>(i)];
        // The name is never taken as a path of its own: it always lands inside the folder.
        const std::string target = base::addSlash(folder) + name;
        bool copied = !source.empty();
        // Asked of the folder as it is now, not of a list read earlier.
        if (copied && base::fileExists(target)) {
            if (sameFile(source, target)) continue;
            if (ask && !askOverwrite(name)) continue;
        }
        if (copied) copied = base::tryStep([&] { base::copyFileAtomic(source, target); });
        if (!copied) {
            List1.AddItem(name);
            failed = true;
        }
    }
    return !failed;
}

void Preview::copyByHand(const std::string& folder, bool ask, forms::CommandButton& next) {
    std::string copiedNames;
    const std::string from = File2.path();
    for (int i = 0; i < File2.listCount(); ++i) {
        if (!File2.selected(i)) continue;
        const std::string name = File2.list(i);
        const std::string target = base::addSlash(folder) + name;
        if (ask && base::fileExists(target) && !askOverwrite(name)) continue;
        runtime().setMousePointer(Hourglass);
        const bool ok = base::tryStep([&] { base::copyFileAtomic(base::joinPath(from, name), target); });
        base::tryStep([&] { File1.refresh(); });
        if (ok) copiedNames += name + ", ";
        runtime().setMousePointer(0);
    }
    runtime().MsgBox("Files successfully copied:  " + copiedNames);
    Command6.setVisible(false);
    next.setVisible(true);
}

void Preview::closePanel() {
    showControls({&List1, &Drive2, &Dir2, &File2, &Command7, &Command8, &Picture3}, false);
    showDescriptions(true);
}

bool Preview::writePage(const std::string& path, const std::string& text) {
    runtime().setMousePointer(Hourglass);
    base::RuntimeError failure(0);
    const bool ok = base::tryStep([&] { base::writeFileBytesAtomic(path, text); }, failure);
    runtime().setMousePointer(0);
    if (!ok)
        runtime().MsgBox("Orvanta couldn't write the page " + path + ".  " + failure.description + ".");
    return ok;
}

void Preview::showDescriptions(bool show) {
    for (int i = 0; i < 5; ++i) Label4(i).setVisible(show);
}

void Preview::showControls(std::initializer_list<forms::Control*> controls, bool visible) {
    for (forms::Control* c : controls) c->setVisible(visible);
}

} // namespace orvanta::ui
