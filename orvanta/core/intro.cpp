/*
 * Shows the splash and replaces it with the main window when its timer fires. The constructor
 * builds a form without border or buttons and arms the timer; the timer's handler shows the main
 * window and then unloads the splash.
 */
#include "orvanta/core/intro.h"
#include "base/error.h"
#include "orvanta/app.h"
#include "orvanta/core/look.h"
#include "orvanta/core/ovmain.h"

namespace orvanta::ui {

Intro::Intro(App& a) : forms::Form(*a.runtime, "Intro"), app(a) {
    move(0, 0, 4875, 2805);
    setBorderStyle(0);
    controlBox = false;
    minButton = false;
    maxButton = false;
    showInTaskbar = false;
    setBackColor(White);

    Frame1.move(120, 60, 4635, 2655);
    Frame1.setBackColor(White);
    for (forms::Label* l : {&Label1, &Label2, &Label3}) {
        // Placed in the frame first, so the positions given below are meant from the frame's
        // corner.
        l->setContainer(&Frame1);
        l->setAlignment(2);
        l->setFont(font("Arial", 8.25));
        l->setBackColor(White);
        l->setForeColor(Black);
    }
    Image1.setContainer(&Frame1);
    // Centred in the frame: (4635 - 3600) / 2 is 517.5, taken as 517.
    Image1.move(517, 240, 3600, 1080);
    Image1.setPicture(App::picture("product.png"));
    Label1.move(120, 1440, 4395, 255);
    Label1.setCaption(VersionLine);
    Label2.move(120, 1770, 4395, 255);
    Label2.setCaption(NoticeLine);
    Label3.move(120, 2100, 4395, 255);
    Label3.setCaption(WebAddress);

    // In milliseconds. The timer is armed here, before the form is shown.
    Timer1.setInterval(2000);
    Timer1.setEnabled(true);

    onLoad = [this] { Form_Load(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void Intro::Form_Load() { base::tryStep([&] { CenterOnScreen(); }); }

void Intro::Timer1_Timer() {
    // The main window shows before the splash goes, so the program never has no window.
    app.OVMain().Show();
    Unload();
}

} // namespace orvanta::ui
