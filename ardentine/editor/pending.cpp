#include "ardentine/editor/pending.h"

namespace ardentine {

void ShowWebWizard(App&) {}
void ShowFramesChooser(App&) {}

} // namespace ardentine
