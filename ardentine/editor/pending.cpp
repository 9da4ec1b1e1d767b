#include "ardentine/editor/pending.h"

namespace ardentine {

void ShowPageProperties(App&) {}
void ShowWebWizard(App&) {}
void ShowFramesChooser(App&) {}

} // namespace ardentine
