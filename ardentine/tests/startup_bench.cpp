// Start-up to a shown main window in real Qt windows (run it with QT_QPA_PLATFORM=offscreen).
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <filesystem>
#include "ardentine/app.h"
#include "ardentine/editor/mdiform1.h"
#include "forms/qt/backend.h"

namespace {

void StartupToShownMainWindow(benchmark::State& state) {
    // Static because Qt keeps references to argc and argv for as long as its application object
    // lives; the array ends with the usual null.
    static int argc = 1;
    static char name[] = "ardentine_startup_bench";
    static char* argv[] = {name, nullptr};
    const auto tmp = std::filesystem::temp_directory_path() / ("ardentine-bench-" + std::to_string(::getpid()));
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh folder for each run, so no run starts from settings stored by an earlier one.
        const auto folder = tmp / std::to_string(++run);
        std::filesystem::create_directories(folder / "docs");
        auto services = platform::Services::forTesting(folder.string(), ARDENTINE_DATA_DIR);
        // The launch pad and the tip are modal and would wait for a user.
        services->settings->SaveSetting("Ardentine", "Miscellaneous", "MainMenuBox", "off");
        services->settings->SaveSetting("Ardentine", "Miscellaneous", "TipOfTheDay", "off");
        services->settings->SaveSetting("Ardentine", "Directory", "WorkingDirectory", (folder / "docs").string());
        state.ResumeTiming();

        auto runtime = std::make_unique<forms::Runtime>(forms::qt::makeBackend(argc, argv));
        auto app = std::make_unique<ardentine::App>(std::move(runtime), std::move(services));
        app->start();
        // Pending events belong to the measured time, so the work of showing the window is
        // included.
        forms::qt::processEvents();
        if (!app->MDIForm1().visible()) state.SkipWithError("the main window is not shown");

        state.PauseTiming();
        // Taking the program down is not measured, but its leftover events are handled before the
        // next run.
        app.reset();
        forms::qt::processEvents();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(tmp);
}
BENCHMARK(StartupToShownMainWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
