#pragma once
// The layout the command bar starts with, until a layout file is loaded: the menu bar with its
// menus and sub-menus, five tool bars, three pop-up menus and every tool in them.
#include <string>
#include <vector>
#include "tessaly/commandbar/commandbar.h"

namespace tessaly::bar {

struct StartTool {
    const char* name;
    const char* caption;
    const char* category;
    const char* toolTip;        // nullptr: the caption without its "&"
    const char* description;    // nullptr: the tooltip
    const char* glyph;          // the picture's text on a tool bar
    const char* opens = nullptr;
    bool combo = false;
};

struct StartBand {
    const char* name;
    const char* caption;
    BandKind kind;
    std::vector<const char*> tools;
};

const std::vector<StartTool>& startingTools();
const std::vector<StartBand>& startingBands();

// Replaces the bar's layout by the starting layout.
void loadStartingLayout(CommandBar& bar);

} // namespace tessaly::bar
