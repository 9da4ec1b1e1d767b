/*
 * Keeps the state that controls share, such as bounds, visibility, enabling and container, and
 * turns clicks, keys and drags into handler calls. Containers are links between controls of one
 * form: effective visibility and enabling are found by walking up the links, and changes are
 * announced by walking down them. Clicks and keys run inside a Runtime::EventScope. A drag goes to
 * the control if it has a handler for it, else to its form.
 */
#include "forms/control.h"

#include <algorithm>
#include "forms/runtime.h"

namespace forms {

Control::Control(Form* form, std::string name, int index) : form_(form), name_(std::move(name)), index_(index) {
    form_->registerControl(this);
}

// Controls held by this one lose their container instead of keeping a dangling pointer. The form
// must still exist at this point, as it is used throughout.
Control::~Control() {
    for (Control* c : form_->controls())
        if (c->container_ == this) c->container_ = nullptr;
    form_->unregisterControl(this);
    form_->runtime().forgetControl(this);
}

std::string Control::fullName() const {
    if (index_ < 0) return name_;
    return name_ + "(" + std::to_string(index_) + ")";
}

Runtime& Control::runtime() const { return form_->runtime(); }

void Control::setContainer(Control* c) {
    if (c == container_) return;
    container_ = c;
    notify(Prop::Bounds);
}

void Control::move(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    notify(Prop::Bounds);
}

// A child's own flag does not change with its container's, but its effective state can, so the
// notice goes down through the whole subtree.
void Control::notifyChildren(Prop p) const {
    for (Control* c : form_->controls())
        if (c->container_ == this) {
            c->notify(p);
            c->notifyChildren(p);
        }
}

void Control::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    notify(Prop::Visible);
    notifyChildren(Prop::Visible);
    visibleChanged();
}

void Control::setEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    notify(Prop::Enabled);
    notifyChildren(Prop::Enabled);
    enabledChanged();
}

bool Control::effectivelyVisible() const {
    if (!visible_) return false;
    if (!container_) return true;
    // A control on a tab page counts as visible only while that page is the selected one; a
    // negative tabPage_ skips the check.
    if (tabPage_ >= 0) {
        if (auto* tab = dynamic_cast<const SSTab*>(container_); tab && tab->tab() != tabPage_) return false;
    }
    return container_->effectivelyVisible();
}

bool Control::effectivelyEnabled() const {
    if (!enabled_) return false;
    return container_ ? container_->effectivelyEnabled() : true;
}

bool Control::canFocus() const { return effectivelyVisible() && effectivelyEnabled(); }

void Control::SetFocus() {
    if (!canFocus() || !form_->loaded()) raise(err::InvalidCall);
    runtime().setFocus(this);
}

bool Control::hasFocus() const { return runtime().focused() == this; }

void Control::setPeer(std::unique_ptr<ControlPeer> p) { peer_ = std::move(p); }

void Control::userClick() {
    if (!effectivelyEnabled()) return;
    Runtime::EventScope scope(runtime());
    onClick();
}

void Control::userDblClick() {
    if (!effectivelyEnabled()) return;
    Runtime::EventScope scope(runtime());
    onDblClick();
}

namespace {
// The default and cancel buttons of a form take Enter and Escape from controls that do not use
// those keys themselves.
CommandButton* buttonFor(Form& f, bool isDefault) {
    for (Control* c : f.controls())
        if (auto* b = dynamic_cast<CommandButton*>(c))
            if ((isDefault ? b->isDefault() : b->isCancel()) && b->effectivelyVisible() && b->effectivelyEnabled()) return b;
    return nullptr;
}
} // namespace

