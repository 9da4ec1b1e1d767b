/*
 * Declares a form whose controls are members built in place, each handed the form and its own
 * name. One click handler and one hover handler take the effect's number, so the effect buttons
 * need no handler pair of their own, and effectButton leads from that number to the button. The
 * page in front is kept as an index in front_ and asked for through frontPage.
 */
#pragma once
// The main window: the effect chooser on three tab pages, the "&Applets" menu, preferences,
// help and About.
#include "forms/runtime.h"

namespace orvanta {
class App;
namespace ui {

class OVMain : public forms::Form {
public:
    explicit OVMain(App& app);
    // Held by reference, so the App must outlive this window.
    App& app;

    forms::Label Label1{this, "Label1"};
    forms::TabStrip TabStrip1{this, "TabStrip1"};
    forms::ControlArray<forms::PictureBox> Picture1{this, "Picture1"};   // the three pages
    forms::ControlArray<forms::SSCommand> SSCommand1{this, "SSCommand1"};
    forms::SSCommand SSCommand2{this, "SSCommand2"};
    forms::SSCommand SSCommand3{this, "SSCommand3"};
    forms::SSCommand SSCommand4{this, "SSCommand4"};
    forms::SSCommand SSCommand5{this, "SSCommand5"};
    forms::SSCommand SSCommand6{this, "SSCommand6"};
    forms::SSCommand SSCommand7{this, "SSCommand7"};
    forms::SSCommand SSCommand8{this, "SSCommand8"};
    forms::SSCommand SSCommand9{this, "SSCommand9"};
    forms::SSCommand SSCommand10{this, "SSCommand10"};
    forms::SSCommand SSCommand11{this, "SSCommand11"};
    forms::SSCommand SSCommand12{this, "SSCommand12"};
    forms::SSCommand SSCommand13{this, "SSCommand13"};
    forms::SSCommand SSCommand14{this, "SSCommand14"};
    forms::SSCommand SSCommand15{this, "SSCommand15"};
    forms::SSCommand SSCommand16{this, "SSCommand16"};
    forms::Label Label3{this, "Label3"};          // hover title
    forms::Frame Frame1{this, "Frame1"};
    forms::Label Label2{this, "Label2"};          // hover description
    forms::CommonDialog CommonDialog1{this, "CommonDialog1"};

    // References cannot be rebound or left empty, so the constructor's initializer list must bind
    // each menu, and a parent menu has to stay declared before the entries added to it.
    forms::Menu& mnuFile;
    forms::Menu& mnuExit;
    forms::Menu& mnuApplets;
    forms::Menu& mnuOptions;
    forms::Menu& mnuPreferences;
    forms::Menu& mnuHelp;
    forms::Menu& mnuContents;
    forms::Menu& mnuAbout;

    // The button that opens an effect (1 to 16).
    forms::SSCommand& effectButton(int appletKind);
    // The page (0 to 2) that is in front.
    int frontPage() const;

    void Form_Load();
    void Form_MouseMove(int button, int shift, int x, int y);
    void Form_Unload(int& cancel);
    void TabStrip1_Click();
    void Effect_Click(int appletKind);
    void Effect_MouseMove(int appletKind);
    void mnuExit_Click();
    void mnuPreferences_Click();
    void mnuContents_Click();
    void mnuAbout_Click();

private:
    void bringPageToFront(int page);
    // Starts at 0, the first of the pages 0 to 2.
    int front_ = 0;
};

} // namespace ui
} // namespace orvanta
