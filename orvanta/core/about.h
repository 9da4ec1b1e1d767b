#pragma once
// The About box, with the maker's web address as a link.
#include "forms/runtime.h"

namespace orvanta {
class App;
namespace ui {

class About : public forms::Form {
public:
    explicit About(App& app);
    App& app;

    forms::Image Image1{this, "Image1"};
    forms::Label Label1{this, "Label1"};     // version
    forms::Label Label2{this, "Label2"};     // notice
    forms::Label Label4{this, "Label4"};     // e-mail address
    forms::Label Label3{this, "Label3"};     // web address, a link
    forms::CommandButton Command1{this, "Command1"};

    void Form_Load();
    void Form_MouseMove(int button, int shift, int x, int y);
    void Label3_MouseMove(int button, int shift, int x, int y);
    void Label3_Click();
    void Command1_Click();
};

} // namespace ui
} // namespace orvanta
