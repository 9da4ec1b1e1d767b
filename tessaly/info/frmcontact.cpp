/*
 * Shows two addresses to write to, one for help and one for bugs, in a small fixed window. The
 * constructor does nearly all the work from a table of rows, and loading only centres the form.
 */
#include "tessaly/info/frmcontact.h"

#include "base/error.h"
#include "tessaly/app.h"
#include "tessaly/core/modforms.h"
#include "tessaly/dialogs/dialogkit.h"
#include "tessaly/core/modmain.h"

namespace tessaly::ui {

frmContact::frmContact(App& a) : forms::Form(*a.runtime, "frmContact"), app(a) {
    SetUpFixedDialog(*this, "Please talk to us... we're really really lonely", 6000, 2985);
    fraContact.move(120, 60, 5670, 1785);
    lblTitle.setContainer(&fraContact);
    lblTitle.setCaption("Write to us: questions, ideas and bug reports are all welcome.");
    lblTitle.move(150, 270, 5370, 255);
    bvlSeparator.setContainer(&fraContact);
    bvlSeparator.move(150, 615, 5370, 45);
    const struct {
        forms::Label* label;
        forms::TextBox* box;
        const char* caption;
        const char* address;
        int top;
    } rows[] = {{&lblHelp, &txtHelp, "Online help:", "tessaly-help@example.org", 825},
                {&lblBug, &txtBug, "Fix a little bug", ErrorAddress, 1245}};
    int tab = 0;
    // Each row pairs a label with its box. The label sits 30 lower so that its caption lines up
    // with the text beside it.
    for (const auto& r : rows) {
        r.label->setContainer(&fraContact);
        r.label->setCaption(r.caption);
        r.label->move(150, r.top + 30, 1695, 255);
        r.box->setContainer(&fraContact);
        r.box->move(1935, r.top, 3585, 315);
        r.box->setText(r.address);
        // Locked, borderless and in the colour of the window, the box reads like a label and its
        // address cannot be edited.
        r.box->setLocked(true);
        r.box->setBorderStyle(0);
        r.box->setBackColor(forms::syscolor::ButtonFace);
        r.box->setTabIndex(tab++);
    }
    cmdCool.setCaption("&Cool");
    cmdCool.move(4650, 1995, 1140, 450);
    cmdCool.setDefault(true);
    cmdCool.setCancel(true);
    // The counter runs on from the rows: the boxes take 0 and 1, the button 2.
    cmdCool.setTabIndex(tab++);
    cmdCool.onClick = [this] { Unload(); };
    onLoad = [this] { Form_Load(); };
}

void frmContact::Form_Load() { base::tryStep([&] { CenterForm(app, *this); }); }

} // namespace tessaly::ui
