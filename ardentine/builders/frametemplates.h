#pragma once
// Custom-Made Frames (CstmFrame), the three-step wizard of the ten ready-made layouts, and
// Floating Frame (Float), which writes one IFRAME.
#include "forms/runtime.h"

namespace ardentine {
class App;

// Writes the chosen layout with the four URL boxes' texts over the selection, in upper case.
void InsertFrameLayout(App& app);
// Writes the IFRAME of the Floating Frame dialog, or names the box that is missing.
void InsertFloatingFrame(App& app);

namespace ui {

class CstmFrame : public forms::Form {
public:
    explicit CstmFrame(App& app);
    App& app;
    int step = 0;
    // Step 0.
    forms::Label Label6{this, "Label6"};               // "Frame Configuration:"
    forms::ListBox List1{this, "List1"};
    forms::Frame Frame1{this, "Frame1"};               // the preview, "Frame1"
    forms::Label Label1{this, "Label1"};               // "Top Banner"
    forms::Label Label2{this, "Label2"};               // "Main Content"
    forms::Label Label3{this, "Label3"};               // "Bottom Banner"
    forms::Label Label4{this, "Label4"};               // "Side Menu Bar"
    forms::Frame Frame2{this, "Frame2"};               // "Description"
    forms::Label Label5{this, "Label5"};
    // Step 1: a row per frame (label, URL box, browse button).
    forms::Frame Frame3{this, "Frame3"};               // "Specify Frame URLs"
    forms::ControlArray<forms::Label> Label7{this, "Label7"};
    forms::ControlArray<forms::ComboBox> Combo1{this, "Combo1"};
    forms::SSCommand SSCommand2{this, "SSCommand2"};   // top
    forms::SSCommand SSCommand1{this, "SSCommand1"};   // main
    forms::SSCommand SSCommand3{this, "SSCommand3"};   // bottom
    forms::SSCommand SSCommand4{this, "SSCommand4"};   // side
    // Step 2.
    forms::Label Label8{this, "Label8"};
    forms::CommandButton Command2{this, "Command2"};   // "< &Previous"
    forms::CommandButton Command1{this, "Command1"};   // "&Next >" / "Done"
    forms::CommandButton Command3{this, "Command3"};   // "&Cancel"

    void List1_Click();
    void Next();
    void Previous();
    // The browse button of URL row `row` (0 top, 1 main, 2 bottom, 3 side).
    forms::SSCommand& browseButton(int row);
};

class Float : public forms::Form {
public:
    explicit Float(App& app);
    App& app;
    forms::Label Label1{this, "Label1"};
    forms::Frame Frame1{this, "Frame1"};               // "Required Frame Properties"
    forms::Label Label2{this, "Label2"};
    forms::ComboBox Combo1{this, "Combo1"};            // source URL
    forms::Label Label3{this, "Label3"};
    forms::TextBox Text1{this, "Text1"};               // width
    forms::Label Label4{this, "Label4"};
    forms::TextBox Text2{this, "Text2"};               // height
    forms::Label Label8{this, "Label8"};
    forms::TextBox Text6{this, "Text6"};               // alternative text
    forms::Frame Frame2{this, "Frame2"};               // "Layout"
    forms::Label Label5{this, "Label5"};
    forms::TextBox Text3{this, "Text3"};               // horizontal space
    forms::Label Label6{this, "Label6"};
    forms::TextBox Text4{this, "Text4"};               // vertical space
    forms::CheckBox Check1{this, "Check1"};            // "Scroll bars?"
    forms::Label Label7{this, "Label7"};
    forms::ComboBox Combo2{this, "Combo2"};            // alignment
    forms::CheckBox Check2{this, "Check2"};            // "Frame Border:"
    forms::CommandButton Command2{this, "Command2"};   // "&OK"
    forms::CommandButton Command1{this, "Command1"};   // "&Cancel"
    forms::SSCommand SSCommand1{this, "SSCommand1"};
};

forms::FormRef<CstmFrame> CstmFrameRef(App& app);
forms::FormRef<Float> FloatRef(App& app);

} // namespace ui
} // namespace ardentine
