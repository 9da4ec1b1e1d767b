/*
 * Fills the three script lists and answers their clicks, double clicks, right clicks and drags. A
 * row of the JavaScript or VBScript list leads through an id table in app.modResources to a stored
 * sample, and a row of the CGI list leads through a path table to a file on disk. Each table runs
 * parallel to its list, so rows and entries must be added, cleared and ordered together. A click
 * previews, a double click inserts the sample or opens the file, and a right click selects the row
 * before the popup opens.
 */
#include "tessaly/scripts/scriptlists.h"

#include <filesystem>
#include "base/error.h"
#include "base/paths.h"
#include "base/strings.h"
#include "base/textfile.h"
#include "forms/controls.h"
#include "tessaly/app.h"
#include "tessaly/core/modforms.h"
#include "tessaly/documents/filemanagement.h"
#include "tessaly/documents/frmeditor.h"
#include "tessaly/scripts/resources.h"
#include "tessaly/ui/frmmain.h"

namespace tessaly {

namespace fs = std::filesystem;

namespace {
// Names are matched with case. For a list without a table, FillScriptList adds titles only and
// ScriptIdOfRow answers 0.
std::vector<short>* rowTable(App& app, const std::string& listName) {
    if (listName == "JavaView") return &app.modResources.giJavaScriptIds;
    if (listName == "VBView") return &app.modResources.giVBScriptIds;
    return nullptr;
}

// Null when the main window is not loaded or its active control is not a list box.
forms::ListBox* activeList(App& app) {
    ui::frmMain* main = app.frmMain.ifLoaded();
    return main ? dynamic_cast<forms::ListBox*>(main->activeControl()) : nullptr;
}

std::string selectedCGIPath(App& app) {
    forms::ListBox* list = ScriptList(app, "CGIView");
    const auto& paths = app.modResources.gsCGIScriptPaths;
    // listIndex is negative when no row is selected; the upper test guards against a list longer
    // than its table.
    if (!list || list->listIndex() < 0 || list->listIndex() >= static_cast<int>(paths.size())) return {};
    return paths[static_cast<std::size_t>(list->listIndex())];
}
} // namespace

void FillScriptList(App& app, forms::ListBox& list, int first, int last) {
    std::vector<short>* ids = rowTable(app, list.name());
    list.Clear();
    if (ids) ids->clear();
    // Row 0 of the JavaScript list thus stands for id 101 and row 39 for id 140.
    for (int id = first; id <= last; ++id) {
        list.AddItem(GetScriptTitle(id));
        if (ids) ids->push_back(static_cast<short>(id));
    }
}

void LoadScriptLists(App& app, forms::ListBox& javaView, forms::ListBox& vbView) {
    FillScriptList(app, javaView, FirstJavaScript, LastJavaScript);
    FillScriptList(app, vbView, FirstVBScript, LastVBScript);
}

void LoadCGIScripts(App& app, forms::ListBox& cgiView) {
    auto& paths = app.modResources.gsCGIScriptPaths;
    cgiView.Clear();
    paths.clear();
    const std::string root = app.modMain.gsAppPath + "CGI-BIN/";
    for (const std::string& folder : base::listFolder(root, false, true)) {
        const std::string path = root + folder + "/";
        std::error_code ec;
        fs::directory_iterator it(path, ec);
        if (ec) return;   // the list stays as far as it got
        std::vector<std::string> files;
        for (; it != fs::directory_iterator(); it.increment(ec)) {
            if (ec) break;
            // A separate error code keeps a failed type test from ending the scan; is_directory
            // then answers false and the name is judged by its extension alone.
            std::error_code e2;
            const std::string name = it->path().filename().string();
            if (!it->is_directory(e2) && base::LCase(base::extension(name)) == ".pl") files.push_back(name);
        }
        // Names are gathered before they are shown, so a folder that fails midway adds none of its
        // files, while earlier folders keep theirs.
        if (ec) return;
        std::sort(files.begin(), files.end());
        for (const std::string& file : files) {
            // "book.pl" in the folder "guest" shows as "book.pl - guest"; the full path goes into
            // the table in the same step, which keeps row and path at the same index.
            cgiView.AddItem(file + " - " + folder);
            paths.push_back(path + file);
        }
    }
}

// 0 means no sample, for a row outside the table as well as for an unknown list; the stored ids
// start at 101, so the callers can test it as false.
int ScriptIdOfRow(App& app, const forms::ListBox& list, int row) {
    const std::vector<short>* ids = rowTable(app, list.name());
    if (!ids || row < 0 || row >= static_cast<int>(ids->size())) return 0;
    return (*ids)[static_cast<std::size_t>(row)];
}

forms::ListBox* ScriptList(App& app, const std::string& name) {
    ui::frmMain* main = app.frmMain.ifLoaded();
    return main ? dynamic_cast<forms::ListBox*>(main->findControl(name)) : nullptr;
}

int SelectedScriptId(App& app, const std::string& name) {
    forms::ListBox* list = ScriptList(app, name);
    return list ? ScriptIdOfRow(app, *list, list->listIndex()) : 0;
}

std::string SelectedCGIFile(App& app) { return base::fileName(selectedCGIPath(app)); }

void PreviewScript(App& app, int id) {
    base::tryStep([&] { app.frmMain().txtPreview.setText(GetResourceItemText(app, id)); });
}

void PreviewCGIReadme(App& app, const std::string& scriptPath) {
    base::tryStep([&] {
        forms::TextBox& preview = app.frmMain().txtPreview;
        const std::string readme = base::parentFolder(scriptPath) + "/readme.txt";
        if (!base::fileExists(readme)) {
            preview.setText("No 'readme.txt' file available for this script.");
            return;
        }
        // Emptied before reading, so a failed read does not leave another script's text in the
        // preview.
        preview.setText("");
        const std::string bytes = base::readFileBytes(readme);
        preview.setText(base::isValidUtf8(bytes) ? bytes : base::cp1252ToUtf8(bytes));
        preview.setSelStart(0);
    });
}

void SelectListItemAtY(App& app, forms::ListBox& list, int y, const forms::Control& measure) {
    // OpenScriptInNewWindow finds its list through the active control, so the clicked list has to
    // take the focus before the popup opens.
    base::tryStep([&] { list.SetFocus(); });
    base::tryStep([&] {
        // The height comes from the font of measure, which must match that of the rows. The lower
        // bound of 1 prevents a division by zero.
        const int rowHeight = std::max(1, app.runtime->textHeight(measure.font(), "A "));
        // With rows 15 high, y 40 and top row 10, 40 / 15 gives 2 and row 12 is chosen. Division
        // rounds toward zero, so the next line tests y itself: -5 would otherwise count as the top
        // row. Below the last row the selection stays.
        const int row = y / rowHeight + list.topIndex();
        if (y >= 0 && row <= list.listCount() - 1) list.setListIndex(row);
    });
}

namespace {
void showScriptsPopup(App& app, forms::ListBox& list, int button, int y, const forms::Control& measure) {
    if (button != forms::mouse::Right) return;
    SelectListItemAtY(app, list, y, measure);
    base::tryStep([&] { app.frmMain().ActiveBar1.band("mnuScripts").PopupMenu(); });
}
} // namespace

void WireScriptLists(App& app, forms::ListBox& javaView, forms::ListBox& vbView, forms::ListBox& cgiView,
                     const forms::Control& measure) {
    // The handlers keep these pointers, so the app, the lists and the measuring control must
    // outlive them.
    App* a = &app;
    const forms::Control* m = &measure;
    for (forms::ListBox* list : {&javaView, &vbView}) {
        list->onClick = [a, list] {
            if (const int id = ScriptIdOfRow(*a, *list, list->listIndex())) PreviewScript(*a, id);
        };
        list->onDblClick = [a, list] {
            if (const int id = ScriptIdOfRow(*a, *list, list->listIndex())) InsertScript(*a, id);
        };
        list->onMouseDown = [a, list, m](int button, int, int, int y) { showScriptsPopup(*a, *list, button, y, *m); };
    }
    forms::ListBox* cgi = &cgiView;
    // The path is looked up through the main window's control named "CGIView", so cgiView has to
    // be that same list.
    cgi->onClick = [a] {
        const std::string path = selectedCGIPath(*a);
        if (!path.empty()) PreviewCGIReadme(*a, path);
    };
    cgi->onDblClick = [a] {
        const std::string path = selectedCGIPath(*a);
        if (!path.empty()) base::tryStep([&] { OpenFile(*a, path); });
    };
    cgi->onMouseDown = [a, cgi, m](int button, int, int, int y) { showScriptsPopup(*a, *cgi, button, y, *m); };
}

void WireScriptDrags(App& app, forms::ListBox& javaView, forms::ListBox& vbView, forms::ListBox& cgiView,
                     bool& scriptDragging) {
    App* a = &app;
    // The caller's flag is written long after this call returns and must live as long as the
    // lists.
    bool* dragging = &scriptDragging;
    for (forms::ListBox* list : {&javaView, &vbView}) {
        list->setOLEDragMode(1);
        // Only onto a document: without one the drag does not start.
        list->onOLEStartDrag = [a, list, dragging](forms::DataObject& data, int& allowed) {
            // Refused from the outset, so each early return below leaves the drag without an
            // allowed effect.
            allowed = forms::dropeffect::None;
            if (!IsEditorActive(*a)) return;
            const int id = ScriptIdOfRow(*a, *list, list->listIndex());
            if (!id) return;
            const std::string text = GetResourceItemText(*a, id);
            if (text.empty()) return;
            data = forms::DataObject::ofText(text);
            allowed = forms::dropeffect::Copy;
            *dragging = true;
        };
        // Runs whatever the drop's outcome, as the effect is ignored: the flag is cleared and the
        // focus goes to the editor if there is one.
        list->onOLECompleteDrag = [a, dragging](int) {
            *dragging = false;
            base::tryStep([&] {
                if (forms::RichTextBox* box = ActiveEditor(*a)) box->SetFocus();
            });
        };
    }
    cgiView.setOLEDragMode(1);
    // Carries the file's path as text, not its contents; it needs no active document and leaves
    // the dragging flag alone.
    cgiView.onOLEStartDrag = [a](forms::DataObject& data, int& allowed) {
        allowed = forms::dropeffect::None;
        const std::string path = selectedCGIPath(*a);
        if (path.empty()) return;
        data = forms::DataObject::ofText(path);
        allowed = forms::dropeffect::Copy;
    };
}

void OpenScriptInNewWindow(App& app) {
    base::tryStep([&] {
        forms::ListBox* list = activeList(app);
        if (!list) return;
        if (base::UCase(list->name()) == "CGIVIEW") {
            const std::string path = selectedCGIPath(app);
            if (!path.empty()) OpenFile(app, path);
            return;
        }
        // The id is settled before FileNew, so a list without a selection opens no empty window.
        // InsertScript writes to the active document, which is why the new one must come first.
        const int id = ScriptIdOfRow(app, *list, list->listIndex());
        if (!id) return;
        FileNew(app);
        InsertScript(app, id);
    });
}

} // namespace tessaly
