/*
 * Builds the main window from one table of effects and opens the effect dialogs. A table row with
 * an effect number becomes a picture button on one of three stacked pages, and all rows,
 * separators included, become entries of the applets menu. Button and menu entry both end in
 * Effect_Click, which gets the dialog from App and shows it modally. Moving over a button fills
 * the title and description labels, and moving over the form clears them. Unloading this window
 * ends the program.
 */
#include "orvanta/core/ovmain.h"
#include <array>
#include "base/error.h"
#include "orvanta/app.h"
#include "orvanta/core/about.h"
#include "orvanta/core/look.h"
#include "orvanta/core/options.h"

namespace orvanta::ui {

namespace {

// One effect or one menu separator. The kind must be a number from namespace kind, because
// effectButton and App::effectForm switch on it. With kind 0 only menuName and menuCaption are
// read, so the other texts may be null.
struct EffectEntry {
    int kind;
    int page;            // 0 "Image Effects", 1 "Text Effects", 2 "Other Special Effects"
    // Indexes into RowTop and ColumnLeft, so the row is 0 or 1 and the column 0 to 2.
    int row, column;     // from 0
    const char* picture;
    const char* menuName;
    const char* menuCaption;
    const char* title;
    const char* description;
};

// In the order of the "&Applets" menu; a null entry is a separator.
constexpr std::array<EffectEntry, 18> Effects{{
    {1, 0, 0, 0, "eff-anim.png", "mnuAnim", "&Animations...", "Animator Applet",
     "Create animations, scrolling billboard ads, and slideshows using this applet.  This is for advanced users."},
    {2, 0, 0, 1, "eff-animwizard.png", "mnuAnimWizard", "A&nimation Wizard...", "Animation Wizard",
     "This wizard helps you to make exciting animations step by step."},
    {3, 0, 0, 2, "eff-bbwizard.png", "mnuBBWizard", "&Billboard Wizard...", "Billboard Wizard",
     "This wizard helps you to make scrolling billboard animations step by step."},
    {5, 0, 1, 0, "eff-dynabut.png", "mnuDynaBut", "&Dynamic Button...", "Dynamic Button Applet",
     "Create buttons that change when the user's mouse moves over them and displays a new Web page when the user clicks on them."},
    {7, 0, 1, 1, "eff-imageeffects.png", "mnuImageEffects", "&Image Effects...", "Image Effects",
     "Make your images go wild by applying these effects to them.  The Image Fade, Lake Reflection, Image Cube, and Ripple applets produce amazing effects for your Web pages."},
    {0, 0, 0, 0, nullptr, "mnuAppletsSep1", "-", nullptr, nullptr},
    {13, 1, 1, 0, "eff-fademsg.png", "mnuFadeMsg", "Fading &Message...", "Fading Message Applet",
     "Create text messages that fade in and out to other text messages."},
    {14, 1, 1, 2, "eff-navticker.png", "mnuNavTicker", "&Navigator Ticker...", "Navigator Ticker",
     "Create a scrolling ticker with text that you can link to Web pages (URLs) of your choice."},
    {12, 1, 1, 1, "eff-smoothscroll.png", "mnuSmoothScroll", "Sm&ooth Scrolling Text...", "Smooth Scrolling Text",
     "Create text that scrolls accross the screen."},
    {9, 1, 0, 2, "eff-statusbar.png", "mnuStatusBar", "Status &Bar Scroller...", "Scrolling Text Applet",
     "Create text that scrolls in the status bar of the user's browser."},
    {10, 1, 0, 0, "eff-swirly.png", "mnuSwirly", "&Swirly Text...", "Swirly Text Applet",
     "Create text that swirls in different colors."},
    {11, 1, 0, 1, "eff-typer.png", "mnuTyper", "&Typewriter Text...", "Typewriter Applet",
     "Create text that is typed onto your Web page one letter at a time - like using a typewriter."},
    {0, 0, 0, 0, nullptr, "mnuAppletsSep2", "-", nullptr, nullptr},
    {4, 2, 0, 0, "eff-clock.png", "mnuClock", "&Clock...", "Clock Applet",
     "Create a working clock on your Web page that tells the date and time."},
    {6, 2, 0, 2, "eff-fade.png", "mnuFade", "&Fade-in/Fade-out...", "Fading Applet",
     "Give your Web page the effect of fading from color to color as the user loads your Web page and as he/she leaves the page."},
    {8, 2, 0, 1, "eff-password.png", "mnuPassword", "&Password...", "Password Applet",
     "Protect your Web pages with a password so only people with a password can see it."},
    {15, 2, 1, 0, "eff-pulldown.png", "mnuPulldown", "Pu&lldown Menu...", "Pulldown Menu",
     "Create a Pulldown menu that allows you to pick a selection and then jump to the Web page by clicking a button."},
    {16, 2, 1, 1, "eff-sound.png", "mnuSound", "So&und Effects...", "Sound Player",
     "Use this applet to have your Web page play a sound file when it loads and a different sound file when the user exits the Web page."},
}};

// Answers null for 0 although the separator rows carry that number, so their null texts can't
// reach the labels. The pointer leads into the constant table and stays valid for the whole run.
const EffectEntry* entryOf(int kind) {
    for (const auto& e : Effects)
        if (e.kind == kind && e.kind != 0) return &e;
    return nullptr;
}

constexpr int ButtonWidth = 855, ButtonHeight = 735, TyperHeight = 720;
// Measured from the corner of the page that holds the button. The lower row ends at 1260 + 735 =
// 1995, just inside the page height of 2010.
constexpr int RowTop[2] = {210, 1260};
constexpr int ColumnLeft[3] = {315, 1610, 2890};

// The area inside the tab strip's tabs and border, where its pages lie.
struct ClientArea { int left, top, width, height; };
// For the strip placed at 120, 345 with size 5610 by 2430 this gives left 150, top 735, width 5610
// - 60 = 5550 and height 2430 - 390 - 30 = 2010, the same rectangle the constructor gives the
// pages. If the strip is moved or resized there, the load makes the pages follow.
ClientArea clientArea(const forms::TabStrip& t) {
    constexpr int border = 30, tabRow = 390;
    return {t.left() + border, t.top() + tabRow, t.width() - 2 * border, t.height() - tabRow - border};
}

} // namespace

// Menu items are made from their menu, as mnuExit is from mnuFile. Members are initialised in the
// order the class declares them, not the order written here, so a menu has to be declared before
// its items.
OVMain::OVMain(App& a)
    : forms::Form(*a.runtime, "OVMain"), app(a),
      mnuFile(addMenu("mnuFile", "&File")),
      mnuExit(mnuFile.add("mnuExit", "E&xit")),
      mnuApplets(addMenu("mnuApplets", "&Applets")),
      mnuOptions(addMenu("mnuOptions", "&Options")),
      mnuPreferences(mnuOptions.add("mnuPreferences", "&Preferences...")),
      mnuHelp(addMenu("mnuHelp", "&Help")),
      mnuContents(mnuHelp.add("mnuContents", "&Contents...")),
      mnuAbout(mnuHelp.add("mnuAbout", "&About...")) {
    setCaption("Orvanta");
    move(0, 0, 5970, 4710);
    setBorderStyle(1);
    maxButton = false;
    setIcon(App::picture("product.png"));

    Label1.move(120, 15, 5610, 315);
    Label1.setCaption("Choose an applet to create:");
    Label1.setFont(font("Arial", 12, true));
    Label1.setForeColor(Blue);

    TabStrip1.move(120, 345, 5610, 2430);
    // The order of the tabs is the order of the pages: TabStrip1_Click takes the first tab for
    // page 0, and the page field of the table follows the same count.
    TabStrip1.addTab("Image Effects", "i1", "Animations, billboards, etc.");
    TabStrip1.addTab("Text Effects", "i2", "Scrolling Text, Fading Text");
    TabStrip1.addTab("Other Special Effects", "i3", "Special Effects");

    // The pages must exist before the button loop below, which uses them as containers.
    for (int page = 0; page < 3; ++page) {
        auto& p = Picture1.load(page);
        p.move(150, 735, 5550, 2010);   // laid over the tab strip again by the load
        p.setBorderStyle(1);
    }

    // Element 0 is the button of kind::Anim; it has to be loaded before effectButton can return
    // it.
    SSCommand1.load(0);
    for (const auto& e : Effects) {
        if (e.kind == 0) continue;
        auto& b = effectButton(e.kind);
        // The container is set before the move, as the position is meant inside the page. Effect
        // 5, for example, has page 0, row 1, column 0 and lands at 315, 1260 on the first page.
        b.setContainer(&Picture1(e.page));
        b.move(ColumnLeft[e.column], RowTop[e.row], ButtonWidth,
               e.kind == kind::Typer ? TyperHeight : ButtonHeight);
        b.setPicture(App::picture(e.picture));
        b.setToolTipText(e.title);
    }

    Label3.move(120, 2790, 5610, 315);
    Label3.setAlignment(2);
    Label3.setFont(font("Arial", 12, true));

    Frame1.move(120, 3090, 5610, 855);
    Frame1.setCaption("Description");
    Label2.setContainer(&Frame1);
    Label2.move(90, 195, 5430, 645);
    Label2.setWordWrap(true);

    // Takes the rows in table order, so moving a row moves its menu entry, while the place of its
    // button comes from page, row and column.
    for (const auto& e : Effects) {
        auto& item = mnuApplets.add(e.menuName, e.menuCaption);
        // Separators get no handler. The others carry their own copy of the effect number.
        if (e.kind != 0) item.onClick = [this, k = e.kind] { Effect_Click(k); };
    }

    onLoad = [this] { Form_Load(); };
    onMouseMove = [this](int b, int s, int x, int y) { Form_MouseMove(b, s, x, y); };
    onUnload = [this](int& cancel) { Form_Unload(cancel); };
    TabStrip1.onClick = [this] { TabStrip1_Click(); };
    for (const auto& e : Effects) {
        if (e.kind == 0) continue;
        auto& b = effectButton(e.kind);
        b.onClick = [this, k = e.kind] { Effect_Click(k); };
        b.onMouseMove = [this, k = e.kind](int, int, int, int) { Effect_MouseMove(k); };
    }
    mnuExit.onClick = [this] { mnuExit_Click(); };
    mnuPreferences.onClick = [this] { mnuPreferences_Click(); };
    mnuContents.onClick = [this] { mnuContents_Click(); };
    mnuAbout.onClick = [this] { mnuAbout_Click(); };
}

// The button names do not follow the effect numbers: effect 2 is SSCommand9 and effect 9 is
// SSCommand5. This switch is the one place that pairs them, and the constructor relies on it for
// placing the buttons as well as for connecting their events.
forms::SSCommand& OVMain::effectButton(int appletKind) {
    switch (appletKind) {
    case kind::Anim: return SSCommand1(0);
    case kind::AnimWizard: return SSCommand9;
    case kind::BBWizard: return SSCommand10;
    case kind::Clock: return SSCommand8;
    case kind::DynaBut: return SSCommand2;
    case kind::Fade: return SSCommand6;
    case kind::ImageEffects: return SSCommand11;
    case kind::Password: return SSCommand7;
    case kind::StatusBar: return SSCommand5;
    case kind::Swirly: return SSCommand4;
    case kind::Typer: return SSCommand3;
    case kind::SmoothScroll: return SSCommand13;
    case kind::FadeMsg: return SSCommand12;
    case kind::NavTicker: return SSCommand14;
    case kind::Pulldown: return SSCommand15;
    case kind::Sound: return SSCommand16;
    }
    // A reference can't say "none", so an unknown number raises an error here, where
    // App::effectForm answers nullptr. A table row with a new number but no case above would end
    // up here while the window is being built.
    forms::raise(forms::err::SubscriptOutOfRange);
}

int OVMain::frontPage() const { return front_; }

// Expects 0 to 2. With another number the loop would hide all three pages and leave the strip
// empty.
void OVMain::bringPageToFront(int page) {
    // The pages lie one over the other; the one in front is the only one that shows.
    for (int i = 0; i < 3; ++i) Picture1(i).setVisible(i == page);
    front_ = page;
}

void OVMain::Form_Load() {
    base::tryStep([&] { CenterOnScreen(); });
    base::tryStep([&] {
        const ClientArea area = clientArea(TabStrip1);
        for (int i = 0; i < 3; ++i) {
            Picture1(i).move(area.left, area.top, area.width, area.height);
            // Takes off the border the constructor gave the pages.
            Picture1(i).setBorderStyle(0);
        }
    });
    base::tryStep([&] { bringPageToFront(0); });
    // The F1 handler in App returns at once while HelpFile is empty, so help starts to work with
    // this step.
    base::tryStep([&] { app.HelpFile = app.path() + "/orvanta.hlp"; });
    base::tryStep([&] { setCaption("Orvanta"); });
}

// The constructor connects this to the form's own mouse moves, so the text of the last effect
// stays until the pointer crosses the form itself.
void OVMain::Form_MouseMove(int, int, int, int) {
    Label3.setCaption("");
    Label2.setCaption("");
}

// The cancel argument is left as it came, so this window does not hold up its own closing.
void OVMain::Form_Unload(int&) {
    // The program ends with its main window, whatever else is still loaded.
    runtime().End();
}

void OVMain::TabStrip1_Click() {
    // The strip counts its tabs from 1 and the pages count from 0: the third tab shows page 2.
    base::tryStep([&] { bringPageToFront(TabStrip1.selectedIndex() - 1); });
}

// Loads the dialog if it is not loaded yet. A number without a dialog gives null and the click
// does nothing.
void OVMain::Effect_Click(int appletKind) {
    if (forms::Form* f = app.effectForm(appletKind)) f->Show(true);
}

// A number without a table entry leaves both labels as they are.
void OVMain::Effect_MouseMove(int appletKind) {
    if (const EffectEntry* e = entryOf(appletKind)) {
        Label3.setCaption(e->title);
        Label2.setCaption(e->description);
    }
}

// Goes through Unload, so the menu and the window's own closing share the ending in Form_Unload.
void OVMain::mnuExit_Click() { Unload(); }

void OVMain::mnuPreferences_Click() { app.Options().Show(true); }

void OVMain::mnuContents_Click() {
    // Topic 0 stands for the contents. The key sent next takes the same way as a real F1, through
    // the runtime's help handler in App, which checks the help file and reports when help is not
    // installed. The topic must therefore be set before the key is sent.
    setHelpContextID(0);
    runtime().SendKeys("{F1}");
}

void OVMain::mnuAbout_Click() { app.About().Show(true); }

} // namespace orvanta::ui
