/*
 * Prepares a program instance in two steps. The constructor sets up only the folder, services and
 * settings; start() then builds the App from them, so a derived type can generate its input in
 * between. document() needs start() to have run and a document to be active. The destructor ends
 * the App before deleting the folder it works in.
 */
#pragma once
// One ardentine on the headless runtime over a temporary folder of its own, for the benchmarks:
// no launch pad, no tip, blank new documents, the working folder "docs".
#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>
#include "ardentine/app.h"
#include "ardentine/editor/documentwindows.h"
#include "ardentine/editor/form2.h"
#include "forms/testing/driver.h"

struct BenchProgram {
    explicit BenchProgram(const std::string& name) {
        namespace fs = std::filesystem;
        tmp = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
        fs::remove_all(tmp);
        fs::create_directories(tmp / "docs");
        docs = (tmp / "docs").string();
        services = platform::Services::forTesting(tmp.string(), ARDENTINE_DATA_DIR);
        auto& settings = *services->settings;
        settings.SaveSetting("Ardentine", "Miscellaneous", "MainMenuBox", "off");
        settings.SaveSetting("Ardentine", "Miscellaneous", "TipOfTheDay", "off");
        settings.SaveSetting("Ardentine", "Miscellaneous", "BlankNewDoc", "1");
        settings.SaveSetting("Ardentine", "Directory", "WorkingDirectory", docs);
    }
    ~BenchProgram() {
        app.reset();
        // With an error code remove_all reports a failed deletion without throwing, and an
        // exception leaving a destructor would end the process.
        std::error_code ec;
        std::filesystem::remove_all(tmp, ec);
    }
    BenchProgram(const BenchProgram&) = delete;
    BenchProgram& operator=(const BenchProgram&) = delete;

    void start() {
        // The services are handed over to the App here, so start() is meant for one call;
        // afterwards they are reached through app->services.
        app = std::make_unique<ardentine::App>(driver.takeRuntime(), std::move(services));
        app->start();
    }
    ardentine::ui::Form2& document() { return *ardentine::ActiveDocument(*app); }

    std::filesystem::path tmp;
    std::string docs;
    forms::testing::Driver driver;
    std::unique_ptr<platform::Services> services;
    std::unique_ptr<ardentine::App> app;
};
