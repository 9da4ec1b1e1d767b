/*
 * Turns an alignment choice into three things: the attribute text to write, the list index for a
 * value read back, and a mock line of coloured labels showing its effect. The entry strings of
 * AlignEntries tie these together, and the attribute, explanation and preview code compares them
 * case-sensitively, so renaming an entry means changing each branch that names it. A form
 * constructs the preview, then calls place() for the geometry; show() can then run for each
 * selection, since it first undoes what the previous one left. Calling place() after show() resets
 * the tops and text height, so show() must follow again.
 */
#include "ardentine/tagdialogs/alignpreview.h"

#include "base/strings.h"

namespace ardentine::tagkit {

namespace {
// Colours hold red in the low byte and blue in the high byte, the reverse of HTML's RRGGBB.
constexpr forms::Color Red = 0x0000FF;
constexpr forms::Color Blue = 0xFF0000;
constexpr forms::Color White = 0xFFFFFF;
constexpr int BlueWidth = 615, RedWidth = 600, Margin = 120, TextLeft = 840;

void box(forms::Label& l, forms::Frame& frame, forms::Color colour, const std::string& caption) {
    l.setContainer(&frame);
    l.setBackColor(colour);
    l.setForeColor(White);
    l.setBorderStyle(1);
    l.setAlignment(2);
    l.setCaption(caption);
}
} // namespace

// Appends without clearing, so a second call would duplicate the entries and break the match
// between list positions and AlignEntryIndex.
void FillAlignList(forms::ComboBox& list) {
    for (const char* entry : AlignEntries) list.AddItem(entry);
}

std::string AlignAttribute(std::string_view entry) {
    if (entry.empty() || entry == "None") return {};
    if (entry == "Bottom(Default)") return " ALIGN=Bottom";
    return " ALIGN=" + std::string(entry);
}

int AlignEntryIndex(std::string_view value) {
    if (value.empty()) return -1;
    for (std::size_t i = 0; i < AlignEntries.size(); ++i) {
        const std::string_view entry = AlignEntries[i];
        // The listed text "Bottom(Default)" differs from the attribute value "Bottom", so both
        // spellings are accepted: "bottom" gives 3, while "center" gives -1.
        if (base::equalsNoCase(entry, value) || (entry == "Bottom(Default)" && base::equalsNoCase(value, "Bottom")))
            return static_cast<int>(i);
    }
    return -1;
}

AlignPreview::AlignPreview(forms::Form* form, std::string noun, std::string legend, std::string boxCaption)
    : Frame2(form, "Frame2"),
      Redtext(form, "Redtext"),
      Leftimage(form, "Leftimage"),
      Leftimage2(form, "Leftimage2"),
      Rightimage(form, "Rightimage"),
      Toplabel(form, "Toplabel"),
      Label10(form, "Label10"),
      Label11(form, "Label11"),
      Label12(form, "Label12"),
      noun_(std::move(noun)) {
    Frame2.setCaption("Align Preview");
    box(Redtext, Frame2, Red, "");
    box(Leftimage, Frame2, Blue, boxCaption);
    box(Leftimage2, Frame2, Blue, boxCaption);
    box(Rightimage, Frame2, Blue, boxCaption);
    Toplabel.setContainer(&Frame2);
    Toplabel.setWordWrap(true);
    Toplabel.setCaption(NeighbourText);
    Label10.setCaption("Red box is an existing image or object on the same line.");
    Label10.setWordWrap(true);
    Label11.setCaption(std::move(legend));
    Label12.setWordWrap(true);
}

// The boxes and the text are placed relative to the frame, the three labels below it relative to
// the form. The text gets width - 1815, so width must exceed that; at 5000 it is 3185.
void AlignPreview::place(int left, int top, int width) {
    const int frameHeight = RedTop + RedHeight + 240;
    Frame2.move(left, top, width, frameHeight);
    Redtext.move(Margin, RedTop, RedWidth, RedHeight);
    Leftimage.move(width - Margin - BlueWidth, RedTop, BlueWidth, BlueHeight);
    Leftimage2.move(Margin, RedTop, BlueWidth, BlueHeight);
    Rightimage.move(width - Margin - BlueWidth, RedTop, BlueWidth, BlueHeight);
    Toplabel.move(TextLeft, RedTop, width - TextLeft - BlueWidth - 360, TextHeight);
    Label10.move(left, top + frameHeight + 60, width, 420);
    Label11.move(left, top + frameHeight + 480, width, 255);
    Label12.move(left, top + frameHeight + 780, width, 660);
}

void AlignPreview::hideAll() {
    for (forms::Label* l : {&Redtext, &Leftimage, &Leftimage2, &Rightimage, &Toplabel, &Label10, &Label11, &Label12})
        l->setVisible(false);
}

std::string AlignPreview::explanation(std::string_view entry) const {
    std::string text;
    if (entry == "Top") text = "Aligns the top of the image with the top of the tallest item (image, text, etc.) in the line.";
    else if (entry == "Middle") text = "Aligns the middle of the image with the middle of the baseline text.";
    else if (entry == "Bottom(Default)" || entry == "Baseline") text = "Aligns the bottom of the image with the baseline of the text.";
    else if (entry == "Texttop") text = "Aligns the top of the image with the top of the tallest text in the line.";
    else if (entry == "Absmiddle") text = "Aligns the middle of the image with the middle of the largest item in the line.";
    else if (entry == "Absbottom") text = "Aligns the bottom of the image with the bottom of the lowest item in the line.";
    else if (entry == "Left")
        text = "Aligns image to the left margin and wraps multiple lines of text next to (to the right of) the image.";
    else if (entry == "Right")
        text = "Aligns image to the right margin and wraps multiple lines of text next to (to the left of) the image.";
    // The element is named once, before "the image" of the wrapped text.
    const std::size_t at = text.find("image");
    // Only the first "image" is replaced, 5 being its length; the one in "(image, text, etc.)"
    // stays. An unknown entry leaves the text empty and nothing is replaced.
    if (at != std::string::npos) text.replace(at, 5, noun_);
    return text;
}

void AlignPreview::show(std::string_view entry) {
    hideAll();
    Toplabel.setCaption(NeighbourText);
    Toplabel.setHeight(TextHeight);
    if (entry.empty() || entry == "None") return;
    Redtext.setVisible(true);
    Label10.setVisible(true);
    Label11.setVisible(true);
    forms::Label* blue = &Leftimage;
    int textTop = RedTop;
    int blueTop = RedTop;
    // Read after the reset to TextHeight, so the sums below use 420 even when the previous choice
    // had the taller text.
    const int textHeight = Toplabel.height();
    if (entry == "Top") {
        textTop = 675;
    } else if (entry == "Middle") {
        // Centres the box on the text: 360 + 210 - 187 = 383, with integer halves.
        blueTop = textTop + textHeight / 2 - BlueHeight / 2;
    } else if (entry == "Bottom(Default)" || entry == "Baseline") {
        blueTop = textTop + textHeight - BlueHeight;
    } else if (entry == "Texttop") {
        textTop = 675;
        blueTop = textTop;
    } else if (entry == "Absmiddle") {
        // Centres on the red box instead: 360 + 427 - 187 = 600.
        blueTop = RedTop + RedHeight / 2 - BlueHeight / 2;
    } else if (entry == "Absbottom") {
        blueTop = RedTop + RedHeight - BlueHeight;
    } else if (entry == "Left" || entry == "Right") {
        // Leftimage2 occupies the red box's corner, so the red box has to go.
        Redtext.setVisible(false);
        blue = entry == "Left" ? &Leftimage2 : &Rightimage;
        textTop = 575;
        Toplabel.setCaption(LongNeighbourText);
        Toplabel.setHeight(LongTextHeight);
    }
    Toplabel.setTop(textTop);
    blue->setTop(blueTop);
    Toplabel.setVisible(true);
    blue->setVisible(true);
    Label12.setCaption(explanation(entry));
    Label12.setVisible(true);
}

} // namespace ardentine::tagkit
