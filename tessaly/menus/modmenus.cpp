/*
 * Keeps the main window's command bar in step with the program, reaching its tools by name. The
 * enable routines switch groups of tools, and the build routines empty a band and fill it again
 * from open documents, layout files or settings. Many steps run in their own base::tryStep, so a
 * tool absent from the current layout costs only itself. Recent files and application tools are
 * held in the bar while the program runs; their save routines copy them to the settings that the
 * load routines read.
 */
#include "tessaly/menus/modmenus.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include "base/error.h"
#include "base/strings.h"
#include "tessaly/app.h"
#include "tessaly/core/modforms.h"
#include "tessaly/core/utilities.h"
#include "tessaly/dispatcher/pending.h"
#include "tessaly/documents/frmeditor.h"
#include "tessaly/ui/frmmain.h"

namespace tessaly {

namespace {

bar::CommandBar& theBar(App& app) { return app.frmMain().ActiveBar1; }

// Enables one tool by name; a layout without it leaves nothing to do.
void enable(App& app, const std::string& name, bool flag) {
    base::tryStep([&] { theBar(app).tool(name).setEnabled(flag); });
}

const std::vector<std::string>& tagTools() {
    // Built on first use and then kept. The numbered names come from loops: miHeader1 to miHeader6
    // and miTextSize1 to miTextSize7.
    static const std::vector<std::string> tools = [] {
        std::vector<std::string> t = {"miAniIcons", "miTagsCombo", "miMetaName", "miMetaKeywords", "miEmbed",
                                      "miComment", "miHorizontalRule", "miPre", "miRefreshTags", "miWebTVTags",
                                      "miLinks", "miImageGallery", "miList", "miParagraph", "miBreak", "miCenter",
                                      "miBold", "miItalic", "miUnderline", "miStrike", "miHeaders"};
        for (int i = 1; i <= 6; ++i) t.push_back("miHeader" + std::to_string(i));
        t.push_back("miSize");
        for (int i = 1; i <= 7; ++i) t.push_back("miTextSize" + std::to_string(i));
        for (const char* n : {"miFontFace", "miFontColor", "miTessaly", "miFonts", "miQuickStart", "miHead", "miTitle",
                              "miLeft", "miRight", "miColor", "miMailTo", "miKeyboard"})
            t.push_back(n);
        return t;
    }();
    return tools;
}

forms::RichTextBox* activeEditor(App& app) { return ActiveEditor(app); }

} // namespace

// The script tools are left out, as they also depend on which list is active; EnableScriptTools
// sets them. Passing false for the rebuild keeps the Edit menu's entries and changes only their
// enabled states.
void EnableEditorTools(App& app, bool flag) {
    EnableFileTools(app, flag);
    UpdateEditTools(app, flag, false);
    EnableTagTools(app, flag);
    EnableToolsMenu(app, flag);
    EnableHotStuffTools(app, flag);
}

void EnableFileTools(App& app, bool flag) {
    for (const char* n : {"miSave", "miSaveAll", "miSaveAs", "miPrint", "miClose"}) enable(app, n, flag);
}

void UpdateEditTools(App& app, bool flag, bool rebuild) {
    // While gbEditPopup is set, the edit tools count as usable whatever the caller passed, and a
    // rebuild puts miLinks at the head of the menu.
    if (app.modMenus.gbEditPopup) flag = true;
    bar::CommandBar& b = theBar(app);
    if (rebuild) {
        base::tryStep([&] {
            bar::Band& edit = b.band("mnuEdit");
            edit.removeAll();
            if (app.modMenus.gbEditPopup) base::tryStep([&] { edit.insertTool(b.tool("miLinks")); });
            for (const char* n : {"miUndo", "miCut", "miCopy", "miPaste", "miDelete", "miSelectAll", "miConvertUCASE",
                                  "miConvertLCASE", "miConvertPCASE", "miReplace"}) {
                // One step per tool: a missing one drops out alone and the menu is not cut short.
                base::tryStep([&] {
                    bar::Tool& t = b.tool(n);
                    edit.insertTool(t);
                    if (std::string(n) == "miUndo" || std::string(n) == "miCut") t.setBeginGroup(true);
                });
            }
            b.RecalcLayout();
        });
    }
    forms::RichTextBox* editor = activeEditor(app);
    // With an editor, undo follows its history and ignores the flag; the flag decides only when
    // there is no editor.
    base::tryStep([&] { b.tool("miUndo").setEnabled(editor ? editor->canUndo() : flag); });
    for (const char* n : {"miPaste", "miSelectAll", "miReplace"}) enable(app, n, flag);
    // These six tools act on selected text, so an empty selection or a missing editor turns them
    // off even when the flag is true.
    const bool selection = flag && editor && editor->selLength() > 0;
    for (const char* n : {"miCut", "miCopy", "miDelete", "miConvertUCASE", "miConvertLCASE", "miConvertPCASE"})
        enable(app, n, selection);
}

void EnableTagTools(App& app, bool flag) {
    bool same = false;
    // miAniIcons stands for the whole group: when it already has the wanted state, the long list
    // is skipped. If it cannot be read, same stays false and each name is set. Switching
    // miAniIcons alone elsewhere would make the next call skip the others.
    base::tryStep([&] { same = theBar(app).tool("miAniIcons").enabled() == flag; });
    if (same) return;
    for (const std::string& n : tagTools()) enable(app, n, flag);
}

void EnableToolsMenu(App& app, bool flag) {
    for (const char* n : {"miTestWithBrowser", "miTestWithDefBrowser", "miTable", "miFormDesigner",
                          "mnuInsertSpecialCharacter", "miSpellCheck"})
        enable(app, n, flag);
    // Made visible whatever the flag says; its enabled state is not touched here.
    base::tryStep([&] { theBar(app).tool("miVelletonFTP").setVisible(true); });
}

void EnableHotStuffTools(App& app, bool flag) {
    for (int i = 1; i <= 12; ++i) enable(app, "miHotStuff" + std::to_string(i), flag);
}

// The main window's active control is the CGI list (names compared in upper case).
void EnableScriptTools(App& app, bool flag) {
    bool cgi = false;
    base::tryStep([&] {
        forms::Control* active = app.frmMain().activeControl();
        cgi = active && base::UCase(active->name()) == "CGIVIEW";
    });
    // The two tools exclude each other: a true flag turns on exactly one of them, a false flag
    // neither. If the active control cannot be read, cgi stays false and miScriptInsert is the
    // one.
    enable(app, "miScriptInsert", flag && !cgi);
    enable(app, "miNewCGIForm", flag && cgi);
}

void EnableHelpTools(App&, bool) {}

// Puts the three arranging commands first, then one entry per document window, counted from 1. A
// second window captioned "a.htm" becomes miWList2 with the caption "&2 a.htm". The entries share
// the id 20001, so only the name or caption tells them apart.
void BuildWindowMenu(App& app) {
    bar::CommandBar& b = theBar(app);
    base::tryStep([&] {
        bar::Band& band = b.band("mnuWindow");
        band.removeAll();
        for (const char* n : {"miCascade", "miTileH", "miTileV"}) base::tryStep([&] { band.insertTool(b.tool(n)); });
        int n = 0;
        for (ui::frmEditor* w : DocumentWindows(app)) {
            ++n;
            bar::Tool& entry = band.addTool(20001, "miWList" + std::to_string(n));
            entry.setCaption("&" + std::to_string(n) + " " + w->caption());
            if (n == 1) entry.setBeginGroup(true);
        }
    });
    enable(app, "miWindowFloat", true);
    const bool document = IsEditorActive(app);
    for (const char* n : {"miCascade", "miTileH", "miTileV"}) enable(app, n, document);
    base::tryStep([&] { b.RecalcLayout(); });
}

// Layout files are listed sorted by name, so the menu reads the same on every file system. The
// entry's description holds the file's name: a name with dots ("my.layout.tb") shows as "my" and
// still loads its own file.
void BuildToolbarsMenu(App& app) {
    bar::CommandBar& b = theBar(app);
    base::tryStep([&] {
        bar::Band& band = b.band("mnuToolbars");
        band.removeAll();
        for (const char* n : {"miCustomize", "miToolbarSave"}) base::tryStep([&] { band.insertTool(b.tool(n)); });
        std::vector<std::string> files;
        std::error_code ec;
        // With the error code passed in, a folder that cannot be opened reads as empty and the
        // menu keeps its fixed commands.
        for (const auto& e : std::filesystem::directory_iterator(app.modMain.gsAppPath, ec)) {
            const std::string name = e.path().filename().string();
            // The size test keeps the position given to compare from wrapping below zero. Case
            // counts here: "mine.tb" is listed, "MINE.TB" is not.
            if (!e.is_regular_file(ec) || name.size() < 3 || name.compare(name.size() - 3, 3, ".tb") != 0) continue;
            files.push_back(name);
        }
        std::sort(files.begin(), files.end());
        int n = 0;
        for (const std::string& file : files) {
            ++n;
            // Id and name follow the sorted position: the first file gets id 30002 and the name
            // miToolbarConfig1.
            bar::Tool& entry = band.addTool(30001 + n, "miToolbarConfig" + std::to_string(n));
            entry.setCaption(file.substr(0, file.find('.')));
            entry.setDescription(file);
            // The description must be set before this, because LayoutNameOf reads it.
            // "my.layout.tb" yields "my.layout", the form in which frmToolbarConfig stores the
            // last saved name.
            entry.setChecked(LayoutNameOf(entry) == app.modMain.gsLastToolBarConfig);
            if (n == 1) entry.setBeginGroup(true);
        }
    });
    base::tryStep([&] { b.RecalcLayout(); });
}

// Cuts the extension off the description; an entry whose description is not a layout file name
// falls back to its caption.
std::string LayoutNameOf(const bar::Tool& entry) {
    const std::string& file = entry.description();
    if (file.size() > 3 && file.compare(file.size() - 3, 3, ".tb") == 0) return file.substr(0, file.size() - 3);
    return entry.caption();
}

void FillFontList(App& app, forms::ListBox& listBox) {
    bar::Tool* combo = nullptr;
    // combo stays null when the bar has no miFonts, and the list box is filled all the same.
    base::tryStep([&] {
        combo = &theBar(app).tool("miFonts");
        combo->clearList();
    });
    base::tryStep([&] { listBox.Clear(); });
    base::tryStep([&] {
        for (const std::string& family : app.services->fonts->families()) {
            if (combo) combo->addItem(family);
            listBox.AddItem(family);
        }
    });
    base::tryStep([&] {
        if (combo && combo->listCount() > 0) combo->setListIndex(0);
    });
}

// True tells that the file exists, not that the bar accepted its contents.
bool LoadToolbarLayout(App& app, const std::string& path) {
    if (!PathExists(path)) return false;
    bar::CommandBar& b = theBar(app);
    base::tryStep([&] { b.LoadLayout(path, ""); });
    base::tryStep([&] { b.RecalcLayout(); });
    // The loaded layout may carry other enabled states, so they are set again from the present
    // editor state.
    base::tryStep([&] { EnableEditorTools(app, IsEditorActive(app)); });
    return true;
}

// Tool numbers start at 1 and setting keys at 0: miApplication1 reads "application0" and
// miApplication5 reads "application4". An unset slot gets an empty path and the caption
// "Customize".
void LoadApplicationTools(App& app) {
    bar::CommandBar& b = theBar(app);
    for (int k = 1; k <= 5; ++k) {
        const std::string key = "application" + std::to_string(k - 1);
        base::tryStep([&] {
            std::string path = app.GetSetting("Application", key, "");
            std::string caption = app.GetSetting("AppDescription", key, "Customize");
            bar::Tool& t = b.tool("miApplication" + std::to_string(k));
            t.setDescription(path);
            t.setCaption(caption);
            t.setToolTipText(caption);
        });
    }
    base::tryStep([&] { b.RecalcLayout(); });
}

// Uses the same shifted keys as LoadApplicationTools. The saved description comes from the
// tooltip, not the caption, so code that renames a tool must set both.
void SaveApplicationTools(App& app) {
    auto* main = app.frmMain.ifLoaded();
    if (!main) return;
    for (int k = 1; k <= 5; ++k) {
        const std::string key = "application" + std::to_string(k - 1);
        base::tryStep([&] {
            bar::Tool& t = main->ActiveBar1.tool("miApplication" + std::to_string(k));
            app.SaveSetting("Application", key, t.description());
            app.SaveSetting("AppDescription", key, t.toolTipText());
        });
    }
}

// A failure here goes to the caller's handler.
void FillRecentFilesMenu(App& app) {
    bar::CommandBar& b = theBar(app);
    bar::Band& band = b.band("miRecentFiles");
    band.removeAll();
    for (int n = 1; n < app.modMain.giMaxRecentFiles + 1; ++n) {
        std::string path = app.GetSetting("Recent Files", "RecentFile" + std::to_string(n), "");
        // The first empty setting or vanished file ends the list; higher numbers are not read.
        if (path.empty() || !PathExists(path)) break;
        band.addTool(20001, "miRecentFiles").setCaption(path);
    }
    b.RecalcLayout();
}

// The position gives the key: index 0 is written as RecentFile1. Hidden tools are passed over, and
// without a main window or the band the settings stay as they were.
void SaveRecentFiles(App& app) {
    auto* main = app.frmMain.ifLoaded();
    if (!main) return;
    bar::Band* band = main->ActiveBar1.findBand("miRecentFiles");
    if (!band) return;
    for (int i = 0; i < band->toolCount(); ++i) {
        const bar::Tool& t = band->tool(i);
        if (t.visible()) app.SaveSetting("Recent Files", "RecentFile" + std::to_string(i + 1), t.caption());
    }
}

// Changes the band only; the settings keep the former list until SaveRecentFiles runs. The return
// for a path already listed leaves just the lambda, so that entry keeps its place and the layout
// is still recalculated.
void AddRecentFile(App& app, const std::string& path) {
    bar::CommandBar& b = theBar(app);
    base::tryStep([&] {
        bar::Band& band = b.band("miRecentFiles");
        const std::string lower = base::LCase(path);
        for (const bar::Tool* t : band.tools())
            if (base::LCase(t->caption()) == lower) return;
        // With four entries and a maximum of 4, index 0 goes and the new path becomes the fourth.
        if (band.toolCount() == app.modMain.giMaxRecentFiles && band.toolCount() > 0) band.removeTool(0);
        // Kept as given: on a file system where case counts the lower-case path names no file.
        band.addTool(20001, "miRecentFiles").setCaption(path);
    });
    base::tryStep([&] { b.RecalcLayout(); });
}

// A negative max counts as 0; with five entries and max 3 the first two go. The refill is bounded
// by giMaxRecentFiles, not by max, so the caller must have set that value beforehand.
void SetMaxRecentFiles(App& app, int max) {
    base::tryStep([&] {
        bar::Band& band = theBar(app).band("miRecentFiles");
        while (band.toolCount() > std::max(0, max)) band.removeTool(0);
    });
    // Saving has to precede the refill, which empties the band and rebuilds it from the settings;
    // the other order would bring back the list as it was.
    base::tryStep([&] { SaveRecentFiles(app); });
    base::tryStep([&] { FillRecentFilesMenu(app); });
}

} // namespace tessaly
