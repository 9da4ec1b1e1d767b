/*
 * Gives the element dialogs their controls and declares the functions that write their elements. A
 * dialog's insert function takes App, not the dialog. For the bookmark, mailto and rule dialogs it
 * looks up the loaded form, reads the public controls directly, writes over the selection and
 * closes the form, and it returns at once if the form is not loaded. The forms keep App by
 * reference, so App has to outlive them.
 */
#pragma once
// The element dialogs: bookmark (Anchor1), mailto link (MailToForm), horizontal rule (HRForm),
// background sound (BGSound), marquee (Marquee) and embedded object (EMBEDITEM). Each writes one
// element over the selection and closes.
#include <string>
#include "forms/runtime.h"

namespace ardentine {
class App;

// Writes nothing while the bookmark name is empty; the dialog then stays open for another try.
void InsertBookmark(App& app);
// Needs both the link text and the address before it writes. The "mailto:" prefix is added here,
// so the Email box holds the bare address.
void InsertMailtoLink(App& app);
void InsertHorizontalRule(App& app);
void InsertBackgroundSound(App& app);
void InsertMarquee(App& app);
void InsertEmbeddedObject(App& app);

namespace ui {

// Source is the text to be enclosed and Target the bookmark's name; Source is filled from the
// selection on load.
class Anchor1 : public forms::Form {
public:
    explicit Anchor1(App& app);
    App& app;
    forms::Label Label2{this, "Label2"};
    forms::TextBox Source{this, "Source"};
    forms::Label Label3{this, "Label3"};
    forms::TextBox Target{this, "Target"};
    forms::Label Label1{this, "Label1"};
    forms::CommandButton Command1{this, "Command1"};
    forms::CommandButton Command2{this, "Command2"};
    forms::SSCommand SSCommand1{this, "SSCommand1"};
    void Form_Load();
};

class MailToForm : public forms::Form {
public:
    explicit MailToForm(App& app);
    App& app;
    forms::Label Label1{this, "Label1"};
    forms::TextBox Email{this, "Email"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox MailToText{this, "MailToText"};
    forms::CommandButton Command1{this, "Command1"};
    forms::CommandButton Command2{this, "Command2"};
    forms::SSCommand SSCommand1{this, "SSCommand1"};
    void Form_Load();
};

// Text1 holds the size and Text2 the width. Edit Tag fills the same controls from an existing tag,
// so changing what a box means has to be done in both places.
class HRForm : public forms::Form {
public:
    explicit HRForm(App& app);
    App& app;
    forms::Label Label1{this, "Label1"};
    forms::TextBox Text1{this, "Text1"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox Text2{this, "Text2"};
    forms::SSFrame Frame1{this, "Frame1"};
    // Left, Right and Center in this order; both the captions set in the constructor and the ALIGN
    // words written on insertion depend on it.
    forms::OptionButton Option1{this, "Option1"};
    forms::OptionButton Option2{this, "Option2"};
    forms::OptionButton Option3{this, "Option3"};
    forms::SSCheck SSCheck1{this, "SSCheck1"};
    forms::CommandButton Command1{this, "Command1"};
    forms::CommandButton Command2{this, "Command2"};
    forms::SSCommand SSCommand1{this, "SSCommand1"};
    void Form_Load();
    // Clears the alignment choice, so that a rule can again be written without ALIGN.
    void Form_DblClick();
};

class BGSound : public forms::Form {
public:
    explicit BGSound(App& app);
    App& app;
    forms::Label Label1{this, "Label1"};
    forms::TextBox Text1{this, "Text1"};
    forms::CommandButton Command1{this, "Command1"};
    forms::Label Label2{this, "Label2"};
    forms::ComboBox Combo1{this, "Combo1"};
    forms::Label Label3{this, "Label3"};
    forms::CommandButton Command2{this, "Command2"};
    forms::CommandButton Command3{this, "Command3"};
    forms::SSCommand SSCommand1{this, "SSCommand1"};
    void Form_Load();
    void Combo1_Click();
    // Kept apart from Combo1_Click because picking an entry and changing the text are separate
    // events of a combo box.
    void Combo1_Change();
    void Command1_Click();
};

// Unlike the Applet dialog, whose alignment is stored in App, this one keeps its attribute pieces
// as its own members. A newly built dialog thus starts with empty strings and takes nothing over
// from an earlier one.
class Marquee : public forms::Form {
public:
    explicit Marquee(App& app);
    App& app;
    // The list choices' pieces, in upper case; they live while the dialog is loaded.
    std::string MarqueeAlignAttribute, MarqueeBehaviorAttribute, MarqueeLoopAttribute;

