#pragma once
// "Links": an A element around the link text, with the URL from the shared link list, an
// optional new window and an optional status-bar message.
#include "forms/runtime.h"

namespace tessaly {
class App;
namespace ui {

class frmLink : public forms::Form {
public:
    explicit frmLink(App& app);
    App& app;

    forms::Label lblLinkText{this, "lblLinkText"};
    forms::TextBox txtLinkText{this, "txtLinkText"};
    forms::Frame fraStatus{this, "fraStatus"};
    forms::CheckBox chkOnMouseOver{this, "chkOnMouseOver"};
    forms::Label lblStatus{this, "lblStatus"};
    forms::TextBox txtStatus{this, "txtStatus"};
    forms::Frame fraURL{this, "fraURL"};
    forms::Label lblURL{this, "lblURL"};
    forms::ComboBox cboLink{this, "cboLink"};
    forms::CheckBox chkNewWindow{this, "chkNewWindow"};
    forms::CommandButton cmdCool{this, "cmdCool"};
    forms::CommandButton cmdNoWay{this, "cmdNoWay"};

    void Form_Load();
    void Form_Unload(int& cancel);
    void txtStatus_KeyPress(int& keyAscii);
    void txtStatus_Change();
    void chkOnMouseOver_Click();
    void cboLink_KeyDown(int& keyCode, int shift);
    void cmdCool_Click();
    void cmdNoWay_Click();

    // Enter adds a typed URL to the list (and selects it); Delete removes a chosen one after
    // asking.
    void HandleUrlComboKey(int& keyCode);
    void InsertLink();
};

} // namespace ui
} // namespace tessaly
