#pragma once
// The runtime: owns the forms, runs their events, and answers through a backend (headless for
// tests, Qt for users) every question a window system would answer.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "forms/commondialog.h"
#include "forms/controls.h"
#include "forms/error.h"
#include "forms/form.h"
#include "forms/menu.h"

namespace forms {

// Message box buttons, icons and answers, numbered as the original runtime numbered them.
namespace mb {
inline constexpr int OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5;
inline constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
inline constexpr int DefaultButton2 = 256, DefaultButton3 = 512;
inline constexpr int OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
}

// Key codes of KeyDown/KeyUp.
namespace key {
inline constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Escape = 27,
    Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40,
    Insert = 45, Delete = 46, F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118,
    F8 = 119, F9 = 120, F10 = 121, F11 = 122, F12 = 123;
}

struct MessageBoxRequest {
    std::string prompt;
    int buttons = 0;     // buttons + icon + default button
    std::string title;
};

struct ScreenInfo {
    int width = 1024 * 15;    // twips
    int height = 768 * 15;
    int twipsPerPixelX = 15, twipsPerPixelY = 15;
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual void attach(Runtime&) {}
    // A form has loaded: give it and its controls and menus their peers.
    virtual void formLoaded(Form&) {}
    virtual void controlAdded(Control&) {}
    virtual void menuChanged(Menu&) {}
    virtual void formUnloaded(Form&) {}
    virtual void formShown(Form&) {}
    virtual void formHidden(Form&) {}
    // The form became (or was made again) the active top-level form while shown: its window
    // comes to the front.
    virtual void formActivated(Form&) {}
    // Returns when the form hides or unloads.
    virtual void runModal(Form&) = 0;
    virtual int messageBox(const MessageBoxRequest&) = 0;
    // nullopt: the user cancelled.
    virtual std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) = 0;
    // false: cancelled.
    virtual bool commonDialog(CommonDialog&, DialogKind) = 0;
    // The chosen item or nullptr.
    virtual Menu* popupMenu(Form&, Menu&) = 0;
    virtual void timerChanged(Timer&) {}
    virtual std::string clipboardText() = 0;
    virtual void setClipboardText(const std::string&) = 0;
    virtual ScreenInfo screen() { return {}; }
    virtual std::vector<std::string> screenFonts() { return {}; }
    // The height of one line of the text in the font, in twips (TextHeight). Without a window
    // system: the usual line height of the font's size, 195 twips for 8.25 points.
    virtual int textHeight(const Font& font, const std::string& text);
    virtual void focusChanged(Control*) {}
    virtual void mousePointerChanged(int) {}
    // The system's warning sound.
    virtual void beep() {}
    virtual void doEvents() {}
    virtual void quit() {}
    // Tests hold references to forms they closed and ask them afterwards whether they are loaded:
    // the headless backend keeps unloaded form objects until the runtime ends.
    virtual bool keepUnloadedForms() const { return false; }
};

class Runtime {
public:
    explicit Runtime(std::unique_ptr<Backend> backend);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Backend& backend() { return *backend_; }

    // The program's title: message boxes that name none show it.
    std::string appTitle;

    // --- forms
    // Takes a new form (not yet loaded); `Show` or `Load` loads it.
    template <class T>
    T& adopt(std::unique_ptr<T> form) { T& f = *form; adoptForm(std::move(form)); return f; }
    template <class T, class... A>
    T& newForm(A&&... args) { return adopt(std::make_unique<T>(std::forward<A>(args)...)); }
    std::vector<Form*> forms() const;                 // every loaded form
    Form* activeForm() const { return activeForm_; }  // the active top-level window
    void setActiveForm(Form* f);
    // Unloaded forms die only when no event of theirs is running.
    void collect();

    // --- services
    int MsgBox(const std::string& prompt, int buttons = mb::OKOnly, const std::string& title = {});
    // The user's text, or "" on Cancel (as the original); `cancelled` tells the two apart.
    std::string InputBox(const std::string& prompt, const std::string& title = {},
                         const std::string& defaultText = {}, bool* cancelled = nullptr);
    std::string clipboardText() { return backend_->clipboardText(); }
    void setClipboardText(const std::string& t) { backend_->setClipboardText(t); }
    void clearClipboard() { backend_->setClipboardText({}); }
    ScreenInfo screen() { return backend_->screen(); }
    std::vector<std::string> screenFonts() { return backend_->screenFonts(); }
    int textHeight(const Font& font, const std::string& text) { return backend_->textHeight(font, text); }
    int mousePointer() const { return mousePointer_; }
    void setMousePointer(int p) { mousePointer_ = p; backend_->mousePointerChanged(p); }
    void DoEvents() { backend_->doEvents(); collect(); }
    // The system beep; tests count them.
    void Beep() { ++beeps_; backend_->beep(); }
    int beeps() const { return beeps_; }

