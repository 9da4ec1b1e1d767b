// The image properties of one frame row of the animation editor: pause, transition with its
// direction, URL and sound.
#include <array>
#include "base/error.h"
#include "base/strings.h"
#include "orvanta/app.h"
#include "orvanta/effects/animation.h"
#include "orvanta/effects/layout.h"

namespace orvanta::ui {

using namespace effects;

namespace {
// The items of Combo3. Each name also has a row in TransitionTable, and the spelling must match
// there, because transitionRow compares whole strings.
constexpr std::array<const char*, 9> Transitions{"random", "expand", "overwrite", "scroll", "shrink",
                                                 "shutter", "slidein", "slideout", "squish"};
// The first character of an item is the code that goes into the row's transition cell, so
// "3-Northeast corner" becomes 3 and "r-Random location" becomes r.
constexpr std::array<const char*, 9> Compass{"1-Northwest corner", "2-North edge", "3-Northeast corner", "4-East edge",
                                             "5-Southeast corner", "6-South edge", "7-Southwest corner", "8-West edge",
                                             "r-Random location"};
// These shorter lists must repeat the Compass wording exactly: directionCode looks a picked item
// up in Compass, and a different spelling would give no code.
const std::vector<std::string> ScrollDirections{"2-North edge", "4-East edge", "6-South edge", "8-West edge", "r-Random location"};
const std::vector<std::string> SquishDirections{"2-North edge", "6-South edge"};

// What picking a transition does to the direction box: its items, the description, its caption
// and whether it takes a direction.
struct TransitionRow {
    const char* name;
    // The first three refill the direction box with a list, Emptied leaves it without items or
    // text, and Kept touches neither its items nor its text.
    enum Items { CompassList, ScrollList, SquishList, Emptied, Kept } items;
    const char* description;
    const char* directionCaption;
    // Decides whether the direction box is enabled after a pick; Form_Load makes an exception for
    // a Kept row.
    bool direction;
};
constexpr std::array<TransitionRow, 9> TransitionTable{{
    {"slidein", TransitionRow::CompassList,
     "Causes the new image to slide in slowly from a particular direction and cover the existing image.", "Slide In from:", true},
    {"slideout", TransitionRow::CompassList,
     "Causes the existing image to slide out slowly in a particular direction uncovering the new image.", "Slide Out to:", true},
    {"scroll", TransitionRow::ScrollList,
     "Causes the new image to slide in slowly from a particular direction pushing the existing picture out of the frame.",
     "Scroll In from:", true},
    {"expand", TransitionRow::CompassList,
     "Causes the new image to start at a point and slowly 'grow' so that it covers the old frame.", "Expand from:", true},
    {"shrink", TransitionRow::CompassList, "Causes the existing image to collapse to a point, revealing the new image.",
     "Shrink down to:", true},
    {"squish", TransitionRow::SquishList, "Causes the new image to 'squish' out the old image.", "Squish to:", true},
    {"shutter", TransitionRow::Emptied,
     "Causes the border of the image frame to close over the old image completely then open up, revealing the next image.",
     "Direction:", false},
    {"random", TransitionRow::Emptied, "This causes the applet to randomly pick a transition.", "Direction:", false},
    {"overwrite", TransitionRow::Kept,
     "This is the default transition which simply writes the new image right overtop the old image.", "Direction:", false},
}};

// Finds the row by exact, case-sensitive name. Null means the text is not one of the nine
// transitions, as with an empty or hand-typed entry, and callers must test for it.
const TransitionRow* transitionRow(const std::string& name) {
    for (const TransitionRow& r : TransitionTable)
        if (name == r.name) return &r;
    return nullptr;
}

// The direction code a direction box names: one of the items, or an item's first character
// alone; 0 for none.
char directionCode(const std::string& text) {
    // Both forms are needed: a picked item arrives as its full text, while Form_Load puts back the
    // bare code. "4-East edge" and "4" both give 4; "4-East" gives 0.
    for (const char* item : Compass)
        if (text == item || (text.size() == 1 && text[0] == item[0])) return item[0];
    return 0;
}
} // namespace

ImgProps::ImgProps(App& a) : EffectDialog(a, "ImgProps", "Image Properties", kind::Anim) {
    move(0, 0, 6600, 6210);
    setOwnDialog(CommonDialog1);

    place(Frame1, nullptr, 120, 120, 6255, 1095);
    Frame1.setCaption("Pauses");
    labelled(Label1, "Pause after image is loaded (ms):", Text1, &Frame1, 120, 270, 3150, 855);
    captioned(Label2, &Frame1, 4350, 315, 1800, "Default is 100 ms.");
    captioned(Check1, &Frame1, 120, 690, 5000, 300, "Pause until user clicks mouse on image");

    place(Frame2, nullptr, 120, 1320, 6255, 1875);
    Frame2.setCaption("Transitions");
    labelled(Label3, "Transition to next image:", Combo3, &Frame2, 120, 285, 2400, 1755);
    labelled(Label6, "Direction:", Combo1, &Frame2, 120, 705, 2400, 2355);
    captioned(Label5, &Frame2, 120, 1125, 6000, 660, "");
    Label5.setWordWrap(true);
    Label6.setCaption("Direction:");

    place(Frame3, nullptr, 120, 3300, 6255, 735);
    Frame3.setCaption("URL");
    labelled(Label4, "Type URL to link this image to:", Text2, &Frame3, 120, 285, 2985, 3030);
    Text2.setText("http://");

    place(Frame4, nullptr, 120, 4140, 6255, 1005);
    Frame4.setCaption("Sounds");
    captioned(Label7, &Frame4, 120, 285, 6000, "Enter sound file to play when image loads:");
    place(Text3, &Frame4, 120, 570, 4755, 315);
    captioned(Command3, &Frame4, 5010, 540, 1095, 375, "&Browse...");

    SSCommand1.move(120, 5295, 360, 360);
    makeHelpButton(SSCommand1);
    captioned(Command1, nullptr, 4080, 5280, 1095, 375, "&OK");
    Command1.setDefault(true);
    Command2.move(5280, 5280, 1095, 375);
    makeCancelButton(Command2);

    onLoad = [this] { Form_Load(); };
    Combo3.onClick = [this] { Combo3_Click(); };
    Check1.onClick = [this] { Check1_Click(); };
    Text1.onChange = [this] { Text1_Change(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
}

// Takes the row selected in the animation editor's List1 and spreads its cells over the boxes. The
// row number is kept in row_ for the whole visit, so OK writes to the row that was read even if
// the selection has moved since.
void ImgProps::Form_Load() {
    base::tryStep([&] { CenterOnScreen(); });
    Label5.setCaption("");
    // The list is filled before the name is set below, so that the name can be matched to an item.
    fill(Combo3, Transitions);
    Anim& editor = app.Anim();
    const int row = editor.List1.listIndex();
    // Only a row that exists is read and written back.
    row_ = row >= 0 && row < editor.rows.count() ? row : -1;
    if (row_ < 0) {
        Text2.setText("");
        return;
    }
    Text1.setText(editor.rows.cell(1, row_));
    Text2.setText(editor.rows.cell(3, row_));
    Text3.setText(editor.rows.cell(4, row_));
    // The cell holds a transition name, optionally followed by a one-character direction in
    // brackets, such as "scroll(4)".
    const std::string cell = editor.rows.cell(2, row_);
    const bool withDirection = base::endsWith(cell, ")");
    if (!cell.empty()) {
        // Drops the last three characters, the bracketed code: "scroll(4)" has nine, so the first
        // six, "scroll", remain. A cell shorter than three characters gives an empty name instead
        // of a negative length.
        const std::string name = withDirection ? cell.substr(0, cell.size() < 3 ? 0 : cell.size() - 3) : cell;
        Combo3.setText(name);   // one of the names: its Click fills the direction box
    }
    if (const TransitionRow* r = transitionRow(Combo3.text())) {
        // When the text did not select an item, no pick has set up the direction box, so the table
        // row is applied directly.
        if (Combo3.listIndex() < 0) applyTransition(r->name);
        // An opened overwrite row may still be given a direction.
        if (r->items == TransitionRow::Kept) Combo1.setEnabled(true);
    } else {
        // For a transition that is not in the table, the direction box is offered empty but
        // enabled, under its plain caption.
        Label5.setCaption("");
        Label6.setCaption("Direction:");
        Combo1.setText("");
        Combo1.setEnabled(true);
    }
    // This has to come last, because applyTransition blanks the direction text when it refills the
    // list. For "scroll(4)" it takes the character at index 7, the 4.
    if (withDirection && cell.size() >= 2) Combo1.setText(cell.substr(cell.size() - 2, 1));
}

void ImgProps::Combo3_Click() { applyTransition(Combo3.text()); }

// Shared by a pick in Combo3 and by Form_Load. The captions are blanked and the box enabled before
// the lookup, so an unknown name ends with no description and a direction box that can still be
// used.
void ImgProps::applyTransition(const std::string& name) {
    Combo1.setEnabled(true);
    Label5.setCaption("");
    Label6.setCaption("");
    const TransitionRow* r = transitionRow(name);
    if (!r) return;
    // Clears the text along with the items, since a direction chosen for the last transition may
    // not be in the new list: "3-Northeast corner" is offered for expand but not for scroll.
    const auto refill = [this](const std::vector<std::string>& items) {
        Combo1.Clear();
        Combo1.setText("");
        fill(Combo1, items);
    };
    switch (r->items) {
    case TransitionRow::CompassList: refill({Compass.begin(), Compass.end()}); break;
    case TransitionRow::ScrollList: refill(ScrollDirections); break;
    case TransitionRow::SquishList: refill(SquishDirections); break;
    case TransitionRow::Emptied: refill({}); break;
    case TransitionRow::Kept: break;
    }
    Label5.setCaption(r->description);
    Label6.setCaption(r->directionCaption);
    Combo1.setEnabled(r->direction);
}

void ImgProps::Check1_Click() {
    // A pause of -1 stands for waiting for a click. The box is locked while it holds that value;
    // unticking empties it, and if it stays empty OK fills in 100.
    if (Check1.value() == 1) {
        Text1.setText("-1");
        Text1.setEnabled(false);
    } else {
        Text1.setEnabled(true);
        Text1.setText("");
    }
}

void ImgProps::Text1_Change() {
    // Values down to -2 pass, so -3 is the first whole number to bring up the message. The text
    // itself is left as typed.
    if (base::Val(Text1.text()) < -2)
        runtime().MsgBox("Enter a number greater than -3 for Pauses.\r\n"
                         "Use -1 to pause until user clicks mouse on animation.\r\n"
                         "Use -2 to pause until user moves mouse over animation.");
}

void ImgProps::Command3_Click() {
    const auto chosen = chooseFile(CommonDialog1, SoundFilter);
    // When no file comes back, both the sound box and the handoff stay as they were.
    if (!chosen) return;
    Text3.setText(chosen->name);
    // Recorded for publishing at once; past the 51st file only the box is filled.
    app.handoff.addUserFile(chosen->name, chosen->path);
}

// Rebuilds the transition cell in the form Form_Load reads, then writes the four cells back and
// closes the dialog.
void ImgProps::Command1_Click() {
    const std::string transition = Combo3.text();
    std::string cell = transition;
    // A recognised direction is appended whatever the transition: "expand" with "3-Northeast
    // corner" gives "expand(3)". Without one, "expand" becomes "expand(r)", while "overwrite",
    // "shutter" and an empty name stay bare.
    if (const char code = directionCode(Combo1.text())) cell += std::string("(") + code + ")";
    else if (transition != "overwrite" && transition != "shutter" && !transition.empty()) cell += "(r)";
    // An empty pause is replaced before the cells are written, with the default that the label
    // beside the box announces.
    if (Text1.text().empty()) Text1.setText("100");
    if (row_ >= 0) {
        Anim& editor = app.Anim();
        editor.rows.setCell(1, row_, Text1.text());
        editor.rows.setCell(2, row_, cell);
        editor.rows.setCell(3, row_, Text2.text());
        editor.rows.setCell(4, row_, Text3.text());
        // Points the editor's other lists at the edited row as well, so the selection stays level
        // across them.
        for (forms::ListBox* l : {&editor.List3, &editor.List4, &editor.List5, &editor.List6})
            base::tryStep([&] { l->setListIndex(row_); });
    }
    Unload();
}

} // namespace orvanta::ui
