/*
 * Gives ShowFramesChooser an empty body, so a call returns at once.
 */
#include "ardentine/editor/pending.h"

namespace ardentine {

void ShowFramesChooser(App&) {}

} // namespace ardentine
