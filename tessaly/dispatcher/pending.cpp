#include "tessaly/dispatcher/pending.h"

#include <algorithm>
#include "base/error.h"
#include "tessaly/app.h"
#include "tessaly/dialogs/frmpreference.h"
#include "tessaly/dialogs/tagdialogs.h"
#include "tessaly/info/infowindows.h"
#include "tessaly/ui/frmmain.h"

namespace tessaly {

namespace {
void note(App& app, const std::string& call) { app.modDispatch.pendingCalls.push_back(call); }
} // namespace

void ShowDialog(App& app, const std::string& formName) {
    if (formName == "frmPreference") return ShowPreferences(app);
    if (dialogs::ShowTagDialog(app, formName) || info::ShowInfoWindow(app, formName)) return;
    note(app, formName + ".Show(1)");
}

const std::vector<std::string>& PendingTools() {
    static const std::vector<std::string> tools;   // every command is built
    return tools;
}

bool IsPendingTool(const std::string& name) {
    const auto& t = PendingTools();
    return std::find(t.begin(), t.end(), name) != t.end();
}

void DisablePendingTools(App& app) {
    ui::frmMain* main = app.frmMain.ifLoaded();
    if (!main) return;
    for (const std::string& n : PendingTools())
        if (bar::Tool* t = main->ActiveBar1.findTool(n)) t->setEnabled(false);
}

} // namespace tessaly
