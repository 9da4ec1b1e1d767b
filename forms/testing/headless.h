#pragma once
// The backend of tests: every question a window system would ask is answered by the driver, and
// timers count on a virtual clock that only Driver::advance moves.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include "forms/runtime.h"

namespace forms::testing {

class Driver;
class HeadlessBackend;

// Driver and backend may die in either order (a program object can own the runtime): each tells
// the other through this link.
struct DriverLink {
    Driver* driver = nullptr;
    HeadlessBackend* backend = nullptr;
};

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(std::shared_ptr<DriverLink> link) : link_(std::move(link)) { link_->backend = this; }
    ~HeadlessBackend() override { link_->backend = nullptr; }
    void attach(Runtime& r) override { runtime_ = &r; }
    void runModal(Form& f) override;
    int messageBox(const MessageBoxRequest& r) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    bool commonDialog(CommonDialog& cd, DialogKind k) override;
    Menu* popupMenu(Form& f, Menu& m) override;
    void timerChanged(Timer& t) override;
    std::string clipboardText() override { return clipboard_; }
    void setClipboardText(const std::string& t) override { clipboard_ = t; }
    ScreenInfo screen() override { return screen_; }
    void setScreen(const ScreenInfo& s) { screen_ = s; }
    std::vector<std::string> screenFonts() override;
    bool keepUnloadedForms() const override { return true; }

    void advance(int ms);
    std::int64_t now() const { return now_; }
    Runtime* runtime() const { return runtime_; }

private:
    struct Scheduled { std::int64_t due; std::uint64_t generation; };
    std::shared_ptr<DriverLink> link_;
    Runtime* runtime_ = nullptr;
    std::string clipboard_;
    ScreenInfo screen_;
    std::int64_t now_ = 0;
    std::map<Timer*, Scheduled> timers_;
};

} // namespace forms::testing
