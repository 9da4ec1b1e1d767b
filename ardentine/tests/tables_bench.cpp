// The Table Maker's two costly moments in real Qt windows (run with QT_QPA_PLATFORM=offscreen):
// Done of a 50 by 50 table with every cell property set into a document of 1 MB, and one character
// typed into the cell text box of such a table.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <filesystem>
#include "ardentine/app.h"
#include "ardentine/builders/tablemaker.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/mdiform1.h"
#include "forms/qt/backend.h"

namespace {

using ardentine::App;

// Runs the whole application on the Qt backend against a temporary directory and times two user
// actions on a full Table Maker. Program starts the application, fullTable() fills the shared
// table and cell data and shows the form, and each benchmark then acts on the form's own controls.
// Events are processed inside the timed part, so the windows' reaction is measured together with
// the action.
struct Program {
    Program() {
        // Qt's application object goes on using argc and argv for as long as it lives, so they
        // must outlast this constructor.
        static int argc = 1;
        static char name[] = "ardentine_tables_bench";
        static char* argv[] = {name, nullptr};
        // The process id keeps runs that happen at the same time out of each other's directory.
        tmp = std::filesystem::temp_directory_path() / ("ardentine-tables-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(tmp / "docs");
        auto services = platform::Services::forTesting(tmp.string(), ARDENTINE_DATA_DIR);
        // Settings are stored before the App is built, so they are in place when it starts.
        for (const char* key : {"MainMenuBox", "TipOfTheDay", "ShowPageProps"})
            services->settings->SaveSetting("Ardentine", "Miscellaneous", key, "off");
        services->settings->SaveSetting("Ardentine", "Miscellaneous", "BlankNewDoc", "1");
        services->settings->SaveSetting("Ardentine", "Directory", "WorkingDirectory", (tmp / "docs").string());
        app = std::make_unique<App>(std::make_unique<forms::Runtime>(forms::qt::makeBackend(argc, argv)),
                                    std::move(services));
        app->start();
        forms::qt::processEvents();
    }
    ~Program() {
        // The application is destroyed while its directory still exists; only then is the
        // directory removed.
        app.reset();
        std::filesystem::remove_all(tmp);
    }
    // A 50 by 50 Table Maker, every cell with text and all twelve properties, shown modeless.
    ardentine::ui::HTMLTable& fullTable() {
        auto& t = app->tables.table;
        // The count includes the header row, so 51 stands for 50 rows of data. It is set on every
        // call.
        t.TableRowCount = 51;
        t.TableColCount = 51;
        t.TableBorderAttribute = " BORDER=1";
        t.TableBgColorAttribute = " BGCOLOR=\"#FFFFFF\"";
        auto& p = app->tables.cells;
        for (int r = 1; r <= 50; ++r)
            for (int c = 1; c <= 50; ++c) {
                p.CellRowSpan[r][c] = "2";
                p.CellColSpan[r][c] = "2";
                p.CellAlign[r][c] = "Center";
                p.CellVAlign[r][c] = "Top";
                p.CellBgColor[r][c] = "FF0000";
                p.CellBorderColor[r][c] = "00FF00";
                p.CellBorderColorLight[r][c] = "0000FF";
                p.CellBorderColorDark[r][c] = "000000";
                p.CellIsHeader[r][c] = (r == 1) ? "1" : "0";
                p.CellFontFace[r][c] = "Arial";
                p.CellFontSize[r][c] = "3";
                p.CellFontColor[r][c] = "333333";
            }
        ardentine::ui::HTMLTable& maker = app->HTMLTable();
        maker.Show();
        // The text identifies its cell: row 3, column 7 gets "cell 307". With at most 50 columns
        // no two cells share a number.
        for (int r = 1; r <= 50; ++r)
            for (int c = 1; c <= 50; ++c) maker.Grid1.setTextMatrix(r, c, "cell " + std::to_string(r * 100 + c));
        forms::qt::processEvents();
        return maker;
    }
    std::filesystem::path tmp;
    std::unique_ptr<App> app;
};

void DoneOfAFullTableIntoAOneMegabyteDocument(benchmark::State& state) {
    Program program;
    App& app = *program.app;
    auto& editor = app.documentWindows.document(1)->RichTextBox1;
    std::string page;
    while (page.size() < 1024 * 1024) page += "<P>A line of the page, long enough to be a paragraph.</P>\r\n";
    for (auto _ : state) {
        // Rebuilding the page and the table is not timed. It is needed in each round because the
        // previous Done has already written its table into the page.
        state.PauseTiming();
        editor.setText(page);
        editor.setSelStart(static_cast<long long>(page.size() / 2));
        ardentine::ui::HTMLTable& maker = program.fullTable();
        state.ResumeTiming();

        maker.Command1.userClick();
        forms::qt::processEvents();

        state.PauseTiming();
        // Guards against timing a click that did nothing: the page must have grown by at least
        // 250,000 bytes, an average of 100 for each of the 2,500 cells.
        if (editor.text().size() < page.size() + 50 * 50 * 100) state.SkipWithError("the table was not written");
        state.ResumeTiming();
    }
}
BENCHMARK(DoneOfAFullTableIntoAOneMegabyteDocument)->Unit(benchmark::kMillisecond)->Iterations(10);

void OneCharacterTypedIntoTheCellBoxOfAFullTable(benchmark::State& state) {
    Program program;
    ardentine::ui::HTMLTable& maker = program.fullTable();
    // A cell in the middle of the grid is selected before the text box gets the focus, so the
    // typing belongs to that cell.
    maker.Grid1.userSelectCell(25, 25);
    maker.Text7.SetFocus();
    forms::qt::processEvents();
    for (auto _ : state) {
        maker.Text7.userKey('A', 1, 'A');
        forms::qt::processEvents();
    }
    maker.Unload();
}
BENCHMARK(OneCharacterTypedIntoTheCellBoxOfAFullTable)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace
