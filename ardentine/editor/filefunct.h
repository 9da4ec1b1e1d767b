#pragma once
// "Copy File", "Move File" and "Rename File": the small dialog of the file panel's Copy, Move and
// Rename, set up by FileOperation when it loads.
#include "forms/runtime.h"

namespace ardentine {
class App;
namespace ui {

class FileFunct : public forms::Form {
public:
    explicit FileFunct(App& app);
    App& app;
    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox Text1{this, "Text1"};
    forms::Label Label3{this, "Label3"};
    forms::DriveListBox Drive1{this, "Drive1"};
    forms::DirListBox Dir1{this, "Dir1"};
    forms::CommandButton Command1{this, "Command1"};   // "&OK"
    forms::CommandButton Command2{this, "Command2"};   // "&Cancel"

    void Form_Load();
    void Command1_Click();
    void Text1_KeyPress(int& keyAscii);
    void Drive1_Change();
};

} // namespace ui
} // namespace ardentine
