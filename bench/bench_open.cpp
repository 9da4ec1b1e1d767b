// Opening a 5 MB HTML page into a document window with its tags coloured: in real Qt windows
// (run it with QT_QPA_PLATFORM=offscreen) and on the headless runtime, which shows how much of
// the time is the editor's own model.
#include <benchmark/benchmark.h>
#include "bench/bigpage.h"
#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include "ardentine/app.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/mdiform1.h"
#include "forms/qt/backend.h"
#include "forms/testing/driver.h"

namespace {

namespace fs = std::filesystem;

using bench::fiveMegabytePage;

struct Folder {
    fs::path root;
    std::string page;
    explicit Folder(const char* tag) {
        root = fs::temp_directory_path() / (std::string("ardentine-bench-open-") + tag + "-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "docs");
        page = (root / "docs" / "big.htm").string();
        std::ofstream(page, std::ios::binary) << fiveMegabytePage();
    }
    ~Folder() { fs::remove_all(root); }
    std::unique_ptr<platform::Services> services(int run, bool colour = true) const {
        auto s = platform::Services::forTesting((root / std::to_string(run)).string(), ARDENTINE_DATA_DIR);
        s->settings->SaveSetting("Ardentine", "Miscellaneous", "MainMenuBox", "off");
        s->settings->SaveSetting("Ardentine", "Miscellaneous", "TipOfTheDay", "off");
        s->settings->SaveSetting("Ardentine", "Directory", "WorkingDirectory", (root / "docs").string());
        if (!colour) s->settings->SaveSetting("Ardentine", "ColoredTags", "ColorTags", "off");
        return s;
    }
};

bool coloured(ardentine::ui::Form2& w) {
    const auto& rt = w.RichTextBox1.model();
    return rt.runs().size() > 1000 && w.visible();
}

void OpenFiveMegabytePageInQtWindows(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "bench_open";
    static char* argv[] = {name, nullptr};
    Folder folder("qt");
    int run = 0;
    double openMs = 0, eventsMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<ardentine::App>(std::make_unique<forms::Runtime>(forms::qt::makeBackend(argc, argv)),
                                                    folder.services(++run, state.range(0) == 1));
        app->start();
        forms::qt::processEvents();
        state.ResumeTiming();

        const auto t0 = std::chrono::steady_clock::now();
        ardentine::OpenDocument(*app, folder.page);
        const auto t1 = std::chrono::steady_clock::now();
        forms::qt::processEvents();
        const auto t2 = std::chrono::steady_clock::now();

        state.PauseTiming();
        // Where the time goes: the open itself (model, colouring, the view taking the formats)
        // and the window events after it (laying the text out and painting).
        openMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        eventsMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
        ardentine::ui::Form2* w = ardentine::ActiveDocument(*app);
        if (!w || (state.range(0) == 1 && !coloured(*w))) state.SkipWithError("the page is not shown coloured");
        // Closing without the save question.
        for (auto& s : app->documentWindows.DocumentStates) s.IsModified = 0;
        app.reset();
        forms::qt::processEvents();
        state.ResumeTiming();
    }
    state.counters["open_ms"] = openMs / static_cast<double>(state.iterations());
    state.counters["events_ms"] = eventsMs / static_cast<double>(state.iterations());
}
// Argument 1: with tag colouring (the figure that counts); 0: plain, to see what colouring costs.
BENCHMARK(OpenFiveMegabytePageInQtWindows)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

void OpenFiveMegabytePageHeadless(benchmark::State& state) {
    Folder folder("headless");
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        forms::testing::Driver driver;
        auto app = std::make_unique<ardentine::App>(driver.takeRuntime(), folder.services(++run));
        app->start();
        state.ResumeTiming();

        ardentine::OpenDocument(*app, folder.page);

        state.PauseTiming();
        ardentine::ui::Form2* w = ardentine::ActiveDocument(*app);
        if (!w || !coloured(*w)) state.SkipWithError("the page is not shown coloured");
        for (auto& s : app->documentWindows.DocumentStates) s.IsModified = 0;
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenFiveMegabytePageHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
