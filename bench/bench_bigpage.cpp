// Big pages and big folders in ardentine's real windows (Qt, offscreen; run it with
// QT_QPA_PLATFORM=offscreen): a key typed at the top, middle and end of a coloured 10 MB page
// (key to repaint, p99 as a counter), the first key after an open and after Refresh Tag Colors,
// opening a 10 MB page until its colours show and until a key is answered, the peak memory of an
// open (one size per process: bench/peak_rss runs them), Global Find and Replace through its
// window next to `sed -i` on the same files, and choosing 2,000 entries of its file list from code.
//   build-rel/bench/bench_bigpage [--benchmark_filter=...]
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <sys/resource.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "ardentine/app.h"
#include "ardentine/editor/documentfiles.h"
#include "ardentine/editor/documentwindows.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/globalreplace.h"
#include "ardentine/editor/tagcolouring.h"
#include "ardentine/editor/tagcommands.h"
#include "bench/benchtools.h"
#include "forms/qt/backend.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// One ardentine on the Qt backend over a folder of its own.
struct Program {
    fs::path root;
    std::string docs;
    std::unique_ptr<ardentine::App> app;
    explicit Program(const char* tag) {
        static int argc = 1;
        static char arg0[] = "bench_bigpage";
        static char* argv[] = {arg0, nullptr};
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        root = fs::temp_directory_path() / ("ardentine-bench-bigpage-" + std::string(tag) + "-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "docs");
        docs = (root / "docs").string();
        auto services = platform::Services::forTesting(root.string(), ARDENTINE_DATA_DIR);
        auto& settings = *services->settings;
        settings.SaveSetting("Ardentine", "Miscellaneous", "MainMenuBox", "off");
        settings.SaveSetting("Ardentine", "Miscellaneous", "TipOfTheDay", "off");
        settings.SaveSetting("Ardentine", "Miscellaneous", "BlankNewDoc", "1");
        settings.SaveSetting("Ardentine", "Directory", "WorkingDirectory", docs);
        app = std::make_unique<ardentine::App>(std::make_unique<forms::Runtime>(forms::qt::makeBackend(argc, argv)),
                                               std::move(services));
        app->start();
        forms::qt::processEvents();
    }
    ~Program() {
        for (auto& s : app->documentWindows.DocumentStates) s.IsModified = 0;
        app.reset();
        forms::qt::processEvents();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    std::string writePage(std::size_t megabytes) {
        const std::string path = docs + "/big" + std::to_string(megabytes) + ".htm";
        benchtools::writeFile(path, benchtools::makePage(megabytes << 20));
        return path;
    }
    ardentine::ui::Form2& document() { return *ardentine::ActiveDocument(*app); }
    forms::RichTextBox& editor() { return *ardentine::ActiveEditor(*app); }
    QWidget* editorWidget() {
        QWidget* found = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            for (QWidget* w : top->findChildren<QWidget*>("RichTextBox1"))
                if (w->isVisible()) found = w;
        return found;
    }
    // Opens the page until the window has painted it.
    void open(const std::string& path) {
        ardentine::OpenDocument(*app, path);
        paint();
    }
    void paint() {
        forms::qt::processEvents();
        if (QWidget* w = editorWidget()) w->repaint();
        forms::qt::processEvents();
    }
    // One key carrying a character, until the window has repainted: milliseconds.
    double key() {
        QWidget* w = editorWidget();
        const auto t = Clock::now();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, "x");
        QApplication::sendEvent(w, &release);
        w->repaint();
        forms::qt::processEvents();
        return msSince(t);
    }
};

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

// A key typed at the top (0), middle (1) or end (2) of a coloured 10 MB page.
void BM_KeyIn10MBPage(benchmark::State& state) {
    static Program p("key");
    static bool opened = false;
    if (!opened) { p.open(p.writePage(10)); opened = true; }
    auto& box = p.editor();
    const std::size_t len = box.text().size();
    const std::size_t at = state.range(0) == 0 ? 20 : state.range(0) == 1 ? len / 2 : len;
    box.setSelStart(static_cast<long long>(at));
    p.editorWidget()->setFocus();
    p.paint();
    p.key();   // the first key there is timed on its own (BM_FirstKey)
    std::vector<double> times;
    for (auto _ : state) {
        const double ms = p.key();
        times.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    state.counters["p99_ms"] = percentile(times, 0.99);
    state.counters["MB"] = static_cast<double>(len) / (1 << 20);
}
BENCHMARK(BM_KeyIn10MBPage)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

// The first key after opening a page (arg 0) or after Refresh Tag Colors (arg 1), of 1 or 10 MB.
void BM_FirstKey(benchmark::State& state) {
    const auto megabytes = static_cast<std::size_t>(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        Program p("first");
        p.open(p.writePage(megabytes));
        if (state.range(0) == 1) {
            ardentine::RefreshTagColors(p.document());
            p.paint();
        }
        p.editorWidget()->setFocus();
        p.paint();
        const double ms = p.key();
        state.SetIterationTime(ms / 1000);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstKey)->ArgsProduct({{0, 1}, {1, 10}})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Opening a 10 MB page: until its colours are painted, and until the first key is answered.
void BM_Open10MBPage(benchmark::State& state) {
    double shownMs = 0, answeredMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Program p("open");
        const std::string path = p.writePage(10);
        state.ResumeTiming();
        const auto t = Clock::now();
        p.open(path);
        const double shown = msSince(t);
        p.editorWidget()->setFocus();
        p.key();
        const double answered = msSince(t);
        state.PauseTiming();
        shownMs += shown;
        answeredMs += answered;
        if (p.editor().model().runs().size() < 1000) state.SkipWithError("the page is not coloured");
        state.ResumeTiming();
    }
    state.counters["coloured_shown_ms"] = shownMs / static_cast<double>(state.iterations());
    state.counters["key_answered_ms"] = answeredMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Open10MBPage)->Unit(benchmark::kMillisecond)->Iterations(3);

// The peak memory of the whole process after opening one page of the size (MB) coloured: run one
// size per process (bench/peak_rss does).
void BM_PeakMemoryOpen(benchmark::State& state) {
    for (auto _ : state) {
        Program p("memory");
        p.open(p.writePage(static_cast<std::size_t>(state.range(0))));
        p.key();
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        state.counters["peak_MB"] = static_cast<double>(u.ru_maxrss) / 1024;
    }
}
BENCHMARK(BM_PeakMemoryOpen)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(1);

// A folder of `count` pages of 30 KB with 20 matches each.
std::vector<std::string> writePages(const std::string& folder, int count) {
    static const std::string text = benchtools::makeMatchText(30 * 1024, 20);
    std::vector<std::string> files;
    for (int i = 0; i < count; ++i) {
        files.push_back(folder + "/page" + std::to_string(10000 + i) + ".htm");
        benchtools::writeFile(files.back(), text);
    }
    return files;
}

// Global Find and Replace through its window over all the folder's pages (the Replace button
// timed), then `sed -i` on the same files afresh (the counter sed_ms).
void BM_GlobalReplaceWindow(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Program p("replace");
    double sedMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::string> files = writePages(p.docs, count);
        auto& g = p.app->GlobalReplace();
        g.Show();
        p.paint();
        g.Text1.setText("<b>");
        g.Text2.setText("<strong>");
        for (int i = 0; i < g.File1.listCount(); ++i) g.File1.setSelected(i, true);
        p.paint();
        state.ResumeTiming();
        const auto t = Clock::now();
        g.Command1_Click();
        p.paint();
        state.SetIterationTime(msSince(t) / 1000);
        state.PauseTiming();
        if (g.ListView1.itemCount() != count) state.SkipWithError("not every file was handled");
        g.Unload();
        p.paint();
        writePages(p.docs, count);
        std::vector<std::string> argv = {"/usr/bin/sed", "-i", "s/<b>/<strong>/g"};
        argv.insert(argv.end(), files.begin(), files.end());
        const auto s = Clock::now();
        benchtools::runProgram(argv);
        sedMs += msSince(s);
        state.ResumeTiming();
    }
    state.counters["sed_ms"] = sedMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GlobalReplaceWindow)->Arg(300)->Arg(1000)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// Choosing 2,000 entries of the window's file list from code, until it has painted.
void BM_SelectFileList2000(benchmark::State& state) {
    Program p("select");
    writePages(p.docs, 2000);
    for (auto _ : state) {
        state.PauseTiming();
        auto& g = p.app->GlobalReplace();
        g.Show();
        p.paint();
        state.ResumeTiming();
        const auto t = Clock::now();
        for (int i = 0; i < g.File1.listCount(); ++i) g.File1.setSelected(i, true);
        p.paint();
        state.SetIterationTime(msSince(t) / 1000);
        state.PauseTiming();
        g.Unload();
        p.paint();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SelectFileList2000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
