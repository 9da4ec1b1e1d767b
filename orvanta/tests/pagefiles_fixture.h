#pragma once
// What the browser-preview and publishing tests share: files to hand over, a recording "browser"
// script, the registered web-address command, and the preview opened after an effect's Done.
#include <sys/stat.h>
#include <filesystem>
#include <string>
#include <vector>
#include "orvanta/tests/fixture.h"

namespace orvanta::testing {

namespace fs = std::filesystem;
using forms::testing::readFile;

class PageFilesTest : public OrvantaTest {
protected:
    // The effect dialog loads first: its load empties the file slots the tests then fill.
    void SetUp() override {
        OrvantaTest::SetUp();
        app->Clock();
    }

    // A file with these bytes, its folders made.
    static std::string makeFile(const std::string& path, const std::string& bytes) {
        fs::create_directories(fs::path(path).parent_path());
        forms::testing::writeFile(path, bytes);
        return path;
    }
    std::string inTmp(const std::string& relative) const { return tmp.path + "/" + relative; }
    std::string inProgram(const std::string& name) const { return app->path() + "/" + name; }
    std::string inPreview(const std::string& name) const { return app->path() + "/preview/" + name; }

    // A "browser" that writes the number of its arguments and each argument, one a line, into
    // "<script>.args", so a test that really starts it sees what it was given.
    std::string browserScript(const std::string& name = "browser") {
        const std::string path = inTmp("bin/" + name);
        makeFile(path, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.args\"\n");
        ::chmod(path.c_str(), 0755);
        return path;
    }

    // The default value of the web-address open command, as the registry answers it.
    void registerOpenCommand(const std::string& command) {
        app->services->registry->writeString(platform::HKEY_CLASSES_ROOT, "http\\shell\\open\\command", "",
                                             command);
    }

    void setBrowser(const std::string& path) { app->SaveSetting("Apps", "Browser", path); }
    std::string browserSetting() { return app->GetSetting("Apps", "Browser", "c:\\"); }

    // A user file in slot i.
    void userFile(int slot, const std::string& name, const std::string& path) {
        app->handoff.UserFileNames[static_cast<std::size_t>(slot)] = name;
        app->handoff.UserFilePaths[static_cast<std::size_t>(slot)] = path;
    }

    static std::vector<std::string> items(const forms::ListControl& list) { return list.items(); }

    std::vector<std::string> prompts() const {
        std::vector<std::string> out;
        for (const auto& m : driver.messages()) out.push_back(m.prompt);
        return out;
    }

    platform::RecordingDde& dde() { return *app->services->recordingDde(); }

    // The preview after the clock's Done, with `user` acting in it.
    void inPreviewWindow(const std::string& code, std::function<void(ui::Preview&)> user) {
        done(app->Clock(), kind::Clock, code, std::move(user));
    }
};

} // namespace orvanta::testing
