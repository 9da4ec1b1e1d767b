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

} // namespace orvanta::effects
