/*
 * Runs the common dialogs for picking a colour or a file and turns the outcome into a value. Both
 * pickers make the dialog report a cancel as a RuntimeError and catch it, so a caller gets nullopt
 * for a cancel and for a failed dialog alike. pickColour writes to the swatch and the box only
 * after the dialog has succeeded.
 */
#include "orvanta/effects/pickers.h"
#include "forms/error.h"
#include "orvanta/effects/picklists.h"

namespace orvanta::effects {

Rgb split(forms::Color colour) {
    // Red is the lowest byte: 33023 gives 33023 % 256 = 255, then 33023 / 256 = 128, then 0, an
    // orange.
    return Rgb{static_cast<int>(colour % 256), static_cast<int>((colour / 256) % 256),
               static_cast<int>((colour / 65536) % 256)};
}

std::string colourText(forms::Color colour, ColourText text) {
    const Rgb c = split(colour);
    return text == ColourText::Decimal ? std::to_string(decimalColour(c.red, c.green, c.blue))
                                       : rgbText(c.red, c.green, c.blue);
}

std::optional<forms::Color> pickColour(forms::CommonDialog& dialog, forms::Label& swatch, std::optional<Box> box,
                                       ColourText text) {
    // A cancel is told apart, so it leaves box and label as they were.
    const bool cancelError = dialog.CancelError;
    dialog.CancelError = true;
    bool chosen = true;
    try {
        dialog.ShowColor();
    } catch (const forms::RuntimeError&) {
        chosen = false;
    }
    dialog.CancelError = cancelError;
    if (!chosen) return std::nullopt;
    const forms::Color colour = dialog.color;
    swatch.setBackColor(colour);
    swatch.setCaption("");
    if (box) box->setText(colourText(colour, text));
    return colour;
}

std::optional<ChosenFile> chooseFile(forms::CommonDialog& dialog, const char* filter, bool clearNameBefore,
                                     bool clearNameAfter) {
    dialog.Filter = filter;
    dialog.FilterIndex = 2;
    dialog.CancelError = true;
    if (clearNameBefore) dialog.FileName.clear();
    dialog.DialogTitle = "Browse...";
    try {
        dialog.ShowOpen();
    } catch (const forms::RuntimeError&) {
        return std::nullopt;
    }
    ChosenFile chosen{dialog.FileName, dialog.FileTitle};
    // Cleared only after the path is copied into the result; a cancel returns earlier and skips
    // this.
    if (clearNameAfter) dialog.FileName.clear();
    return chosen;
}

} // namespace orvanta::effects
