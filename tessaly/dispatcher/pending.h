#pragma once
// The modal dialogs the dispatcher opens by form name. A name that no dialog answers only
// writes "Name.Show(1)" into app.modDispatch.pendingCalls.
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

} // namespace tessaly
