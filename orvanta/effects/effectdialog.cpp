/*
 * Carries the behaviour the effect dialogs share: picking colours and files, help, standard
 * buttons and the run of Done. Control goes from placeAndReset, which empties the file slots,
 * through browse, which fills in paths, to runDone, which checks the input, builds the code,
 * stores it with the file names in app.handoff and opens the preview. That shared hand-off state
 * is written before the preview is shown.
 */
#include "orvanta/effects/effectdialog.h"
#include "base/error.h"
#include "orvanta/app.h"
#include "orvanta/core/ovmain.h"
#include "orvanta/core/preview.h"

namespace orvanta::ui {

// The applet kind serves twice: as the help context here and as AppletKind in showPreview.
EffectDialog::EffectDialog(App& a, std::string name, std::string caption, int appletKind)
    : forms::Form(*a.runtime, std::move(name)), app(a), appletKind_(appletKind) {
    setCaption(std::move(caption));
    setBorderStyle(3);
    minButton = false;
    maxButton = false;
    showInTaskbar = false;
    setHelpContextID(appletKind);
}

void EffectDialog::placeAndReset() {
    base::tryStep([&] { CenterOnScreen(); });
    app.handoff.clearFileSlots();
}

void EffectDialog::showPreview() {
    app.handoff.AppletKind = static_cast<std::int16_t>(appletKind_);
    // The form is hidden and not unloaded.
    Hide();
    app.Preview().Show(true);
}

forms::CommonDialog& EffectDialog::dialogFor(Dialog which) {
    if (which == Dialog::Own && own_) return *own_;
    return app.OVMain().CommonDialog1;
}

std::optional<forms::Color> EffectDialog::pickColour(const ColourPicker& p) {
    return effects::pickColour(dialogFor(p.dialog), p.label, p.box, p.text);
}

// The box gets the bare name and the slot the path; the slot's name follows only in runDone. When
// nothing is chosen, the box and the slot's path stay as they were.
bool EffectDialog::browse(const FileBrowser& b) {
    const auto chosen = effects::chooseFile(dialogFor(b.dialog), b.filter, b.clearNameBefore, b.clearNameAfter);
    if (!chosen) return false;
    b.box.setText(chosen->name);
    app.handoff.setUserFilePath(b.slot, chosen->path);
    return true;
}

void EffectDialog::help() {
    forms::Control* focused = runtime().focused();
    // A control on another form is dropped, so the request then names this form alone.
    if (focused && &focused->form() != this) focused = nullptr;
    runtime().requestHelp(*this, focused);
}

// Returns true only after the preview call has returned; a failed check or a refusing
// beforeHandOff returns false with the hand-off state untouched by this method.
bool EffectDialog::runDone(const effects::DoneSpec& spec) {
    for (const effects::Check& check : spec.checks) {
        if (!check.fails()) continue;
        runtime().MsgBox(check.message);
        if (check.warnOnly) continue;
        if (check.focus) base::tryStep([&] { check.focus->SetFocus(); });
        return false;
    }
    const std::string code = effects::buildCode(spec.lines);
    if (spec.hidden) spec.hidden->setText(code);
    if (spec.beforeHandOff && !spec.beforeHandOff()) return false;
    // The code is read back from the hidden box when there is one, so a change beforeHandOff makes
    // to that box is included.
    app.handoff.AppletCode = spec.hidden ? spec.hidden->text() : code;
    runtime().MsgBox(spec.message);
    for (std::size_t i = 0; i < spec.classFiles.size(); ++i)
        app.handoff.setClassFile(static_cast<int>(i), spec.classFiles[i]);
    for (const effects::FileSlot& f : spec.files) {
        app.handoff.setUserFileName(f.slot, f.rule(f.box.text()));
        // Without this, a path from an earlier browse would stay in the slot after its box was
        // emptied.
        if (f.clearPathWhenEmpty && f.box.empty()) app.handoff.setUserFilePath(f.slot, "");
    }
    showPreview();
    return true;
}

void EffectDialog::wire(const ColourPicker& picker) {
    // The picker is captured by value, so callers may pass a temporary; the label and box it
    // refers to must live on.
    picker.label.onClick = [this, picker] { pickColour(picker); };
}

void EffectDialog::wire(const FileBrowser& browser) {
    browser.button.onClick = [this, browser] { browse(browser); };
}

void EffectDialog::makeSelectLabel(forms::Label& label) {
    label.setBorderStyle(1);
    label.setAlignment(2);
    label.setCaption("Select");
}

void EffectDialog::makeHelpButton(forms::CommandButton& button) {
    button.setPicture(App::picture("help.png"));
    button.setToolTipText("Help");
    button.setWidth(360);
    button.setHeight(360);
    button.onClick = [this] { help(); };
}

void EffectDialog::makeCancelButton(forms::CommandButton& button) {
    button.setCaption("&Cancel");
    button.setCancel(true);
    button.onClick = [this] { Unload(); };
}

// The click handler of Done is left to the caller, while help and cancel come wired.
void EffectDialog::makeButtonRow(forms::CommandButton& help, forms::CommandButton& cancel,
                                 forms::CommandButton& done, int top) {
    help.move(120, top, 360, 360);
    makeHelpButton(help);
    cancel.move(4080, top, 1095, 375);
    makeCancelButton(cancel);
    done.move(5325, top, 1095, 375);
    done.setCaption("&Done");
}

// Positions count back from the right edge: with right at 9135, Previous starts at 5640, Next at
// 6840 and Done at 8040, 105 apart. Previous, Next and Done get no click handler here.
void EffectDialog::makeItemButtonRow(forms::Control& page, forms::Label& caption, forms::CommandButton& help,
                                     forms::CommandButton& previous, forms::CommandButton& next,
                                     forms::CommandButton& done, int top, int right) {
    caption.setFont({"MS Sans Serif", 12, true});
    const auto put = [&](forms::Control& c, int left, int t, int width, int height) {
        c.setContainer(&page);
        c.move(left, t, width, height);
    };
    put(caption, 120, top + 30, 2000, 330);
    put(help, right - 4380, top, 360, 360);
    makeHelpButton(help);
    put(previous, right - 3495, top, 1095, 375);
    previous.setCaption("<< &Previous");
    put(next, right - 2295, top, 1095, 375);
    next.setCaption("&Next >>");
    put(done, right - 1095, top, 1095, 375);
    done.setCaption("&Done");
}

} // namespace orvanta::ui
