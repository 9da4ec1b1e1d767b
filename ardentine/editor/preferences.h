#pragma once
// State of the preferences dialog and its folder chooser.
#include <string>

namespace ardentine {

struct Preferences {
    std::string ChosenFolder;
};

} // namespace ardentine
