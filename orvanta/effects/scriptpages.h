#pragma once
// The script pages that are whole HTML documents: a text scrolled through the browser's status
// bar, the page background faded in on load and out on leaving, and a password prompt that sends
// the visitor to a page.
#include <string>
#include "orvanta/effects/effectdialog.h"

namespace orvanta::ui {

namespace scriptpage {
// The message every script page's Done shows.
extern const char* const CompleteDocument;
// The fixed texts the pages are joined from.
extern const char* const StatusBarHead;
extern const char* const StatusBarTail;
extern const char* const FadeTemplate;
extern const char* const PasswordHead;
extern const char* const PasswordTail;
// A typed value made safe inside a double-quoted script string: a backslash or a double quote
// gets a backslash before it.
std::string scriptString(std::string_view value);
// Whether a typed value holds a line break (which no script string may).
bool hasLineBreak(std::string_view value);
} // namespace scriptpage

class StatusBar : public EffectDialog {
public:
    explicit StatusBar(App& app);

    forms::Label Label6{this, "Label6"};
    forms::Label Label1{this, "Label1"};
    forms::TextBox Text1{this, "Text1"};             // the message
    forms::Frame Frame1{this, "Frame1"};             // "Example"
    forms::Image Image1{this, "Image1"};
    forms::CommandButton SSCommand1{this, "SSCommand1"};
    forms::CommandButton Command2{this, "Command2"}; // Cancel
    forms::CommandButton Command1{this, "Command1"}; // Done
    forms::TextBox Text2{this, "Text2"};             // page head (hidden)
    forms::TextBox Text3{this, "Text3"};             // page tail (hidden)

    void Form_Load();
    void Command1_Click();
};

class Fade : public EffectDialog {
public:
    explicit Fade(App& app);

    forms::Label Label6{this, "Label6"};
    forms::Frame Frame1{this, "Frame1"};             // "Fade-in"
    forms::Label Label1{this, "Label1"};
    forms::TextBox Text1{this, "Text1"};             // fade-in start colour
    forms::Label Label5{this, "Label5"};             // "Select"
    forms::Label Label2{this, "Label2"};
    forms::TextBox Text2{this, "Text2"};             // fade-in end colour
    forms::Label Label7{this, "Label7"};             // "Select"
    forms::Label Label3{this, "Label3"};
    forms::Label Label10{this, "Label10"};           // "Fast"
    forms::Slider Slider1{this, "Slider1"};
    forms::Label Label11{this, "Label11"};           // "Slow"
    forms::Frame Frame2{this, "Frame2"};             // "Fade-out"
    forms::Label Label4{this, "Label4"};
    forms::TextBox Text3{this, "Text3"};             // fade-out start colour
    forms::Label Label8{this, "Label8"};             // "Select"
    forms::Label Label12{this, "Label12"};
    forms::TextBox Text4{this, "Text4"};             // fade-out end colour
    forms::Label Label9{this, "Label9"};             // "Select"
    forms::Label Label13{this, "Label13"};
    forms::Label Label14{this, "Label14"};           // "Fast"
    forms::Slider Slider2{this, "Slider2"};
    forms::Label Label15{this, "Label15"};           // "Slow"
    forms::CommandButton SSCommand1{this, "SSCommand1"};
    forms::CommandButton Command2{this, "Command2"}; // Cancel
    forms::CommandButton Command1{this, "Command1"}; // Done
    forms::TextBox Text5{this, "Text5"};             // page template (hidden)

    void Form_Load();
    void Command1_Click();
};

class Password : public EffectDialog {
public:
    explicit Password(App& app);

    forms::Frame Frame1{this, "Frame1"};             // "Password type"
    forms::OptionButton Option1{this, "Option1"};    // one password
    forms::OptionButton Option2{this, "Option2"};    // one page per password
    forms::Label Label1{this, "Label1"};
    forms::TextBox Text1{this, "Text1"};             // the password
    forms::Label Label2{this, "Label2"};
    forms::TextBox Text2{this, "Text2"};             // the URL
    forms::Label Label3{this, "Label3"};             // example
    forms::Image Image1{this, "Image1"};
    forms::CommandButton SSCommand1{this, "SSCommand1"};
    forms::CommandButton Command1{this, "Command1"}; // Cancel
    forms::CommandButton Command2{this, "Command2"}; // Done
    forms::TextBox Text3{this, "Text3"};             // page head (hidden)
    forms::TextBox Text4{this, "Text4"};             // page tail (hidden)

    void Form_Load();
    void Option1_Click();
    void Option2_Click();
    void Command2_Click();
};

} // namespace orvanta::ui
