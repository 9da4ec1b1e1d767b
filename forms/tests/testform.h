/*
 * Builds a form whose constructor fills the controls and attaches handlers that append lines to
 * one shared log, so that a test can drive the form and compare the order of events. Controls are
 * created by their member initialisers before the constructor body runs, and the handlers reach
 * the log through the captured this, so the form has to stay at its address. Two integer fields
 * let a test decide what the unload events answer.
 */
#pragma once
// A form with one of most controls, each event writing its name to a log, for the rule tables.
#include <string>
#include <vector>
#include "forms/runtime.h"

namespace forms::test {

struct TestForm : Form {
    explicit TestForm(Runtime& rt, std::string name = "frmTest") : Form(rt, std::move(name)) {
        setCaption("Test");
        Text1.onChange = [this] { log.push_back("Text1_Change"); };
        Text1.onGotFocus = [this] { log.push_back("Text1_GotFocus"); };
        Text1.onLostFocus = [this] { log.push_back("Text1_LostFocus"); };
        Memo.setMultiLine(true);
        Memo.onChange = [this] { log.push_back("Memo_Change"); };
        Rich.onChange = [this] { log.push_back("Rich_Change"); };
        Rich.onKeyDown = [this](int& k, int) { log.push_back("Rich_KeyDown " + std::to_string(k)); };
        Rich.onKeyPress = [this](int& k) {
            log.push_back("Rich_KeyPress " + std::to_string(k));
            // The line is written before k is zeroed, so an eaten q still shows as Rich_KeyPress
            // 113. Only lower-case q is taken; Q, 81, passes unchanged.
            if (k == 'q') k = 0;       // the handler eats every q
        };
        Rich.onKeyUp = [this](int& k, int) { log.push_back("Rich_KeyUp " + std::to_string(k)); };
        Command1.setCaption("&OK");
        Command1.onClick = [this] { log.push_back("Command1_Click"); };
        Check1.onClick = [this] { log.push_back("Check1_Click"); };
        Frame1.setCaption("Group");
        // Three options share Frame1 while OptionElsewhere is not moved there, so Option1 and
        // OptionElsewhere, both set below, have different containers.
        Option1.setContainer(&Frame1);
        Option2.setContainer(&Frame1);
        Option3.setContainer(&Frame1);
        Option1.onClick = [this] { log.push_back("Option1_Click"); };
        Option2.onClick = [this] { log.push_back("Option2_Click"); };
        Option3.onClick = [this] { log.push_back("Option3_Click"); };
        OptionElsewhere.onClick = [this] { log.push_back("OptionElsewhere_Click"); };
        Option1.setValue(true);
        OptionElsewhere.setValue(true);
        List1.onClick = [this] { log.push_back("List1_Click"); };
        for (const char* s : {"alpha", "beta", "gamma"}) {
            List1.AddItem(s);
            Combo1.AddItem(s);
            ComboList.AddItem(s);
        }
        Combo1.onChange = [this] { log.push_back("Combo1_Change"); };
        Combo1.onClick = [this] { log.push_back("Combo1_Click"); };
        ComboList.setStyle(2);
        ComboList.onClick = [this] { log.push_back("ComboList_Click"); };
        ComboList.onChange = [this] { log.push_back("ComboList_Change"); };
        VScroll1.setMax(100);
        VScroll1.onChange = [this] { log.push_back("VScroll1_Change"); };
        Label1.onChange = [this] { log.push_back("Label1_Change"); };
        onLoad = [this] { log.push_back("Form_Load"); };
        onActivate = [this] { log.push_back("Form_Activate"); };
        // cancel is overwritten on every call with the field's current value, so a test can change
        // the answer between two attempts to close the same form.
        onQueryUnload = [this](int& cancel, int mode) {
            log.push_back("Form_QueryUnload " + std::to_string(mode));
            cancel = cancelQueryUnload;
        };
        onUnload = [this](int& cancel) {
            log.push_back("Form_Unload");
            cancel = cancelUnload;
        };
        // The handlers are already attached while values and items are set above, so whatever
        // those calls logged is dropped here and a test starts from an empty log.
        log.clear();
    }
    Label Label1{this, "Label1"};
    TextBox Text1{this, "Text1"};
    TextBox Memo{this, "Memo"};
    RichTextBox Rich{this, "Rich"};
    CommandButton Command1{this, "Command1"};
    CheckBox Check1{this, "Check1"};
    Frame Frame1{this, "Frame1"};
    OptionButton Option1{this, "Option1"};
    OptionButton Option2{this, "Option2"};
    OptionButton Option3{this, "Option3"};
    OptionButton OptionElsewhere{this, "OptionElsewhere"};
    ListBox List1{this, "List1"};
    ComboBox Combo1{this, "Combo1"};
    ComboBox ComboList{this, "ComboList"};
    ScrollBar VScroll1{this, "VScroll1", true};
    std::vector<std::string> log;
    int cancelQueryUnload = 0, cancelUnload = 0;
};

} // namespace forms::test
