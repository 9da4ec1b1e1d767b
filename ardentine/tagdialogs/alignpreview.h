#pragma once
// The Align list and its live preview that the image and applet dialogs share: a tall red box
// (an object already on the line), a small blue box (the new element) and a line of neighbouring
// text, arranged for the chosen alignment, with the alignment's explanation below.
#include <array>
#include <string>
#include <string_view>
#include "forms/runtime.h"

namespace ardentine::tagkit {

// The Align list's entries, in their order.
inline constexpr std::array<const char*, 10> AlignEntries = {
    "None", "Top", "Middle", "Bottom(Default)", "Left", "Right", "Texttop", "Absmiddle", "Baseline", "Absbottom"};
void FillAlignList(forms::ComboBox& list);
// The ALIGN attribute of an entry: empty for "None" or no entry, " ALIGN=Bottom" for
// "Bottom(Default)", else " ALIGN=" and the entry as listed. Upper case; the writers lower it.
std::string AlignAttribute(std::string_view entry);
// The entry an ALIGN value stands for, compared without case ("LEFT" is "Left", "bottom" is
// "Bottom(Default)"): its index in AlignEntries, or -1 for a value that is no entry.
int AlignEntryIndex(std::string_view value);

// The preview's controls on their form, by their design names.
class AlignPreview {
public:
    // `noun` names the new element in the explanations ("image", "applet"); `legend` is the blue
    // box's legend; `boxCaption` the text inside the blue boxes (may be empty).
    AlignPreview(forms::Form* form, std::string noun, std::string legend, std::string boxCaption);

    forms::Frame Frame2;
    forms::Label Redtext, Leftimage, Leftimage2, Rightimage, Toplabel;
    forms::Label Label10, Label11, Label12;

    // The frame at (left, top) with the legend and explanation below it, `width` wide.
    void place(int left, int top, int width);
    // Every item hidden, as the dialog loads.
    void hideAll();
    // Arranges the preview for an entry of the Align list and shows its explanation.
    void show(std::string_view entry);
    // The explanation of an entry (empty for "None").
    std::string explanation(std::string_view entry) const;

    // Tops and heights in twips inside the frame; the text label's height follows its text.
    static constexpr int RedTop = 360, RedHeight = 855, BlueHeight = 375, TextHeight = 420, LongTextHeight = 630;
    static constexpr const char* NeighbourText = "This is neighboring text.";
    static constexpr const char* LongNeighbourText = "This is neighboring text and more text.";

private:
    std::string noun_;
};

} // namespace ardentine::tagkit
