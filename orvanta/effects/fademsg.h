#pragma once
// Fading Message: a settings page with the applet's size and defaults, then up to ten messages,
// each fading in and out with its own colours, size, pause and link.
#include "orvanta/effects/effectdialog.h"
#include "orvanta/effects/pageditems.h"

namespace orvanta::ui {

class FadeMsg : public EffectDialog {
public:
    explicit FadeMsg(App& app);

    // Settings page
    forms::PictureBox Picture1{this, "Picture1"};
    forms::Label Label18{this, "Label18"};
    forms::Frame Frame2{this, "Frame2"};
    forms::Label Label3{this, "Label3"};
    forms::TextBox Text2{this, "Text2"};             // width
    forms::Label Label4{this, "Label4"};
    forms::TextBox Text3{this, "Text3"};             // height
    forms::Label Label5{this, "Label5"};
    forms::ComboBox Combo2{this, "Combo2"};          // alignment
    forms::Label Label7{this, "Label7"};
    forms::ComboBox Combo1{this, "Combo1"};          // default font
    forms::Label Label8{this, "Label8"};
    forms::TextBox Text7{this, "Text7"};             // default font size
    forms::Label Label10{this, "Label10"};
    forms::ComboBox Combo5{this, "Combo5"};          // default background colour
    forms::Label Label17{this, "Label17"};           // "Select" for Combo5
    forms::Label Label12{this, "Label12"};
    forms::ComboBox Combo3{this, "Combo3"};          // default text colour
    forms::Label Label14{this, "Label14"};           // "Select" for Combo3
    forms::Label Label13{this, "Label13"};
    forms::TextBox Text1{this, "Text1"};             // margin
    forms::CommandButton SSCommand1{this, "SSCommand1"};
    forms::CommandButton Command7{this, "Command7"}; // Next >>

    // Item page
    forms::PictureBox Picture2{this, "Picture2"};
    forms::Label Label11{this, "Label11"};
    forms::TextBox Text5{this, "Text5"};             // the message
    forms::Frame Frame3{this, "Frame3"};
    forms::Label Label9{this, "Label9"};
    forms::Label Label15{this, "Label15"};
    forms::ComboBox Combo4{this, "Combo4"};          // background colour
    forms::Label Label2{this, "Label2"};             // "Select" for Combo4
    forms::Label Label16{this, "Label16"};
    forms::TextBox Text19{this, "Text19"};           // font size
    forms::Label Label19{this, "Label19"};
    forms::ComboBox Combo6{this, "Combo6"};          // text colour
    forms::Label Label1{this, "Label1"};             // "Select" for Combo6
    forms::Label Label20{this, "Label20"};
    forms::TextBox Text4{this, "Text4"};             // pause
    forms::Label Label21{this, "Label21"};
    forms::Label Label22{this, "Label22"};
    forms::TextBox Text6{this, "Text6"};             // URL
    forms::Label Label6{this, "Label6"};             // "Message  1"
    forms::CommandButton SSCommand2{this, "SSCommand2"};
    forms::CommandButton Command5{this, "Command5"}; // << Previous
    forms::CommandButton Command6{this, "Command6"}; // Next >>
    forms::CommandButton Command1{this, "Command1"}; // Done

    forms::TextBox Hiddentxt{this, "Hiddentxt"};
    forms::CommonDialog CommonDialog1{this, "CommonDialog1"};

    enum Field { Desc, BgColor, TextColor, Size, Delay, DestUrl };
    effects::PagedItemEditor items;

    void Form_Load();
    void Command7_Click();
    void Command1_Click();
    // The default font: the font box trimmed, or "Arial".
    std::string defaultFont() const;

private:
    std::string margin_ = "10";
};

} // namespace orvanta::ui
