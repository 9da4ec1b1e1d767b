/*
 * Lays out the small dialogs and gives them their way into the active document. A dialog's
 * constructor sizes its window and makes its button pair here; its click code later writes through
 * DocumentBox, which looks the editor up afresh on each call.
 */
#include "tessaly/dialogs/dialogkit.h"

#include "base/error.h"
#include "tessaly/documents/frmeditor.h"

namespace tessaly {

void SetUpFixedDialog(forms::Form& form, const std::string& caption, int width, int height) {
    form.setCaption(caption);
    form.move(0, 0, width, height);
    form.setBorderStyle(3);
    form.minButton = false;
    form.maxButton = false;
    form.showInTaskbar = false;
}

void TabOrder::operator()(forms::Control& c, forms::Control* container, int left, int top, int width, int height) {
    if (container) c.setContainer(container);
    c.move(left, top, width, height);
    // Frames and labels placed through here use up a stop too, so the order of the calls is the
    // tab order.
    c.setTabIndex(next_++);
}

forms::RichTextBox& DocumentBox(App& app) {
    forms::RichTextBox* box = ActiveEditor(app);
    if (!box) throw base::RuntimeError(91, "Object variable or With block variable not set");
    return *box;
}

void ReplaceDocumentSelection(App& app, const std::string& text) { DocumentBox(app).setSelText(text); }

void MakeActionButtons(forms::ControlArray<forms::CommandButton>& cmdAction, int right, int top,
                       const std::function<void(int)>& click, const char* accept, const char* cancel) {
    constexpr int width = 1095, height = 375, gap = 120;
    forms::CommandButton& ok = cmdAction.load(0);
    ok.setCaption(accept);
    // With right at 4935 the accept button starts at 4935 - 2190 - 120 = 2625 and the cancel
    // button at 3840.
    ok.move(right - 2 * width - gap, top, width, height);
    ok.setDefault(true);
    forms::CommandButton& no = cmdAction.load(1);
    no.setCaption(cancel);
    no.move(right - width, top, width, height);
    no.setCancel(true);
    for (int i = 0; i <= 1; ++i) cmdAction(i).onClick = [click, i] { click(i); };
}

} // namespace tessaly
