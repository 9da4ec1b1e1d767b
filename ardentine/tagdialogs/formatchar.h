#pragma once
// Format Characters (FormatChar): a font face, colour and size, fifteen styles and a position
// become one run of opening tags and the matching run of closing tags in OpenTag and CloseTag,
// which WrapSelectionInTags puts around the selection; Repeat Last Command wraps again with them.
#include <string>
#include "forms/runtime.h"

namespace ardentine {
class App;

namespace ui {

class FormatChar : public forms::Form {
public:
    explicit FormatChar(App& app);
    App& app;
    forms::Label Label1{this, "Label1"};
    forms::ComboBox Combo3{this, "Combo3"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox Text1{this, "Text1"};
    forms::Label Label3{this, "Label3"};
    forms::Label Label4{this, "Label4"};
    forms::ComboBox Combo1{this, "Combo1"};
    forms::SSCheck SSCheck16{this, "SSCheck16"};
    forms::Label Label5{this, "Label5"};
    forms::ComboBox Combo2{this, "Combo2"};
    forms::SSFrame Frame1{this, "Frame1"};
    forms::SSFrame Frame2{this, "Frame2"};
    forms::SSCheck SSCheck1{this, "SSCheck1"};
    forms::SSCheck SSCheck2{this, "SSCheck2"};
    forms::SSCheck SSCheck3{this, "SSCheck3"};
    forms::SSCheck SSCheck4{this, "SSCheck4"};
    forms::SSCheck SSCheck5{this, "SSCheck5"};
    forms::SSCheck SSCheck6{this, "SSCheck6"};
    forms::SSCheck SSCheck7{this, "SSCheck7"};
    forms::SSCheck SSCheck8{this, "SSCheck8"};
    forms::SSCheck SSCheck9{this, "SSCheck9"};
    forms::SSCheck SSCheck10{this, "SSCheck10"};
    forms::SSCheck SSCheck11{this, "SSCheck11"};
    forms::SSCheck SSCheck12{this, "SSCheck12"};
    forms::SSCheck SSCheck13{this, "SSCheck13"};
    forms::SSCheck SSCheck14{this, "SSCheck14"};
    forms::SSCheck SSCheck15{this, "SSCheck15"};
    forms::CommandButton Command3{this, "Command3"};
    forms::CommandButton Command2{this, "Command2"};
    void Form_Load();
    void Label3_Click();
    void Command3_Click();
};

forms::FormRef<FormatChar> FormatCharRef(App& app);

} // namespace ui
} // namespace ardentine
