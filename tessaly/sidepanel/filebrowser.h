#pragma once
// The side panel's file browser: what the rest of the program uses of it so far.
#include <string>

namespace tessaly {

class App;

// A URL-style path from the active document's folder to the target, between double quotes.
// An unsaved active document counts as lying in the target's folder; a document in the root
// folder gives the target from the root (with `bare`, without its leading "/"); paths with no
// common folder give "File:" and the target (with `bare`, its file name alone). Folders are
// compared without case, as the file dialogs of the design did.
std::string RelativeSrcPath(App& app, const std::string& target, const std::string& documentPath, bool bare = false);

} // namespace tessaly
