#pragma once
// The contact window: where to write for help and for a bug found.
#include "forms/runtime.h"
#include "tessaly/controls/usercontrols.h"

namespace tessaly {
class App;
namespace ui {

class frmContact : public forms::Form {
public:
    explicit frmContact(App& app);
    App& app;

    forms::Frame fraContact{this, "fraContact"};
    forms::Label lblTitle{this, "lblTitle"};
    controls::Bevel bvlSeparator{this, "bvlSeparator"};
    forms::Label lblHelp{this, "lblHelp"};
    forms::TextBox txtHelp{this, "txtHelp"};
    forms::Label lblBug{this, "lblBug"};
    forms::TextBox txtBug{this, "txtBug"};
    forms::CommandButton cmdCool{this, "cmdCool"};

    void Form_Load();
};

} // namespace ui
} // namespace tessaly
