#pragma once
// The modal dialogs that compose a piece of HTML for the active document, opened by form name.
#include <string>

namespace tessaly {

class App;

namespace dialogs {

// Shows a fresh "frmLists", "frmHorizontalRule" or "frmComment" modally and releases it when it
// closes; false (and nothing shown) for any other name.
bool ShowTagDialog(App& app, const std::string& formName);

} // namespace dialogs
} // namespace tessaly
