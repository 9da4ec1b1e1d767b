/*
 * Owns the forms and orders everything that happens to them: loading, activation, focus, help,
 * sent keys and destruction. A form moves from forms_ to graveyard_ when it unloads and is
 * destroyed later by collect, once eventDepth_ is back at zero, so a handler may unload the very
 * form it runs in. Methods that run program code therefore open an EventScope, and they set the
 * shared state (activeForm_, focused_) before calling a handler and test it again afterwards,
 * because the handler may have changed it. Anything the window system must know goes to the
 * backend.
 */
#include "forms/runtime.h"

#include <algorithm>
#include <map>

namespace forms {

int Backend::textHeight(const Font& font, const std::string&) {
    // Points times 20 gives twips, 1.18 is the line spacing, and adding 0.5 rounds to nearest: 12
    // points is 240 twips, then 283.2, so 283. The text itself plays no part.
    return static_cast<int>(font.size * 20 * 1.18 + 0.5);
}

Runtime::Runtime(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) { backend_->attach(*this); }

Runtime::~Runtime() {
    // Forms go first: their controls still talk to the timers list and the backend.
    ++eventDepth_;
    // Moving the list out first means that a destructor calling forgetForm walks an empty
    // graveyard_ and not a vector that is half cleared. The raised eventDepth_ keeps collect from
    // starting meanwhile.
    auto dead = std::move(graveyard_);
    dead.clear();
    // Newest form first. Each one leaves forms_ before it is destroyed, so whatever its destructor
    // looks up there finds only forms that are still whole.
    while (!forms_.empty()) {
        std::unique_ptr<Form> f = std::move(forms_.back());
        forms_.pop_back();
        f.reset();
    }
    --eventDepth_;
}

void Runtime::adoptForm(std::unique_ptr<Form> f) { forms_.push_back(std::move(f)); }

std::vector<Form*> Runtime::forms() const {
    std::vector<Form*> out;
    for (auto& f : forms_)
        if (f->loaded()) out.push_back(f.get());
    return out;
}

void Runtime::collect() {
    // The end of the outermost EventScope calls this, and so does DoEvents, which usually runs
    // inside a handler; the depth test makes that call do nothing. A backend that keeps unloaded
    // forms leaves them in graveyard_ until the runtime ends.
    if (eventDepth_ != 0 || graveyard_.empty() || backend_->keepUnloadedForms()) return;
    ++eventDepth_;   // a destructor that fires anything must not collect again from inside
    auto dead = std::move(graveyard_);
    graveyard_.clear();
    dead.clear();
    --eventDepth_;
}

void Runtime::setActiveForm(Form* f) {
    // The form moves to the end of activation_ and stands there once, which is the order
    // formHidden relies on. A null form leaves the history as it is.
    if (f) {
        activation_.erase(std::remove(activation_.begin(), activation_.end(), f), activation_.end());
        activation_.push_back(f);
    }
    EventScope scope(*this);
    if (f != activeForm_) {
        // activeForm_ changes before the handlers run, so they see the new state. If onDeactivate
        // activates yet another form, the test on activeForm_ fails and this form gets no
        // onActivate.
        Form* old = activeForm_;
        activeForm_ = f;
        if (old && old->loaded()) old->onDeactivate();
        if (f && f->loaded() && activeForm_ == f) f->onActivate();
    }
    // Also when it was the active form already: its window may be behind another one.
    if (f && activeForm_ == f && f->loaded() && f->visible()) backend_->formActivated(*f);
}

// ---------------------------------------------------------------------------------------------
// form life cycle

void Runtime::formLoading(Form& f) {
    // A form unloaded earlier in this event and loaded again comes back to life.
    for (auto it = graveyard_.begin(); it != graveyard_.end(); ++it) {
        // Ownership goes back to forms_, so the next collect cannot destroy the form. The loop
        // must stop here because erase invalidates the iterator.
        if (it->get() == &f) {
            forms_.push_back(std::move(*it));
            graveyard_.erase(it);
            break;
        }
    }
    // An MDI child without a parent joins the first MDIForm in forms_, and having none is an
    // error. The frame is loaded before the child is added to it and before the backend hears of
    // the child.
    if (f.isMDIChild() && !f.mdiParent()) {
        MDIForm* frame = nullptr;
        for (auto& g : forms_)
            if (auto* m = dynamic_cast<MDIForm*>(g.get())) { frame = m; break; }
        if (!frame) raise(366);
        if (!frame->loaded()) frame->Load();
        frame->addChild(&f);
    } else if (f.isMDIChild() && f.mdiParent()) {
        if (!f.mdiParent()->loaded()) f.mdiParent()->Load();
        f.mdiParent()->addChild(&f);
    }
    backend_->formLoaded(f);
    // Timers come after the backend has been told about the form, so that it knows the form when
    // they are rescheduled.
    for (Timer* t : timers_)
        if (&t->form() == &f) t->reschedule();
}

void Runtime::formHidden(Form& f) {
    if (activeForm_ != &f) return;
    // The most recently active form that is still loaded and visible takes over: with A, B, C in
    // activation_, C going and B hidden, A becomes active. Return at once, since setActiveForm
    // reorders the vector being walked.
    for (auto it = activation_.rbegin(); it != activation_.rend(); ++it) {
        if (*it != &f && (*it)->loaded() && (*it)->visible()) {
            setActiveForm(*it);
            return;
        }
    }
    setActiveForm(nullptr);
}

void Runtime::formUnloaded(Form& f) {
    // Focus goes without a LostFocus event, as the control's form is already unloaded.
    if (focused_ && &focused_->form() == &f) {
        focused_ = nullptr;
        backend_->focusChanged(nullptr);
    }
    formHidden(f);
    activation_.erase(std::remove(activation_.begin(), activation_.end(), &f), activation_.end());
    for (Timer* t : timers_)
        if (&t->form() == &f) t->reschedule();
    backend_->formUnloaded(f);
    // The callbacks are moved out before they run, so one that adds to the form's list does not
    // disturb this loop, and each runs once per unload. FormRef uses them to drop its pointer.
    auto callbacks = std::move(f.unloadedCallbacks);
    f.unloadedCallbacks.clear();
    for (auto& cb : callbacks) cb();
    // Last step: the object only changes lists, so f stays valid for the callers still using it
    // further up the stack.
    for (auto it = forms_.begin(); it != forms_.end(); ++it) {
        if (it->get() == &f) {
            graveyard_.push_back(std::move(*it));
            forms_.erase(it);
            break;
        }
    }
}

void Runtime::forgetForm(Form* f) {
    if (activeForm_ == f) activeForm_ = nullptr;
    activation_.erase(std::remove(activation_.begin(), activation_.end(), f), activation_.end());
    if (focused_ && &focused_->form() == f) focused_ = nullptr;
    for (auto* list : {&forms_, &graveyard_}) {
        for (auto& g : *list) {
            if (!g) continue;
            if (auto* m = dynamic_cast<MDIForm*>(g.get()); m && m != f) m->forgetChild(f);
            if (g->mdiParent() == f) g->setMDIParent(nullptr);
        }
    }
}

void Runtime::forgetControl(Control* c) {
    if (focused_ == c) {
        focused_ = nullptr;
        backend_->focusChanged(nullptr);
    }
}

// ---------------------------------------------------------------------------------------------
// services

int Runtime::MsgBox(const std::string& prompt, int buttons, const std::string& title) {
    // The scope keeps unloaded forms alive while the box is open, even if other events run
    // meanwhile.
    EventScope scope(*this);
    MessageBoxRequest r{prompt, buttons, title.empty() ? appTitle : title};
    return backend_->messageBox(r);
}

std::string Runtime::InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText,
                              bool* cancelled) {
    EventScope scope(*this);
    auto answer = backend_->inputBox(prompt, title.empty() ? appTitle : title, defaultText);
    if (cancelled) *cancelled = !answer.has_value();
    return answer.value_or(std::string());
}

