// tessaly: opening a 5 MB page into a shown document window (Qt offscreen and headless), and
// printing a 1 MB page of one line on the recording printer.
#include <benchmark/benchmark.h>
#include "bench/bigpage.h"
#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include "forms/qt/backend.h"
#include "forms/testing/driver.h"
#include "tessaly/app.h"
#include "tessaly/documents/filemanagement.h"
#include "tessaly/documents/frmeditor.h"
#include "tessaly/documents/printing.h"
#include "tessaly/tags/modrtfmanipulate.h"
#include "tessaly/ui/frmmain.h"

namespace {

namespace fs = std::filesystem;

using bench::fiveMegabytePage;

// Holds the input page on disk for one benchmark: the page is written once and read by each run,
// while services() gives a run its own subfolder. The path depends on the process id alone, so two
// Folders alive at once in one process would wipe each other's files. It has to outlive the App
// whose services came from it, since the destructor deletes the whole tree.
struct Folder {
    fs::path root;
    std::string page;
    Folder() {
        root = fs::temp_directory_path() / ("tessaly-bench-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "docs");
        page = (root / "docs" / "big.htm").string();
        std::ofstream(page, std::ios::binary) << fiveMegabytePage();
    }
    ~Folder() { fs::remove_all(root); }
    // The settings are saved before the services go to an App, so they are in place when start()
    // runs. Run 2, for example, works under root/2, apart from what run 1 left in root/1.
    std::unique_ptr<platform::Services> services(int run) const {
        auto s = platform::Services::forTesting((root / std::to_string(run)).string(), TESSALY_DATA_DIR);
        s->settings->SaveSetting(tessaly::AppName, "TipOfTheDay", "ShowTips", "0");
        s->settings->SaveSetting(tessaly::AppName, "General", "QuickStartOnNew", "False");
        return s;
    }
};

void closeAll(tessaly::App& app) {
    for (tessaly::ui::frmEditor* w : tessaly::DocumentWindows(app)) {
        // The flag is cleared first because the benchmark drops its pages: Unload must find
        // nothing marked as changed.
        w->IsDirty = false;
        w->Unload();
    }
}

// Times the open in two parts: open_ms is OpenFile alone, events_ms the Qt event processing that
// follows it. The benchmark's own time covers both, as the app is built and torn down while the
// timer is paused.
void OpenFiveMegabytePageInAQtWindow(benchmark::State& state) {
    // QApplication keeps references to argc and argv, so they are static and stay valid beyond
    // this call.
    static int argc = 1;
    static char name[] = "bench_tessaly";
    static char* argv[] = {name, nullptr};
    Folder folder;
    int run = 0;
    double openMs = 0, eventsMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<tessaly::App>(std::make_unique<forms::Runtime>(forms::qt::makeBackend(argc, argv)),
                                                  folder.services(++run));
        app->start();
        // Events left over from start-up are handled here, or they would be counted in events_ms.
        forms::qt::processEvents();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        const int result = tessaly::OpenFile(*app, folder.page);
        const auto t1 = std::chrono::steady_clock::now();
        forms::qt::processEvents();
        const auto t2 = std::chrono::steady_clock::now();
        state.PauseTiming();
        openMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        eventsMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
        tessaly::ui::frmEditor* w = tessaly::ActiveDocument(*app);
        // 5u << 20 is 5,242,880 bytes, and the page generator adds rows until it has at least that
        // many, so a shorter text means an incomplete load. SkipWithError does not leave the loop
        // body, so the teardown below still runs.
        if (result != 0 || !w || !w->visible() || w->txtEditor.text().size() < (5u << 20))
            state.SkipWithError("the page is not shown");
        closeAll(*app);
        app.reset();
        forms::qt::processEvents();
        state.ResumeTiming();
    }
    state.counters["open_ms"] = openMs / static_cast<double>(state.iterations());
    state.counters["events_ms"] = eventsMs / static_cast<double>(state.iterations());
}
BENCHMARK(OpenFiveMegabytePageInAQtWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

void OpenFiveMegabytePageHeadless(benchmark::State& state) {
    Folder folder;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new Driver is made per iteration because takeRuntime() gives its runtime to the App
        // that is destroyed below.
        forms::testing::Driver driver;
        auto app = std::make_unique<tessaly::App>(driver.takeRuntime(), folder.services(++run));
        app->start();
        state.ResumeTiming();
        const int result = tessaly::OpenFile(*app, folder.page);
        state.PauseTiming();
        if (result != 0 || !tessaly::ActiveDocument(*app)) state.SkipWithError("the page is not shown");
        closeAll(*app);
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenFiveMegabytePageHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);

void PrintOneMegabyteLine(benchmark::State& state) {
    Folder folder;
    forms::testing::Driver driver;
    auto app = std::make_unique<tessaly::App>(driver.takeRuntime(), folder.services(0));
    app->start();
    // The repeated cells are 46 characters with no line break, so the loop stops after 22,796
    // copies with a single line of 1,048,616 characters.
    std::string line;
    while (line.size() < (1u << 20)) line += "<TD>cell</TD><TD><A HREF=\"x.htm\">link</A></TD>";
    platform::RecordingPrinter& printer = *app->services->recordingPrinter();
    for (auto _ : state) {
        tessaly::PrintControlText(*app, line);
        state.PauseTiming();
        // Only the last document is checked. Clearing the list afterwards keeps one iteration's
        // document from passing for the next one's.
        if (printer.documents.empty() || !printer.documents.back().ended) state.SkipWithError("nothing was printed");
        printer.documents.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(PrintOneMegabyteLine)->Unit(benchmark::kMillisecond)->Iterations(5);

// A full rebuild of a 1 MB page with about 30,000 tags, headless.
void HighlightTagsOneMegabyte(benchmark::State& state) {
    Folder folder;
    forms::testing::Driver driver;
    auto app = std::make_unique<tessaly::App>(driver.takeRuntime(), folder.services(0));
    app->start();
    app->modMain.gbHighlightTags = true;
    // A row is 29 characters with four tags, so 36,158 rows make 1,048,582 characters.
    std::string page;
    while (page.size() < (1u << 20)) page += "<TR><TD>cell text</TD></TR>\r\n";
    app->frmMain().ProcessCommand("miNew");
    tessaly::ui::frmEditor* doc = tessaly::ActiveDocument(*app);
    doc->txtEditor.setText(page);
    for (auto _ : state) tessaly::HighlightTags(*app, doc->txtEditor);
    // Checked once after the timed loop: colouring must leave the text as it was set, and the
    // model must hold at least 60,000 spans, so a rebuild that did nothing cannot pass as a fast
    // one.
    if (doc->txtEditor.text() != page || doc->txtEditor.model().spans().size() < 60000)
        state.SkipWithError("the page did not come back coloured");
    doc->IsDirty = false;
}
BENCHMARK(HighlightTagsOneMegabyte)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same rebuild end to end in a Qt window (offscreen), the view taking the runs, and typing
// "<" into the coloured page.
// tessaly in Qt windows (offscreen) with colouring on and a new document holding a 1 MB page of
// table rows.
struct QtPage {
    // Declared before app so that it is destroyed after it; the services work inside this folder.
    Folder folder;
    std::unique_ptr<tessaly::App> app;
    tessaly::ui::frmEditor* doc = nullptr;
    std::string page;
    QtPage() {
        static int argc = 1;
        static char name[] = "bench_tessaly";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<tessaly::App>(std::make_unique<forms::Runtime>(forms::qt::makeBackend(argc, argv)),
                                             folder.services(0));
        app->start();
        forms::qt::processEvents();
        app->modMain.gbHighlightTags = true;
        while (page.size() < (1u << 20)) page += "<TR><TD>cell text</TD></TR>\r\n";
        app->frmMain().ProcessCommand("miNew");
        doc = tessaly::ActiveDocument(*app);
        doc->txtEditor.setText(page);
        forms::qt::processEvents();
    }
    ~QtPage() {
        doc->IsDirty = false;
        closeAll(*app);
        app.reset();
        forms::qt::processEvents();
    }
};

// Takes two separate measurements: the benchmark's time covers the rebuild and the view's events,
// while the typed character is timed by hand with the timer paused and reported as type_lt_ms.
void HighlightTagsOneMegabyteInAQtWindow(benchmark::State& state) {
    QtPage qt;
    auto& app = qt.app;
    auto* doc = qt.doc;
    const std::string& page = qt.page;
    double typeMs = 0;
    int typed = 0;
    for (auto _ : state) {
        tessaly::HighlightTags(*app, doc->txtEditor);
        forms::qt::processEvents();
        state.PauseTiming();
        doc->txtEditor.setSelStart(static_cast<long long>(page.size() / 2));
        forms::qt::processEvents();   // the view lays the text out to the caret first
        const auto t0 = std::chrono::steady_clock::now();
        int key = '<';
        tessaly::ColourTypedTagCharacter(*app, doc->txtEditor, key);
        forms::qt::processEvents();
        typeMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ++typed;
        // Puts the original page back, so that nothing the typing changed carries over into the
        // next rebuild.
        doc->txtEditor.setText(page);
        forms::qt::processEvents();
        state.ResumeTiming();
    }
    state.counters["type_lt_ms"] = typeMs / typed;
}
BENCHMARK(HighlightTagsOneMegabyteInAQtWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

// Typing "<" as the user does: the key goes to the editor's widget, through the key events of
// the document window (key down, key press, change, key up with its status line and tools).
void TypeLessThanIntoAColouredMegabytePageAsTheUser(benchmark::State& state) {
    QtPage qt;
    auto& app = qt.app;
    auto* doc = qt.doc;
    const std::string& page = qt.page;
    tessaly::HighlightTags(*app, doc->txtEditor);
    forms::qt::processEvents();
    // The widget is found by object name. Hidden widgets with that name are passed over, and if
    // several are visible the last one listed is used.
    QWidget* widget = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == "txtEditor" && w->isVisible()) widget = w;
    if (!widget) {
        state.SkipWithError("no editor widget");
        return;
    }
    widget->setFocus();
    doc->txtEditor.setSelStart(static_cast<long long>(page.size() / 2));
    forms::qt::processEvents();
    double typeMs = 0;
    int typed = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Less, Qt::ShiftModifier, "<");
        // sendEvent runs the handlers before it returns, so the event can live on the stack and
        // the measured time includes their work.
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Less, Qt::ShiftModifier, "<");
        QApplication::sendEvent(widget, &release);
        forms::qt::processEvents();
        typeMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ++typed;
    }
    state.counters["type_lt_ms"] = typeMs / typed;
    // The text is not reset between iterations, so this is its growth over the run: 10 iterations
    // that each add one character give 10.
    state.counters["typed"] = static_cast<double>(doc->txtEditor.text().size() - page.size());
}
BENCHMARK(TypeLessThanIntoAColouredMegabytePageAsTheUser)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
