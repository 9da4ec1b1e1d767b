/*
 * Lays out the placeholder dialog, a fixed note with a button that unloads it.
 */
#include "orvanta/core/effectstubs.h"

namespace orvanta::ui {

EffectStub::EffectStub(App& a, std::string name, std::string caption, int appletKind)
    : EffectDialog(a, std::move(name), std::move(caption), appletKind) {
    move(0, 0, 4800, 1740);
    Label1.move(240, 240, 4200, 495);
    Label1.setWordWrap(true);
    Label1.setCaption("This effect is not available in this version of Orvanta yet.");
    Command1.move(3240, 840, 1215, 375);
    Command1.setCaption("&Cancel");
    Command1.setCancel(true);

    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Command1_Click(); };
}

// Frees the file slots as a real effect dialog does, so no file of an earlier effect stays in
// them.
void EffectStub::Form_Load() { placeAndReset(); }

void EffectStub::Command1_Click() { Unload(); }

} // namespace orvanta::ui
