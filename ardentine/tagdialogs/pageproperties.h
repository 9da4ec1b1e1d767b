#pragma once
// Web Page Properties (BGCOLOR) and META Tags (Metatags): the page's title, the attributes of its
// BODY start tag and the META lines, read out of the document and written back in place.
#include <string>
#include "forms/runtime.h"

namespace ardentine {
class App;

// Writes the title, the BODY start tag and the waiting META lines into the document, then closes.
void ApplyPageProperties(App& app);
// The META Tags dialog's boxes into the three META lines; inserts nothing.
void BuildMetaTags(App& app);
// The skeleton an empty document gets when the dialog opens on it, for the clock and BodyTag.
std::string PagePropertiesSkeleton(App& app);

namespace ui {

class BGCOLOR : public forms::Form {
public:
    explicit BGCOLOR(App& app);
    App& app;
    // The BODY tag being read: from after its "<" up to and including its ">".
    std::string BodyTagText;

    forms::SSFrame Frame1{this, "Frame1"};
    forms::TextBox Text5{this, "Text5"};
    forms::Label Label14{this, "Label14"};
    forms::Panel Picture1{this, "Picture1"};
    forms::Label Label1{this, "Label1"};
    forms::TextBox Text1{this, "Text1"};
    forms::Label Label9{this, "Label9"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox Text2{this, "Text2"};
    forms::Label Label10{this, "Label10"};
    forms::Label Label3{this, "Label3"};
    forms::TextBox Text3{this, "Text3"};
    forms::Label Label11{this, "Label11"};
    forms::Label Label4{this, "Label4"};
    forms::TextBox Text4{this, "Text4"};
    forms::Label Label12{this, "Label12"};
    forms::Label Label7{this, "Label7"};
    forms::TextBox Text10{this, "Text10"};
    forms::Label Label13{this, "Label13"};
    forms::Label Label15{this, "Label15"};
    forms::CommandButton Command4{this, "Command4"};
    forms::Label Label16{this, "Label16"};
    forms::CommandButton Command5{this, "Command5"};
    forms::Label Label17{this, "Label17"};
    forms::Label Label8{this, "Label8"};
    forms::TextBox Text12{this, "Text12"};
    forms::Label Label18{this, "Label18"};
    forms::TextBox Text13{this, "Text13"};
    forms::Label Label6{this, "Label6"};
    forms::SSFrame Frame2{this, "Frame2"};
    forms::TextBox Text9{this, "Text9"};
    forms::SSCommand SSCommand2{this, "SSCommand2"};
    forms::SSCheck SSCheck1{this, "SSCheck1"};
    forms::CommandButton Command3{this, "Command3"};
    forms::CommandButton Command2{this, "Command2"};
    forms::CommandButton Command1{this, "Command1"};
    forms::SSCommand SSCommand1{this, "SSCommand1"};

    void Form_Load();
    void Form_DblClick();
    void Text1_Change();
    // A colour box's change: its swatch and its caption in that colour.
    void paintLinkColour(forms::TextBox& box, forms::Label& swatch, forms::Label& caption);
    void swatchClick(forms::TextBox& box, forms::Label& swatch, forms::Label* caption);
    void SSCommand2_Click();
    void Command4_Click();
    void Command3_Click();
    void Command1_Click();
    // The boxes from a BODY tag's text (after its "<", up to its ">"); Edit Tag fills them so.
    void fillFromBodyTag(const std::string& tagText);

private:
    void readPage();
    void fillColours(const std::string& tagText);
};

class Metatags : public forms::Form {
public:
    explicit Metatags(App& app);
    App& app;

    forms::SSFrame Frame1{this, "Frame1"};
    forms::Label Label1{this, "Label1"};
    forms::TextBox Text1{this, "Text1"};
    forms::SSFrame Frame2{this, "Frame2"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox Text2{this, "Text2"};
    forms::SSFrame Frame3{this, "Frame3"};
    forms::CheckBox Check1{this, "Check1"};
    forms::Label Label3{this, "Label3"};
    forms::Label Label4{this, "Label4"};
    forms::TextBox Text3{this, "Text3"};
    forms::Label Label5{this, "Label5"};
    forms::TextBox Text4{this, "Text4"};
    forms::CommandButton Command1{this, "Command1"};
    forms::CommandButton Command2{this, "Command2"};
    forms::SSCommand SSCommand1{this, "SSCommand1"};

    void Form_Load();
    void Check1_Click();
    void Command1_Click();
};

} // namespace ui
} // namespace ardentine
