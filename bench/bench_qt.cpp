// The rich-text view on a large document (offscreen Qt): a colouring pass of 50,000 runs on a
// megabyte shown in a QPlainTextEdit, and one character typed into that document through the widget.
// Targets: the pass under 1 s, a typed character well under 16 ms.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTest>
#include <QTextCursor>
#include <QPlainTextEdit>
#include <cstdlib>
#include <memory>
#include <string>
#include "forms/qt/backend.h"
#include "forms/runtime.h"

namespace {

using namespace forms;

struct EditorForm : Form {
    explicit EditorForm(Runtime& rt) : Form(rt, "frmEditor") {
        move(0, 0, 12000, 9000);
        RichTextBox1.move(0, 0, 11700, 8200);
        RichTextBox1.onChange = [this] { ++changes; };
    }
    RichTextBox RichTextBox1{this, "RichTextBox1"};
    long changes = 0;
};

// About 1 MB of HTML in lines of 64 bytes ending in CR LF (as the model's own benchmark).
std::string megabyte() {
    const std::string line = "<p class=\"x\">Lorem ipsum dolor sit amet, consectetur</p>     \r\n";
    std::string s;
    s.reserve(1 << 20);
    while (s.size() + line.size() <= (1u << 20)) s += line;
    return s;
}

constexpr int Runs = 50000;
constexpr Color Blue = 0xFF0000, Maroon = 0x000080;

struct Editor {
    Editor() {
        static int argc = 1;
        static char arg0[] = "bench_qt";
        static char* argv[] = {arg0, nullptr};
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        rt = std::make_unique<Runtime>(qt::makeBackend(argc, argv));
        form = &rt->newForm<EditorForm>(*rt);
        form->Show();
        qt::processEvents();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* e = top->findChild<QPlainTextEdit*>("RichTextBox1")) edit = e;
        doc = megabyte();
    }
    // The pass as a program writes it: SelStart, SelLength, SelColor, in a bulk section, and the
    // caret put back where the user had it.
    void colour() {
        auto& box = form->RichTextBox1;
        const auto caret = static_cast<long long>(box.selStart());
        box.beginBulkFormat();
        for (int i = 0; i < Runs; ++i) {
            box.setSelStart(static_cast<long long>(i) * 20);
            box.setSelLength(10);
            box.setSelColor((i & 1) ? Blue : Maroon);
        }
        box.setSelStart(caret);
        box.endBulkFormat();
    }
    std::unique_ptr<Runtime> rt;
    EditorForm* form = nullptr;
    QPlainTextEdit* edit = nullptr;
    std::string doc;
};

Editor& editor() {
    static Editor e;
    return e;
}

void BM_QtSetText(benchmark::State& state) {
    Editor& e = editor();
    for (auto _ : state) {
        e.form->RichTextBox1.setText(e.doc);
        qt::processEvents();
    }
    state.counters["blocks"] = e.edit->document()->blockCount();
}
BENCHMARK(BM_QtSetText)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_QtColourRuns(benchmark::State& state) {
    Editor& e = editor();
    for (auto _ : state) {
        state.PauseTiming();
        e.form->RichTextBox1.setText(e.doc);
        qt::processEvents();
        state.ResumeTiming();
        e.colour();
        qt::processEvents();     // the view has shown the pass (layout and paint included)
    }
    state.counters["runs"] = static_cast<double>(e.form->RichTextBox1.model().runs().size());
}
BENCHMARK(BM_QtColourRuns)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_QtTypeCharacter(benchmark::State& state) {
    Editor& e = editor();
    e.form->RichTextBox1.setText(e.doc);
    e.colour();
    qt::processEvents();
    e.edit->setFocus();
    e.form->RichTextBox1.setSelStart(static_cast<long long>(e.doc.size() / 2));
    qt::processEvents();
    for (auto _ : state) {
        QTest::keyClick(e.edit, Qt::Key_X);
        qt::processEvents();
    }
    state.counters["bytes"] = static_cast<double>(e.form->RichTextBox1.text().size());
}
BENCHMARK(BM_QtTypeCharacter)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
