/*
 * Runs a form's life cycle, geometry, keys and menus, and the MDI frame that tracks child forms.
 * The setters here store a value and then call changed(), which reaches the peer if there is one.
 * Show loads the form when needed, makes it visible, activates it, gives a control the focus and
 * may then block in the backend's modal loop. Handlers run synchronously and may unload the form,
 * so Show tests loaded() again after them. Frame and child are linked through mdiParent_,
 * children_, history_ and active_, which addChild, childActivated and removeChild keep in step.
 */
#include "forms/form.h"

#include <algorithm>
#include <cctype>
#include "forms/controls.h"
#include "forms/runtime.h"

namespace forms {

Form::Form(Runtime& runtime, std::string name)
    : runtime_(&runtime), name_(std::move(name)), menuBar_(this, nullptr, std::string(), std::string()) {}

Form::~Form() {
    // Controls are members of the derived form and are gone by now.
    controls_.clear();
    activeControl_ = nullptr;
    runtime_->forgetForm(this);
}

void Form::setCaption(std::string c) {
    if (c == caption_) return;
    caption_ = std::move(c);
    changed(FormProp::Caption);
}

void Form::move(int left, int top, int width, int height) {
    bool resized = width != width_ || height != height_;
    if (!resized && left == left_ && top == top_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed(FormProp::Bounds);
    // A pure change of position updates the peer but raises no Resize, and sizes set before
    // loading raise none either.
    if (resized && loaded()) {
        Runtime::EventScope scope(*runtime_);
        onResize();
    }
}

namespace {
// Looks only at the top-level items, so a bar holding nothing but hidden pop-up menus counts as
// empty and takes no height.
bool hasVisibleMenus(Menu& bar) {
    for (auto& m : bar.items()) if (m->visible()) return true;
    return false;
}
} // namespace

int Form::scaleWidth() const {
    int border = 0;
    switch (borderStyle_) {
    case 0: border = 0; break;
    case 2: case 5: border = 60; break;
    default: border = 45; break;
    }
    return std::max(0, width_ - 2 * border);
}

int Form::scaleHeight() const {
    int border = 0, caption = 0;
    switch (borderStyle_) {
    case 0: break;
    case 2: border = 60; caption = 345; break;
    case 4: border = 45; caption = 255; break;
    case 5: border = 60; caption = 255; break;
    default: border = 45; caption = 345; break;
    }
    // An MDI child reserves no menu height because its menus appear on the frame's bar. A default
    // 3600-high sizable form gives 3600 - 120 - 345 = 3135, or 2835 with a visible menu.
    int menu = (!mdiChild_ && hasVisibleMenus(const_cast<Menu&>(menuBar_))) ? 300 : 0;
    return std::max(0, height_ - 2 * border - caption - menu);
}

void Form::CenterOnScreen() {
    int areaW, areaH;
    if (mdiChild_ && mdiParent_) {
        areaW = mdiParent_->scaleWidth();
        areaH = mdiParent_->scaleHeight();
    } else {
        ScreenInfo s = runtime_->screen();
        areaW = s.width;
        areaH = s.height;
    }
    // The lower limit of 0 keeps the top left corner in view when the form is larger than the
    // area. A 4800-wide child in a 9600-wide sizable frame lands at (9480 - 4800) / 2 = 2340.
    move(std::max(0, (areaW - width_) / 2), std::max(0, (areaH - height_) / 2), width_, height_);
}

void Form::setWindowState(int s) {
    if (s < 0 || s > 2) raise(err::InvalidPropertyValue);
    if (s == windowState_) return;
    windowState_ = s;
    changed(FormProp::WindowState);
    if (loaded()) {
        Runtime::EventScope scope(*runtime_);
        onResize();
    }
}

// ---------------------------------------------------------------------------------------------
// life cycle

void Form::Load() {
    if (loaded()) return;
    Runtime::EventScope scope(*runtime_);
    // The state must change before onLoad runs: a handler that calls Show or Load then finds the
    // form loaded and does not start a second Load.
    state_ = State::Loaded;
    runtime_->formLoading(*this);
    onLoad();
}

void Form::Show(bool modal) {
    Runtime::EventScope scope(*runtime_);
    if (!loaded()) Load();
    if (!loaded()) return;     // it unloaded itself in its Load
    if (mdiChild_ && mdiParent_ && !mdiParent_->visible()) mdiParent_->Show();
    // Only a form already inside runModal is refused; one that is visible but not modal may still
    // become modal.
    if (modal && visible_ && modal_) raise(400);
    bool wasVisible = visible_;
    if (!wasVisible) {
        // Set before any handler runs, so a Show called from onResize skips this block instead of
        // raising Resize again.
        visible_ = true;
        changed(FormProp::Visible);
        runtime_->backend().formShown(*this);
        onResize();
        if (!loaded()) return;
    }
    Activate();
    if (!loaded()) return;
    // The form's focus: the control that had it, else the first tab stop.
    if (!runtime_->focused() || &runtime_->focused()->form() != this) {
        Control* target = (activeControl_ && activeControl_->canFocus()) ? activeControl_ : nullptr;
        if (!target) {
            // Picks the lowest tabIndex among focusable tab stops; on a tie the control registered
            // first wins, because the comparison is strict.
            for (Control* c : controls_)
                if (c->tabStop() && c->canFocus() && (!target || c->tabIndex() < target->tabIndex())) target = c;
        }
        if (target) runtime_->setFocus(target);
    }
    // Tested again because activation and focus changes can run handlers that hide or unload the
    // form, and a modal loop must not start on it then.
    if (modal && loaded() && visible_) {
        modal_ = true;
        runtime_->backend().runModal(*this);
        modal_ = false;
    }
}

void Form::Hide() {
    Runtime::EventScope scope(*runtime_);
    if (!loaded()) { Load(); return; }   // Hide of a form not loaded loads it, hidden
    if (!visible_) return;
    // state_ stays Loaded, so a later Show brings the form back without running Load again.
    visible_ = false;
    changed(FormProp::Visible);
    runtime_->backend().formHidden(*this);
    runtime_->formHidden(*this);
}

bool Form::Unload(int mode) {
    if (!loaded()) return true;
    if (unloading_) return true;       // Unload of itself from inside its own QueryUnload/Unload
    Runtime::EventScope scope(*runtime_);
    unloading_ = true;
    // Clears unloading_ on every way out, including a cancel or an exception from a handler;
    // otherwise later Unload calls would return early without doing anything.
    struct Reset { bool& b; ~Reset() { b = false; } } reset{unloading_};
    int cancel = 0;
    onQueryUnload(cancel, mode);
    if (cancel) return false;
    // A frame's children close between its QueryUnload and its Unload, so by the time onUnload
    // runs no child has refused.
    if (!unloadChildren(mode)) return false;
    cancel = 0;
    onUnload(cancel);
    if (cancel) return false;
    if (!loaded()) return true;
    bool wasVisible = visible_;
    visible_ = false;
    modal_ = false;
    // The form counts as unloaded before the peer, the frame and the runtime are told, so whatever
    // they call back sees loaded() as false.
    state_ = State::Unloaded;
    if (wasVisible) changed(FormProp::Visible);
    if (mdiParent_) mdiParent_->removeChild(this);
    runtime_->formUnloaded(*this);
    return true;
}

void Form::ZOrder(int position) {
    changed(FormProp::Other);
    if (position == 0 && visible_) Activate();
}

void Form::Activate() {
    if (!loaded()) return;
    Runtime::EventScope scope(*runtime_);
    if (mdiChild_ && mdiParent_) {
        // The child is recorded first, so ActiveForm() already returns it when the frame becomes
        // the runtime's active form.
        mdiParent_->childActivated(this);
        runtime_->setActiveForm(mdiParent_);
    } else {
        runtime_->setActiveForm(this);
    }
}

void Form::PopupMenu(Menu& menu) {
    Runtime::EventScope scope(*runtime_);
    menu.open();
    Menu* chosen = runtime_->backend().popupMenu(*this, menu);
    // A pop-up is usually a menu hidden on the bar: only the items below it must be visible.
    bool shown = chosen != nullptr;
    // Climbs from the chosen item up to, but not including, the popped-up menu; one hidden level
    // on the way discards the choice.
    for (Menu* m = chosen; shown && m && m != &menu; m = m->parent()) shown = m->visible();
    if (chosen && shown && chosen->effectivelyEnabled() && !chosen->isSeparator()) {
        if (chosen->items().empty()) chosen->onClick();
        else chosen->open();
    }
}

// ---------------------------------------------------------------------------------------------
// contents

Control* Form::findControl(const std::string& name, int index) const {
    // A negative index accepts any element of a control array, so the first one registered under
    // that name is returned.
    for (Control* c : controls_)
        if (c->name() == name && (index < 0 || c->index() == index)) return c;
    return nullptr;
}

void Form::registerControl(Control* c) { controls_.push_back(c); }

void Form::unregisterControl(Control* c) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
    // Without this, Show could call canFocus() on a control that no longer exists.
    if (activeControl_ == c) activeControl_ = nullptr;
}

Menu* Form::menuForShortcut(int keyCode, int shiftState) {
    if (keyCode == 0) return nullptr;
    // The menu bar the user sees: an MDI child's keys go to the frame's bar (its own when it has menus).
    Form* owner = this;
    // The owner may be a sibling: the frame answers with its active child if that has visible
    // menus, else with itself.
    if (mdiChild_ && mdiParent_) owner = mdiParent_->menuOwner();
    else if (auto* mdi = dynamic_cast<MDIForm*>(this)) owner = mdi->menuOwner();
    return owner->menuBar_.findShortcut(keyCode, shiftState);
}

void Form::userDblClick() {
    if (!loaded() || !enabled()) return;
    Runtime::EventScope scope(runtime());
    onDblClick();
}

int Form::userKey(int keyCode, int shiftState, int keyAscii) {
    Runtime::EventScope scope(*runtime_);
    // A shortcut consumes the key: the form gets no KeyDown, KeyPress or KeyUp, and the result 0
    // leaves no character to process.
    if (Menu* m = menuForShortcut(keyCode, shiftState)) {
        m->userChoose();
        return 0;
    }
    int code = keyCode;
    // The handler gets a copy it can change. Setting it to 0 suppresses the help request and the
    // Escape button below, while KeyPress still fires and KeyUp still receives the original code.
    onKeyDown(code, shiftState);
    if (code == 112 && shiftState == 0) runtime_->requestHelp(*this, nullptr);
    if (code == 27 && shiftState == 0)
        if (Control* b = escapeFallbackButton()) { b->userClick(); return 0; }
    int ch = keyAscii;
    if (ch) onKeyPress(ch);
    int up = keyCode;
    onKeyUp(up, shiftState);
    // Returns the character as KeyPress left it: 97 changed to 65 by the handler yields 65, and 0
    // means it was swallowed.
    return ch;
}

Control* Form::escapeFallbackButton() const {
    if (mdiChild_ || isMDIForm() || !loaded() || !visible()) return nullptr;
    const bool dialog = modal_ || borderStyle_ == 1 || borderStyle_ == 3 || borderStyle_ == 4;
    if (!dialog) return nullptr;
    // Drops the access-key marks and lowers the case, so "&Cancel" compares as "cancel". The cast
    // to unsigned char is needed because std::tolower is undefined for negative values other than
    // EOF.
    auto plain = [](const std::string& caption) {
        std::string t;
        for (char ch : caption)
            if (ch != '&') t += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return t;
    };
    std::vector<CommandButton*> buttons;
    for (Control* c : controls_)
        if (auto* b = dynamic_cast<CommandButton*>(c); b && b->effectivelyVisible() && b->effectivelyEnabled()) {
            if (b->isCancel() || plain(b->caption()) == "cancel") return b;
            buttons.push_back(b);
        }
    // Only visible, enabled buttons were collected, so "OK" beside a hidden button still
    // qualifies, but "OK" beside a usable "Apply" does not.
    if (buttons.size() == 1 && plain(buttons.front()->caption()) == "ok") return buttons.front();
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// MDI

MDIForm::MDIForm(Runtime& runtime, std::string name) : Form(runtime, std::move(name)) {
    setBackColor(syscolor::AppWorkspace);
    move(0, 0, 9600, 7200);
}

Form* MDIForm::ActiveForm() const { return (active_ && active_->loaded()) ? active_ : nullptr; }

void MDIForm::addChild(Form* f) {
    // Adding a child twice leaves one entry. It enters history_ only once it is activated.
    if (std::find(children_.begin(), children_.end(), f) == children_.end()) children_.push_back(f);
    f->setMDIParent(this);
    changed(FormProp::Other);
}

void MDIForm::removeChild(Form* f) {
    children_.erase(std::remove(children_.begin(), children_.end(), f), children_.end());
    history_.erase(std::remove(history_.begin(), history_.end(), f), history_.end());
    changed(FormProp::Other);
    if (active_ != f) return;
    // Cleared before a successor is chosen, so childActivated sees no old form and sends the
    // closed one no Deactivate.
    active_ = nullptr;
    // The most recently active child that is still open takes over.
    for (auto it = history_.rbegin(); it != history_.rend(); ++it) {
        if ((*it)->loaded() && (*it)->visible()) {
            // childActivated reorders history_ and invalidates the iterator, so the loop must end
            // here. With history A, B, C, closing C activates B if it is loaded and visible.
            childActivated(*it);
            return;
        }
    }
    changed(FormProp::Menu);
}

void MDIForm::forgetChild(Form* f) {
    children_.erase(std::remove(children_.begin(), children_.end(), f), children_.end());
    history_.erase(std::remove(history_.begin(), history_.end(), f), history_.end());
    if (active_ == f) active_ = nullptr;
}

void MDIForm::childActivated(Form* f) {
    // Moves the form to the end even when it is already active, keeping each form in the history
    // once.
    history_.erase(std::remove(history_.begin(), history_.end(), f), history_.end());
    history_.push_back(f);
    if (active_ == f) return;
    Runtime::EventScope scope(runtime());
    Form* old = active_;
    // Switched before the events fire, so both handlers already see the new child through
    // ActiveForm().
    active_ = f;
    changed(FormProp::Menu);
    if (old && old->loaded()) old->onDeactivate();
    f->onActivate();
}

Form* MDIForm::menuOwner() const {
    Form* child = ActiveForm();
    if (child && hasVisibleMenus(child->menuBar())) return child;
    return const_cast<MDIForm*>(this);
}

void MDIForm::Arrange(int how) {
    if (how < 0 || how > 3) raise(err::InvalidPropertyValue);
    std::vector<Form*> open;
    for (Form* c : children_)
        if (c->loaded() && c->visible()) open.push_back(c);
    // The workspace is what the docked bars (aligned picture boxes and panels) leave free.
    int W = scaleWidth(), H = scaleHeight();
    for (Control* c : controls()) {
        // Controls inside another container take their space from that container, not from the
        // workspace.
        if (c->container() || !c->visible()) continue;
        int align = 0;
        if (auto* p = dynamic_cast<PictureBox*>(c)) align = p->align();
        else if (auto* p = dynamic_cast<Panel*>(c)) align = p->align();
        if (align == 1 || align == 2) H -= c->height();
        else if (align == 3 || align == 4) W -= c->width();
    }
    W = std::max(0, W);
    H = std::max(0, H);
    if (how == 3) {
        int x = 0;
        // Minimized children form a single row along the bottom, 2400 apart, which does not wrap
        // at the right edge.
        for (Form* c : open)
            if (c->windowState() == 1) { c->move(x, std::max(0, H - 450), 2400, 450); x += 2400; }
        return;
    }
    std::vector<Form*> normal;
    for (Form* c : open)
        if (c->windowState() != 1) normal.push_back(c);
    // This also guarantees n is at least 1 for the divisions below.
    if (normal.empty()) return;
    // The active child ends up in front (cascade) or first (tiles), as the window manager does.
    if (Form* a = ActiveForm(); a && std::find(normal.begin(), normal.end(), a) != normal.end()) {
        normal.erase(std::find(normal.begin(), normal.end(), a));
        if (how == 0) normal.push_back(a);
        else normal.insert(normal.begin(), a);
    }
    const int n = static_cast<int>(normal.size());
    for (int i = 0; i < n; ++i) {
        Form* c = normal[static_cast<std::size_t>(i)];
        c->setWindowState(0);
        if (how == 0) {
            const int step = 330;
            // Each window shrinks by the total offset, but not below three fifths of the
            // workspace. With W = 9480 and four windows the width is 8490, and the last, offset by
            // 990, ends exactly at 9480.
            int w = std::max(W * 3 / 5, W - step * (n - 1));
            int h = std::max(H * 3 / 5, H - step * (n - 1));
            c->move(step * i, step * i, w, h);
        } else if (how == 1) {
            int h = H / n;
            c->move(0, h * i, W, h);
        } else {
            int w = W / n;
            c->move(w * i, 0, w, H);
        }
    }
}

bool MDIForm::unloadChildren(int mode) {
    // Each child closes in turn; one that cancels stops the frame closing, and the ones closed
    // before it stay closed.
    std::vector<Form*> kids = children_;
    // Iterates over a copy because each successful Unload removes the child from children_.
    // Children are given the MDIForm mode, not the mode the frame itself received.
    for (Form* c : kids)
        if (c->loaded() && !c->Unload(unloadmode::MDIForm)) return false;
    return true;
}

} // namespace forms
