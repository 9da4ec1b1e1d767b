#pragma once
// The real Qt windows with a scripted user for the boxes: every call goes to the Qt backend,
// except message boxes and common dialogs, which take the next queued answer, so a test can run
// the program in real windows (offscreen) without anyone at the keyboard.
#include <deque>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "forms/runtime.h"
#include "platform/services.h"

namespace ardentine::testing {

class ScriptedBackend : public forms::Backend {
public:
    explicit ScriptedBackend(std::unique_ptr<forms::Backend> real) : real_(std::move(real)) {}

    std::deque<int> answers;                       // next message-box answers
    std::deque<std::string> files;                 // next file-dialog choices ("" = Cancel)
    std::vector<forms::MessageBoxRequest> asked;   // every box shown
    int unexpected = 0;                            // boxes and dialogs nobody answered

    void attach(forms::Runtime& r) override { real_->attach(r); }
    void formLoaded(forms::Form& f) override { real_->formLoaded(f); }
    void controlAdded(forms::Control& c) override { real_->controlAdded(c); }
    void menuChanged(forms::Menu& m) override { real_->menuChanged(m); }
    void formUnloaded(forms::Form& f) override { real_->formUnloaded(f); }
    void formShown(forms::Form& f) override { real_->formShown(f); }
    void formHidden(forms::Form& f) override { real_->formHidden(f); }
    void runModal(forms::Form& f) override { real_->runModal(f); }
    int messageBox(const forms::MessageBoxRequest& r) override {
        asked.push_back(r);
        if (answers.empty()) {
            ++unexpected;
            return forms::mb::Cancel;
        }
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override {
        ++unexpected;
        return std::nullopt;
    }
    bool commonDialog(forms::CommonDialog& cd, forms::DialogKind) override {
        if (files.empty()) {
            ++unexpected;
            return false;
        }
        std::string f = files.front();
        files.pop_front();
        if (f.empty()) return false;
        cd.FileName = f;
        cd.FileTitle = f.substr(f.rfind('/') + 1);
        return true;
    }
    forms::Menu* popupMenu(forms::Form& f, forms::Menu& m) override { return real_->popupMenu(f, m); }
    void timerChanged(forms::Timer& t) override { real_->timerChanged(t); }
    std::string clipboardText() override { return real_->clipboardText(); }
    void setClipboardText(const std::string& s) override { real_->setClipboardText(s); }
    forms::ScreenInfo screen() override { return real_->screen(); }
    std::vector<std::string> screenFonts() override { return real_->screenFonts(); }
    void focusChanged(forms::Control* c) override { real_->focusChanged(c); }
    void mousePointerChanged(int p) override { real_->mousePointerChanged(p); }
    void doEvents() override { real_->doEvents(); }
    void quit() override { real_->quit(); }

private:
    std::unique_ptr<forms::Backend> real_;
};

// The services of a run in real windows under `tmp`: no launch pad, no tip of the day, the file
// panel on `site`, a main window large enough for its pictures.
inline std::unique_ptr<platform::Services> realWindowServices(const std::string& tmp, const std::string& site) {
    auto services = platform::Services::forTesting(tmp, ARDENTINE_DATA_DIR);
    auto& store = *services->settings;
    store.SaveSetting("Ardentine", "Miscellaneous", "MainMenuBox", "off");
    store.SaveSetting("Ardentine", "Miscellaneous", "TipOfTheDay", "off");
    store.SaveSetting("Ardentine", "Directory", "WorkingDirectory", site);
    store.SaveSetting("Ardentine", "Window", "WindowXSize", " 15000");
    store.SaveSetting("Ardentine", "Window", "WindowYSize", " 10500");
    return services;
}

} // namespace ardentine::testing