void Runtime::requestHelp(Form& form, Control* control) {
    int topic = 0;
    // The innermost topic that is not zero wins: the control, its containers outwards, the form,
    // then the MDI frame. If none has one, onHelp is called with 0.
    for (Control* c = control; c && !topic; c = c->container()) topic = c->helpContextID();
    if (!topic) topic = form.helpContextID();
    if (!topic && form.mdiParent()) topic = form.mdiParent()->helpContextID();
    if (!onHelp) return;
    EventScope scope(*this);
    onHelp(form, topic);
}

void Runtime::setFocus(Control* c) {
    if (c == focused_) return;
    EventScope scope(*this);
    if (c && (!c->form().loaded() || !c->form().visible())) {
        // A hidden form remembers the control; it takes the focus when the form shows.
        c->form().setActiveControl(c);
        return;
    }
    // focused_ already names the new control when LostFocus runs. If that handler moves the focus
    // elsewhere, the test below fails and c gets neither activation nor GotFocus.
    Control* old = focused_;
    focused_ = c;
    if (c) c->form().setActiveControl(c);
    backend_->focusChanged(c);
    if (old) old->onLostFocus();
    if (c && focused_ == c) {
        c->form().Activate();
        c->onGotFocus();
    }
}

void Runtime::removeTimer(Timer* t) { timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end()); }

