#pragma once
// The modal dialogs the dispatcher opens by form name, and the list of tools whose commands
// are not built (empty now: every command of the bar has its routine). A name that no dialog
// answers only writes "Name.Show(1)" into app.modDispatch.pendingCalls.
#include <string>
#include <vector>
#include "tessaly/tags/clshtmltag.h"
#include "tessaly/tags/modrtfmanipulate.h"
#include "tessaly/tags/modtags.h"

namespace forms { class RichTextBox; }

namespace tessaly {

class App;

// Shows a fresh modal dialog by form name ("frmLists", "frmTips"...).
void ShowDialog(App& app, const std::string& formName);

// The tools whose commands are not built yet; they stay disabled.
const std::vector<std::string>& PendingTools();
bool IsPendingTool(const std::string& name);
// Disables every pending tool of the bar (after a load of the window or of a layout).
void DisablePendingTools(App& app);

} // namespace tessaly
