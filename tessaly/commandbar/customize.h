#pragma once
// The command bar's own customising dialog: choose a band, show or hide a tool bar, place the
// bar's tools in it by category, move, group or remove them.
#include <vector>
#include "forms/runtime.h"

namespace tessaly::bar {

class CommandBar;
class Band;
class Tool;

class CustomizeDialog : public forms::Form {
public:
    CustomizeDialog(forms::Runtime& runtime, CommandBar& bar);
    CommandBar& bar;

    forms::Label lblBand{this, "lblBand"};
    forms::ComboBox cboBand{this, "cboBand"};
    forms::CheckBox chkVisible{this, "chkVisible"};
    forms::ListBox lstBandTools{this, "lstBandTools"};
    forms::CheckBox chkGroup{this, "chkGroup"};
    forms::CommandButton cmdUp{this, "cmdUp"};
    forms::CommandButton cmdDown{this, "cmdDown"};
    forms::CommandButton cmdRemove{this, "cmdRemove"};
    forms::CommandButton cmdAdd{this, "cmdAdd"};
    forms::Label lblCategory{this, "lblCategory"};
    forms::ComboBox cboCategory{this, "cboCategory"};
    forms::ListBox lstCommands{this, "lstCommands"};
    forms::Label lblDescription{this, "lblDescription"};
    forms::CommandButton cmdClose{this, "cmdClose"};

    void Form_Load();
    void cboBand_Click();
    void chkVisible_Click();
    void lstBandTools_Click();
    void chkGroup_Click();
    void cboCategory_Click();
    void lstCommands_Click();
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    void cmdClose_Click();

    // What the lists show, in their order.
    Band* chosenBand() const;
    Tool* chosenCommand() const;

private:
    void fillBandTools(int select);
    std::vector<Band*> bands_;
    std::vector<Tool*> commands_;
    bool filling_ = false;
};

} // namespace tessaly::bar
