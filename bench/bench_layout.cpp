// Reading a command-bar layout of tessaly with 40,000 tools, each on a band of its own ten.
#include <benchmark/benchmark.h>
#include <string>
#include "forms/testing/driver.h"
#include "tessaly/commandbar/commandbar.h"

namespace {

// Times how long a command bar on a bare form takes to load a layout from text. The text is built
// once, outside the timing, with all tools first and then the bands that refer to them by name.
// Each iteration loads it into the same bar.
class Host : public forms::Form {
public:
    explicit Host(forms::Runtime& rt) : forms::Form(rt, "frmHost") {}
    tessaly::bar::CommandBar ActiveBar1{this, "ActiveBar1"};
};

std::string bigLayout(int tools) {
    std::string text = "tessaly-layout 1\n";
    for (int i = 0; i < tools; ++i)
        text += "tool \"miTool" + std::to_string(i) + "\"\n  caption \"Tool " + std::to_string(i) +
                "\"\n  shortcut \"Ctrl+F" + std::to_string(i % 12 + 1) + "\"\nend\n";
    // The division rounds down: 40,000 tools fill 4,000 bands, but 25 would fill two and leave
    // tools 20 to 24 on none.
    for (int b = 0; b < tools / 10; ++b) {
        text += "band \"tbBand" + std::to_string(b) + "\"\n  kind toolbar\n";
        for (int i = b * 10; i < b * 10 + 10; ++i) text += "  tool \"miTool" + std::to_string(i) + "\"\n";
        text += "end\n";
    }
    return text;
}

void BM_LoadLayout40000Tools(benchmark::State& state) {
    forms::testing::Driver driver;
    Host& host = driver.runtime().newForm<Host>(driver.runtime());
    const std::string text = bigLayout(40000);
    for (auto _ : state) host.ActiveBar1.loadLayoutText(text);
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LoadLayout40000Tools)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