void Control::focusNext(bool backwards) {
    std::vector<Control*> stops;
    for (Control* c : form_->controls())
        if (c->tabStop() && c->canFocus()) stops.push_back(c);
    if (stops.empty()) return;
    // The stable sort keeps controls with equal tab indexes in the form's own order. With stops 0,
    // 1 and 2 the focus wraps: forwards from 2 goes to 0, backwards from 0 goes to 2. A control
    // that is not a stop itself goes to the first one in either direction.
    std::stable_sort(stops.begin(), stops.end(), [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
    auto it = std::find(stops.begin(), stops.end(), this);
    Control* next;
    if (it == stops.end()) next = stops.front();
    else if (backwards) next = (it == stops.begin()) ? stops.back() : *(it - 1);
    else next = (it + 1 == stops.end()) ? stops.front() : *(it + 1);
    if (next != this) runtime().setFocus(next);
}

// Takes a key through fixed stages: menu shortcut, default or cancel button, key down, built-in
// action, key press, typing, key up. A match in the first two ends the key with 0. A key that
// reaches the end returns the character its handlers left, 0 if one swallowed it.
int Control::userKey(int keyCode, int shiftState, int keyAscii) {
    Runtime::EventScope scope(runtime());
    if (!effectivelyEnabled()) return 0;
    Form& f = *form_;
    // Menu shortcuts are taken before the control sees the key.
    if (Menu* m = f.menuForShortcut(keyCode, shiftState)) {
        m->userChoose();
        return 0;
    }
    if (keyCode == 13 && shiftState == 0 && !takesReturn()) {
        if (CommandButton* b = buttonFor(f, true)) { b->userClick(); return 0; }
    }
    if (keyCode == 27 && shiftState == 0) {
        if (CommandButton* b = buttonFor(f, false)) { b->userClick(); return 0; }
    }
    // A handler swallows the key by setting code to 0. That skips the later key-down steps but not
    // the character, as keyAscii still goes on to key press.
    int code = keyCode;
    if (f.keyPreview()) f.onKeyDown(code, shiftState);
    if (code) onKeyDown(code, shiftState);
    if (code == 112 && shiftState == 0) {     // F1 that nobody took asks for help
        runtime().requestHelp(f, this);
        code = 0;
    }
    if (code == 27 && shiftState == 0 && f.loaded())
        if (Control* b = f.escapeFallbackButton()) { b->userClick(); return 0; }
    // Masking out bit 1, the Shift bit, lets both Tab and Shift+Tab move the focus, while other
    // modifiers leave the key alone.
    if (code == 9 && !takesTab() && (shiftState & ~1) == 0) {
        focusNext(shiftState & 1);
        code = 0;
        keyAscii = 0;
    }
    // A handler may have unloaded the form, so loaded() is checked again before the control acts
    // on the key.
    if (code && f.loaded()) keyAction(code, shiftState);
    int ch = keyAscii;
    if (ch) {
        if (f.keyPreview()) f.onKeyPress(ch);
        if (ch) onKeyPress(ch);
        if (ch && f.loaded()) typed(ch);
    }
    // Key up starts from the original code, so it is sent even if key down was swallowed.
    int up = keyCode;
    if (f.keyPreview()) f.onKeyUp(up, shiftState);
    if (up) onKeyUp(up, shiftState);
    return ch;
}

} // namespace forms

namespace forms {

bool Control::takesOLEData() const {
    return onOLEDragOver || onOLEDataDrop || form().onOLEDragOver || form().onOLEDataDrop;
}

// Cuts effect down to a single allowed value, Copy before Move. Asking for Copy where only Move is
// allowed gives None.
int oleEffectWithin(int effect, int allowed) {
    const int e = effect & allowed;
    if (e & dropeffect::Copy) return dropeffect::Copy;
    if (e & dropeffect::Move) return dropeffect::Move;
    return dropeffect::None;
}

namespace {
int defaultEffect(int allowed) { return oleEffectWithin(dropeffect::Copy | dropeffect::Move, allowed); }

template <class Target>
int overOn(Target& t, const DataObject& data, int allowed, int x, int y) {
    if (t.onOLEDragOver) {
        // The handler starts from the full allowed set and narrows it; setting None refuses the
        // drag.
        int effect = allowed;
        t.onOLEDragOver(data, effect, x, y);
        return oleEffectWithin(effect, allowed);
    }
    return t.onOLEDataDrop ? defaultEffect(allowed) : dropeffect::None;
}

// Asks overOn first, so a refusal there also stops the drop, and a drag-over handler runs once
// more at the drop.
template <class Target>
int dropOn(Target& t, const DataObject& data, int allowed, int x, int y) {
    if (overOn(t, data, allowed, x, y) == dropeffect::None || !t.onOLEDataDrop) return dropeffect::None;
    int effect = defaultEffect(allowed);
    t.onOLEDataDrop(data, effect, x, y);
    return oleEffectWithin(effect, allowed);
}
} // namespace

int oleDragOver(Control& target, const DataObject& data, int allowed, int x, int y) {
    // Either handler on the control keeps the form out, even if the control then refuses the drag.
    if (target.onOLEDragOver || target.onOLEDataDrop) return overOn(target, data, allowed, x, y);
    return overOn(target.form(), data, allowed, x, y);
}

int oleDrop(Control& target, const DataObject& data, int allowed, int x, int y) {
    if (target.onOLEDragOver || target.onOLEDataDrop) return dropOn(target, data, allowed, x, y);
    return dropOn(target.form(), data, allowed, x, y);
}

int oleDragOver(Form& target, const DataObject& data, int allowed, int x, int y) {
    return overOn(target, data, allowed, x, y);
}

int oleDrop(Form& target, const DataObject& data, int allowed, int x, int y) {
    return dropOn(target, data, allowed, x, y);
}

} // namespace forms