void Runtime::End() {
    ended_ = true;
    backend_->quit();
}

namespace {
// One key press; ascii is 0 when the key yields no character.
struct SentKey { int code; int shift; int ascii; };

// Prefixes add up and apply to the next key only: "+^a" gives code 65 with Shift and Ctrl, and
// "%{F4}" gives code 115 with Alt.
std::vector<SentKey> parseKeys(const std::string& keys) {
    static const std::map<std::string, int> named = {
        {"BACKSPACE", 8}, {"BS", 8}, {"BKSP", 8}, {"TAB", 9}, {"ENTER", 13}, {"ESC", 27}, {"ESCAPE", 27},
        {"PGUP", 33}, {"PGDN", 34}, {"END", 35}, {"HOME", 36}, {"LEFT", 37}, {"UP", 38}, {"RIGHT", 39},
        {"DOWN", 40}, {"INSERT", 45}, {"INS", 45}, {"DELETE", 46}, {"DEL", 46},
        {"F1", 112}, {"F2", 113}, {"F3", 114}, {"F4", 115}, {"F5", 116}, {"F6", 117}, {"F7", 118},
        {"F8", 119}, {"F9", 120}, {"F10", 121}, {"F11", 122}, {"F12", 123},
    };
    std::vector<SentKey> out;
    int mods = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        char c = keys[i];
        if (c == '+') { mods |= shift::Shift; continue; }
        if (c == '^') { mods |= shift::Ctrl; continue; }
        if (c == '%') { mods |= shift::Alt; continue; }
        SentKey k{0, mods, 0};
        if (c == '~') {
            k.code = 13;
            k.ascii = 13;
        } else if (c == '{') {
            // Searching from i + 2 lets "{}}" stand for the brace itself, with "}" as its name. A
            // brace that is never closed ends the parsing, and the keys before it are kept.
            auto close = keys.find('}', i + 2);
            if (close == std::string::npos) break;
            std::string name = keys.substr(i + 1, close - i - 1);
            i = close;
            for (auto& ch : name) if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
            if (auto it = named.find(name); it != named.end()) {
                k.code = it->second;
                if (k.code == 8 || k.code == 9 || k.code == 13 || k.code == 27) k.ascii = k.code;
            } else if (name.size() == 1) {
                c = name[0];
                k.code = (c >= 'a' && c <= 'z') ? c - 32 : c;
                // The name was put in upper case for the table lookup, so the character is taken
                // from the input again: "{a}" gives code 65 and character 97.
                k.ascii = static_cast<unsigned char>(keys[close - 1]);
            } else {
                continue;
            }
        } else {
            k.code = (c >= 'a' && c <= 'z') ? c - 32 : static_cast<unsigned char>(c);
            if (c >= 'A' && c <= 'Z') k.shift |= shift::Shift;
            k.ascii = static_cast<unsigned char>(c);
        }
        // With Ctrl or Alt down a key yields a code but no character.
        if (k.shift & (shift::Ctrl | shift::Alt)) k.ascii = 0;
        out.push_back(k);
        mods = 0;
    }
    return out;
}
} // namespace

void Runtime::SendKeys(const std::string& keys) {
    EventScope scope(*this);
    for (const SentKey& k : parseKeys(keys)) {
        // Read anew for each key, since the handler of the one before may have moved the focus or
        // unloaded the form.
        Control* target = focused_;
        if (target && target->form().loaded()) {
            target->userKey(k.code, k.shift, k.ascii);
            continue;
        }
        // With no usable focus the key goes to the active form, or to the active child when that
        // form is an MDI frame.
        Form* f = activeForm_;
        if (auto* mdi = dynamic_cast<MDIForm*>(f); mdi && mdi->ActiveForm()) f = mdi->ActiveForm();
        if (f && f->loaded()) f->userKey(k.code, k.shift, k.ascii);
    }
}

} // namespace forms
