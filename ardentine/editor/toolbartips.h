#pragma once
// The tool-bar tips: one row per button, with its code, text, width and where the tip goes.
#include <vector>

namespace ardentine {

struct ToolbarTip {
    int code;             // HoverCode
    const char* button;   // control name
    int index;            // element of a button array, -1 for a single button
    const char* text;     // exact, blanks included
    int width;            // twips
    // 'A' row 1, below; 'B' hidden row-1 button; 'C' row 2, above (gap k); 'D' tab-page button;
    // 'E' last buttons of row 1, to the left (distance k).
    char rule;
    int k;
};

const std::vector<ToolbarTip>& ToolbarTips();
// The row of a code, or nullptr (0, 31 and unknown codes have none).
const ToolbarTip* FindToolbarTip(int code);

} // namespace ardentine
