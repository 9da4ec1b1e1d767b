/*
 * Builds a link from the typed text, address and options and writes it over the document's
 * selection, leaving the caret before the closing tag. Form_Load takes the link text from the
 * selection and the addresses from app.modMain.gsLinks. While the dialog is open cboLink holds the
 * address list, which Enter and Delete edit through HandleUrlComboKey; Form_Unload stores it back.
 * The accept button inserts first, then adds a typed address to the list, then unloads.
 */
#include "tessaly/dialogs/frmlink.h"

#include "base/error.h"
#include "base/strings.h"
#include "tessaly/app.h"
#include "tessaly/core/modforms.h"
#include "tessaly/core/modmain.h"
#include "tessaly/core/utilities.h"
#include "tessaly/dialogs/dialogkit.h"
#include "tessaly/documents/filemanagement.h"
#include "tessaly/documents/frmeditor.h"

namespace tessaly::ui {

frmLink::frmLink(App& a) : forms::Form(*a.runtime, "frmLink"), app(a) {
    SetUpFixedDialog(*this, "Links", 5550, 5250);
    // Tab stops follow the calls below, so moving one changes the keyboard order; frames and
    // labels take a stop as well.
    TabOrder place;
    lblLinkText.setCaption("Link Text:");
    place(lblLinkText, nullptr, 120, 120, 2000, 255);
    txtLinkText.setMultiLine(true);
    txtLinkText.setScrollBars(2);
    txtLinkText.setToolTipText("Text that the user will click to activate the link");
    place(txtLinkText, nullptr, 120, 390, 5175, 735);

    fraStatus.setCaption("Status Window Message");
    place(fraStatus, nullptr, 120, 1245, 5175, 1395);
    chkOnMouseOver.setCaption("Show Status Window Message On Mouseover");
    place(chkOnMouseOver, &fraStatus, 120, 270, 4890, 285);
    lblStatus.setCaption("Status Window Message");
    // Matches the unticked check box; chkOnMouseOver_Click keeps label and box in step with it
    // from then on.
    lblStatus.setEnabled(false);
    place(lblStatus, &fraStatus, 120, 645, 4890, 255);
    txtStatus.setMaxLength(2000);
    txtStatus.setEnabled(false);
    place(txtStatus, &fraStatus, 120, 915, 4890, 315);

    fraURL.setCaption("URL to Link to:");
    place(fraURL, nullptr, 120, 2760, 5175, 1395);
    lblURL.setCaption("URL:");
    place(lblURL, &fraURL, 120, 330, 600, 255);
    cboLink.setToolTipText("Add URLs by pressing [enter] and delete by pressing [del]");
    place(cboLink, &fraURL, 720, 285, 4290, 315);
    chkNewWindow.setCaption("Link will Open in New Browser Window");
    place(chkNewWindow, &fraURL, 120, 825, 4890, 285);

    cmdCool.setCaption("Cool!");
    place(cmdCool, nullptr, 2640, 4320, 1275, 375);
    cmdNoWay.setCaption("No Way!");
    cmdNoWay.setCancel(true);
    place(cmdNoWay, nullptr, 4020, 4320, 1275, 375);

    txtStatus.onKeyPress = [this](int& k) { txtStatus_KeyPress(k); };
    txtStatus.onChange = [this] { txtStatus_Change(); };
    chkOnMouseOver.onClick = [this] { chkOnMouseOver_Click(); };
    cboLink.onKeyDown = [this](int& k, int s) { cboLink_KeyDown(k, s); };
    cmdCool.onClick = [this] { cmdCool_Click(); };
    cmdNoWay.onClick = [this] { cmdNoWay_Click(); };
    onLoad = [this] { Form_Load(); };
    onUnload = [this](int& c) { Form_Unload(c); };
}

void frmLink::Form_Load() {
    base::tryStep([&] { RestoreFormPlacement(app, *this, "Center"); });
    base::tryStep([&] { txtLinkText.setText(DocumentBox(app).selText()); });
    base::tryStep([&] {
        for (const std::string& link : app.modMain.gsLinks)
            if (!base::Trim(link).empty()) cboLink.AddItem(link);
    });
}

void frmLink::Form_Unload(int&) {
    // Whichever button closed the dialog, the list keeps what was added and deleted.
    base::tryStep([&] { StoreLinkList(app, cboLink); });
    SaveFormPlacement(app, *this);
}

void frmLink::txtStatus_KeyPress(int& keyAscii) {
    // The message stands inside the quotes of the page's script.
    if (keyAscii == '"' || keyAscii == '\'') keyAscii = 0;
}

void frmLink::txtStatus_Change() {
    const std::string& text = txtStatus.text();
    // Quotes can still arrive without a key press, as in pasted text. If setting the cleaned text
    // raises Change again, that pass finds no quote and ends here.
    if (text.find_first_of("\"'") == std::string::npos) return;
    const std::size_t caret = txtStatus.selStart();
    const std::string clean = ReplaceString(ReplaceString(text, "\"", ""), "'", "");
    txtStatus.setText(clean);
    // Removing quotes shortens the text, so the caret is capped: for a"b" with the caret at 4, the
    // cleaned ab allows at most 2.
    txtStatus.setSelStart(static_cast<long long>(std::min(caret, clean.size())));
}

void frmLink::chkOnMouseOver_Click() {
    const bool on = chkOnMouseOver.value() == 1;
    lblStatus.setEnabled(on);
    txtStatus.setEnabled(on);
}

void frmLink::cboLink_KeyDown(int& keyCode, int) { HandleUrlComboKey(keyCode); }

void frmLink::HandleUrlComboKey(int& keyCode) {
    base::tryStep([&] {
        if (cboLink.listIndex() < 0) {
            // Typed text: Enter makes it an entry, chosen, so a second Enter adds nothing.
            if (keyCode != forms::key::Return) return;
            cboLink.AddItem(cboLink.text());
            cboLink.setListIndex(cboLink.newIndex());
            return;
        }
        // With a row chosen, keys other than Delete pass through untouched.
        if (keyCode != forms::key::Delete) return;
        unloadSpecChar(app);
        const int chosen = cboLink.listIndex();
        const int answer = app.runtime->MsgBox("Delete '" + cboLink.list(chosen) + "'?",
                                               forms::mb::YesNo | forms::mb::Question, app.runtime->appTitle);
        // The key has done its work: it deletes no character of the text as well.
        keyCode = 0;
        if (answer == forms::mb::Yes) cboLink.RemoveItem(chosen);
    });
}

void frmLink::InsertLink() {
    ErrorRule rule(app, "InsertLink");
    const std::string& q = app.modMain.gsQuote;
    std::string link;
    rule([&] { link = "<A HREF=" + q + cboLink.text() + q; });
    rule([&] {
        if (chkNewWindow.value() == 1) link += " TARGET=WINDOW";
    });
    rule([&] {
        // The message lands between single quotes inside an attribute quoted with gsQuote, which
        // is why the status box drops both quote characters. Moving off the link sets the status
        // to one space.
        if (chkOnMouseOver.value() == 1)
            link += " onMouseOver=" + q + "window.status='" + txtStatus.text() + "'; return true" + q +
                    " onMouseOut=" + q + "window.status=' '" + q;
    });
    rule([&] { link += ">" + txtLinkText.text(); });
    // The caret ends between the link text and the closing tag.
    std::size_t caret = 0;
    rule([&] { DocumentBox(app).setSelText(link); });
    // Read between the two insertions: this is the end of the link text, and the closing tag then
    // pushes the caret past it.
    rule([&] { caret = DocumentBox(app).selStart(); });
    rule([&] { DocumentBox(app).setSelText("</A>"); });
    rule([&] { DocumentBox(app).setSelStart(static_cast<long long>(caret)); });
}

void frmLink::cmdCool_Click() {
    InsertLink();
    // An aborted insertion leaves the dialog open and the address list as it is.
    if (app.aborted) return;
    int enter = forms::key::Return;
    // Acts as if Enter were pressed in the address box: a typed address becomes a row in time for
    // Form_Unload to store it, and one already chosen is not added again. A blank address adds a
    // row too, but StoreLinkList keeps only non-blank ones.
    HandleUrlComboKey(enter);
    Unload();
}

void frmLink::cmdNoWay_Click() { Unload(); }

} // namespace tessaly::ui
