/*
 * Opens the link and quick-start dialogs, either directly or from a moniker. Both openers need an
 * active editor, then call unloadSpecChar and show a newly made form modally.
 */
#include "tessaly/dialogs/dialogs.h"

#include "tessaly/app.h"
#include "tessaly/core/modforms.h"
#include "tessaly/dialogs/frmlink.h"
#include "tessaly/dialogs/frmquickstart.h"
#include "tessaly/documents/filemanagement.h"

namespace tessaly {

bool DealWithDialogMoniker(App& app, const std::string& moniker) {
    if (moniker == "href") ShowLinks(app);
    else if (moniker == "quickstart") ShowQuickStart(app);
    else return false;
    return true;
}

void ShowLinks(App& app) {
    // Without an editor nothing opens, yet DealWithDialogMoniker still returns true.
    if (!IsEditorActive(app)) return;
    unloadSpecChar(app);
    app.runtime->newForm<ui::frmLink>(app).Show(true);
}

void ShowQuickStart(App& app) {
    if (!IsEditorActive(app)) return;
    unloadSpecChar(app);
    app.runtime->newForm<ui::frmQuickStart>(app).Show(true);
}

} // namespace tessaly