    // Keys sent to the program's own windows ("{F1}" asks help for the active form's topic).
    void SendKeys(const std::string& keys);
    // The program's help: called with the form and the topic of F1.
    std::function<void(Form&, int topic)> onHelp;
    void requestHelp(Form& form, Control* control);

    // --- focus
    Control* focused() const { return focused_; }
    void setFocus(Control* c);

    // --- timers (the backend schedules them)
    void timerChanged(Timer& t) { backend_->timerChanged(t); }
    const std::vector<Timer*>& timers() const { return timers_; }
    void addTimer(Timer* t) { timers_.push_back(t); }
    void removeTimer(Timer* t);

    // --- events: counts nesting so unloaded forms outlive the events that unloaded them
    struct EventScope {
        explicit EventScope(Runtime& r) : r_(r) { ++r_.eventDepth_; }
        ~EventScope() { if (--r_.eventDepth_ == 0) r_.collect(); }
        Runtime& r_;
    };
    int eventDepth() const { return eventDepth_; }

    // --- ending the program
    void End();                                       // unloads nothing; the loop ends
    bool ended() const { return ended_; }

    // Form life cycle steps, called by Form.
    void formLoading(Form& f);
    void formUnloaded(Form& f);
    void formHidden(Form& f);
    // A form or control object is going away: forget every pointer to it.
    void forgetForm(Form* f);
    void forgetControl(Control* c);

private:
    void adoptForm(std::unique_ptr<Form> f);
    std::unique_ptr<Backend> backend_;
    std::vector<std::unique_ptr<Form>> forms_;
    std::vector<std::unique_ptr<Form>> graveyard_;
    std::vector<Form*> activation_;   // top-level forms in activation order, the latest last
    Form* activeForm_ = nullptr;
    Control* focused_ = nullptr;
    std::vector<Timer*> timers_;
    int eventDepth_ = 0;
    int mousePointer_ = 0;
    int beeps_ = 0;
    bool ended_ = false;
};

template <class T>
T& FormRef<T>::operator()() {
    if (!form_ || !form_->loaded()) {
        std::unique_ptr<T> made = factory_();
        T* raw = made.get();
        raw->runtime().adopt(std::move(made));
        form_ = raw;
        raw->unloadedCallbacks.push_back([this, raw] { if (form_ == raw) form_ = nullptr; });
        raw->Load();
    }
    return *form_;
}

template <class T>
T& ControlArray<T>::operator()(int index) const {
    for (auto& [i, p] : items_) if (i == index) return *p;
    raise(err::ControlArrayElementMissing);
}
template <class T>
bool ControlArray<T>::exists(int index) const {
    for (auto& [i, p] : items_) if (i == index) return true;
    return false;
}
template <class T>
T& ControlArray<T>::load(int index) {
    if (exists(index)) raise(360, "Object already loaded");
    auto p = std::make_unique<T>(form_, name_, index);
    T& ref = *p;
    // A run-time element copies the first element's design, as Load does (hidden until shown).
    if (!items_.empty() && form_->loaded()) {
        T& first = *items_.front().second;
        ref.move(first.left(), first.top(), first.width(), first.height());
        ref.setContainer(first.container());
        ref.setVisible(false);
    }
    auto pos = items_.begin();
    while (pos != items_.end() && pos->first < index) ++pos;
    items_.insert(pos, {index, std::move(p)});
    for (auto& w : wirings_) w(ref, index);
    if (form_->loaded()) form_->runtime().backend().controlAdded(ref);
    return ref;
}
template <class T>
void ControlArray<T>::unload(int index) {
    for (auto it = items_.begin(); it != items_.end(); ++it)
        if (it->first == index) { items_.erase(it); return; }
    raise(err::ControlArrayElementMissing);
}
template <class T>
int ControlArray<T>::lBound() const { return items_.empty() ? 0 : items_.front().first; }
template <class T>
int ControlArray<T>::uBound() const { return items_.empty() ? -1 : items_.back().first; }
template <class T>
void ControlArray<T>::wire(std::function<void(T&, int)> wiring) {
    for (auto& [i, p] : items_) wiring(*p, i);
    wirings_.push_back(std::move(wiring));
}
template <class T>
std::vector<T*> ControlArray<T>::elements() const {
    std::vector<T*> out;
    for (auto& [i, p] : items_) out.push_back(p.get());
    return out;
}

} // namespace forms
