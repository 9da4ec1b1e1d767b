// The single-page link check through the window in the Qt backend (offscreen): a generated page
// of about 1 MB with 10,000 links, half of them to pages that exist (each with a title to read),
// checked from the file panel's "Check &Links..." until every row is shown. Target: under 300 ms.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_linkcheck
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include "ardentine/app.h"
#include "ardentine/editor/filepanel.h"
#include "ardentine/editor/mdiform1.h"
#include "ardentine/sitemanager/sitemngr.h"
#include "forms/qt/backend.h"

namespace {

namespace fs = std::filesystem;

// Times a link check of one page in the real window, from the command to the rows on screen. It
// writes the site to a temporary folder, starts ardentine with that folder as its working
// directory and selects index.htm in the file panel. Each iteration runs the check and drains the
// Qt events under the clock, then counts the rows and unloads the result window with the clock
// paused.
void SinglePageCheckOfTenThousandLinks(benchmark::State& state) {
    // Static because Qt needs argc and argv to stay valid as long as its application object lives.
    static int argc = 1;
    static char name[] = "bench_linkcheck";
    static char* argv[] = {name, nullptr};
    // The 0 keeps a platform already set in the environment; this has to happen before the backend
    // is made.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const fs::path tmp = fs::temp_directory_path() / ("ardentine-linkbench-" + std::to_string(::getpid()));
    const std::string site = (tmp / "site").string();
    fs::create_directories(site);
    std::string page = "<HTML><HEAD><TITLE>Ten thousand links</TITLE></HEAD><BODY>\r\n";
    for (int i = 0; i < 10000; ++i) {
        const std::string target = "p" + std::to_string(i) + ".htm";
        // Only even numbers get a file, so p0.htm exists and p1.htm is a broken link. The
        // temporary stream closes at the end of the statement, which puts the title on disk before
        // the check.
        if (i % 2 == 0) std::ofstream(site + "/" + target) << "<TITLE>Page " << i << "</TITLE>";
        page += "<P>Entry " + std::to_string(i) + " <A HREF=\"" + target + "\">link " + std::to_string(i) +
                "</A> and a few words of text to fill the line.</P>\r\n";
    }
    page += "</BODY></HTML>\r\n";
    std::ofstream(site + "/index.htm") << page;
    state.counters["page_bytes"] = static_cast<double>(page.size());

    auto services = platform::Services::forTesting(tmp.string(), ARDENTINE_DATA_DIR);
    services->settings->SaveSetting("Ardentine", "Miscellaneous", "MainMenuBox", "off");
    services->settings->SaveSetting("Ardentine", "Miscellaneous", "TipOfTheDay", "off");
    services->settings->SaveSetting("Ardentine", "Directory", "WorkingDirectory", site);
    auto app = std::make_unique<ardentine::App>(std::make_unique<forms::Runtime>(forms::qt::makeBackend(argc, argv)),
                                                std::move(services));
    app->start();
    forms::qt::processEvents();
    auto& panel = app->MDIForm1().File1;
    // The check is given only the application, so the page must be selected in the panel
    // beforehand.
    for (int i = 0; i < panel.listCount(); ++i)
        if (panel.list(i) == "index.htm") panel.userSelect(i);
    int rows = 0;
    for (auto _ : state) {
        ardentine::CheckLinksOfPanelFile(*app);
        forms::qt::processEvents();
        state.PauseTiming();
        // Null when the window is not loaded; rows then becomes 0 and the run is marked as an
        // error.
        ardentine::ui::SiteMngr* sm = app->SiteMngr.ifLoaded();
        rows = sm ? sm->ListView1.itemCount() : 0;
        if (rows != 10000) state.SkipWithError("not every link has its row");
        // Unloading lets the next iteration open the window anew.
        if (sm) sm->Unload();
        forms::qt::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    app.reset();
    forms::qt::processEvents();
    fs::remove_all(tmp);
}
BENCHMARK(SinglePageCheckOfTenThousandLinks)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
