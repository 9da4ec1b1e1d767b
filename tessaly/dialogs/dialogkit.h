#pragma once
// What the program's small modal dialogs share: their window, the order their controls are laid
// out and tabbed in, and the document they write into.
#include <functional>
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
// Replaces the active document's selection with plain text (no tag colouring); the caret ends
// after it.
void ReplaceDocumentSelection(App& app, const std::string& text);

// The accept and cancel pair of one button array: cmdAction(0) (the default button) and
// cmdAction(1) (the cancel button) side by side at `top`, the pair ending at `right`, both
// reporting to one Click handler with their index.
void MakeActionButtons(forms::ControlArray<forms::CommandButton>& cmdAction, int right, int top,
                       const std::function<void(int)>& click, const char* accept = "Cool!",
                       const char* cancel = "No Way!");

} // namespace tessaly
