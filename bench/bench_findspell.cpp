// tessaly, headless: Replace All of 10,000 matches in a 1 MB page, and the spell check of a
// 500 KB page in which every word is in the en_US dictionary.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <filesystem>
#include "forms/testing/driver.h"
#include "tessaly/app.h"
#include "tessaly/documents/frmeditor.h"
#include "tessaly/find/frmfindreplace.h"
#include "tessaly/spell/frmspelling.h"
#include "tessaly/ui/frmmain.h"

namespace {

namespace fs = std::filesystem;

// Times two long editor commands in a whole tessaly application running headless on a temporary
// folder. Program writes the settings, starts the application and opens one new document, and each
// benchmark builds a Program of its own. Each iteration resets the text and queues the message box
// answer with the clock paused, lets the clock run for the command alone, then checks the outcome.
// A wrong outcome marks the run as an error, so a command that did nothing cannot pass as a fast
// one.
struct Program {
    fs::path root;
    forms::testing::Driver driver;
    std::unique_ptr<tessaly::App> app;
    tessaly::ui::frmEditor* doc = nullptr;
    Program() {
        root = fs::temp_directory_path() / ("tessaly-bench-find-" + std::to_string(::getpid()));
        fs::remove_all(root);
        auto s = platform::Services::forTesting(root.string(), TESSALY_DATA_DIR);
        // Settings have to be saved here, before the services are moved into the App below.
        s->settings->SaveSetting(tessaly::AppName, "TipOfTheDay", "ShowTips", "0");
        s->settings->SaveSetting(tessaly::AppName, "General", "QuickStartOnNew", "False");
        app = std::make_unique<tessaly::App>(driver.takeRuntime(), std::move(s));
        app->start();
        app->frmMain().ProcessCommand("miNew");
        doc = tessaly::ActiveDocument(*app);
    }
    ~Program() {
        // The flag is cleared while the document still exists; app.reset() comes next, and the
        // folder goes only after the application that used it.
        if (doc) doc->IsDirty = false;
        app.reset();
        fs::remove_all(root);
    }
};

// 1 MB with `matches` times "needle" spread evenly through it.
std::string pageWith(int matches) {
    std::string page;
    // Integer division: 10,000 matches give a gap of 104 bytes, so needles start at 0, 104, 208
    // and the page is 1,040,000 bytes long. matches must not be zero.
    const std::size_t gap = (1u << 20) / static_cast<std::size_t>(matches);
    for (int i = 0; i < matches; ++i) {
        page += "needle";
        while (page.size() % gap != 0) page += (page.size() % 64 == 0) ? "\r\n" : "x";
    }
    return page;
}

void ReplaceAllTenThousandMatchesInOneMegabyte(benchmark::State& state) {
    Program p;
    const std::string page = pageWith(10000);
    for (auto _ : state) {
        state.PauseTiming();
        p.doc->txtEditor.setText(page);
        p.app->frmMain().ProcessCommand("miReplace");
        tessaly::ui::frmFindReplace& dialog = p.app->frmFindReplace();
        dialog.cboFind.setText("needle");
        dialog.cboReplace.setText("threads");
        // The answer must be queued before the click, because the message box comes up inside it.
        p.driver.answerMsgBox(forms::mb::OK);
        state.ResumeTiming();
        p.driver.click(dialog.cmdReplaceAll);
        state.PauseTiming();
        // "threads" is one byte longer than "needle", so a complete run grows the page from
        // 1,040,000 to 1,050,000 bytes.
        const std::string& text = p.doc->txtEditor.text();
        if (text.find("needle") != std::string::npos || text.size() != page.size() + 10000)
            state.SkipWithError("not every match was replaced");
        state.ResumeTiming();
    }
}
BENCHMARK(ReplaceAllTenThousandMatchesInOneMegabyte)->Unit(benchmark::kMillisecond)->Iterations(3);

void SpellCheckFiveHundredKilobytesWithoutAMisspelling(benchmark::State& state) {
    Program p;
    std::string page = "<HTML><HEAD><TITLE>A page</TITLE></HEAD><BODY>\r\n";
    while (page.size() < 500u * 1024u)
        page += "<P>The quick brown fox jumps over the lazy dog, and <B>every</B> word of this "
                "sentence is spelled as the dictionary spells it.</P>\r\n";
    page += "</BODY></HTML>\r\n";
    // An error raised before the loop keeps its body from running at all.
    if (!p.app->services->spell->available()) state.SkipWithError("no en_US dictionary");
    for (auto _ : state) {
        state.PauseTiming();
        p.doc->txtEditor.setText(page);
        p.driver.answerMsgBox(forms::mb::OK);
        state.ResumeTiming();
        p.app->frmMain().ProcessCommand("miSpellCheck");
        state.PauseTiming();
        const auto& m = p.driver.messages();
        // The empty test comes first because back() needs an element.
        if (m.empty() || m.back().prompt != tessaly::SpellComplete || !p.driver.modalsShown().empty())
            state.SkipWithError("the check did not end complete without a question");
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(page.size());
}
BENCHMARK(SpellCheckFiveHundredKilobytesWithoutAMisspelling)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
