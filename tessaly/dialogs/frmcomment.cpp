/*
 * Collects free text and puts it, between COMMENT tags, in place of the document's selection. The
 * constructor builds the controls and wires the events, loading and unloading restore and save the
 * window's place, and both buttons end in Unload.
 */
#include "tessaly/dialogs/frmcomment.h"

#include "base/error.h"
#include "tessaly/app.h"
#include "tessaly/core/modforms.h"
#include "tessaly/dialogs/dialogkit.h"

namespace tessaly::ui {

frmComment::frmComment(App& a) : forms::Form(*a.runtime, "frmComment"), app(a) {
    SetUpFixedDialog(*this, "Insert Comment Tag", 5205, 3345);
    lblComment.setCaption("Text for the Comment Tag:");
    lblComment.move(120, 120, 4815, 255);
    txtComment.move(120, 375, 4815, 1800);
    txtComment.setMultiLine(true);
    txtComment.setScrollBars(2);
    txtComment.setTabIndex(0);
    MakeActionButtons(cmdAction, 4935, 2310, [this](int i) { cmdAction_Click(i); });
    cmdAction(0).setTabIndex(1);
    cmdAction(1).setTabIndex(2);
    onLoad = [this] { Form_Load(); };
    onUnload = [this](int& c) { Form_Unload(c); };
}

void frmComment::Form_Load() { base::tryStep([&] { RestoreFormPlacement(app, *this, "Center"); }); }

void frmComment::Form_Unload(int&) { SaveFormPlacement(app, *this); }

void frmComment::cmdAction_Click(int index) {
    // Index 1 skips the insertion. The text goes in as the box holds it, and an empty box still
    // inserts the pair of tags.
    if (index == 0)
        base::tryStep([&] { ReplaceDocumentSelection(app, "<COMMENT>" + txtComment.text() + "</COMMENT>"); });
    Unload();
}

} // namespace tessaly::ui
