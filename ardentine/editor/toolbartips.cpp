/*
 * Keeps the tool-bar tips as one table and shows the matching row in a text box near the button
 * under the pointer. Wiring gives each button it finds a mouse-move handler that stores the row's
 * code in HoverCode and enables Timer1. The timer's tick looks the code up, places the box by the
 * row's rule and makes it visible. Moving over a hiding area removes the box and stops the timer.
 * The wiring has to run after the buttons exist, since a button not found then gets no handler.
 */
#include "ardentine/editor/toolbartips.h"

#include "ardentine/app.h"
#include "ardentine/editor/mdiform1.h"
#include "base/error.h"

namespace ardentine {

// The table is built on the first call and then shared, so row pointers stay valid for the rest of
// the run. A button array has one row per element: SSCommand25 has code 25 for element 0 and codes
// 40 to 43 for elements 1 to 4.
const std::vector<ToolbarTip>& ToolbarTips() {
    static const std::vector<ToolbarTip> tips = {
        {1, "SSCommand13", -1, "New ", 450, 'A', 0},
        {2, "SSCommand14", -1, "Open", 490, 'A', 0},
        {3, "SSCommand16", -1, "Save", 470, 'A', 0},
        {4, "SSCommand15", -1, "Print", 450, 'A', 0},
        {5, "SSCommand11", -1, " Cut", 440, 'A', 0},
        {6, "SSCommand10", -1, "Copy", 450, 'A', 0},
        {7, "SSCommand12", -1, "Paste", 500, 'A', 0},
        {8, "SSCommand17", -1, "Bulleted List", 1000, 'D', 0},
        {9, "SSCommand21", -1, "Numbered List", 1100, 'D', 0},
        {10, "SSCommand22", 0, "Descriptive List", 1200, 'D', 0},
        {11, "SSCommand7", -1, "Bold", 450, 'D', 0},
        {12, "SSCommand8", -1, "Italic", 450, 'D', 0},
        {13, "SSCommand9", -1, "Underline", 765, 'D', 0},
        {14, "SSCommand29", -1, "Paragraph", 810, 'D', 0},
        {15, "SSCommand30", -1, "Line Break", 840, 'D', 0},
        {16, "SSCommand1", -1, "Heading 1 - Large Font", 1750, 'D', 0},
        {17, "SSCommand2", -1, "Heading 2", 820, 'D', 0},
        {18, "SSCommand3", -1, "Heading 3", 820, 'D', 0},
        {19, "SSCommand4", -1, "Heading 4", 820, 'D', 0},
        {20, "SSCommand5", -1, "Heading 5", 820, 'D', 0},
        {21, "SSCommand6", -1, "Heading 6 - Small Font", 1750, 'D', 0},
        {22, "SSCommand18", -1, "Insert HyperLink", 1275, 'C', 35},
        {23, "SSCommand19", -1, "Insert Image", 975, 'C', 35},
        {24, "SSCommand20", -1, "Insert Anchor/Bookmark", 1800, 'C', 35},
        {25, "SSCommand25", 0, "Opens Table Maker", 1500, 'D', 0},
        {26, "SSCommand26", 0, "Opens Form Maker", 1500, 'D', 0},
        {27, "SSCommand28", -1, "Opens Toolbox", 1200, 'B', 0},
        {28, "SSCommand24", -1, "Opens Browser to view document", 2500, 'C', 85},
        {29, "SSCommand23", -1, "Horizontal Rule", 1200, 'D', 0},
        {30, "SSCommand27", -1, "Opens 2nd Browser to view document", 2850, 'C', 85},
        {32, "SSCommand32", -1, "Page Properties", 1250, 'C', 35},
        {33, "SSCommand33", -1, "Align Left", 800, 'D', 0},
        {34, "SSCommand34", -1, "Align Center", 1000, 'D', 0},
        {35, "SSCommand35", -1, "Align Right", 900, 'D', 0},
        {36, "SSCommand36", -1, "Indent", 600, 'D', 0},
        {37, "SSCommand37", -1, "Set Font style, size and color", 2150, 'D', 0},
        {38, "SSCommand38", -1, "Refresh Tag Colors", 1500, 'C', 85},
        {39, "SSCommand39", -1, "Opens Frame Maker", 1550, 'C', 35},
        {40, "SSCommand25", 1, "Inserts Table tags", 1350, 'D', 0},
        {41, "SSCommand25", 2, "Inserts Table Row tags", 1750, 'D', 0},
        {42, "SSCommand25", 3, "Inserts Table Header tags", 1950, 'D', 0},
        {43, "SSCommand25", 4, "Inserts Table Data tags", 1750, 'D', 0},
        {44, "SSCommand22", 1, "Inserts List item tag", 1475, 'D', 0},
        {45, "SSCommand22", 2, "Inserts Unordered List tags", 2000, 'D', 0},
        {46, "SSCommand22", 3, "Inserts Ordered List tags", 1800, 'D', 0},
        {47, "SSCommand22", 4, "Inserts Definition List tags", 1900, 'D', 0},
        {48, "SSCommand26", 1, "Inserts Form Textbox", 1650, 'D', 0},
        {49, "SSCommand26", 2, "Inserts Form Textarea", 1650, 'D', 0},
        {50, "SSCommand26", 3, "Inserts Form Checkbox", 1750, 'D', 0},
        {51, "SSCommand26", 4, "Inserts Form Radio Button", 1950, 'D', 0},
        {52, "SSCommand26", 5, "Inserts Form Dropdown box", 2100, 'D', 0},
        {53, "SSCommand26", 6, "Inserts Form Image", 1500, 'D', 0},
        {54, "SSCommand26", 7, "Inserts Form button", 1500, 'D', 0},
        {55, "SSCommand26", 8, "Inserts Form Password box", 2000, 'D', 0},
        {56, "SSCommand31", -1, "Comment", 750, 'D', 0},
        {57, "SSCommand40", -1, "Opens FTP Client", 1340, 'E', 600},
        {58, "SSCommand41", -1, "Opens Graphics Application", 2150, 'E', 1000},
        {59, "SSCommand42", -1, "Color Picker", 950, 'E', 500},
    };
    return tips;
}

// Searches by code because a code is not a position: 31 is left out, so code 32 stands at position
// 30, counted from zero. The first match wins, so a new row needs a code of its own.
const ToolbarTip* FindToolbarTip(int code) {
    for (const ToolbarTip& t : ToolbarTips())
        if (t.code == code) return &t;
    return nullptr;
}

namespace ui {

using base::tryStep;

void MDIForm1::wireTips() {
    for (const ToolbarTip& tip : ToolbarTips()) {
        forms::Control* button = findControl(tip.button, tip.index);
        // A row whose button the window does not have is passed over, and the remaining rows are
        // still wired.
        if (!button) continue;
        // The handler outlives the loop, so it keeps a copy of the number.
        const int code = tip.code;
        button->onMouseMove = [this, code](int, int, int, int) { HoverButton(code); };
    }
    // The hiding areas.
    Picture1.onMouseMove = [this](int, int, int, int) {
        tryStep([&] { Panel3D2.setCaption("Press F1 for Help"); });
        HideToolbarTip();
    };
    TabStrip1.onMouseMove = [this](int, int, int, int) {
        tryStep([&] { Panel3D2.setCaption("Press F1 for Help"); });
        HideToolbarTip();
    };
    Picture2.onMouseMove = [this](int, int, int, int) {
        Panel3D2.setCaption("");
        HideToolbarTip();
    };
    // The box can come to lie under the pointer; moving over it hides it too.
    txtToolTip.onMouseMove = [this](int, int, int, int) { HideToolbarTip(); };
    File1.onMouseMove = [this](int, int, int, int) {
        tryStep([&] {
            Panel3D2.setCaption("Drag and drop files into document, doubleclick to open, or right-click for more.");
        });
    };
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

// Runs at each mouse move over a button and shows nothing itself. Going straight from one button
// to the next only changes the code; a visible box stays until the next tick moves it and gives it
// the new text.
void MDIForm1::HoverButton(int code) {
    HoverCode = code;
    Timer1.setEnabled(true);   // an enabled timer keeps its schedule
}

void MDIForm1::HideToolbarTip() {
    txtToolTip.setVisible(false);
    // Otherwise the next tick would bring the box back, because HoverCode still holds the last
    // button.
    Timer1.setEnabled(false);
}

void MDIForm1::Timer1_Timer() { ShowToolbarTip(); }

// Does not stop the timer, so the box is placed again at each tick while the pointer rests on a
// button.
void MDIForm1::ShowToolbarTip() {
    const ToolbarTip* tip = FindToolbarTip(HoverCode);
    if (!tip) return;
    forms::Control* button = findControl(tip->button, tip->index);
    if (!button) return;
    const int tipHeight = txtToolTip.height();
    // The present position is the starting value, so a rule letter without a case below leaves the
    // box where it is.
    int top = txtToolTip.top(), left = txtToolTip.left();
    tryStep([&] {
        switch (tip->rule) {
        case 'A':
            // A button at top 60 and left 1000, 330 high and 360 wide, puts the box at top 425 and
            // left 1180, the middle of the button.
            top = button->top() + button->height() + 35;
            left = button->left() + button->width() / 2;
            break;
        case 'B':
            top = button->top() + tipHeight + 35;
            left = button->left() + button->width() / 2;
            break;
        case 'C':
            // With the button at top 500, a box 255 high and k 35, the box starts at 210 and ends
            // at 465.
            top = button->top() - tipHeight - tip->k;
            left = button->left() + button->width() / 2;
            break;
        case 'D':
            top = TabStrip1.top() + 35;
            left = TabStrip1.left() + button->left();
            break;
        case 'E':
            top = button->top() + tipHeight + 120;
            // A button at left 9000, 360 wide, with k 600 puts the box at left 8040.
            left = button->left() - button->width() - tip->k;
            break;
        }
    });
    // Position and text are set before the box is made visible, so it does not appear with the
    // previous tip.
    tryStep([&] { txtToolTip.move(left, top, tip->width, tipHeight); });
    tryStep([&] { txtToolTip.setText(tip->text); });
    tryStep([&] { txtToolTip.setVisible(true); });
}

} // namespace ui
} // namespace ardentine
