#pragma once
// The typewriter applet: a text typed onto the page one letter at a time, over a colour or an
// image, with a help strip that explains the field under the mouse.
#include <string>
#include "orvanta/effects/effectdialog.h"

namespace orvanta::ui {

class Typer : public EffectDialog {
public:
    explicit Typer(App& app);

    forms::Label Label7{this, "Label7"};
    forms::Frame Frame4{this, "Frame4"};             // "Text Properties"
    forms::Label Label29{this, "Label29"};
    forms::TextBox Text16{this, "Text16"};           // the text
    forms::Label Label30{this, "Label30"};
    forms::ComboBox Combo1{this, "Combo1"};          // font
    forms::Label Label32{this, "Label32"};
    forms::TextBox Text19{this, "Text19"};           // font size
    forms::Label Label31{this, "Label31"};
    forms::ComboBox Combo6{this, "Combo6"};          // text colour
    forms::Label Label1{this, "Label1"};             // "Select"
    forms::CheckBox Check1{this, "Check1"};          // bold
    forms::CheckBox Check2{this, "Check2"};          // italic
    forms::Frame Frame5{this, "Frame5"};             // "Applet Properties"
    forms::Label Label27{this, "Label27"};
    forms::TextBox Text17{this, "Text17"};           // background image, slot 0
    forms::CommandButton Command12{this, "Command12"};
    forms::Label Label28{this, "Label28"};
    forms::ComboBox Combo4{this, "Combo4"};          // background colour
    forms::Label Label2{this, "Label2"};             // "Select"
    forms::Label Label33{this, "Label33"};
    forms::ComboBox Combo7{this, "Combo7"};          // loop
    forms::Label Label25{this, "Label25"};
    forms::TextBox Text13{this, "Text13"};           // width
    forms::Label Label26{this, "Label26"};
    forms::TextBox Text12{this, "Text12"};           // height
    forms::Label Label35{this, "Label35"};
    forms::TextBox Text18{this, "Text18"};           // speed
    forms::Frame Frame6{this, "Frame6"};             // "Help"
    forms::Label Label34{this, "Label34"};           // the help strip
    forms::Image Image1{this, "Image1"};
    forms::CommandButton SSCommand1{this, "SSCommand1"};
    forms::CommandButton Command2{this, "Command2"}; // Cancel
    forms::CommandButton Command1{this, "Command1"}; // Done
    forms::TextBox Hiddentxt{this, "Hiddentxt"};
    forms::CommonDialog CommonDialog1{this, "CommonDialog1"};

    void Form_Load();
    void Command1_Click();

    // The applet's line-break mark: each CR LF becomes " \"; a lone CR or LF stays.
    static std::string convertLineBreaks(std::string_view text);
};

} // namespace orvanta::ui
