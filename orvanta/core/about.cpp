/*
 * Builds the About box and makes one of its labels behave as a link. The constructor lays out the
 * controls and connects the events. Moving over the web address highlights it, moving over the
 * form around it takes the highlight back, and a click hands the address to the launcher.
 */
#include "orvanta/core/about.h"
#include "ardentine/editor/shellregistry.h"
#include "base/error.h"
#include "orvanta/app.h"
#include "orvanta/core/look.h"

namespace orvanta::ui {

About::About(App& a) : forms::Form(*a.runtime, "About"), app(a) {
    setCaption("About Orvanta");
    move(0, 0, 5400, 2625);
    setBorderStyle(3);
    minButton = false;
    maxButton = false;
    showInTaskbar = false;
    setBackColor(White);

    Image1.move(120, 60, 3600, 1080);
    Image1.setPicture(App::picture("product.png"));
    // The shared colours come first, so the purple set further down for Label4 and Label3 wins.
    for (forms::Label* l : {&Label1, &Label2, &Label4, &Label3}) {
        l->setBackColor(White);
        l->setForeColor(Black);
    }
    Label1.move(240, 1200, 4935, 240);
    Label1.setCaption(VersionLine);
    Label2.move(240, 1440, 4935, 240);
    Label2.setCaption(NoticeLine);
    Label4.move(240, 1680, 4935, 240);
    Label4.setCaption(MailAddress);
    Label4.setForeColor(Purple);
    Label4.setFont(font("Arial", 9.75));
    Label3.move(240, 1920, 3135, 255);
    Label3.setCaption(WebAddress);
    Label3.setForeColor(Purple);
    Label3.setFont(font("Arial", 9.75, false, true));
    Command1.move(3960, 150, 1215, 375);
    Command1.setCaption("&OK");
    // There is nothing to confirm or discard here, so one button is both the default and the
    // cancel button.
    Command1.setDefault(true);
    Command1.setCancel(true);

    onLoad = [this] { Form_Load(); };
    onMouseMove = [this](int b, int s, int x, int y) { Form_MouseMove(b, s, x, y); };
    Label3.onMouseMove = [this](int b, int s, int x, int y) { Label3_MouseMove(b, s, x, y); };
    Label3.onClick = [this] { Label3_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
}

void About::Form_Load() { base::tryStep([&] { CenterOnScreen(); }); }

void About::Label3_MouseMove(int, int, int, int) {
    forms::Font f = Label3.font();
    f.underline = true;
    f.bold = true;
    // Mouse moves come in long runs; comparing first means the label is changed once, not at each
    // move.
    if (!(Label3.font() == f)) Label3.setFont(f);
    if (Label3.foreColor() != Blue) Label3.setForeColor(Blue);
}

// Only bold and colour are taken back. The underline stays, since the constructor already gives
// the link an underlined font.
void About::Form_MouseMove(int, int, int, int) {
    forms::Font f = Label3.font();
    f.bold = false;
    if (!(Label3.font() == f)) Label3.setFont(f);
    if (Label3.foreColor() != Purple) Label3.setForeColor(Purple);
}

void About::Label3_Click() {
    base::tryStep([&] { shellreg::ShellOpen(*app.services->launcher, *this, WebAddress); });
}

void About::Command1_Click() { Unload(); }

} // namespace orvanta::ui
