// Find and replace at scale, driven through the dialogs on the headless runtime, next to `sed -i`
// over the same data: Global Replace over 2,000 files of 30 KB in one folder, and Replace All in a
// 1 MB document with 10,000 matches. Only the button press (or the sed run) is timed; the files
// and the document are restored before each iteration.
//   build/bench/bench_find [--benchmark_repetitions=3]
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include "ardentine/app.h"
#include "ardentine/editor/documentwindows.h"
#include "ardentine/editor/findforms.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/globalreplace.h"
#include "ardentine/editor/mdiform1.h"
#include "bench/benchtools.h"
#include "forms/testing/driver.h"
#include "bench/benchprogram.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// One Global Replace run covers 2,000 × 20 = 40,000 matches, and the 1 MB document holds about one
// match per 105 bytes. The counts also serve as the expected results that the dialog benchmarks
// check, so the generated text and the checks must keep using the same constants.
constexpr int FileCount = 2000;
constexpr std::size_t FileSize = 30 * 1024;
constexpr int MatchesPerFile = 20;
constexpr std::size_t DocumentSize = 1024 * 1024;
constexpr int DocumentMatches = 10000;

std::string makeText(std::size_t size, int matches) { return benchtools::makeMatchText(size, matches); }

using benchtools::runProgram;
using benchtools::writeFile;

// Holds the pristine texts in memory so that each iteration can start from them again. The page
// files are written before start(), so they are already in the folder when the program comes up.
struct Program : BenchProgram {
    Program() : BenchProgram("ardentine-bench-find") {
        fileText = makeText(FileSize, MatchesPerFile);
        // Counting from 10000 gives every name the same width (page10000.htm to page11999.htm), so
        // alphabetical order is also numeric order.
        for (int i = 0; i < FileCount; ++i) files.push_back(docs + "/page" + std::to_string(10000 + i) + ".htm");
        restoreFiles();
        documentText = makeText(DocumentSize, DocumentMatches);
        start();
    }
    void restoreFiles() {
        for (const std::string& f : files) writeFile(f, fileText);
    }

    std::string fileText, documentText;
    std::vector<std::string> files;
};

// Built on the first call and then shared by all the benchmarks here, so each must restore the
// data it needs and not rely on what the one before left. The calls stand before the timing loops,
// which keeps construction out of the results.
Program& program() {
    static Program p;
    return p;
}

void BM_GlobalReplace_2000Files(benchmark::State& state) {
    Program& p = program();
    for (auto _ : state) {
        // The previous iteration has already turned every "<b>" into "<strong>"; without this the
        // next one would find nothing to replace.
        p.restoreFiles();
        double seconds = 0;
        // The handler is registered before the menu is chosen, as it does its work while the
        // dialog is up. It hands its time back through the captured `seconds`, which is read only
        // after chooseMenu returns.
        p.driver.onModal<ardentine::ui::GlobalReplace>([&](ardentine::ui::GlobalReplace& g) {
            g.Text1.setText("");
            p.driver.type(g.Text1, "<b>");
            p.driver.type(g.Text2, "<strong>");
            // Clicked only when unticked, since a click on a ticked box would clear it.
            if (g.chkCase.value() == 0) p.driver.click(g.chkCase);
            for (int i = 0; i < g.File1.listCount(); ++i) g.File1.userSelect(i, true);
            const auto start = Clock::now();
            p.driver.click(g.Command1);
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
            if (g.ListView1.itemCount() != FileCount) state.SkipWithError("not every file was handled");
            p.driver.click(g.Command2);
        });
        ardentine::ui::Form2& doc = p.document();
        doc.Activate();
        p.driver.chooseMenu(doc, "mnuGlobalReplace");
        state.SetIterationTime(seconds);
    }
    state.counters["files"] = FileCount;
    // Decimal megabytes: 2,000 × 30,720 / 1e6 = 61.44.
    state.counters["MB"] = static_cast<double>(FileCount) * FileSize / 1e6;
}
BENCHMARK(BM_GlobalReplace_2000Files)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Sed_2000Files(benchmark::State& state) {
    Program& p = program();
    std::vector<std::string> argv = {"/usr/bin/sed", "-i", "s/<b>/<strong>/g"};
    // All paths go to a single sed process, so its start-up cost is paid once per iteration and
    // not once per file.
    argv.insert(argv.end(), p.files.begin(), p.files.end());
    for (auto _ : state) {
        p.restoreFiles();
        const auto start = Clock::now();
        runProgram(argv);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_Sed_2000Files)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReplaceAll_1MB_10000Matches(benchmark::State& state) {
    Program& p = program();
    for (auto _ : state) {
        ardentine::ui::Form2& doc = p.document();
        doc.RichTextBox1.setText(p.documentText);
        doc.Activate();
        p.driver.chooseMenu(doc, "mnuReplace");
        ardentine::ui::Replace& r = p.app->Replace();
        r.Text1.setText("");
        p.driver.type(r.Text1, "<b>");
        p.driver.type(r.Text2, "<strong>");
        // The answer is queued before the click because the summary message comes up during it;
        // answering it is therefore part of the measured time.
        p.driver.answerMsgBox(forms::mb::OK);
        const auto start = Clock::now();
        p.driver.click(r.Command3);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        // Compares the last message with the summary for 10,000 replacements; on a mismatch the
        // message itself becomes the error text.
        if (p.driver.messages().back().prompt != ardentine::ReplaceAllSummary(DocumentMatches))
            state.SkipWithError(p.driver.messages().back().prompt.c_str());
    }
}
BENCHMARK(BM_ReplaceAll_1MB_10000Matches)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Sed_1MB_10000Matches(benchmark::State& state) {
    Program& p = program();
    const std::string path = p.tmp.string() + "/document.htm";
    for (auto _ : state) {
        // sed edits files, so the same text the dialog benchmark puts in the editor is written out
        // afresh here, before the clock starts.
        writeFile(path, p.documentText);
        const auto start = Clock::now();
        runProgram({"/usr/bin/sed", "-i", "s/<b>/<strong>/g", path});
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_Sed_1MB_10000Matches)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
