#pragma once
// Pulldown Menu: a whole page with a drop-down list of up to ten entries and a "Go to" button
// that loads the chosen entry's page into one target frame.
#include "orvanta/effects/effectdialog.h"
#include "orvanta/effects/pageditems.h"

namespace orvanta::ui {

class Pulldown : public EffectDialog {
public:
    explicit Pulldown(App& app);

    forms::PictureBox Picture1{this, "Picture1"};    // the picture at the top
    forms::PictureBox Picture2{this, "Picture2"};
    forms::Frame Frame1{this, "Frame1"};
    forms::Label Label1{this, "Label1"};
    forms::TextBox Text1{this, "Text1"};             // entry text
    forms::Label Label2{this, "Label2"};
    forms::TextBox Text2{this, "Text2"};             // entry URL
    forms::Label Label3{this, "Label3"};
    forms::ComboBox Combo1{this, "Combo1"};          // target, one for the whole menu
    forms::Label Label6{this, "Label6"};             // "Menu item 1"
    forms::CommandButton SSCommand1{this, "SSCommand1"};
    forms::CommandButton Command5{this, "Command5"}; // << Previous
    forms::CommandButton Command6{this, "Command6"}; // Next >>
    forms::CommandButton Command1{this, "Command1"}; // Done

    enum Field { ItemText, ItemUrl };
    effects::PagedItemEditor items;

    void Form_Load();
    void Command1_Click();
};

} // namespace orvanta::ui
