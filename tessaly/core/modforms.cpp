/*
 * Works out, checks and applies the places of windows, writes them back, and tells which windows
 * are loaded or active. RestoreFormPlacement takes defaults from the mode, lets stored settings
 * override them one by one, then pulls the result onto the screen; SaveFormPlacement writes the
 * same five keys per form name. Lengths are in twips, but the taskbar rectangle comes in pixels
 * and is multiplied by the twips per pixel. The window state is applied last on the way in and
 * stored first on the way out.
 */
#include "tessaly/core/modforms.h"

#include <algorithm>
#include "base/strings.h"
#include "tessaly/app.h"
#include "tessaly/core/modmain.h"
#include "tessaly/ui/frmmain.h"

namespace tessaly {

namespace {

constexpr int TypeMismatch = 13;

// Placements are read back as 32-bit whole numbers of twips: a screen wider than 2184 pixels
// holds places beyond 16 bits.
long readPlace(App& app, const std::string& key, long def) {
    const std::string text = app.GetSetting("Forms", key, std::to_string(def));
    // Text that is not a number leaves RestoreFormPlacement as an exception; what was set before
    // it stays set.
    if (!base::IsNumeric(text)) throw base::RuntimeError(TypeMismatch, "Type mismatch");
    return static_cast<long>(base::CLng(base::Val(text)));
}

} // namespace

bool RestoreFormPlacement(App& app, forms::Form& form, const std::string& mode) {
    forms::Runtime& rt = *app.runtime;
    const forms::ScreenInfo screen = rt.screen();
    const long W = screen.width, H = screen.height;
    const long tx = screen.twipsPerPixelX, ty = screen.twipsPerPixelY;
    // Without a taskbar function the bar is an empty strip at the bottom edge: top equals bottom,
    // so the first case below takes nothing off and fills the whole screen.
    TaskbarRect bar = app.modForms.taskbar
                          ? app.modForms.taskbar()
                          : TaskbarRect{0, static_cast<int>(H / ty), static_cast<int>(W / tx), static_cast<int>(H / ty)};

    // A width or height of 0 means no default: with nothing stored, the form keeps its size.
    long top = 0, left = 0, width = 0, height = 0;
    if (mode == "MaxIfNotSet") {
        if (bar.top > 0) {                         // along the bottom
            width = W;
            // At 15 twips per pixel and 768 pixels of height, a bar from 740 to 768 leaves 11520 -
            // 28 * 15 = 11100.
            height = H - (bar.bottom - bar.top) * ty;
        } else if (bar.left <= 0 && (bar.right - 2) * tx >= W) {   // along the top
            top = bar.bottom * ty;
            width = W;
            height = H - top;
        } else if (bar.left <= 0) {                // on the left
            left = bar.right * tx;
            width = W - left;
            height = H;
        } else {                                   // on the right
            width = bar.left * tx;
            height = H;
        }
    } else if (mode == "Center") {
        left = (W - form.width()) / 2;
        top = (H - form.height()) / 2;
        width = form.width();
        height = form.height();
    }

    const std::string& name = form.name();
    long t = readPlace(app, name + "Top", top);
    // A stored place outside the screen becomes 0, not the default of the mode.
    if (t < 0 || t > H) t = 0;
    form.setTop(static_cast<int>(t));
    long l = readPlace(app, name + "Left", left);
    if (l < 0 || l > W) l = 0;
    form.setLeft(static_cast<int>(l));
    long w = readPlace(app, name + "Width", width);
    if (w != 0) form.setWidth(static_cast<int>(std::min(w, W)));
    long h = readPlace(app, name + "Height", height);
    if (h != 0) form.setHeight(static_cast<int>(std::min(h, H)));
    // A place that would leave the window off the screen (a screen since made smaller, a
    // second monitor gone) comes back onto it.
    const long onLeft = std::clamp<long>(form.left(), 0, std::max<long>(0, W - form.width()));
    // The size must be set by now, since the limits depend on it. With W 15360, width 9000 and a
    // stored left of 12000, the range check passes 12000 and the clamp brings it to 6360. A form
    // larger than the screen gets the limit 0, as std::clamp needs an upper bound not below the
    // lower one.
    const long onTop = std::clamp<long>(form.top(), 0, std::max<long>(0, H - form.height()));
    if (onLeft != form.left() || onTop != form.top())
        form.move(static_cast<int>(onLeft), static_cast<int>(onTop), form.width(), form.height());
    rt.DoEvents();
    const long state = readPlace(app, name + "State", 0);
    form.setWindowState(static_cast<int>(state));
    if (state == 1) {
        if (auto* main = app.frmMain.ifLoaded()) main->bvcFileControl.setVisible(false);
    }
    return true;
}

// The first failure ends the writing; settings written before it stay.
bool SaveFormPlacement(App& app, forms::Form& form) {
    return base::tryStep([&] {
        const std::string& name = form.name();
        app.SaveSetting("Forms", name + "State", std::to_string(form.windowState()));
        // The state is stored already, so the form can go back to 0 and have its place read there.
        // The event rounds let that change work through first.
        if (form.windowState() == 1) {
            form.setWindowState(0);
            for (int i = 0; i < 3; ++i) app.runtime->DoEvents();
        }
        app.SaveSetting("Forms", name + "Top", std::to_string(form.top()));
        app.SaveSetting("Forms", name + "Left", std::to_string(form.left()));
        app.SaveSetting("Forms", name + "Width", std::to_string(form.width()));
        app.SaveSetting("Forms", name + "Height", std::to_string(form.height()));
    });
}

void CenterForm(App& app, forms::Form& form) {
    if (form.windowState() != 0) return;
    const forms::ScreenInfo screen = app.runtime->screen();
    form.move((screen.width - form.width()) / 2, (screen.height - form.height()) / 2, form.width(), form.height());
}

void BringToTop(App& app, forms::Form& form) {
    ErrorRule rule(app, "BringToTop");
    rule([&] {
        form.topMost = true;
        form.ZOrder(0);
    });
}

bool IsFormLoaded(App& app, const std::string& name) {
    forms::Form* main = app.frmMain.ifLoaded();
    for (forms::Form* f : app.runtime->forms())
        if (f != main && f->loaded() && base::equalsNoCase(f->name(), name)) return true;
    return false;
}

// A failure while asking counts as no. The name must match in case, unlike in IsFormLoaded.
bool IsEditorActive(App& app) {
    bool active = false;
    base::tryStep([&] {
        if (auto* main = app.frmMain.ifLoaded())
            if (forms::Form* child = main->ActiveForm()) active = child->name() == "frmEditor";
    });
    return active;
}

} // namespace tessaly
