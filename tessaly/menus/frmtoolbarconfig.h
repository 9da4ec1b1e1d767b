#pragma once
// Names the command bar's layout and saves it as a ".tb" file in the program folder.
#include "forms/runtime.h"

namespace tessaly {
class App;
namespace ui {

class frmToolbarConfig : public forms::Form {
public:
    explicit frmToolbarConfig(App& app);
    App& app;

    forms::Label lblPrompt{this, "lblPrompt"};
    forms::TextBox txtToolFile{this, "txtToolFile"};
    forms::ControlArray<forms::CommandButton> cmdAction{this, "cmdAction"};

    void Form_Load();
    void cmdAction_Click(int index);
    void Form_Unload(int& cancel);
};

} // namespace ui
} // namespace tessaly
