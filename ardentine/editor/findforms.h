#pragma once
// The modeless Find and Replace dialogs of the document windows. Both work on whichever document
// window is active at each click, through FindTextInDocument.
#include "forms/runtime.h"

namespace ardentine {
class App;
namespace ui {

// "Find": stays where it was designed.
class frmFind : public forms::Form {
public:
    explicit frmFind(App& app);
    App& app;

    forms::Label Label1{this, "Label1"};
    forms::TextBox Text1{this, "Text1"};
    forms::Frame Frame1{this, "Frame1"};
    forms::ControlArray<forms::OptionButton> optDirection{this, "optDirection"};   // 0 up, 1 down
    forms::CheckBox chkCase{this, "chkCase"};
    forms::CommandButton cmdFind{this, "cmdFind"};
    forms::CommandButton cmdcancel{this, "cmdcancel"};

    void Form_Load();
    void Form_MouseMove(int button, int shift, int x, int y);
    void Text1_Change();
    void cmdFind_Click();
    void cmdcancel_Click();
    void optDirection_Click(int index);
    void chkCase_Click();
};

// "Replace": centred when it loads.
class Replace : public forms::Form {
public:
    explicit Replace(App& app);
    App& app;

    forms::Label Label1{this, "Label1"};
    forms::TextBox Text1{this, "Text1"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox Text2{this, "Text2"};
    forms::Frame Frame1{this, "Frame1"};
    forms::ControlArray<forms::OptionButton> optDirection{this, "optDirection"};   // 0 up, 1 down
    forms::CheckBox chkCase{this, "chkCase"};
    forms::CommandButton Command1{this, "Command1"};   // Find Next
    forms::CommandButton Command2{this, "Command2"};   // Replace
    forms::CommandButton Command3{this, "Command3"};   // Replace All
    forms::CommandButton Command4{this, "Command4"};   // Cancel

    void Form_Load();
    void Form_MouseMove(int button, int shift, int x, int y);
    void Text_Change();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void optDirection_Click(int index);
    void chkCase_Click();
};

} // namespace ui
} // namespace ardentine
