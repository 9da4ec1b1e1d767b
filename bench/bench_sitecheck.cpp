// The whole-site check ("&Check Site") on a generated site: each page about 4 KB with 15 page
// links, 5 images, one remote link, a comment, and a broken link on every tenth page. Run
// headless (the form runtime without windows) and through the window in the Qt backend
// offscreen, for 300, 3,000 and 30,000 pages; only the button press (and, in Qt, the view's
// catching up) is timed. Targets at 3,000 pages: under 1 s headless, under 3 s in the window.
//   QT_QPA_PLATFORM=offscreen build/bench/bench_sitecheck [--benchmark_repetitions=3]
// bench/compare-sitecheck makes the same site and times two other link checkers on it.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include "ardentine/app.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/mdiform1.h"
#include "ardentine/sitemanager/sitemngr.h"
#include "ardentine/tests/scripted_backend.h"
#include "bench/benchprogram.h"
#include "forms/qt/backend.h"
#include "forms/testing/driver.h"

namespace {

namespace fs = std::filesystem;

// The site in `site`: index.htm and page1.htm ... page(N-1).htm, img/0.gif ... img/4.gif.
void makeSite(const std::string& site, int pages) {
    fs::create_directories(site + "/img");
    for (int k = 0; k < 5; ++k) std::ofstream(site + "/img/" + std::to_string(k) + ".gif") << std::string(2000, 'g');
    auto name = [](int i) { return i == 0 ? std::string("index.htm") : "page" + std::to_string(i) + ".htm"; };
    for (int i = 0; i < pages; ++i) {
        std::string p = "<HTML><HEAD><TITLE>Page " + std::to_string(i) + "</TITLE></HEAD>\r\n<BODY>\r\n";
        p += "<!-- generated page " + std::to_string(i) + " -->\r\n";
        for (int l = 1; l <= 15; ++l) {
            const int to = static_cast<int>((static_cast<long long>(i) * 7 + l * 13) % pages);
            p += "<P>Item " + std::to_string(l) + ": <A HREF=\"" + name(to) + "\">" + name(to) +
                 "</A> with a line of ordinary text about the page to read.</P>\r\n";
        }
        for (int k = 0; k < 5; ++k) p += "<IMG SRC=\"img/" + std::to_string(k) + ".gif\" ALT=\"picture\">\r\n";
        p += "<A HREF=\"http://example.org/friend" + std::to_string(i) + "\">a friend</A>\r\n";
        if (i % 10 == 0) p += "<A HREF=\"missing" + std::to_string(i) + ".htm\">gone</A>\r\n";
        // The start page reaches every page, so the whole site is crawled.
        if (i == 0)
            for (int j = 1; j < pages; ++j) p += "<A HREF=\"" + name(j) + "\">.</A>";
        while (p.size() < 4000) p += "<P>Filler text so that every page is about four kilobytes long.</P>\r\n";
        p += "</BODY></HTML>\r\n";
        std::ofstream(site + "/" + name(i)) << p;
    }
}

void choose(ardentine::ui::SiteMngr& sm) {
    for (int i = 0; i < sm.File1.listCount(); ++i)
        if (sm.File1.list(i) == "index.htm") sm.File1.setListIndex(i);
}

void checkCounts(benchmark::State& state, ardentine::App& app, int pages) {
    ardentine::ui::SiteMngr& sm = *app.SiteMngr.ifLoaded();
    if (sm.ParsedFilesList.listCount() != pages) state.SkipWithError("not every page was reached");
    state.counters["pages"] = sm.ParsedFilesList.listCount();
    state.counters["broken"] = sm.ListView1.itemCount();
}

void SiteCheckHeadless(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    BenchProgram program("ardentine-sitebench");
    makeSite(program.docs, pages);
    program.driver.failOnUnexpected = false;
    program.start();
    ardentine::App& app = *program.app;
    ardentine::ShowSiteManagerFull(app);
    ardentine::ui::SiteMngr& sm = *app.SiteMngr.ifLoaded();
    choose(sm);
    for (auto _ : state) {
        program.driver.answerMsgBox(forms::mb::OK);
        sm.Command2.userClick();
    }
    checkCounts(state, app, pages);
}

void SiteCheckInTheWindow(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "bench_sitecheck";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int pages = static_cast<int>(state.range(0));
    const fs::path root = fs::temp_directory_path() / ("ardentine-sitebench-qt-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const std::string site = (root / "site").string();
    makeSite(site, pages);
    auto scripted = std::make_unique<ardentine::testing::ScriptedBackend>(forms::qt::makeBackend(argc, argv));
    auto& user = *scripted;
    auto app = std::make_unique<ardentine::App>(std::make_unique<forms::Runtime>(std::move(scripted)),
                                                ardentine::testing::realWindowServices(root.string(), site));
    app->start();
    forms::qt::processEvents();
    ardentine::ShowSiteManagerFull(*app);
    forms::qt::processEvents();
    ardentine::ui::SiteMngr& sm = *app->SiteMngr.ifLoaded();
    choose(sm);
    forms::qt::processEvents();
    for (auto _ : state) {
        user.answers = {forms::mb::OK};
        sm.Command2.userClick();
        forms::qt::processEvents();   // every row shown
    }
    checkCounts(state, *app, pages);
    sm.Unload();
    app.reset();
    forms::qt::processEvents();
    fs::remove_all(root);
}

BENCHMARK(SiteCheckHeadless)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SiteCheckInTheWindow)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
