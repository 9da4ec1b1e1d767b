#pragma once
// Routines and dialogs the dispatcher calls that belong to work still to come (tags, colouring,
// browser tests and programs, dialogs, scripts, find, spelling, info windows). Each keeps its
// design name; until it is built a call only writes "Name(argument)" into
// app.modDispatch.pendingCalls, and the tools that reach it stay disabled. Building one means
// giving it its real body in its own module and taking its tools out of PendingTools().
#include <string>
#include <vector>
#include "tessaly/tags/clshtmltag.h"
#include "tessaly/tags/modrtfmanipulate.h"
#include "tessaly/tags/modtags.h"

namespace forms { class RichTextBox; }

namespace tessaly {

class App;

// The modal dialogs of later work, by form name.
void ShowDialog(App& app, const std::string& formName);

// The tools whose commands are not built yet; they stay disabled.
const std::vector<std::string>& PendingTools();
bool IsPendingTool(const std::string& name);
// Disables every pending tool of the bar (after a load of the window or of a layout).
void DisablePendingTools(App& app);

} // namespace tessaly
