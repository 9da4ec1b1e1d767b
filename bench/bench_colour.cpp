// Tag colouring of ardentine on a generated 1 MB page (about 30,000 tags): the pass in the model
// (headless runtime), the pass end to end in the real editor window (Qt, offscreen), and one
// character typed into the coloured page in that window.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include "ardentine/app.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/tagcolouring.h"
#include "ardentine/editor/tagcommands.h"
#include "bench/benchtools.h"
#include "forms/qt/backend.h"
#include "forms/testing/driver.h"

namespace {

using benchtools::makePage;

std::filesystem::path tempRoot(const char* what) {
    auto dir = std::filesystem::temp_directory_path() / ("bench-colour-" + std::to_string(::getpid()) + "-" + what);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::unique_ptr<platform::Services> quietServices(const std::filesystem::path& dir) {
    auto services = platform::Services::forTesting(dir.string(), ARDENTINE_DATA_DIR);
    for (const char* key : {"MainMenuBox", "TipOfTheDay"})
        services->settings->SaveSetting("Ardentine", "Miscellaneous", key, "off");
    services->settings->SaveSetting("Ardentine", "Miscellaneous", "BlankNewDoc", "1");
    services->settings->SaveSetting("Ardentine", "Directory", "WorkingDirectory", dir.string());
    return services;
}

// The active document's editor of a started program.
forms::RichTextBox& editorOf(ardentine::App& app) { return *ardentine::ActiveEditor(app); }

void BM_ColorizeTags_Model(benchmark::State& state) {
    const auto dir = tempRoot("model");
    forms::testing::Driver driver;
    ardentine::App app(driver.takeRuntime(), quietServices(dir));
    app.start();
    std::size_t tags = 0;
    editorOf(app).setText(makePage(1 << 20, &tags));
    for (auto _ : state) ardentine::ColorizeTags(app);
    state.counters["bytes"] = static_cast<double>(editorOf(app).text().size());
    state.counters["tags"] = static_cast<double>(tags);
    state.counters["runs"] = static_cast<double>(editorOf(app).model().runs().size());
}
BENCHMARK(BM_ColorizeTags_Model)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// 1 MB of "<!--" openings that never close, with a tag between them: once quadratic.
void BM_ColorizeTags_UnclosedComments(benchmark::State& state) {
    const auto dir = tempRoot("unclosed");
    forms::testing::Driver driver;
    ardentine::App app(driver.takeRuntime(), quietServices(dir));
    app.start();
    std::string page;
    while (page.size() < (1u << 20)) page += "<!-- a note on <B>bold</B> words\r\n";  // 34 bytes: about 30,000 openings
    editorOf(app).setText(page);
    for (auto _ : state) ardentine::ColorizeTags(app);
    state.counters["bytes"] = static_cast<double>(page.size());
}
BENCHMARK(BM_ColorizeTags_UnclosedComments)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// One program on the Qt backend for the view benchmarks, with the page in its editor window.
struct QtProgram {
    std::filesystem::path dir = tempRoot("qt");
    std::unique_ptr<ardentine::App> app;
    QtProgram() {
        static int argc = 1;
        static char arg0[] = "bench_colour";
        static char* argv[] = {arg0, nullptr};
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        auto rt = std::make_unique<forms::Runtime>(forms::qt::makeBackend(argc, argv));
        app = std::make_unique<ardentine::App>(std::move(rt), quietServices(dir));
        app->start();
        editorOf(*app).setText(makePage(1 << 20));
        forms::qt::processEvents();
    }
    ~QtProgram() {
        app.reset();
        forms::qt::processEvents();
        std::filesystem::remove_all(dir);
    }
    static QtProgram& get() {
        static QtProgram program;
        return program;
    }
};

// The pass and everything the window does until it shows the colours.
void BM_ColorizeTags_QtView(benchmark::State& state) {
    QtProgram& p = QtProgram::get();
    for (auto _ : state) {
        ardentine::ColorizeTags(*p.app);
        forms::qt::processEvents();
    }
}
BENCHMARK(BM_ColorizeTags_QtView)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// "Refresh Tag Colors" as the menu runs it (editor hidden meanwhile), until the window shows it.
void BM_RefreshTagColors_QtView(benchmark::State& state) {
    QtProgram& p = QtProgram::get();
    ardentine::ui::Form2& window = *ardentine::ActiveDocument(*p.app);
    for (auto _ : state) {
        ardentine::RefreshTagColors(window);
        forms::qt::processEvents();
    }
}
BENCHMARK(BM_RefreshTagColors_QtView)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// One key press carrying a character, into the coloured page, until the window has repainted.
void BM_TypeOneCharacter_QtView(benchmark::State& state) {
    QtProgram& p = QtProgram::get();
    ardentine::ColorizeTags(*p.app);
    forms::qt::processEvents();
    QWidget* edit = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (QWidget* w : top->findChildren<QWidget*>("RichTextBox1")) edit = w;
    if (!edit) {
        state.SkipWithError("no editor widget");
        return;
    }
    auto& box = editorOf(*p.app);
    box.setSelStart(static_cast<long long>(box.text().find("cell 500")));
    edit->setFocus();
    forms::qt::processEvents();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, "x");
        QApplication::sendEvent(edit, &release);
        edit->repaint();
        forms::qt::processEvents();
    }
    state.counters["typed"] = static_cast<double>(box.text().size() - makePage(1 << 20).size());
}
BENCHMARK(BM_TypeOneCharacter_QtView)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
