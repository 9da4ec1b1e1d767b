// Publishing at scale, driven through the preview window on the headless runtime, next to `cp`
// over the same files: AutoCopy of a page with 51 user files of 1 MB into a folder that already
// holds 5,000 files. Only the press of Done (or the cp run) is timed; the copies are removed
// before each iteration, so every run copies all 51 files without a question.
//   build/bench/bench_publish [--benchmark_repetitions=3]
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include "bench/benchtools.h"
#include "forms/testing/driver.h"
#include "orvanta/app.h"
#include "orvanta/core/effectstubs.h"
#include "orvanta/core/preview.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int UserFiles = 51;
constexpr std::size_t UserFileSize = 1024 * 1024;
constexpr int FilesInTarget = 5000;
const char* const AllCopied =
    "All files have been copied to the specified directory folder.  Now you can easily upload these files to the Internet.";

using benchtools::runProgram;
using benchtools::writeFile;

// One orvanta on the headless runtime, the preview open on AutoCopy over a full folder.
struct Program {
    Program() {
        tmp = fs::temp_directory_path() / ("orvanta-bench-publish-" + std::to_string(::getpid()));
        fs::remove_all(tmp);
        source = (tmp / "images").string();
        site = (tmp / "site").string();
        fs::create_directories(source);
        fs::create_directories(site);
        for (int i = 0; i < FilesInTarget; ++i)
            writeFile(site + "/old" + std::to_string(10000 + i) + ".gif", "an older file of the site\n");
        std::string bytes(UserFileSize, '\0');
        for (std::size_t k = 0; k < bytes.size(); ++k) bytes[k] = static_cast<char>(k * 131 % 251);
        app = std::make_unique<orvanta::App>(driver.takeRuntime(),
                                             platform::Services::forTesting(tmp.string(), ORVANTA_DATA_DIR));
        app->Clock();   // the effect's load empties the slots
        for (int i = 0; i < UserFiles; ++i) {
            const std::string name = "picture" + std::to_string(i) + ".gif";
            writeFile(source + "/" + name, bytes);
            names.push_back(name);
            app->handoff.UserFileNames[static_cast<std::size_t>(i)] = name;
            app->handoff.UserFilePaths[static_cast<std::size_t>(i)] = source + "/" + name;
        }
        app->handoff.AppletKind = orvanta::kind::Clock;
        app->handoff.AppletCode = "<APPLET CODE=Clock1.class HEIGHT=50 WIDTH=200>\r\n</APPLET>\r\n";
        orvanta::ui::Preview& p = app->Preview();
        p.Show();
        driver.click(p.SSCommand7);
        p.Dir1.setPath(site);
        driver.type(p.Text3, "index");
    }
    ~Program() {
        app.reset();
        std::error_code ec;
        fs::remove_all(tmp, ec);
    }
    void removeCopies() {
        for (const std::string& name : names) fs::remove(site + "/" + name);
        fs::remove(site + "/index.html");
    }

    fs::path tmp;
    std::string source, site;
    std::vector<std::string> names;
    forms::testing::Driver driver;
    std::unique_ptr<orvanta::App> app;
};

Program& program() {
    static Program p;
    return p;
}

void BM_Publish_51Files_Into5000(benchmark::State& state) {
    Program& p = program();
    orvanta::ui::Preview& preview = p.app->Preview();
    for (auto _ : state) {
        p.removeCopies();
        p.driver.answerMsgBox(forms::mb::OK);
        const auto start = Clock::now();
        p.driver.click(preview.Command6);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (p.driver.messages().back().prompt != AllCopied)
            state.SkipWithError(p.driver.messages().back().prompt.c_str());
    }
    state.counters["files"] = UserFiles;
    state.counters["MB"] = static_cast<double>(UserFiles) * UserFileSize / 1e6;
}
BENCHMARK(BM_Publish_51Files_Into5000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Cp_51Files_Into5000(benchmark::State& state) {
    Program& p = program();
    std::vector<std::string> argv = {"/bin/cp"};
    for (const std::string& name : p.names) argv.push_back(p.source + "/" + name);
    argv.push_back(p.site);
    for (auto _ : state) {
        p.removeCopies();
        const auto start = Clock::now();
        runProgram(argv);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_Cp_51Files_Into5000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
