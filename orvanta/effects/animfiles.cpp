// The animation editor's "&File" menu: animations saved and opened as documents, and the save
// question asked before work would be lost.
#include "base/error.h"
#include "base/textfile.h"
#include "orvanta/app.h"
#include "orvanta/core/ovmain.h"
#include "orvanta/effects/animation.h"

namespace orvanta::ui {

using namespace effects;

namespace {
std::string reason(const base::RuntimeError& e) { return e.cause.empty() ? e.description : e.cause; }
} // namespace

// Filled by position: the first four members are all strings, so a swapped pair would still
// compile and change the stored document.
AnimationDocument Anim::document() const {
    return AnimationDocument{Text20.text(), Text21.text(), Text1.text(), Combo3.text(), columns()};
}

bool Anim::chooseDocument(bool save, std::string& path) {
    CommonDialog1.FileName.clear();
    CommonDialog1.Filter = AnimationDocumentFilter;
    // Filter entries count from 1, so this picks the animation entry, not "All Files".
    CommonDialog1.FilterIndex = 2;
    CommonDialog1.DefaultExt.clear();
    // Cancelling then arrives as an exception, caught below and returned as false, with path left
    // untouched.
    CommonDialog1.CancelError = true;
    // Every save asks before it replaces a file, the saves behind the questions too.
    CommonDialog1.Flags = save ? forms::cdl::OverwritePrompt | forms::cdl::HideReadOnly : forms::cdl::HideReadOnly | forms::cdl::FileMustExist;
    try {
        if (save) CommonDialog1.ShowSave();
        else CommonDialog1.ShowOpen();
    } catch (const forms::RuntimeError&) {
        return false;
    }
    path = CommonDialog1.FileName;
    return !path.empty();
}

bool Anim::writeDocument(const std::string& path) {
    try {
        base::writeFileBytesAtomic(path, documentText(document()));
        return true;
    } catch (const base::RuntimeError& e) {
        runtime().MsgBox("The animation could not be saved as " + path + ".\r\n" + reason(e));
        return false;
    }
}

bool Anim::saveAfterQuestion() {
    std::string path;
    // The dialog comes first and && stops at a cancel, so nothing is written then and no error is
    // shown.
    return chooseDocument(true, path) && writeDocument(path);
}

bool Anim::askToSave(const std::string& question) {
    switch (runtime().MsgBox(question, forms::mb::YesNoCancel, caption())) {
    case forms::mb::Yes: return saveAfterQuestion();
    case forms::mb::No: return true;
    // Cancel, like any answer other than Yes or No, holds the command back.
    default: return false;
    }
}

void Anim::mnuFileSave_Click() {
    // Only a file actually written marks the animation saved.
    if (rows.count() == 0) {
        runtime().MsgBox("You must enter an image into the Animation Image List.");
        return;
    }
    if (Text20.text().empty() || Text21.text().empty()) {
        runtime().MsgBox("Applet width and height properties are required.  Please enter them.");
        return;
    }
    std::string path;
    if (chooseDocument(true, path) && writeDocument(path)) AnimationSaved = "yes";
}

bool Anim::readDocument(const std::string& path, std::array<std::string, 9>& fields) {
    std::string bytes;
    try {
        bytes = base::readFileBytes(path, AnimationDocumentLimit);
    } catch (const base::RuntimeError& e) {
        // Number 7 is reported as passing the limit of 1024 * 1024 bytes given to the read; other
        // failures show their own reason.
        if (e.number == 7)
            runtime().MsgBox("The file " + path + " is larger than 1 MB: it is not an animation document.");
        else
            runtime().MsgBox("The animation " + path + " could not be opened.\r\n" + reason(e));
        return false;
    }
    if (base::looksBinary(bytes)) {
        runtime().MsgBox("The file " + path + " holds binary data: it is not an animation document.");
        return false;
    }
    // Bytes that are not valid UTF-8 are taken as Windows-1252: "caf" followed by the single byte
    // E9 becomes "café". Plain ASCII is valid UTF-8 and passes unchanged.
    fields = documentFields(base::isValidUtf8(bytes) ? bytes : base::cp1252ToUtf8(bytes));
    return true;
}

void Anim::mnuFileOpen_Click() {
    // The animation is replaced only by a document that was read; until then nothing changes.
    if (AnimationSaved != "yes" && !askToSave("Do you want to save this animation before opening another one?")) return;
    std::string path;
    if (!chooseDocument(false, path)) return;
    std::array<std::string, 9> fields;
    if (!readDocument(path, fields)) return;
    // Set before the first change and cleared after the last, so that filling the table and boxes
    // does not count as editing. Left true, it would make markEdited ignore every later edit.
    filling_ = true;
    rows.clear();
    Text20.setText(fields[0]);
    Text21.setText(fields[1]);
    Text1.setText(fields[2]);
    // A loop text the box refuses is passed over, and the rest of the document still loads.
    base::tryStep([&] { Combo3.setText(fields[3]); });
    for (const auto& row : documentRows(fields)) rows.append(row);
    filling_ = false;
}

void Anim::emptyAnimation() {
    filling_ = true;
    rows.clear();
    Text1.setText("");
    Text20.setText("");
    Text21.setText("");
    filling_ = false;
}

void Anim::mnuFileNew_Click() {
    // With the work saved there is nothing to ask. The flag goes back to "no" for the new
    // animation; clearing the boxes does not change it, because emptyAnimation sets filling_
    // meanwhile.
    if (AnimationSaved == "yes") {
        AnimationSaved = "no";
        emptyAnimation();
        return;
    }
    if (askToSave("Do you want to save this animation before starting a new one?")) emptyAnimation();
}

void Anim::mnuFileExit_Click() {
    if (AnimationSaved != "yes" && !askToSave("Do you want to save this animation before exiting?")) return;
    Unload();
    // The main window is shown only if it is already loaded; none is created here.
    if (OVMain* main = app.OVMain.ifLoaded()) main->Show();
}

} // namespace orvanta::ui
