#pragma once
// The windows that tell the user something, opened by form name.
#include <string>

namespace tessaly {

class App;

namespace info {

// Shows a fresh "frmAbout", "frmTips" or "frmContact" modally; false (nothing shown) for any
// other name.
bool ShowInfoWindow(App& app, const std::string& formName);

} // namespace info
} // namespace tessaly
