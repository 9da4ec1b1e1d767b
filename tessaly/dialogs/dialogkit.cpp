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
    c.setTabIndex(next_++);
}

forms::RichTextBox& DocumentBox(App& app) {
    forms::RichTextBox* box = ActiveEditor(app);
    if (!box) throw base::RuntimeError(91, "Object variable or With block variable not set");
    return *box;
}

} // namespace tessaly
