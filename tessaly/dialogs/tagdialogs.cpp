/*
 * Opens a dialog chosen by its exact form name: ShowTagDialog maps the name to a type, and
 * showFresh builds a new form of it for each call.
 */
#include "tessaly/dialogs/tagdialogs.h"

#include "tessaly/app.h"
#include "tessaly/dialogs/frmcomment.h"
#include "tessaly/dialogs/frmhorizontalrule.h"
#include "tessaly/dialogs/frmlists.h"

namespace tessaly::dialogs {

namespace {
template <class T>
bool showFresh(App& app) {
    // Returns true however the user closed the dialog.
    app.runtime->newForm<T>(app).Show(true);
    return true;
}
} // namespace

bool ShowTagDialog(App& app, const std::string& formName) {
    if (formName == "frmLists") return showFresh<ui::frmLists>(app);
    if (formName == "frmHorizontalRule") return showFresh<ui::frmHorizontalRule>(app);
    if (formName == "frmComment") return showFresh<ui::frmComment>(app);
    return false;
}

} // namespace tessaly::dialogs
