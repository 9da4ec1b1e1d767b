#pragma once
// The list dialogs: Bulleted (UL), Numbered (OL) and Descriptive (DL). Each button writes its
// piece of the list straight into the document and the dialog stays open, so the list grows item
// by item. The three share one state machine (ListDialog); each dialog gives only its pieces.
// No undo copy is taken: what was written stays when the dialog is closed half way.
#include <string>
#include "forms/runtime.h"

namespace ardentine {
class App;

namespace ui {

// The state lives in the buttons: ready (start button visible), new list (start hidden, add
// button "&Add a List Item") and existing list (start hidden, add button "&Add to Existing List").
class ListDialog : public forms::Form {
public:
    enum class State { Ready, NewList, ExistingList };
    State state() const;
    App& app;

protected:
    // What tells the three dialogs apart.
    struct Kind {
        const char* endTag;        // "</UL>", in upper case
        bool breakAfterLastEnd;    // a line break after the end tag written with a last item
    };
    ListDialog(App& app, const char* name, const Kind& kind);
    // The start, add and closing buttons, once built: the dialog begins ready.
    void wire(forms::CommandButton& start, forms::CommandButton& add, forms::CommandButton& close);

    // The dialog's own pieces.
    virtual bool itemPresent() = 0;
    virtual bool anythingTyped() = 0;
    virtual std::string entry() = 0;     // one item without its closing line break
    virtual std::string opening() = 0;   // the start tag, ">" included
    virtual void refuse() = 0;           // the item message and its focus
    virtual void emptyBoxes() = 0;       // the boxes emptied, the item box focused

private:
    void write(const std::string& text);
    void startClick();
    void addClick();
    void closeClick();
    void enter(State s);
    Kind kind_;
    forms::CommandButton* start_ = nullptr;
    forms::CommandButton* add_ = nullptr;
    forms::CommandButton* close_ = nullptr;
};

class Bulleted : public ListDialog {
public:
    explicit Bulleted(App& app);
    forms::SSCommand SSCommand1{this, "SSCommand1"};
    forms::SSFrame Frame1{this, "Frame1"};
    forms::Label Label1{this, "Label1"};
    forms::SSFrame Frame2{this, "Frame2"};
    forms::TextBox Text1{this, "Text1"};
    forms::SSFrame Frame3{this, "Frame3"};
    forms::OptionButton Option1{this, "Option1"};
    forms::OptionButton Option2{this, "Option2"};
    forms::OptionButton Option3{this, "Option3"};
    forms::CommandButton Command1{this, "Command1"};
    forms::CommandButton Command2{this, "Command2"};
    forms::CommandButton Command4{this, "Command4"};

private:
    bool itemPresent() override;
    bool anythingTyped() override;
    std::string entry() override;
    std::string opening() override;
    void refuse() override;
    void emptyBoxes() override;
};

class Numbered : public ListDialog {
public:
    explicit Numbered(App& app);
    forms::SSCommand SSCommand1{this, "SSCommand1"};
    forms::SSFrame Frame1{this, "Frame1"};
    forms::Label Label1{this, "Label1"};
    forms::SSFrame Frame2{this, "Frame2"};
    forms::TextBox Text1{this, "Text1"};
    forms::SSFrame Frame3{this, "Frame3"};
    forms::OptionButton Option1{this, "Option1"};
    forms::OptionButton Option2{this, "Option2"};
    forms::OptionButton Option3{this, "Option3"};
    forms::OptionButton Option4{this, "Option4"};
    forms::OptionButton Option5{this, "Option5"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox Text2{this, "Text2"};
    forms::CommandButton SubmitOL{this, "SubmitOL"};
    forms::CommandButton AddOL{this, "AddOL"};
    forms::CommandButton Command2{this, "Command2"};

private:
    bool itemPresent() override;
    bool anythingTyped() override;
    std::string entry() override;
    std::string opening() override;
    void refuse() override;
    void emptyBoxes() override;
};

class Descriptive : public ListDialog {
public:
    explicit Descriptive(App& app);
    forms::SSCommand SSCommand1{this, "SSCommand1"};
    forms::SSFrame Frame1{this, "Frame1"};
    forms::Label Label1{this, "Label1"};
    forms::SSFrame Frame2{this, "Frame2"};
    forms::Label Label2{this, "Label2"};
    forms::SSCommand SSCommand7{this, "SSCommand7"};
    forms::SSCommand SSCommand8{this, "SSCommand8"};
    forms::SSCommand SSCommand9{this, "SSCommand9"};
    forms::TextBox Text1{this, "Text1"};
    forms::Label Label3{this, "Label3"};
    forms::TextBox Text2{this, "Text2"};
    forms::CommandButton Command1{this, "Command1"};
    forms::CommandButton Command2{this, "Command2"};
    forms::CommandButton Command4{this, "Command4"};
    // Bold, italic or underline tags around the topic box's selection, or empty at its caret.
    void WrapTopic(const char* tag);

private:
    bool itemPresent() override;
    bool anythingTyped() override;
    std::string entry() override;
    std::string opening() override;
    void refuse() override;
    void emptyBoxes() override;
};

forms::FormRef<Bulleted> BulletedRef(App& app);
forms::FormRef<Numbered> NumberedRef(App& app);
forms::FormRef<Descriptive> DescriptiveRef(App& app);

} // namespace ui
} // namespace ardentine
