#pragma once
// Navigator Ticker: a settings page with the band's size, colours, border and speed, then up to
// ten messages, each with the page it leads to and an optional target frame.
#include "orvanta/effects/effectdialog.h"
#include "orvanta/effects/pageditems.h"

namespace orvanta::ui {

class NavTicker : public EffectDialog {
public:
    explicit NavTicker(App& app);

    // Settings page
    forms::PictureBox Picture1{this, "Picture1"};
    forms::Label Label18{this, "Label18"};
    forms::Frame Frame2{this, "Frame2"};
    forms::Label Label3{this, "Label3"};
    forms::TextBox Text5{this, "Text5"};             // width
    forms::Label Label4{this, "Label4"};
    forms::TextBox Text4{this, "Text4"};             // height
    forms::Label Label5{this, "Label5"};
    forms::ComboBox Combo2{this, "Combo2"};          // alignment
    forms::Label Label7{this, "Label7"};
    forms::ComboBox Combo5{this, "Combo5"};          // background colour
    forms::Label Label17{this, "Label17"};           // "Select" for Combo5
    forms::Label Label8{this, "Label8"};
    forms::ComboBox Combo3{this, "Combo3"};          // text colour
    forms::Label Label14{this, "Label14"};           // "Select" for Combo3
    forms::Label Label9{this, "Label9"};
    forms::ComboBox Combo4{this, "Combo4"};          // link colour
    forms::Label Label1{this, "Label1"};             // "Select" for Combo4
    forms::Label Label10{this, "Label10"};           // the border check box's caption, left of it
    forms::CheckBox Check1{this, "Check1"};          // 3D border
    forms::Label Label11{this, "Label11"};
    forms::Label Label12{this, "Label12"};           // "Slow"
    forms::Slider Slider1{this, "Slider1"};          // speed
    forms::Label Label13{this, "Label13"};           // "Fast"
    forms::CommandButton SSCommand1{this, "SSCommand1"};
    forms::CommandButton Command2{this, "Command2"}; // Next >>

    // Item page
    forms::PictureBox Picture2{this, "Picture2"};
    forms::Label Label15{this, "Label15"};           // "Example:"
    forms::PictureBox Picture3{this, "Picture3"};    // the example ticker
    forms::Frame Frame1{this, "Frame1"};
    forms::Label Label16{this, "Label16"};
    forms::TextBox Text1{this, "Text1"};             // message
    forms::Label Label19{this, "Label19"};
    forms::TextBox Text2{this, "Text2"};             // URL
    forms::Label Label20{this, "Label20"};
    forms::ComboBox Combo1{this, "Combo1"};          // target
    forms::Label Label6{this, "Label6"};             // "Message  1"
    forms::CommandButton SSCommand2{this, "SSCommand2"};
    forms::CommandButton Command5{this, "Command5"}; // << Previous
    forms::CommandButton Command6{this, "Command6"}; // Next >>
    forms::CommandButton Command1{this, "Command1"}; // Done

    forms::TextBox Hiddentxt{this, "Hiddentxt"};
    forms::CommonDialog CommonDialog1{this, "CommonDialog1"};

    enum Field { Message, Url, Target };
    effects::PagedItemEditor items;

    void Form_Load();
    void Command1_Click();
};

} // namespace orvanta::ui
