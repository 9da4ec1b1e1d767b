#pragma once
// The Web Wizard (WebWiz): eight screens that teach a beginner the parts of a page and build a
// first one in a new document, one step per screen: the HTML tags, the HEAD with the title, the
// BODY tags, a sentence, one hyperlink and one image. The steps go in order; each insert button
// disables itself. Always upper-case tags, no undo copy, open until "&Exit".
#include <cstdint>
#include <initializer_list>
#include <string>
#include "forms/runtime.h"

namespace ardentine {
class App;

namespace ui {

class WebWiz : public forms::Form {
public:
    explicit WebWiz(App& app);
    App& app;
    forms::Label Label1{this, "Label1"};
    forms::Label Label2{this, "Label2"};
    forms::Label Label3{this, "Label3"};
    forms::CommandButton Command4{this, "Command4"};
    forms::Label Head{this, "Head"};
    forms::TextBox TitleText{this, "TitleText"};
    forms::CommandButton HeadCommand{this, "HeadCommand"};
    forms::Label BodyLabel{this, "BodyLabel"};
    forms::CommandButton BodyCommand{this, "BodyCommand"};
    forms::Label TextLabel{this, "TextLabel"};
    forms::TextBox TextBox{this, "TextBox"};
    forms::CommandButton TextCommand{this, "TextCommand"};
    forms::Label LinkLabel{this, "LinkLabel"};
    forms::Label Label5{this, "Label5"};
    forms::TextBox Link{this, "Link"};
    forms::Label Label4{this, "Label4"};
    forms::ComboBox LinkSite{this, "LinkSite"};
    forms::CommandButton LinkCommand{this, "LinkCommand"};
    forms::Label ImageLabel{this, "ImageLabel"};
    forms::TextBox ImageText{this, "ImageText"};
    forms::CommandButton WebWizBrowse{this, "WebWizBrowse"};
    forms::CommandButton ImageCommand{this, "ImageCommand"};
    forms::Label Finish{this, "Finish"};
    forms::CommandButton Previous{this, "Previous"};
    forms::CommandButton NextButton{this, "NextButton"};
    forms::CommandButton Command1{this, "Command1"};

    // The screen shown, 1 to 8.
    std::int16_t Screen = 1;

    void Form_Load();
    void NextButton_Click();
    void Previous_Click();
    void Command4_Click();
    void HeadCommand_Click();
    void BodyCommand_Click();
    void TextCommand_Click();
    void LinkCommand_Click();
    void ImageCommand_Click();
    void WebWizBrowse_Click();

private:
    void hideScreens();
    void showScreen();
    // A step's button runs when the steps before it are done (their buttons disabled); otherwise
    // its message, and the focus into `box` when there is one.
    bool stepReady(std::initializer_list<const forms::CommandButton*> before, const char* message, forms::Control* box);
    // The editor's caret `by` characters on (negative: back); the text over the selection there.
    void moveCaret(long long by);
    void insertAtCaret(const std::string& text);
};

forms::FormRef<WebWiz> WebWizRef(App& app);

} // namespace ui
} // namespace ardentine
