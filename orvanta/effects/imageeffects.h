#pragma once
// Image Effects: one of four image applets (fade, cube, lake reflection, ripple), chosen in
// Combo1; the dialog relabels its fields for the effect, and Done writes lower-case PARAM lines.
#include <array>
#include "orvanta/effects/effectdialog.h"

namespace orvanta::ui {

class ImageEffects : public EffectDialog {
public:
    explicit ImageEffects(App& app);

    forms::Label Label1{this, "Label1"};
    forms::ComboBox Combo1{this, "Combo1"};          // which effect (a list only)
    forms::Frame Frame1{this, "Frame1"};
    forms::Label Label2{this, "Label2"};             // the effect's description

    forms::PictureBox Picture2{this, "Picture2"};    // the input fields
    forms::Label Label7{this, "Label7"};
    forms::TextBox Text5{this, "Text5"};             // width
    forms::Label Label9{this, "Label9"};
    forms::TextBox Text6{this, "Text6"};             // height
    forms::Label Label3{this, "Label3"};
    forms::TextBox Text1{this, "Text1"};             // image (image #1)
    forms::CommandButton Command12{this, "Command12"};
    forms::Label Label4{this, "Label4"};
    forms::TextBox Text2{this, "Text2"};             // image #2, cube colour or lake URL
    forms::CommandButton Command3{this, "Command3"};
    forms::Label Label8{this, "Label8"};             // "Select", at the place of Command3
    forms::Label Label5{this, "Label5"};
    forms::TextBox Text4{this, "Text4"};             // pause or frames
    forms::ComboBox Combo2{this, "Combo2"};          // target, at the place of Text4
    forms::Label Label10{this, "Label10"};           // unit of Text4
    forms::Label Label15{this, "Label15"};
    forms::Label Label13{this, "Label13"};
    forms::Slider Slider2{this, "Slider2"};
    forms::Label Label14{this, "Label14"};

    forms::PictureBox Picture1{this, "Picture1"};    // the cube's rotation sliders
    forms::ControlArray<forms::Label> Label6{this, "Label6"};
    forms::ControlArray<forms::Label> Label11{this, "Label11"};
    forms::ControlArray<forms::Slider> Slider1{this, "Slider1"};
    forms::ControlArray<forms::Label> Label12{this, "Label12"};

    forms::TextBox Hiddentxt{this, "Hiddentxt"};
    forms::CommandButton Command1{this, "Command1"}; // Done
    forms::CommandButton Command2{this, "Command2"}; // Cancel

    // The colour last picked with Label8, kept for the cube across changes of effect.
    int CubeRed = 0, CubeGreen = 0, CubeBlue = 0;

    void Form_Load();
    void Combo1_Click();
    void Label8_Click();
    void Command1_Click();

private:
    // The effect whose fields are on screen (-1: none yet). A letter typed in the list moves
    // its choice without a Click; Done builds this one and shows its name again.
    int chosen_ = -1;
    bool restoring_ = false;
    bool rotationMade_ = makeRotationPanel();
    bool makeRotationPanel();
    effects::DoneSpec doneFor(int effect);
    ColourPicker cubeColour_{Label8, effects::Box(Text2), Dialog::Main, ColourText::Rgb};
};

} // namespace orvanta::ui
