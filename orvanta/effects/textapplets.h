#pragma once
// Two text applets: Smooth Scrolling Text (one line scrolling right to left or left to right)
// and Swirly Text (a text drawn in swirling colours).
#include "orvanta/effects/effectdialog.h"

namespace orvanta::ui {

class SmoothScroll : public EffectDialog {
public:
    explicit SmoothScroll(App& app);

    forms::PictureBox Picture1{this, "Picture1"};    // banner
    forms::Label Label3{this, "Label3"};
    forms::TextBox Text1{this, "Text1"};             // the text to scroll
    forms::Frame Frame1{this, "Frame1"};
    forms::Label Label4{this, "Label4"};
    forms::ComboBox Combo1{this, "Combo1"};          // font
    forms::Label Label5{this, "Label5"};
    forms::TextBox Text19{this, "Text19"};           // font size
    forms::Label Label6{this, "Label6"};
    forms::ComboBox Combo6{this, "Combo6"};          // text colour
    forms::Label Label1{this, "Label1"};             // "Select" for Combo6
    forms::Frame Frame2{this, "Frame2"};
    forms::OptionButton Option1{this, "Option1"};    // "Right to Left"
    forms::OptionButton Option2{this, "Option2"};    // "Left to Right"
    forms::Label Label7{this, "Label7"};
    forms::Label Label8{this, "Label8"};
    forms::Slider Slider1{this, "Slider1"};          // speed
    forms::Label Label9{this, "Label9"};
    forms::Frame Frame3{this, "Frame3"};
    forms::Label Label10{this, "Label10"};
    forms::TextBox Text2{this, "Text2"};             // width
    forms::Label Label11{this, "Label11"};
    forms::TextBox Text3{this, "Text3"};             // height
    forms::Label Label12{this, "Label12"};
    forms::ComboBox Combo4{this, "Combo4"};          // background colour
    forms::Label Label2{this, "Label2"};             // "Select" for Combo4
    forms::CommandButton SSCommand1{this, "SSCommand1"};
    forms::CommandButton Command2{this, "Command2"}; // Cancel
    forms::CommandButton Command1{this, "Command1"}; // Done
    forms::CommonDialog CommonDialog1{this, "CommonDialog1"};

    void Form_Load();
    void Command1_Click();
    // "RTLScroll.class" when Right to Left is chosen, else "LTRScroll.class".
    std::string classFile() const;
};

class Swirly : public EffectDialog {
public:
    explicit Swirly(App& app);

    forms::Label Label6{this, "Label6"};
    forms::Label Label7{this, "Label7"};
    forms::TextBox Text7{this, "Text7"};             // the text
    forms::Frame Frame1{this, "Frame1"};
    forms::Label Label8{this, "Label8"};
    forms::TextBox Text10{this, "Text10"};           // width
    forms::Label Label9{this, "Label9"};
    forms::TextBox Text11{this, "Text11"};           // height
    forms::Label Label10{this, "Label10"};
    forms::ComboBox Combo1{this, "Combo1"};          // font
    forms::Label Label11{this, "Label11"};
    forms::TextBox Text9{this, "Text9"};             // font size
    forms::Label Label12{this, "Label12"};
    forms::TextBox Text1{this, "Text1"};             // background colour
    forms::Label Label5{this, "Label5"};             // "Select"
    forms::Frame Frame2{this, "Frame2"};
    forms::Label Label13{this, "Label13"};
    forms::TextBox Text2{this, "Text2"};             // vertical position
    forms::Label Label14{this, "Label14"};
    forms::TextBox Text3{this, "Text3"};             // horizontal position
    forms::CommandButton SSCommand1{this, "SSCommand1"};
    forms::CommandButton Command2{this, "Command2"}; // Cancel
    forms::CommandButton Command1{this, "Command1"}; // Done

    void Form_Load();
    void Command1_Click();
};

} // namespace orvanta::ui
