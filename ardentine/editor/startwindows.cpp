/*
 * Builds three small fixed-size windows: a launch pad, a daily tip and an About box. Each
 * constructor lays out its controls and wires their events to the handlers, which do their work
 * later. The launch pad and the tip share one pattern: a ticked check box is written to the
 * "Miscellaneous" settings when the form unloads, so it counts however the window is closed. Steps
 * that may fail are wrapped in tryStep, so that a failure does not stop the rest of the handler.
 */
#include "ardentine/editor/startwindows.h"

#include "ardentine/app.h"
#include "ardentine/editor/shellregistry.h"
#include "base/error.h"
#include "base/paths.h"
#include "base/strings.h"
#include "base/textfile.h"

namespace ardentine::ui {

using base::tryStep;

namespace {
constexpr forms::Color Grey = 0xC0C0C0;
// Colour values hold red in the lowest byte and blue in the highest, so 0xFF0000 is blue, not red.
constexpr forms::Color Blue = 0xFF0000;
constexpr forms::Color Black = 0;

void fixedDialog(forms::Form& f) {
    f.setBorderStyle(3);
    f.minButton = false;
    f.maxButton = false;
}
} // namespace

// --- the launch pad

mainmenu::mainmenu(App& a) : forms::Form(*a.runtime, "mainmenu"), app(a) {
    setCaption("Ardentine Main Menu");
    fixedDialog(*this);
    setBackColor(Grey);
    move(0, 0, 4320, 4515);
    // The captions alone: a picture beside them would crowd the text out of the square.
    struct B { forms::SSCommand* b; int left; int top; const char* caption; };
    // A two by two grid: the left column ends at 120 + 1935 = 2055, 60 short of the right one, and
    // the upper row at 30 + 1860 = 1890, 30 short of the lower. The row order here only places the
    // buttons; the handlers are wired by control name below.
    const B buttons[] = {{&SSCommand2, 120, 30, "Start Ardentine Editor"},
                         {&SSCommand3, 2115, 30, "For Beginners"},
                         {&SSCommand1, 120, 1920, "HTML Tutorial"},
                         {&SSCommand4, 2115, 1920, "How to Use Ardentine"}};
    for (const B& b : buttons) {
        b.b->move(b.left, b.top, 1935, 1860);
        b.b->setCaption(b.caption);
    }
    Check1.move(120, 3810, 3975, 255);
    Check1.setCaption("Don't show this screen again");
    Check1.setBackColor(Grey);

    onLoad = [this] { Form_Load(); };
    onUnload = [this](int& cancel) { Form_Unload(cancel); };
    SSCommand1.onClick = [this] { SSCommand1_Click(); };
    SSCommand2.onClick = [this] { SSCommand2_Click(); };
    SSCommand3.onClick = [this] { SSCommand3_Click(); };
    SSCommand4.onClick = [this] { SSCommand4_Click(); };
}

void mainmenu::Form_Load() { tryStep([&] { CenterOnScreen(); }); }

void mainmenu::Form_Unload(int&) {
    if (Check1.value() == 1) tryStep([&] { app.SaveSetting("Miscellaneous", "MainMenuBox", "off"); });
}

void mainmenu::SSCommand1_Click() {
    // The F1 keystroke carries no topic of its own, so the context ID has to be set on the form
    // before the key is sent.
    setHelpContextID(10);
    tryStep([&] { app.runtime->SendKeys("{F1}"); });
}

void mainmenu::SSCommand2_Click() { Unload(); }

void mainmenu::SSCommand3_Click() {
    // Set before Unload, so the flag already stands when the window closes and control goes back.
    app.mainWindow.StartWebWizard = 1;
    Unload();
}

void mainmenu::SSCommand4_Click() {
    setHelpContextID(40);
    tryStep([&] { app.runtime->SendKeys("{F1}"); });
}

// --- the tip of the day

DailyTip::DailyTip(App& a) : forms::Form(*a.runtime, "DailyTip"), app(a) {
    setCaption("Tip Of The Day");
    fixedDialog(*this);
    showInTaskbar = false;
    move(0, 0, 5205, 2760);
    Label1.move(120, 60, 4935, 495);
    Label1.setCaption("Tip of the Day");
    forms::Font heading;
    heading.name = "Arial Black";
    heading.size = 18;
    Label1.setFont(heading);
    Text1.move(120, 600, 4935, 1035);
    Text1.setMultiLine(true);
    Text1.setLocked(true);
    forms::Font tipFont;
    tipFont.size = 9.75;
    Text1.setFont(tipFont);
    Check1.move(120, 1815, 3255, 315);
    Check1.setCaption("Don't show this screen again");
    Command1.move(3960, 1755, 1095, 375);
    Command1.setCaption("&OK");
    Command1.setDefault(true);

    onLoad = [this] { Form_Load(); };
    onUnload = [this](int& cancel) { Form_Unload(cancel); };
    Command1.onClick = [this] { Command1_Click(); };
}

void DailyTip::Form_Load() {
    tryStep([&] { CenterOnScreen(); });
    // Stays 0 if the setting cannot be converted; then no line is read, the box is empty and 1 is
    // stored for the next time.
    int n = 0;
    tryStep([&] { n = static_cast<int>(base::CInt(base::Val(app.GetSetting("Miscellaneous", "DailyTipNumber", "1")))); });
    if (n == 20) {
        tryStep([&] { app.SaveSetting("Miscellaneous", "DailyTipNumber", "1"); });
        n = 1;
    }
    // Past the file's last line the last line read stays.
    tryStep([&] {
        const std::vector<std::string> lines =
            base::splitLines(base::readTextFile(base::joinPath(app.path(), "tips.txt")).text);
        std::string last;
        // Tips are numbered from 1 and the vector from 0, so tip n is lines[n - 1]. If the file
        // has fewer lines, the loop ends early with its last one.
        for (int i = 1; i <= n && i <= static_cast<int>(lines.size()); ++i) last = lines[i - 1];
        Text1.setText(last);
    });
    // A step of its own, outside the reading above, so the number moves on even when the tips file
    // could not be read.
    tryStep([&] { app.SaveSetting("Miscellaneous", "DailyTipNumber", base::CStr(static_cast<long long>(n) + 1)); });
}

void DailyTip::Form_Unload(int&) {
    if (Check1.value() == 1) tryStep([&] { app.SaveSetting("Miscellaneous", "TipOfTheDay", "off"); });
}

void DailyTip::Command1_Click() { Unload(); }

// --- the About box

AboutFrm::AboutFrm(App& a) : forms::Form(*a.runtime, "AboutFrm"), app(a) {
    setCaption("About Ardentine...");
    fixedDialog(*this);
    setBackColor(Grey);
    move(0, 0, 3855, 3015);
    Image1.move(120, 120, 720, 720);
    Image1.setPicture(app.picture("logo.png"));
    Image2.move(2940, 120, 720, 720);
    Image2.setPicture(app.picture("logo.png"));
    Label1.move(120, 900, 3495, 450);
    Label1.setCaption("Ardentine 97, an editor for HTML source text.");
    Label1.setWordWrap(true);
    Label1.setAlignment(2);
    Label1.setBackColor(Grey);
    Label2.move(120, 1380, 3495, 450);
    Label2.setCaption("Written by the Ardentine project and its contributors.");
    Label2.setWordWrap(true);
    Label2.setAlignment(2);
    Label2.setBackColor(Grey);
    Label3.move(600, 1860, 2655, 255);
    // The same constant is opened by Label3_Click, which keeps the address shown and the address
    // opened in agreement.
    Label3.setCaption(MakerAddress);
    Label3.setAutoSize(true);
    Label3.setAlignment(2);
    Label3.setBackColor(Grey);
    forms::Font link;
    link.underline = true;
    Label3.setFont(link);
    Command1.move(1380, 2160, 1095, 375);
    Command1.setCaption("&OK");
    Command1.setDefault(true);

    onLoad = [this] { Form_Load(); };
    onMouseMove = [this](int b, int s, int x, int y) { Form_MouseMove(b, s, x, y); };
    Label3.onMouseMove = [this](int b, int s, int x, int y) { Label3_MouseMove(b, s, x, y); };
    Label3.onClick = [this] { Label3_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
}

void AboutFrm::Form_Load() { tryStep([&] { CenterOnScreen(); }); }

void AboutFrm::Label3_MouseMove(int, int, int, int) {
    Label3.setForeColor(Blue);
    // Works on a copy of the current font and changes only the weight, so the underline set in the
    // constructor survives.
    forms::Font f = Label3.font();
    f.bold = true;
    Label3.setFont(f);
}

void AboutFrm::Form_MouseMove(int, int, int, int) {
    // The label has no event for the pointer leaving it, so the highlight is undone when the
    // pointer next moves over the form's own surface. Both handlers must touch the same two
    // properties, colour and weight, or part of the highlight would remain.
    Label3.setForeColor(Black);
    forms::Font f = Label3.font();
    f.bold = false;
    Label3.setFont(f);
}

void AboutFrm::Label3_Click() { shellreg::ShellOpen(*app.services->launcher, *this, MakerAddress); }

void AboutFrm::Command1_Click() { Unload(); }

} // namespace ardentine::ui