    forms::Label Label13{this, "Label13"};
    forms::Label Label1{this, "Label1"};
    forms::TextBox Text1{this, "Text1"};
    forms::Label Label12{this, "Label12"};
    forms::Label Label2{this, "Label2"};
    forms::ComboBox Combo2{this, "Combo2"};
    forms::Label Label3{this, "Label3"};
    forms::ComboBox Combo1{this, "Combo1"};
    forms::Label Label4{this, "Label4"};
    forms::ComboBox Combo3{this, "Combo3"};
    forms::SSFrame Frame1{this, "Frame1"};
    forms::SSOption SSOption1{this, "SSOption1"};
    forms::SSOption SSOption2{this, "SSOption2"};
    forms::Label Label5{this, "Label5"};
    forms::TextBox Text2{this, "Text2"};
    forms::Label Label6{this, "Label6"};
    forms::TextBox Text3{this, "Text3"};
    forms::Label Label7{this, "Label7"};
    forms::TextBox Text6{this, "Text6"};
    forms::Label Label8{this, "Label8"};
    forms::TextBox Text7{this, "Text7"};
    forms::Label Label9{this, "Label9"};
    forms::TextBox Text8{this, "Text8"};
    forms::Label Label10{this, "Label10"};
    forms::TextBox Text9{this, "Text9"};
    forms::Label Label11{this, "Label11"};
    forms::TextBox Text4{this, "Text4"};
    forms::CommandButton Command4{this, "Command4"};
    forms::TextBox Text5{this, "Text5"};
    forms::CommandButton Command1{this, "Command1"};
    forms::CommandButton Command2{this, "Command2"};
    forms::SSCommand SSCommand1{this, "SSCommand1"};
    void Form_Load();
    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    // Combo3 has a Change handler beside its Click, while Combo1 and Combo2 have Click alone; a
    // change to how the loop piece or the other pieces are set should keep that difference in
    // mind.
    void Combo3_Change();
    void Command4_Click();
};

// Holds its controls and App reference only, with no attribute strings of its own as Marquee has.
class EMBEDITEM : public forms::Form {
public:
    explicit EMBEDITEM(App& app);
    App& app;
    forms::Label Label4{this, "Label4"};
    forms::Label Label1{this, "Label1"};
    forms::TextBox Text1{this, "Text1"};
    forms::CommandButton Command1{this, "Command1"};
    forms::Label Label5{this, "Label5"};
    forms::TextBox Text4{this, "Text4"};
    forms::SSFrame Frame1{this, "Frame1"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox Text2{this, "Text2"};
    forms::Label Label3{this, "Label3"};
    forms::TextBox Text3{this, "Text3"};
    forms::Label Label6{this, "Label6"};
    forms::ComboBox Combo1{this, "Combo1"};
    forms::Label Label7{this, "Label7"};
    forms::ComboBox Combo2{this, "Combo2"};
    forms::CheckBox Check1{this, "Check1"};
    forms::CheckBox Check2{this, "Check2"};
    forms::CommandButton Command3{this, "Command3"};
    forms::CommandButton Command2{this, "Command2"};
    forms::SSCommand SSCommand1{this, "SSCommand1"};
    void Form_Load();
    void Command1_Click();
};

} // namespace ui
} // namespace ardentine
