// The rich-text model on a large document: one SelText insert in the middle, and a colouring
// pass that sets 50,000 colour runs one after another, left to right.
#include <benchmark/benchmark.h>
#include <string>
#include "forms/runtime.h"

namespace {

using namespace forms;

// No windows and no questions: the benchmarks never open a dialog.
struct QuietBackend : Backend {
    void runModal(Form&) override {}
    int messageBox(const MessageBoxRequest&) override { return mb::OK; }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override { return std::nullopt; }
    bool commonDialog(CommonDialog&, DialogKind) override { return false; }
    Menu* popupMenu(Form&, Menu&) override { return nullptr; }
    std::string clipboardText() override { return {}; }
    void setClipboardText(const std::string&) override {}
};

struct EditorForm : Form {
    explicit EditorForm(Runtime& rt) : Form(rt, "frmEditor") {
        RichTextBox1.onChange = [this] { ++changes; };
    }
    RichTextBox RichTextBox1{this, "RichTextBox1"};
    long changes = 0;
};

// About 1 MB of HTML in lines of 64 bytes ending in CR LF.
std::string megabyte() {
    const std::string line = "<p class=\"x\">Lorem ipsum dolor sit amet, consectetur</p>     \r\n";
    std::string s;
    s.reserve(1 << 20);
    while (s.size() + line.size() <= (1u << 20)) s += line;
    return s;
}

constexpr int Runs = 50000;
constexpr Color Blue = 0xFF0000, Maroon = 0x000080;

void colourPass(RichText& m) {
    // Every 20 bytes a 10-byte token, alternating colours: 50,000 runs on the megabyte.
    for (int i = 0; i < Runs; ++i) m.setColor(static_cast<std::size_t>(i) * 20, 10, (i & 1) ? Blue : Maroon);
}

void BM_SelTextInsertMiddle(benchmark::State& state) {
    Runtime rt(std::make_unique<QuietBackend>());
    EditorForm& f = rt.newForm<EditorForm>(rt);
    f.Load();
    const std::string doc = megabyte();
    f.RichTextBox1.setText(doc);
    if (state.range(0)) colourPass(f.RichTextBox1.model());
    for (auto _ : state) {
        f.RichTextBox1.setSelStart(static_cast<long long>(doc.size() / 2));
        f.RichTextBox1.setSelText("<b>");
        benchmark::DoNotOptimize(f.RichTextBox1.text().data());
    }
    state.counters["runs"] = static_cast<double>(f.RichTextBox1.model().runs().size());
    state.counters["bytes"] = static_cast<double>(f.RichTextBox1.text().size());
}
BENCHMARK(BM_SelTextInsertMiddle)->ArgName("coloured")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ColourRunsModel(benchmark::State& state) {
    RichText m;
    const std::string doc = megabyte();
    for (auto _ : state) {
        state.PauseTiming();
        m.setText(doc);
        state.ResumeTiming();
        colourPass(m);
        benchmark::DoNotOptimize(m.runs().data());
    }
    state.counters["runs"] = static_cast<double>(m.runs().size());
}
BENCHMARK(BM_ColourRunsModel)->Unit(benchmark::kMillisecond);

// The same pass as a program writes it: SelStart, SelLength, SelColor on the control.
void BM_ColourRunsControl(benchmark::State& state) {
    Runtime rt(std::make_unique<QuietBackend>());
    EditorForm& f = rt.newForm<EditorForm>(rt);
    f.Load();
    const std::string doc = megabyte();
    auto& box = f.RichTextBox1;
    for (auto _ : state) {
        state.PauseTiming();
        box.setText(doc);
        state.ResumeTiming();
        box.beginBulkFormat();
        for (int i = 0; i < Runs; ++i) {
            box.setSelStart(static_cast<long long>(i) * 20);
            box.setSelLength(10);
            box.setSelColor((i & 1) ? Blue : Maroon);
        }
        box.endBulkFormat();
        benchmark::DoNotOptimize(box.model().runs().data());
    }
    state.counters["runs"] = static_cast<double>(box.model().runs().size());
}
BENCHMARK(BM_ColourRunsControl)->Unit(benchmark::kMillisecond);

} // namespace
