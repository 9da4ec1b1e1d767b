/*
 * Gives the effect dialogs their common frame, their load step and the hand-over to the preview
 * window.
 */
#include "orvanta/core/effectdialog.h"
#include "base/error.h"
#include "orvanta/app.h"
#include "orvanta/core/preview.h"

namespace orvanta::ui {

EffectDialog::EffectDialog(App& a, std::string name, std::string caption, int appletKind)
    : forms::Form(*a.runtime, std::move(name)), app(a), appletKind_(appletKind) {
    setCaption(std::move(caption));
    setBorderStyle(3);
    minButton = false;
    maxButton = false;
    showInTaskbar = false;
}

void EffectDialog::placeAndReset() {
    base::tryStep([&] { CenterOnScreen(); });
    app.handoff.clearFileSlots();
}

void EffectDialog::showPreview() {
    // Must be set before Show: the modal call does not return until the preview closes.
    app.handoff.AppletKind = static_cast<std::int16_t>(appletKind_);
    Hide();
    app.Preview().Show(true);
}

} // namespace orvanta::ui
