/*
 * Lets the user put together an HTML form in a window and returns its markup. Design shows the
 * window and waits; meanwhile the Add and Remove handlers keep fields_ and the visible list in
 * step, row for row, and the closing buttons record the answer in accepted_. When the form is
 * accepted, Design passes the action text and fields_ to BuildFormHtml, which joins the markup of
 * the fields in the order they were added.
 */
#include "tessaly/browser/formdesigner.h"

#include "base/error.h"
#include "base/strings.h"
#include "tessaly/app.h"
#include "tessaly/core/modforms.h"
#include "tessaly/core/utilities.h"
#include "tessaly/dialogs/dialogkit.h"

namespace tessaly {

namespace {

// The order must match FormFieldTypes, because the index chosen in cboType is stored as the type:
// row 2, "Check box", is Check.
enum FieldType { Text, Password, Check, Radio, List, TextArea, Submit, Reset };

// An unescaped double quote in the text would end the attribute value early.
std::string attr(const std::string& s) { return ReplaceString(s, "\"", "&quot;"); }

std::string fieldHtml(const FormField& f) {
    const std::string name = "NAME=\"" + attr(f.name) + "\"";
    const std::string caption = f.label.empty() ? std::string() : f.label + " ";
    switch (f.type) {
    case Text: return caption + "<INPUT TYPE=\"TEXT\" " + name + " SIZE=30><BR>";
    case Password: return caption + "<INPUT TYPE=\"PASSWORD\" " + name + " SIZE=30><BR>";
    case Check: return "<INPUT TYPE=\"CHECKBOX\" " + name + " VALUE=\"ON\"> " + f.label + "<BR>";
    // Radio buttons sharing a name form one group in the browser, so the label goes into VALUE to
    // tell which was chosen; without a label the name stands in.
    case Radio:
        return "<INPUT TYPE=\"RADIO\" " + name + " VALUE=\"" + attr(f.label.empty() ? f.name : f.label) + "\"> " +
               f.label + "<BR>";
    case List:
        return caption + "<SELECT " + name + ">\r\n<OPTION>" + (f.label.empty() ? f.name : f.label) +
               "\r\n</SELECT><BR>";
    case TextArea: return caption + "<BR>\r\n<TEXTAREA " + name + " ROWS=4 COLS=40></TEXTAREA><BR>";
    // An empty name drops the NAME attribute altogether. Buttons get no line break, so neighbours
    // can stay side by side.
    case Submit:
    case Reset: {
        const std::string type = f.type == Submit ? "SUBMIT" : "RESET";
        const std::string value = f.label.empty() ? (f.type == Submit ? "Submit" : "Reset") : f.label;
        const std::string named = f.name.empty() ? std::string() : " " + name;
        return "<INPUT TYPE=\"" + type + "\"" + named + " VALUE=\"" + attr(value) + "\">";
    }
    }
    return {};
}

// A browser sends no value for a field without a name, while the two buttons work without one.
bool needsName(int type) { return type != Submit && type != Reset; }

} // namespace

const std::vector<std::string>& FormFieldTypes() {
    static const std::vector<std::string> types = {"Text box", "Password", "Check box", "Radio button",
                                                   "List", "Text area", "Submit button", "Reset button"};
    return types;
}

// The script mail.pl becomes /cgi-bin/mail.pl; no script leaves the action empty for the user to
// fill in.
std::string ScriptAction(const std::string& script) { return script.empty() ? std::string() : "/cgi-bin/" + script; }

std::string BuildFormHtml(const std::string& action, const std::vector<FormField>& fields) {
    std::string html = "<FORM METHOD=\"POST\" ACTION=\"" + attr(action) + "\">\r\n";
    for (const FormField& f : fields) html += fieldHtml(f) + "\r\n";
    return html + "</FORM>\r\n";
}

namespace ui {

frmFormDesigner::frmFormDesigner(App& a) : forms::Form(*a.runtime, "frmFormDesigner"), app(a) {
    SetUpFixedDialog(*this, "Form Designer", 6330, 5160);
    TabOrder order;
    auto place = [&](forms::Control& c, int l, int t, int w, int h) { order(c, nullptr, l, t, w, h); };
    lblType.setCaption("Field &type:");
    place(lblType, 120, 150, 1215, 255);
    cboType.setStyle(2);
    place(cboType, 1380, 105, 2295, 315);
    for (const std::string& t : FormFieldTypes()) cboType.AddItem(t);
    lblName.setCaption("Field &name:");
    place(lblName, 120, 555, 1215, 255);
    place(txtName, 1380, 510, 2295, 315);
    lblLabel.setCaption("&Label:");
    place(lblLabel, 120, 960, 1215, 255);
    place(txtLabel, 1380, 915, 2295, 315);
    txtLabel.setToolTipText("Text shown beside the field, or on the button");
    cmdAdd.setCaption("&Add Field");
    place(cmdAdd, 3840, 105, 1335, 375);
    lblFields.setCaption("&Fields:");
    place(lblFields, 120, 1410, 1215, 255);
    place(lstFields, 120, 1680, 4935, 2010);
    lstFields.setToolTipText("Delete removes the chosen field");
    cmdRemove.setCaption("&Remove");
    place(cmdRemove, 5160, 1680, 1035, 375);
    lblAction.setCaption("A&ction:");
    place(lblAction, 120, 3855, 1215, 255);
    place(txtAction, 1380, 3810, 3675, 315);
    forms::CommandButton& ok = cmdAction.load(0);
    ok.setCaption("Cool!");
    place(ok, 3240, 4290, 1335, 375);
    ok.setDefault(true);
    forms::CommandButton& cancel = cmdAction.load(1);
    cancel.setCaption("No Way!");
    place(cancel, 4740, 4290, 1335, 375);
    cancel.setCancel(true);
    for (int i = 0; i <= 1; ++i) cmdAction(i).onClick = [this, i] { cmdAction_Click(i); };
    cmdAdd.onClick = [this] { cmdAdd_Click(); };
    cmdRemove.onClick = [this] { cmdRemove_Click(); };
    lstFields.onKeyDown = [this](int& k, int s) { lstFields_KeyDown(k, s); };
    onLoad = [this] { Form_Load(); };
    onUnload = [this](int& c) { Form_Unload(c); };
}

void frmFormDesigner::Form_Load() {
    // A placement that cannot be restored must not stop the window from loading.
    base::tryStep([&] { RestoreFormPlacement(app, *this, "Center"); });
    cboType.setListIndex(0);
}

void frmFormDesigner::Form_Unload(int&) { SaveFormPlacement(app, *this); }

// Use a new designer for each call: fields_ is not emptied here and would carry over.
bool frmFormDesigner::Design(const std::string& script, std::string& html) {
    Load();
    txtAction.setText(ScriptAction(script));
    // Cleared before showing, so closing the window without the buttons counts as cancel; html is
    // then left untouched.
    accepted_ = false;
    Show(true);
    if (!accepted_) return false;
    html = BuildFormHtml(txtAction.text(), fields_);
    return true;
}

void frmFormDesigner::cmdAdd_Click() {
    FormField f;
    f.type = cboType.listIndex() < 0 ? 0 : cboType.listIndex();
    f.name = base::Trim(txtName.text());
    f.label = txtLabel.text();
    if (f.name.empty() && needsName(f.type)) {
        app.runtime->MsgBox("Please give the field a name.", forms::mb::Information, "Form Designer");
        base::tryStep([&] { txtName.SetFocus(); });
        return;
    }
    fields_.push_back(f);
    std::string row = FormFieldTypes()[f.type] + ": " + (f.name.empty() ? "(no name)" : f.name);
    if (!f.label.empty()) row += "  \"" + f.label + "\"";
    lstFields.AddItem(row);
    txtName.setText("");
    txtLabel.setText("");
    base::tryStep([&] { txtName.SetFocus(); });
}

void frmFormDesigner::cmdRemove_Click() {
    const int i = lstFields.listIndex();
    if (i < 0 || i >= static_cast<int>(fields_.size())) return;
    // Both lists must lose the same row, since a row's position is the only link between them.
    fields_.erase(fields_.begin() + i);
    lstFields.RemoveItem(i);
    // The row that moved up is chosen next, else the last one: removing row 2 of rows 0 to 2
    // leaves two rows and selects row 1.
    if (lstFields.listCount() > 0) lstFields.setListIndex(i < lstFields.listCount() ? i : lstFields.listCount() - 1);
}

void frmFormDesigner::lstFields_KeyDown(int& keyCode, int) {
    if (keyCode == forms::key::Delete) cmdRemove_Click();
}

void frmFormDesigner::cmdAction_Click(int index) {
    accepted_ = index == 0;
    // Hiding ends the wait in Design but keeps the window loaded, as the action text is still read
    // afterwards; unloading is left to the caller.
    Hide();
}

} // namespace ui
} // namespace tessaly
