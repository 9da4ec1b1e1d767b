#include "tessaly/menus/modmenus.h"

#include <initializer_list>
#include "base/error.h"
#include "tessaly/app.h"
#include "tessaly/core/modforms.h"
#include "tessaly/core/utilities.h"
#include "tessaly/ui/frmmain.h"

namespace tessaly {

namespace {

bar::CommandBar& theBar(App& app) { return app.frmMain().ActiveBar1; }

// Enables one tool by name; a layout without it leaves nothing to do.
void enable(App& app, const std::string& name, bool flag) {
    base::tryStep([&] { theBar(app).tool(name).setEnabled(flag); });
}

const std::vector<std::string>& tagTools() {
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

// The active document's editor, when a document window is active.
forms::RichTextBox* activeEditor(App& app) {
    if (!IsEditorActive(app)) return nullptr;
    forms::Form* child = app.frmMain().ActiveForm();
    return child ? dynamic_cast<forms::RichTextBox*>(child->findControl("txtEditor")) : nullptr;
}

} // namespace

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
    if (app.modMenus.gbEditPopup) flag = true;
    bar::CommandBar& b = theBar(app);
    if (rebuild) {
        base::tryStep([&] {
            bar::Band& edit = b.band("mnuEdit");
            edit.removeAll();
            if (app.modMenus.gbEditPopup) base::tryStep([&] { edit.insertTool(b.tool("miLinks")); });
            for (const char* n : {"miUndo", "miCut", "miCopy", "miPaste", "miDelete", "miSelectAll", "miConvertUCASE",
                                  "miConvertLCASE", "miConvertPCASE", "miReplace"}) {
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
    base::tryStep([&] { b.tool("miUndo").setEnabled(editor ? editor->canUndo() : flag); });
    for (const char* n : {"miPaste", "miSelectAll", "miReplace"}) enable(app, n, flag);
    const bool selection = flag && editor && editor->selLength() > 0;
    for (const char* n : {"miCut", "miCopy", "miDelete", "miConvertUCASE", "miConvertLCASE", "miConvertPCASE"})
        enable(app, n, selection);
}

void EnableTagTools(App& app, bool flag) {
    bool same = false;
    base::tryStep([&] { same = theBar(app).tool("miAniIcons").enabled() == flag; });
    if (same) return;
    for (const std::string& n : tagTools()) enable(app, n, flag);
}

void EnableToolsMenu(App& app, bool flag) {
    for (const char* n : {"miTestWithBrowser", "miTestWithDefBrowser", "miTable", "miFormDesigner",
                          "mnuInsertSpecialCharacter", "miSpellCheck"})
        enable(app, n, flag);
    base::tryStep([&] { theBar(app).tool("miVelletonFTP").setVisible(true); });
}

void EnableHotStuffTools(App& app, bool flag) {
    for (int i = 1; i <= 12; ++i) enable(app, "miHotStuff" + std::to_string(i), flag);
}

bool LoadToolbarLayout(App& app, const std::string& path) {
    if (!PathExists(path)) return false;
    bar::CommandBar& b = theBar(app);
    base::tryStep([&] { b.LoadLayout(path, ""); });
    base::tryStep([&] { b.RecalcLayout(); });
    base::tryStep([&] { EnableEditorTools(app, IsEditorActive(app)); });
    return true;
}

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
        if (path.empty() || !PathExists(path)) break;
        band.addTool(20001, "miRecentFiles").setCaption(path);
    }
    b.RecalcLayout();
}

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

} // namespace tessaly
