#pragma once
// "Templates": the page templates ("*.adt") of the program folder; the one chosen opens as a new
// untitled document.
#include "forms/runtime.h"

namespace ardentine {
class App;
namespace ui {

class Templates : public forms::Form {
public:
    explicit Templates(App& app);
    App& app;
    forms::Label Label1{this, "Label1"};
    forms::FileListBox File1{this, "File1"};
    forms::CommandButton Command1{this, "Command1"};   // OK
    forms::CommandButton Command2{this, "Command2"};   // Cancel

    void Form_Load();
    void File1_DblClick();
    void Command1_Click();
    void Command2_Click();
};

} // namespace ui
} // namespace ardentine
