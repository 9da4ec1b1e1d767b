#pragma once
// Placing the controls of an effect dialog: in their container, at their designed place.
#include "forms/control.h"

namespace orvanta::effects {

inline void place(forms::Control& c, forms::Control* container, int left, int top, int width, int height) {
    c.setContainer(container);
    c.move(left, top, width, height);
}

// A captioned control (label, frame, option, check box, button) placed and captioned.
template <class C>
void captioned(C& c, forms::Control* container, int left, int top, int width, int height, const char* text) {
    place(c, container, left, top, width, height);
    c.setCaption(text);
}

// A one-line label.
template <class C>
void captioned(C& c, forms::Control* container, int left, int top, int width, const char* text) {
    captioned(c, container, left, top, width, 255, text);
}

// A label and the one-line box it names, on one row: the label's text level with the box's.
template <class Box>
void labelled(forms::Label& label, const char* text, Box& box, forms::Control* container, int left, int top,
              int labelWidth, int boxWidth) {
    captioned(label, container, left, top + 45, labelWidth, text);
    place(box, container, left + labelWidth + 45, top, boxWidth, 315);
}

} // namespace orvanta::effects
