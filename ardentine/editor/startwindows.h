#pragma once
// The three small windows around start-up: the launch pad, the tip of the day and the About box.
#include "forms/runtime.h"

namespace ardentine {
class App;
namespace ui {

// The launch pad "Ardentine Main Menu".
class mainmenu : public forms::Form {
public:
    explicit mainmenu(App& app);
    App& app;
    forms::SSCommand SSCommand2{this, "SSCommand2"};   // Start Ardentine Editor
    forms::SSCommand SSCommand3{this, "SSCommand3"};   // For Beginners
    forms::SSCommand SSCommand1{this, "SSCommand1"};   // HTML Tutorial
    forms::SSCommand SSCommand4{this, "SSCommand4"};   // How to Use Ardentine
    forms::CheckBox Check1{this, "Check1"};

    void Form_Load();
    void Form_Unload(int& cancel);
    void SSCommand1_Click();
    void SSCommand2_Click();
    void SSCommand3_Click();
    void SSCommand4_Click();
};

// "Tip Of The Day".
class DailyTip : public forms::Form {
public:
    explicit DailyTip(App& app);
    App& app;
    forms::Label Label1{this, "Label1"};
    forms::TextBox Text1{this, "Text1"};
    forms::CheckBox Check1{this, "Check1"};
    forms::CommandButton Command1{this, "Command1"};

    void Form_Load();
    void Form_Unload(int& cancel);
    void Command1_Click();
};

// "About Ardentine...".
class AboutFrm : public forms::Form {
public:
    explicit AboutFrm(App& app);
    App& app;
    forms::Image Image1{this, "Image1"};
    forms::Image Image2{this, "Image2"};
    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};   // the maker's web address
    forms::CommandButton Command1{this, "Command1"};

    void Form_Load();
    void Form_MouseMove(int button, int shift, int x, int y);
    void Label3_MouseMove(int button, int shift, int x, int y);
    void Label3_Click();
    void Command1_Click();
};

// The maker's web address that the About box shows and opens.
inline constexpr const char* MakerAddress = "https://ardentine.example.org";

} // namespace ui
} // namespace ardentine
