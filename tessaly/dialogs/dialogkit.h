#pragma once
// What the program's small modal dialogs share: their window, the order their controls are laid
// out and tabbed in, and the document they write into.
#include <string>
#include "forms/runtime.h"

namespace tessaly {

class App;

// A fixed dialog: caption, designed size, no minimise or maximise button, no task-bar entry.
void SetUpFixedDialog(forms::Form& form, const std::string& caption, int width, int height);

// Places controls one after another; each takes the next tab stop.
class TabOrder {
public:
    void operator()(forms::Control& c, forms::Control* container, int left, int top, int width, int height);
private:
    int next_ = 0;
};

// The active document's box; raises 91 when there is none, for the caller's error rule.
forms::RichTextBox& DocumentBox(App& app);

} // namespace tessaly
