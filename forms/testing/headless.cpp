/*
 * Passes each question the runtime asks to the driver through the shared link, and plays timers on
 * a virtual clock. Once the driver is gone, a fallback ends the question: a modal form is
 * unloaded, a message box gives OK, and the rest count as cancelled. timerChanged keeps the
 * schedule that advance then works through.
 */
#include "forms/testing/headless.h"

#include "forms/testing/driver.h"

namespace forms::testing {

void HeadlessBackend::runModal(Form& f) {
    if (Driver* d = link_->driver) { d->runModal(f); return; }
    f.Unload();
}

int HeadlessBackend::messageBox(const MessageBoxRequest& r) {
    if (Driver* d = link_->driver) return d->nextMsgBox(r);
    return mb::OK;
}

std::optional<std::string> HeadlessBackend::inputBox(const std::string& prompt, const std::string& title,
                                                     const std::string& defaultText) {
    if (Driver* d = link_->driver) return d->nextInputBox(prompt, title, defaultText);
    return std::nullopt;
}

bool HeadlessBackend::commonDialog(CommonDialog& cd, DialogKind k) {
    if (Driver* d = link_->driver) return d->nextDialog(cd, k);
    return false;
}

Menu* HeadlessBackend::popupMenu(Form& f, Menu& m) {
    if (Driver* d = link_->driver) return d->nextPopup(f, m);
    return nullptr;
}

void HeadlessBackend::timerChanged(Timer& t) {
    // Counting starts over from the present virtual time, replacing whatever due time the timer
    // had.
    if (t.running()) timers_[&t] = Scheduled{now_ + t.interval(), t.generation()};
    else timers_.erase(&t);
}

std::vector<std::string> HeadlessBackend::screenFonts() {
    return {"Arial", "Arial Black", "Comic Sans MS", "Courier New", "Georgia", "Impact", "MS Sans Serif",
            "MS Serif", "Symbol", "Tahoma", "Times New Roman", "Trebuchet MS", "Verdana", "Wingdings"};
}

void HeadlessBackend::advance(int ms) {
    const std::int64_t target = now_ + (ms > 0 ? ms : 0);
    // The map is searched afresh after each firing, because a handler may start, stop or change
    // timers.
    for (;;) {
        // The next timer due, earliest first; ties in the order of their addresses is fine, as
        // the original made no promise either.
        Timer* next = nullptr;
        std::int64_t due = 0;
        for (auto& [t, s] : timers_)
            if (s.due <= target && (!next || s.due < due)) { next = t; due = s.due; }
        if (!next) break;
        now_ = due;
        Scheduled& s = timers_[next];
        // Rescheduled before firing, so a change made by the handler is not overwritten. From 0,
        // interval 100 and advance(250) fire at 100 and 200, leaving 300 due.
        s.due = due + next->interval();
        std::uint64_t generation = next->generation();
        s.generation = generation;
        if (runtime_) {
            Runtime::EventScope scope(*runtime_);
            next->fire();
        } else {
            next->fire();
        }
    }
    now_ = target;
}

} // namespace forms::testing
