#pragma once
// A control's event slot: one handler, called synchronously like the original runtime's events.
#include <functional>
#include <utility>

namespace forms {

template <class... Args>
class Event {
public:
    Event() = default;
    template <class F>
    Event& operator=(F&& f) { fn_ = std::function<void(Args...)>(std::forward<F>(f)); return *this; }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    // Fires the event; nothing happens when no handler is wired.
    void operator()(Args... args) const { if (fn_) fn_(std::forward<Args>(args)...); }
    void clear() { fn_ = nullptr; }
private:
    std::function<void(Args...)> fn_;
};

} // namespace forms
