/*
 * Asks each group of dialogs for the form name in turn: preferences, tag dialogs, then information
 * windows.
 */
#include "tessaly/dispatcher/pending.h"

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
    // The || stops at the first group that answers, so an information window is tried only when no
    // tag dialog took the name.
    if (dialogs::ShowTagDialog(app, formName) || info::ShowInfoWindow(app, formName)) return;
    note(app, formName + ".Show(1)");
}

} // namespace tessaly
