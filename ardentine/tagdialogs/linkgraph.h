#pragma once
// Insert Image (LinkGraph) and Advanced Inline Image (Video): one IMG element, optionally inside
// a link, with a video clip (DYNSRC) and the image-map attributes of the advanced dialog.
#include "ardentine/tagdialogs/alignpreview.h"
#include "forms/runtime.h"

namespace ardentine {
class App;

// Writes the IMG element over the active editor's selection and closes both dialogs.
void InsertImage(App& app);
// The advanced dialog's boxes into the image's video and map attribute texts; inserts nothing.
void BuildVideoAttributes(App& app);

namespace ui {

class LinkGraph : public forms::Form {
public:
    explicit LinkGraph(App& app);
    App& app;

    forms::Label Label1{this, "Label1"};
    forms::TextBox GraphText{this, "GraphText"};
    forms::SSCommand SSCommand2{this, "SSCommand2"};
    forms::Label Label13{this, "Label13"};
    forms::Frame Frame1{this, "Frame1"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox Alt{this, "Alt"};
    forms::Label Label3{this, "Label3"};
    forms::TextBox Text8{this, "Text8"};
    forms::SSCommand SSCommand3{this, "SSCommand3"};
    forms::Frame Frame3{this, "Frame3"};
    forms::Label Label4{this, "Label4"};
    forms::TextBox Text2{this, "Text2"};
    forms::Label Label5{this, "Label5"};
    forms::TextBox Text1{this, "Text1"};
    forms::Label Label6{this, "Label6"};
    forms::TextBox Text5{this, "Text5"};
    forms::Label Label7{this, "Label7"};
    forms::TextBox Text4{this, "Text4"};
    forms::Label Label8{this, "Label8"};
    forms::TextBox Text3{this, "Text3"};
    forms::Label Label9{this, "Label9"};
    forms::ComboBox Combo1{this, "Combo1"};
    tagkit::AlignPreview preview{this, "image", "Blue box is new image.", ""};
    forms::Frame Frame4{this, "Frame4"};
    forms::SSCheck SSCheck1{this, "SSCheck1"};
    forms::ComboBox XimageLink{this, "XimageLink"};
    forms::SSCommand SSCommand4{this, "SSCommand4"};
    forms::CommandButton LgraphOK{this, "LgraphOK"};
    forms::CommandButton CANCELBUT{this, "CANCELBUT"};
    forms::CommandButton Command4{this, "Command4"};
    forms::SSCommand SSCommand1{this, "SSCommand1"};

    void Form_Load();
    void Form_Unload();
    void Combo1_Click();
    void SSCheck1_Click();
    void SSCommand2_Click();
    void SSCommand3_Click();
    void SSCommand4_Click();
    void Command4_Click();
    void Form_DblClick();
};

class Video : public forms::Form {
public:
    explicit Video(App& app);
    App& app;

    forms::Frame Frame1{this, "Frame1"};
    forms::Label Label1{this, "Label1"};
    forms::TextBox Text1{this, "Text1"};
    forms::CommandButton Command3{this, "Command3"};
    forms::Label Label5{this, "Label5"};
    forms::Label Label2{this, "Label2"};
    forms::ComboBox Combo2{this, "Combo2"};
    forms::Label Label3{this, "Label3"};
    forms::ComboBox Combo1{this, "Combo1"};
    forms::SSCheck SSCheck1{this, "SSCheck1"};
    forms::Frame Frame2{this, "Frame2"};
    forms::SSCheck SSCheck3{this, "SSCheck3"};
    forms::SSCheck SSCheck2{this, "SSCheck2"};
    forms::Label Label15{this, "Label15"};
    forms::TextBox Text7{this, "Text7"};
    forms::CommandButton Command2{this, "Command2"};
    forms::CommandButton Command1{this, "Command1"};
    forms::SSCommand SSCommand1{this, "SSCommand1"};

    void Form_Load();
    void Combo2_Click();
    void Combo1_Click();
    void SSCheck1_Click();
    void SSCheck3_Click();
    void SSCheck2_Click();
    void Command3_Click();
    void Command2_Click();
    void Command1_Click();
    // Enter in the video box, the Loop and Start boxes and the VCR box.
    void confirmByEnter();
};

} // namespace ui
} // namespace ardentine
