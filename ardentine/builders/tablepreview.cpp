// Preview Table: the table under construction written into the program folder and shown in the
// browser of Apps/Browser, through the same hand-off as the document preview.
#include <optional>
#include "ardentine/app.h"
#include "ardentine/builders/tablemaker.h"
#include "ardentine/editor/mdiform1.h"
#include "ardentine/editor/shellregistry.h"
#include "base/error.h"
#include "base/textfile.h"

namespace ardentine::builders {

namespace {
constexpr int Hourglass = 11;

// No browser chosen yet: empty, the stored default "c:\" (in lower case only: "C:\" is taken as a
// path) or our own "/".
bool browserUnset(const std::string& path) { return path.empty() || path == "c:\\" || path == "/"; }
} // namespace

void WriteTablePreview(App& app, const TableAttributes& table, const TableCellProperties& cells,
                       const CellTextReader& text) {
    const std::string page = TablePreviewText(table, cells, text);
    const std::string file = app.path() + "/" + TablePreviewName;
    app.runtime->setMousePointer(Hourglass);
    base::RuntimeError failure(0, "");
    const bool written = base::tryStep([&] { base::writeFileBytesAtomic(file, page); }, failure);
    app.runtime->setMousePointer(0);
    if (!written) {
        // A browser given the old page would show a table that is not the one being built.
        const std::string reason = !failure.cause.empty() ? failure.cause : failure.description;
        app.MsgBox("Can't write file: " + file + "\r\n" + reason);
        return;
    }

    std::string browser;
    base::tryStep([&] { browser = app.GetSetting("Apps", "Browser", "c:\\"); });
    if (browserUnset(browser)) {
        ui::MDIForm1* mdi = app.MDIForm1.ifLoaded();
        if (!mdi) return;
        const std::optional<std::string> chosen = shellreg::AskForProgram(
            *app.runtime, mdi->CommonDialog1,
            "Browser statement not found in Windows Registry.\r\nSelect the file/path of the browser you wish to use.",
            "Select Browser...");
        // Cancel ends the preview; the focus stays in the Table Maker.
        if (!chosen) return;
        browser = *chosen;
        base::tryStep([&] { app.SaveSetting("Apps", "Browser", browser); });
    }
    shellreg::ShowPageInBrowser(*app.services->launcher, *app.services->dde, browser, file);
}

} // namespace ardentine::builders
