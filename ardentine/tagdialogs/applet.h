/*
 * Declares two dialogs that hold just their controls and a reference to App, and the free
 * functions that turn their contents into HTML. The functions take App rather than a dialog, so a
 * button, the Enter key or other code can call them alike, and they do nothing when their dialog
 * is not loaded. The controls are public because Edit Tag fills them from an existing tag after
 * the dialog has loaded.
 */
#pragma once
// Java Applet (Applet): the APPLET start tag and its end tag, with the shared align preview.
// Applet Parameter (Parametr): one PARAM line per opening.
#include "ardentine/tagdialogs/alignpreview.h"
#include "forms/runtime.h"

namespace ardentine {
class App;

// Needs a name in Text1 to write anything. Adds the end tag unless EditTagMode is 1.
void InsertApplet(App& app);
void InsertAppletParameter(App& app);

namespace ui {

class Applet : public forms::Form {
public:
    explicit Applet(App& app);
    // Held by reference: the handlers use it for as long as the dialog exists, so App must outlive
    // the dialog.
    App& app;
    forms::Label Label1{this, "Label1"};
    forms::TextBox Text1{this, "Text1"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox Text4{this, "Text4"};
    forms::Label Label3{this, "Label3"};
    forms::TextBox Text5{this, "Text5"};
    forms::Label Label4{this, "Label4"};
    forms::TextBox Text2{this, "Text2"};
    forms::Label Label5{this, "Label5"};
    forms::TextBox Text3{this, "Text3"};
    forms::Label Label6{this, "Label6"};
    forms::TextBox Text6{this, "Text6"};
    forms::Label Label7{this, "Label7"};
    forms::TextBox Text7{this, "Text7"};
    forms::Label Label8{this, "Label8"};
    forms::ComboBox Combo1{this, "Combo1"};
    tagkit::AlignPreview preview{this, "applet", "Blue box is Java Applet.", "Applet"};
    forms::CommandButton Command1{this, "Command1"};
    forms::CommandButton Command2{this, "Command2"};
    forms::SSCommand SSCommand1{this, "SSCommand1"};
    void Form_Load();
    // Runs on a choice in the align list and updates both the stored attribute and the preview;
    // setting the list's look without raising Click would leave both behind.
    void Combo1_Click();
};

class Parametr : public forms::Form {
public:
    explicit Parametr(App& app);
    App& app;
    forms::Label Label1{this, "Label1"};
    forms::TextBox Text1{this, "Text1"};
    forms::Label Label2{this, "Label2"};
    forms::TextBox Text2{this, "Text2"};
    forms::CommandButton Command1{this, "Command1"};
    forms::CommandButton Command2{this, "Command2"};
    forms::SSCommand SSCommand1{this, "SSCommand1"};
    void Form_Load();
};

} // namespace ui
} // namespace ardentine
