#pragma once
// A fresh ardentine on the headless runtime for each test, with its program, settings and
// document folders under a temporary folder.
#include <gtest/gtest.h>
#include <filesystem>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include "ardentine/app.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/mdiform1.h"
#include "ardentine/editor/startwindows.h"
#include "base/textfile.h"
#include "forms/testing/driver.h"
#include <utime.h>

namespace ardentine::testing {

using forms::testing::DialogAnswer;
namespace mb = forms::mb;

// One program run with its own folders; a test may make several (one per case of a table).
class Session {
public:
    Session() {
        static int counter = 0;
        tmp = std::filesystem::temp_directory_path() /
              ("ardentine-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(tmp);
        std::filesystem::create_directories(tmp / "docs");
        docs = (tmp / "docs").string();
        services = platform::Services::forTesting(tmp.string(), ARDENTINE_DATA_DIR);
    }
    virtual ~Session() {
        app.reset();
        std::error_code ec;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
        std::filesystem::remove_all(tmp, ec);
    }

    // A setting stored before the program starts.
    void store(const std::string& section, const std::string& key, const std::string& value) {
        (app ? app->services : services)->settings->SaveSetting("Ardentine", section, key, value);
    }
    std::string stored(const std::string& section, const std::string& key, const std::string& def = "<missing>") {
        auto* s = app ? app->services->settings.get() : services->settings.get();
        return s->GetSetting("Ardentine", section, key, def);
    }
    // No launch pad, no tip, the file panel on the documents folder.
    void quiet() {
        store("Miscellaneous", "MainMenuBox", "off");
        store("Miscellaneous", "TipOfTheDay", "off");
        store("Directory", "WorkingDirectory", docs);
        store("Directory", "ImageDirectory", docs);
    }
    App& start(std::vector<std::string> args = {}) {
        app = std::make_unique<App>(driver.takeRuntime(), std::move(services), std::move(args));
        app->start();
        return *app;
    }
    App& startQuiet(std::vector<std::string> args = {}) {
        quiet();
        return start(std::move(args));
    }

    std::string file(const std::string& name, const std::string& text) {
        std::string path = docs + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    ui::MDIForm1& mdi() { return app->MDIForm1(); }
    ui::Form2* active() { return ActiveDocument(*app); }
    ui::Form2& doc(int slot) { return *app->documentWindows.document(slot); }
    bool isOpen(int slot) {
        auto& docs = app->documentWindows.Documents;
        return slot >= 1 && slot <= static_cast<int>(docs.size()) && docs[slot - 1] && docs[slot - 1]->loaded();
    }
    int openWindows() {
        int n = 0;
        for (auto* d : app->documentWindows.Documents) n += (d && d->loaded()) ? 1 : 0;
        return n;
    }
    std::int16_t modified(int slot) { return app->documentWindows.state(slot).IsModified; }

    // A menu item of a document window, chosen after clicking into the window (the main window
    // shows the active window's menu bar).
    void choose(ui::Form2& window, const std::string& item) {
        window.Activate();
        driver.chooseMenu(window, item);
    }

    // Chooses a file of the main window's file panel, then an item of the pop-up menu that the
    // right mouse button opens over it.
    void panelPopup(const std::string& name, const std::string& item) {
        mdi().File1.refresh();
        int index = -1;
        for (int i = 0; i < mdi().File1.listCount(); ++i)
            if (mdi().File1.list(i) == name) index = i;
        ASSERT_GE(index, 0) << name << " is not listed";
        driver.select(mdi().File1, index);
        driver.answerPopup(item);
        driver.press(mdi().File1, forms::mouse::Right);
    }

    // A file's change time set to 25 December 1998, 7:05:09 PM local time.
    static void setFileDate(const std::string& path) {
        std::tm t{};
        t.tm_year = 98;
        t.tm_mon = 11;
        t.tm_mday = 25;
        t.tm_hour = 19;
        t.tm_min = 5;
        t.tm_sec = 9;
        t.tm_isdst = -1;
        const std::time_t when = std::mktime(&t);
        utimbuf times{when, when};
        ::utime(path.c_str(), &times);
    }

    // The save question of a window, as it is asked.
    static std::string savePrompt(const std::string& caption) {
        return "The text in [" + caption + "] has changed.\n\rDo you want to save the changes?";
    }

    std::filesystem::path tmp;
    std::string docs;
    forms::testing::Driver driver;
    std::unique_ptr<platform::Services> services;
    std::unique_ptr<App> app;
};

class ArdentineTest : public ::testing::Test, public Session {};

} // namespace ardentine::testing
