#pragma once
// Preferences: the browser and the HTML editor that the preview steps start.
#include "forms/runtime.h"

namespace orvanta {
class App;
namespace ui {

class Options : public forms::Form {
public:
    explicit Options(App& app);
    App& app;

    forms::Label Label1{this, "Label1"};
    forms::TextBox Text4{this, "Text4"};           // browser
    forms::CommandButton Command2{this, "Command2"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox Text1{this, "Text1"};           // HTML editor
    forms::CommandButton Command4{this, "Command4"};
    forms::CommandButton Command1{this, "Command1"};   // OK
    forms::CommandButton Command3{this, "Command3"};   // Cancel

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

private:
    void browseInto(forms::TextBox& box, const std::string& title);
};

} // namespace ui
} // namespace orvanta
