#pragma once
// The colour picker and the file chooser of the effect dialogs, on whichever common dialog the
// caller names (a dialog's own, or OVMain.CommonDialog1, which all of them share). Free of any
// form, so dialogs that are no effect dialog (the applet properties of the dynamic button, the
// animation family with its running slots) use them too.
#include <optional>
#include <string>
#include "forms/commondialog.h"
#include "forms/controls.h"
#include "orvanta/effects/code.h"

namespace orvanta::effects {

// How a picked colour is written into its box: "255,128,0", or one number (16744448).
enum class ColourText { Rgb, Decimal };

struct Rgb {
    int red = 0, green = 0, blue = 0;
};
// A colour of the forms (red in the lowest byte) split into its parts.
Rgb split(forms::Color colour);

// Opens the colour dialog on the colour it holds (perhaps one chosen in another dialog). On OK
// the label becomes a swatch of the colour without caption and the box, when given, gets its
// text; the colour is returned. Cancel changes nothing and returns nullopt. The dialog's cancel
// setting is left as it was for its other users.
std::optional<forms::Color> pickColour(forms::CommonDialog& dialog, forms::Label& swatch,
                                       std::optional<Box> box = std::nullopt, ColourText text = ColourText::Rgb);
std::string colourText(forms::Color colour, ColourText text);

struct ChosenFile {
    std::string path;   // full path
    std::string name;   // without folder
};
// The Open dialog with the filter, filter index 2 and the title "Browse...", cancel reported.
// `clearNameBefore`: it opens without a preset name; `clearNameAfter`: the next one does.
// nullopt when it was cancelled or failed.
std::optional<ChosenFile> chooseFile(forms::CommonDialog& dialog, const char* filter, bool clearNameBefore = false,
                                     bool clearNameAfter = false);

} // namespace orvanta::effects
