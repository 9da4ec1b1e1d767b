#pragma once
// The dynamic button: an applet button with a look, a text and a sound for each of its three
// states, and a link for browsers without Java; its size and text settings come from the
// properties dialog through three program-wide texts.
#include "orvanta/effects/effectdialog.h"

namespace orvanta::ui {

// The size and text settings of the dynamic button. Not an effect dialog: it leaves the hand-off
// arrays alone and ends with OK, which writes the three shared texts, or Cancel.
class AppletProps : public forms::Form {
public:
    explicit AppletProps(App& app);
    App& app;

    forms::Frame Frame1{this, "Frame1"};             // "Applet"
    forms::Label Label1{this, "Label1"};
    forms::TextBox Text26{this, "Text26"};           // width
    forms::Label Label2{this, "Label2"};
    forms::TextBox Text25{this, "Text25"};           // height
    forms::Frame Frame2{this, "Frame2"};             // "Text"
    forms::Label Label4{this, "Label4"};
    forms::ComboBox Combo5{this, "Combo5"};          // font
    forms::Label Label6{this, "Label6"};
    forms::TextBox Text3{this, "Text3"};             // font size
    forms::Label Label7{this, "Label7"};
    forms::ComboBox Combo2{this, "Combo2"};          // text colour
    forms::Label Label3{this, "Label3"};             // "Select"
    forms::Label Label8{this, "Label8"};
    forms::ComboBox Combo3{this, "Combo3"};          // horizontal alignment
    forms::Label Label9{this, "Label9"};
    forms::ComboBox Combo4{this, "Combo4"};          // vertical alignment
    forms::Frame Frame3{this, "Frame3"};             // "Button"
    forms::Label Label10{this, "Label10"};
    forms::ComboBox Combo1{this, "Combo1"};          // background colour
    forms::Label Label5{this, "Label5"};             // "Select"
    forms::Label Label11{this, "Label11"};
    forms::TextBox Text30{this, "Text30"};           // 3D highlight
    forms::CommandButton SSCommand1{this, "SSCommand1"};
    forms::CommandButton Command2{this, "Command2"}; // Cancel
    forms::CommandButton Command1{this, "Command1"}; // OK

    void Form_Load();
    void Command1_Click();
};

class DynaBut : public EffectDialog {
public:
    explicit DynaBut(App& app);

    forms::Label Label6{this, "Label6"};
    forms::Frame Frame1{this, "Frame1"};             // normal state
    forms::Image Image1{this, "Image1"};
    forms::Label Label1{this, "Label1"};
    forms::TextBox Text2{this, "Text2"};             // image, slot 0
    forms::CommandButton Command5{this, "Command5"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox Text5{this, "Text5"};             // text
    forms::Frame Frame7{this, "Frame7"};             // mouse over
    forms::Image Image2{this, "Image2"};
    forms::Label Label3{this, "Label3"};
    forms::TextBox Text6{this, "Text6"};             // image, slot 1
    forms::CommandButton Command9{this, "Command9"};
    forms::Label Label4{this, "Label4"};
    forms::TextBox Text22{this, "Text22"};           // text
    forms::Label Label5{this, "Label5"};
    forms::TextBox Text28{this, "Text28"};           // sound, slot 2
    forms::CommandButton Command16{this, "Command16"};
    forms::Frame Frame8{this, "Frame8"};             // clicked
    forms::Image Image3{this, "Image3"};
    forms::Label Label7{this, "Label7"};
    forms::TextBox Text23{this, "Text23"};           // image, slot 3
    forms::CommandButton Command14{this, "Command14"};
    forms::Label Label8{this, "Label8"};
    forms::TextBox Text24{this, "Text24"};           // text
    forms::Label Label9{this, "Label9"};
    forms::TextBox Text27{this, "Text27"};           // URL
    forms::Label Label10{this, "Label10"};
    forms::ComboBox Combo1{this, "Combo1"};          // target frame
    forms::Label Label11{this, "Label11"};
    forms::TextBox Text29{this, "Text29"};           // sound, slot 4
    forms::CommandButton Command15{this, "Command15"};
    forms::CommandButton Command6{this, "Command6"}; // Applet/Text Properties
    forms::CommandButton SSCommand1{this, "SSCommand1"};
    forms::CommandButton Command1{this, "Command1"}; // Cancel
    forms::CommandButton Command18{this, "Command18"}; // Done
    forms::TextBox Hiddentxt{this, "Hiddentxt"};
    forms::CommonDialog CommonDialog1{this, "CommonDialog1"};

    // Only this dialog opens the properties dialog.
    forms::FormRef<AppletProps> Props;

    void Form_Load();
    void Command6_Click();
    void Command18_Click();
};

} // namespace orvanta::ui
