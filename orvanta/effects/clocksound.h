#pragma once
// The clock applet (time and, if wanted, the date on the page) and the sound applet (one sound
// when the page loads, another when the visitor leaves it).
#include "orvanta/effects/effectdialog.h"

namespace orvanta::ui {

class Clock : public EffectDialog {
public:
    explicit Clock(App& app);

    forms::Label Label5{this, "Label5"};             // "CLOCK", a heading that takes a colour
    forms::Image Image1{this, "Image1"};
    forms::Frame Frame1{this, "Frame1"};
    forms::Label Label1{this, "Label1"};
    forms::TextBox Text1{this, "Text1"};             // width
    forms::Label Label2{this, "Label2"};
    forms::TextBox Text2{this, "Text2"};             // height
    forms::Label Label3{this, "Label3"};
    forms::ComboBox Combo4{this, "Combo4"};          // background colour
    forms::Label Label4{this, "Label4"};             // "Select"
    forms::Frame Frame2{this, "Frame2"};
    forms::Label Label7{this, "Label7"};
    forms::ComboBox Combo1{this, "Combo1"};          // font
    forms::Label Label8{this, "Label8"};
    forms::TextBox Text19{this, "Text19"};           // font size
    forms::Label Label9{this, "Label9"};
    forms::TextBox Text3{this, "Text3"};             // text after the time
    forms::Frame Frame3{this, "Frame3"};
    forms::OptionButton Option1{this, "Option1"};    // 24 hour clock
    forms::OptionButton Option2{this, "Option2"};    // 12 hour clock
    forms::CheckBox Check1{this, "Check1"};          // seconds
    forms::CheckBox Check2{this, "Check2"};          // am/pm
    forms::CheckBox Check3{this, "Check3"};          // date
    forms::Frame Frame4{this, "Frame4"};
    forms::OptionButton Option3{this, "Option3"};    // your time zone
    forms::OptionButton Option4{this, "Option4"};    // the visitor's time zone
    forms::Label Label6{this, "Label6"};
    forms::TextBox Text4{this, "Text4"};             // time-zone offset
    forms::CommandButton SSCommand1{this, "SSCommand1"};
    forms::CommandButton Command2{this, "Command2"}; // Cancel
    forms::CommandButton Command1{this, "Command1"}; // Done
    forms::TextBox Hiddentxt{this, "Hiddentxt"};
    forms::CommonDialog CommonDialog1{this, "CommonDialog1"};

    void Form_Load();
    void Option3_Click();
    void Option4_Click();
    void Command1_Click();
};

class Sound : public EffectDialog {
public:
    explicit Sound(App& app);

    forms::Frame Frame1{this, "Frame1"};
    forms::Label Label1{this, "Label1"};
    forms::TextBox Text1{this, "Text1"};             // entry sound, slot 0
    forms::CommandButton Command14{this, "Command14"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox Text2{this, "Text2"};             // exit sound, slot 1
    forms::CommandButton Command1{this, "Command1"};
    forms::CheckBox Check1{this, "Check1"};          // loop the entry sound
    forms::CommandButton SSCommand1{this, "SSCommand1"};
    forms::CommandButton Command3{this, "Command3"}; // Cancel
    forms::CommandButton Command2{this, "Command2"}; // Done
    forms::CommonDialog CommonDialog1{this, "CommonDialog1"};

    void Form_Load();
    void Command2_Click();
};

} // namespace orvanta::ui
