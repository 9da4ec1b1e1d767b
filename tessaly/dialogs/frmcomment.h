#pragma once
// "Insert Comment Tag": the typed text between COMMENT tags.
#include "forms/runtime.h"

namespace tessaly {
class App;
namespace ui {

class frmComment : public forms::Form {
public:
    explicit frmComment(App& app);
    App& app;

    forms::Label lblComment{this, "lblComment"};
    forms::TextBox txtComment{this, "txtComment"};
    forms::ControlArray<forms::CommandButton> cmdAction{this, "cmdAction"};

    void Form_Load();
    void Form_Unload(int& cancel);
    void cmdAction_Click(int index);
};

} // namespace ui
} // namespace tessaly
