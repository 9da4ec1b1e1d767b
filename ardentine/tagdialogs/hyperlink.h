/*
 * Declares the two link dialogs and the three functions that do their work. The functions take
 * just the App and look the open form up through it, so they return at once when that form isn't
 * loaded. The forms keep the controls and the short event handlers and call the functions from
 * there.
 */
#pragma once
// Insert HyperLink (LINKTEXT): one A element over the selection. The client-side image map
// (UseMap): a MAP element written area by area until Done.
#include "forms/runtime.h"

namespace ardentine {
class App;

// Closes the form after a successful write; a failed check shows a message and leaves it open.
void InsertHyperlink(App& app);
// Stores the shape word that InsertMapArea writes, so it has to run before the first area.
void ShowAreaShapeFields(App& app);
// Leaves the form open, ready for another area of the same map.
void InsertMapArea(App& app);

namespace ui {

class LINKTEXT : public forms::Form {
public:
    // Lays out the controls and connects the handlers; lists and starting state are left to
    // Form_Load.
    explicit LINKTEXT(App& app);
    // A reference, so the App must outlive the form.
    App& app;

    forms::Label Label1{this, "Label1"};
    forms::TextBox LText1{this, "LText1"};
    forms::Label Label2{this, "Label2"};
    forms::ComboBox httpsite{this, "httpsite"};
    forms::Label Label4{this, "Label4"};
    forms::ComboBox Combo1{this, "Combo1"};
    forms::CheckBox Check1{this, "Check1"};
    forms::Label Label3{this, "Label3"};
    forms::TextBox Text1{this, "Text1"};
    forms::CommandButton LtextOK{this, "LtextOK"};
    forms::CommandButton Command2{this, "Command2"};
    forms::SSCommand SSCommand1{this, "SSCommand1"};

    void Form_Load();
    void Check1_Click();
};

class UseMap : public forms::Form {
public:
    explicit UseMap(App& app);
    App& app;

    forms::Label Label1{this, "Label1"};
    // Holds the map name, which is why the coordinate boxes start at Text2.
    forms::TextBox Text1{this, "Text1"};
    forms::Label Label10{this, "Label10"};
    forms::SSFrame Frame1{this, "Frame1"};
    forms::SSOption SSOption1{this, "SSOption1"};
    forms::Image Image1{this, "Image1"};
    forms::SSOption SSOption2{this, "SSOption2"};
    forms::Image Image2{this, "Image2"};
    forms::SSOption SSOption3{this, "SSOption3"};
    forms::Image Image3{this, "Image3"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox Text2{this, "Text2"};
    forms::Label Label3{this, "Label3"};
    forms::TextBox Text3{this, "Text3"};
    forms::Label Label4{this, "Label4"};
    forms::TextBox Text4{this, "Text4"};
    forms::Label Label5{this, "Label5"};
    forms::TextBox Text5{this, "Text5"};
    forms::Label Label6{this, "Label6"};
    forms::TextBox Text6{this, "Text6"};
    forms::Label Label7{this, "Label7"};
    forms::TextBox Text7{this, "Text7"};
    forms::Label Label8{this, "Label8"};
    forms::ComboBox Combo1{this, "Combo1"};
    forms::Label Label9{this, "Label9"};
    forms::ComboBox Combo2{this, "Combo2"};
    forms::CommandButton Command3{this, "Command3"};
    forms::CommandButton Command2{this, "Command2"};
    forms::CommandButton Command1{this, "Command1"};

    // Box n (1 to 6) and its caption.
    forms::TextBox& box(int n);
    // Returns the form's own label, so the reference is valid as long as the form is.
    forms::Label& caption(int n);
    // True once a shape option was chosen in this opening.
    bool shapeChosen = false;

    void Form_Load();
    void Command2_Click();
};

} // namespace ui
} // namespace ardentine
