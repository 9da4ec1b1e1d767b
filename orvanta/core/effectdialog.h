#pragma once
// The pattern every effect dialog shares: where it opens, what its load frees in the hand-off
// state, and the tail of its Done that hands the code to the preview window.
#include <string>
#include "forms/runtime.h"

namespace orvanta {
class App;

namespace ui {

class EffectDialog : public forms::Form {
public:
    EffectDialog(App& app, std::string name, std::string caption, int appletKind);
    App& app;
    int appletKind() const { return appletKind_; }

protected:
    // Load, first steps: centred on the screen, every user-file and class-file slot freed.
    void placeAndReset();
    // Done, last steps: the effect number, the dialog hidden with its inputs, the preview shown
    // modally. Returns when the preview closes.
    void showPreview();

private:
    int appletKind_;
};

} // namespace ui
} // namespace orvanta
