// The dispatcher: every tool of the bar that its click handler does not carry out itself.
#include "base/error.h"
#include "tessaly/app.h"
#include "tessaly/browser/browser.h"
#include "tessaly/core/modforms.h"
#include "tessaly/dispatcher/commands.h"
#include "tessaly/dispatcher/pending.h"
#include "tessaly/documents/filemanagement.h"
#include "tessaly/documents/frmeditor.h"
#include "tessaly/menus/modmenus.h"
#include "tessaly/ui/frmmain.h"

namespace tessaly::ui {

namespace {

bool holds(App& app, Needs needs, const std::optional<std::string>& param) {
    switch (needs) {
    case Needs::Nothing: return true;
    case Needs::Document: return IsEditorActive(app);
    case Needs::Selection: {
        forms::RichTextBox* box = ActiveEditor(app);
        return box && box->selLength() > 0;
    }
    case Needs::Parameter: return param.has_value();
    case Needs::ParameterAndDocument: return param.has_value() && IsEditorActive(app);
    }
    return false;
}

} // namespace

// Every statement goes on past a failure without a report, so a command that needs a document
// and finds none does nothing.
void frmMain::ProcessCommand(const std::string& sCommand, const std::optional<std::string>& vOptionalParam) {
    if (const CommandRow* row = FindCommand(sCommand)) {
        if (holds(app, row->needs, vOptionalParam)) base::tryStep([&] { row->action(app, vOptionalParam); });
        if (row->endsAtOnce || app.aborted) return;
    } else if (auto moniker = TagMoniker(sCommand)) {
        base::tryStep([&] { InsertTag(app, *moniker); });
        if (sCommand == "miMetaName") return;
    } else if (auto address = WebAddress(sCommand)) {
        base::tryStep([&] { ShellOpenDocument(app, *address); });
    } else {
        base::tryStep([&] { InsertTag(app, sCommand); });
    }
    if (!loaded()) return;

    // The focus rules: the save commands leave it where the save left it, and after a browser
    // test the browser keeps it.
    if (sCommand.find("miSave") != std::string::npos) return;
    if (sCommand.find("miTestWith") != std::string::npos) return;
    base::tryStep([&] {
        if (forms::RichTextBox* box = ActiveEditor(app)) box->SetFocus();
    });
}

void frmMain::LoadLayout(const std::string& name) {
    ModMain& m = app.modMain;
    base::tryStep([&] {
        if (LoadToolbarLayout(app, m.gsAppPath + name + ".tb")) m.gsLastToolBarConfig = name;
    });
    // Loaded or not, the combos and the tag library are refilled; each refill selects an entry,
    // which must insert nothing.
    bComboChanging = true;
    base::tryStep([&] { gDirFill(app, "miAniIcons", m.gsAppPath + "AniGifs/*.gif"); });
    bComboChanging = true;
    base::tryStep([&] { FillFontList(app, lstFonts); });
    bComboChanging = true;
    base::tryStep([&] { ReadScript(app); });
    bComboChanging = false;
}

} // namespace tessaly::ui
