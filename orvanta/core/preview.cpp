/*
 * Builds the window that shows an effect's generated code and runs its side bar, tips, code box
 * and linked folder lists. The constructor lays out the controls and then attaches the handlers;
 * on load, the code and the effect's number come from the shared hand-off state in App and fill
 * the code box and the banner. The two panels lie in one place over the descriptions, so showing
 * one means hiding the rest. The handlers that leave for an effect dialog or the main window
 * unload this form first and go on through App alone.
 */
#include "orvanta/core/preview.h"
#include <array>
#include "base/error.h"
#include "orvanta/app.h"
#include "orvanta/core/effectstubs.h"
#include "orvanta/core/look.h"
#include "orvanta/core/ovmain.h"

namespace orvanta::ui {

namespace {

// Used by the constructor and again by setBanner, which appends the file names to it; an effect
// without a known list therefore leaves just this heading.
constexpr const char* BannerStart = " Required Java class files:";
// The left edge centres a button in the side bar: (1380 - 885) / 2 is 247.5, taken as 248.
constexpr int ButtonWidth = 885, ButtonHeight = 750, ButtonLeft = 248;
// The tops are 900 apart, which leaves a gap of 150 below each button of height 750. The
// descriptions use the same numbers, so each one stays beside its button.
constexpr int ButtonTop[5] = {630, 1530, 2430, 3330, 4230};
constexpr int PanelLeft = 1470, PanelTop = 630, PanelWidth = 7305, PanelHeight = 4470;

// The width goes with the text: Timer1_Timer resizes the tip box to it, so a longer text needs a
// larger width here.
struct Tip { const char* text; int width; };
// Entry n - 1 belongs to sideButton(n). ButtonTop, Descriptions and the picture names in the
// constructor follow the same order, so a button can only be moved by changing all of them
// together.
constexpr std::array<Tip, 5> Tips{{
    {"Preview", 750}, {"Edit Applet", 900}, {"Manual Copy", 1050}, {"AutoCopy", 800},
    {"Return to Main Menu", 1600},
}};

constexpr std::array<const char*, 5> Descriptions{{
    "Preview the applet in a Web browser.",
    "Edit the applet you just created if the preview wasn't to your liking.",
    "Manually copy and paste the applet HTML code into an HTML document of your choice.  Also, "
    "manually copy all the necessary Java class files, images and sound files into the same "
    "directory as your HTML document containing the applet HTML code.",
    "Let Orvanta copy all the necessary files to a directory of your choice.",
    "Return to the main menu to create a new applet.",
}};

// The order in which "Return to Main Menu" unloads the effect dialogs.
constexpr std::array<int, 16> UnloadOrder{
    kind::Anim, kind::AnimWizard, kind::BBWizard, kind::Clock, kind::DynaBut, kind::Fade,
    kind::Password, kind::ImageEffects, kind::StatusBar, kind::Swirly, kind::Typer,
    kind::SmoothScroll, kind::FadeMsg, kind::NavTicker, kind::Sound, kind::Pulldown};

} // namespace

// The menu references are bound in the order the header declares them, not in the order written
// here. Each parent must stay declared before its entries, because the entries are added through
// it.
Preview::Preview(App& a)
    : forms::Form(*a.runtime, "Preview"), app(a),
      mnuFile(addMenu("mnuFile", "&File")),
      mnuOpenEditor(mnuFile.add("mnuOpenEditor", "&Open HTML Editor...")),
      mnuFileSep(mnuFile.add("mnuFileSep", "-")),
      mnuReturn(mnuFile.add("mnuReturn", "&Return to Main Menu")),
      mnuEdit(addMenu("mnuEdit", "&Edit")),
      mnuCopy(mnuEdit.add("mnuCopy", "&Copy")),
      mnuPaste(mnuEdit.add("mnuPaste", "&Paste")),
      mnuEditSep1(mnuEdit.add("mnuEditSep1", "-")),
      mnuSelectAll(mnuEdit.add("mnuSelectAll", "Select &All")),
      mnuEditSep2(mnuEdit.add("mnuEditSep2", "-")),
      mnuEditApplet(mnuEdit.add("mnuEditApplet", "&Edit applet...")),
      mnuPreview(addMenu("mnuPreview", "&Preview")),
      mnuPreviewApplet(mnuPreview.add("mnuPreviewApplet", "&Preview the applet...")) {
    setCaption("Code Preview Box");
    move(0, 0, 8925, 5910);
    setBorderStyle(3);
    minButton = false;
    maxButton = false;
    showInTaskbar = false;

    mnuCopy.setShortcut("Ctrl+C");
    mnuPaste.setShortcut("Ctrl+V");
    mnuSelectAll.setShortcut("Ctrl+A");

    // Side bar.
    Picture1.setAlign(3);
    Picture1.move(0, 0, 1380, 5190);
    Picture1.setBorderStyle(1);
    const char* pictures[5] = {"pv-preview.png", "pv-edit.png", "pv-manual.png", "pv-autocopy.png", "pv-return.png"};
    // The container is set before the move, since the button's position is meant within the side
    // bar and not on the form.
    for (int n = 1; n <= 5; ++n) {
        forms::SSCommand& b = sideButton(n);
        b.setContainer(&Picture1);
        b.move(ButtonLeft, ButtonTop[n - 1], ButtonWidth, ButtonHeight);
        b.setPicture(App::picture(pictures[n - 1]));
        // The yellow tip box below is this button's tip; the text also names it to a screen reader.
        b.setToolTipText(Tips[static_cast<std::size_t>(n - 1)].text);
        b.setDrawsOwnTip(true);
    }

    // Banner.
    Frame1.move(1470, 30, 7305, 570);
    Frame1.setBackColor(Black);
    Label3.setContainer(&Frame1);
    Label3.move(60, 90, 7185, 450);
    Label3.setWordWrap(true);
    Label3.setBackColor(Black);
    Label3.setForeColor(Green);
    Label3.setFont(font("Arial", 8.25));
    Label3.setCaption(BannerStart);

    // Manual-copy panel.
    Picture2.move(PanelLeft, PanelTop, PanelWidth, PanelHeight);
    Picture2.setBorderStyle(0);
    Picture2.setVisible(false);
    Label6.setContainer(&Picture2);
    Label6.move(60, 0, 7185, 435);
    Label6.setWordWrap(true);
    Label6.setCaption("The text in the box below is the HTML code that controls the applet.  It must be inserted into an HTML document.");
    Label1.setContainer(&Picture2);
    Label1.move(60, 480, 7185, 630);
    Label1.setWordWrap(true);
    Label1.setCaption("Copy the HTML code in this window and paste it into an HTML document, then copy the required Java class files, images, and sound files into the same directory as the HTML document containing the applet code.");
    const char* small[3] = {"cut.png", "copy.png", "paste.png"};
    const char* smallTips[3] = {"Cut", "Copy", "Paste"};
    forms::SSCommand* smallButtons[3] = {&SSCommand1, &SSCommand2, &SSCommand3};
    for (int i = 0; i < 3; ++i) {
        smallButtons[i]->setContainer(&Picture2);
        // Lines the three buttons up against the right edge, 390 apart: i = 0 gives 7245 - 1170 =
        // 6075, then 6465 and 6855. The last one ends at 7215.
        smallButtons[i]->move(7245 - (3 - i) * 390, 1140, 360, 330);
        smallButtons[i]->setPicture(App::picture(small[i]));
        smallButtons[i]->setToolTipText(smallTips[i]);
    }
    Text1.setContainer(&Picture2);
    Text1.move(60, 1500, 7185, 2910);
    Text1.setMultiLine(true);
    Text1.setScrollBars(3);
    Text1.setFont(font("Courier New", 9));

    // Publishing panel; which of its controls show is up to the publishing steps.
    Picture3.move(PanelLeft, PanelTop, PanelWidth, PanelHeight);
    Picture3.setBorderStyle(0);
    Picture3.setVisible(false);
    // All positions below are counted from the panel's corner, so the controls go into Picture3
    // before they are moved.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Label2, &Label7, &List1, &Line1, &Drive2, &Dir2,
             &File2, &Command9, &Command7, &Drive1, &Dir1, &File1, &Label5, &Text3, &Command10, &Command8, &Command6})
        c->setContainer(&Picture3);
    Label2.move(60, 0, 7185, 645);
    Label2.setWordWrap(true);
    Label2.setCaption("Select the directory and type the filename of the HTML document you wish to create for this applet.  Click the 'Done' button and Orvanta will automatically copy them to the specified directory.");
    Label7.move(60, 0, 4335, 780);
    Label7.setWordWrap(true);
    Label7.setCaption("The following files could not be copied to the correct directory(folder).  Using the file list box(es) below, select the necessary files and click the COPY button.");
    // Shares its place with Label2, so only one of the two texts can be up at a time; this one is
    // for files that could not be copied.
    Label7.setVisible(false);
    List1.move(4470, 0, 2775, 780);
    List1.setVisible(false);
    Line1.move(0, 840, PanelWidth, 15);
    Line1.setBorderStyle(1);
    Drive2.move(60, 960, 2775, 315);
    Dir2.move(60, 1320, 2775, 1185);
    File2.move(60, 2550, 2775, 930);
    // copyByHand goes through every selected row of File2, so the list has to accept more than one
    // selection.
    File2.setMultiSelect(2);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Drive2, &Dir2, &File2}) c->setVisible(false);
    Command9.move(2970, 1800, 1215, 375);
    Command9.setCaption("&Copy>>");
    Command9.setVisible(false);
    Command7.move(2970, 2280, 1215, 375);
    Command7.setCaption("&Copy>>");
    Command7.setVisible(false);
    Drive1.move(4320, 960, 2925, 315);
    Dir1.move(4320, 1320, 2925, 2160);
    File1.move(4320, 2880, 2925, 600);
    // File1 covers the bottom 600 of Dir1, both ending at 3480, so it starts hidden and leaves the
    // folder list its full height.
    File1.setVisible(false);
    Label5.move(60, 3600, 4215, 255);
    Label5.setCaption("Type filename with .htm or .html extension -->");
    Text3.move(60, 3900, 3015, 315);
    Command10.move(3180, 3870, 1695, 375);
    Command10.setCaption("&Click to Preview");
    Command10.setVisible(false);
    Command8.move(6030, 3870, 1215, 375);
    Command8.setCaption("&Done");
    // Command8 and Command6 lie in exactly the same place. Only Command6 starts visible;
    // copyByHand hides it when it shows the button it was given as `next`.
    Command8.setVisible(false);
    Command6.move(6030, 3870, 1215, 375);
    Command6.setCaption("&Done");

    Text2.setVisible(false);

    Timer1.setInterval(300);
    // Stays off until the mouse enters a side-bar button, so the tip comes up after a delay and
    // not at once.
    Timer1.setEnabled(false);

    txtToolTip.move(0, 0, 750, 285);
    txtToolTip.setBackColor(PaleYellow);
    txtToolTip.setForeColor(Black);
    txtToolTip.setLocked(true);
    txtToolTip.setFont(font("Arial", 8));
    txtToolTip.setTabStop(false);
    txtToolTip.setVisible(false);

    // Handlers are attached after the layout is finished, so none of the settings above can run
    // one of them on a half-built window.
    onLoad = [this] { Form_Load(); };
    SSCommand1.onClick = [this] { SSCommand1_Click(); };
    SSCommand2.onClick = [this] { SSCommand2_Click(); };
    SSCommand3.onClick = [this] { SSCommand3_Click(); };
    SSCommand5.onClick = [this] { SSCommand5_Click(); };
    SSCommand6.onClick = [this] { SSCommand6_Click(); };
    SSCommand8.onClick = [this] { SSCommand8_Click(); };
    // n is captured by value: each button keeps its own number, and nothing refers to the loop
    // variable once the loop has ended.
    for (int n = 1; n <= 5; ++n)
        sideButton(n).onMouseMove = [this, n](int, int, int, int) { SideButton_MouseMove(n); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Picture1.onMouseMove = [this](int, int, int, int) { HideToolTip(); };
    txtToolTip.onMouseMove = [this](int, int, int, int) { HideToolTip(); };
    Picture2.onMouseMove = [this](int, int, int, int) { HideToolTip(); };
    Picture3.onMouseMove = [this](int, int, int, int) { HideToolTip(); };
    mnuCopy.onClick = [this] { mnuCopy_Click(); };
    mnuPaste.onClick = [this] { mnuPaste_Click(); };
    mnuSelectAll.onClick = [this] { mnuSelectAll_Click(); };
    mnuEditApplet.onClick = [this] { mnuEditApplet_Click(); };
    mnuReturn.onClick = [this] { mnuReturn_Click(); };
    Dir1.onChange = [this] { Dir1_Change(); };
    Dir2.onChange = [this] { Dir2_Change(); };
    Drive1.onChange = [this] { Drive1_Change(); };
    Drive2.onChange = [this] { Drive2_Change(); };
    SSCommand4.onClick = [this] { SSCommand4_Click(); };
    mnuPreviewApplet.onClick = [this] { mnuPreviewApplet_Click(); };
    mnuOpenEditor.onClick = [this] { mnuOpenEditor_Click(); };
    Command9.onClick = [this] { Command9_Click(); };
    Command10.onClick = [this] { Command10_Click(); };
    SSCommand7.onClick = [this] { SSCommand7_Click(); };
    Command6.onClick = [this] { Command6_Click(); };
    Command7.onClick = [this] { Command7_Click(); };
    Command8.onClick = [this] { Command8_Click(); };
}

// Runs while the members are still being initialized, as the initializer of label4Made_, so it may
// use only controls declared before that member, here Label4. The constant true it returns exists
// just to give that member a value.
bool Preview::makeLabel4() {
    for (int i = 0; i < 5; ++i) {
        forms::Label& l = Label4.load(i);
        l.move(1560, ButtonTop[i] + 60, 7215, 660);
        l.setWordWrap(true);
        l.setCaption(Descriptions[static_cast<std::size_t>(i)]);
    }
    return true;
}

// Turns a position of 1 to 5 into the control, which is numbered 3 higher: 1 gives SSCommand4 and
// 5 gives SSCommand8. Any other number raises an error, as there is no button to refer to.
forms::SSCommand& Preview::sideButton(int number) {
    switch (number) {
    case 1: return SSCommand4;
    case 2: return SSCommand5;
    case 3: return SSCommand6;
    case 4: return SSCommand7;
    case 5: return SSCommand8;
    }
    forms::raise(forms::err::SubscriptOutOfRange);
}

// Each step is tried by itself, so a failure to centre the window still lets the code and the
// banner appear.
void Preview::Form_Load() {
    base::tryStep([&] { CenterOnScreen(); });
    base::tryStep([&] { Text1.setText(app.handoff.AppletCode); });
    base::tryStep([&] { setBanner(); });
}

// Picks the file list by the effect's number and writes it after the heading; kind::DynaBut, for
// example, ends the banner with "RizivoZIZI3.class". A path that returns early leaves the caption
// untouched, so it keeps the bare heading from the constructor.
void Preview::setBanner() {
    // The two effects whose class files depend on a choice are asked through their dialogs,
    // which stay loaded and hidden behind the preview.
    std::string files;
    switch (app.handoff.AppletKind) {
    case kind::Anim:
    case kind::AnimWizard:
    case kind::BBWizard: files = "  ZoderarEDER28.class"; break;
    case kind::Clock: files = "  AppletSettings.class, Clock1.class, and DetachFrame.class"; break;
    case kind::DynaBut: files = "  RizivoZIZI3.class"; break;
    case kind::Fade:
    case kind::Password:
    case kind::StatusBar:
    case kind::Pulldown: files = "  None"; break;
    case kind::ImageEffects: {
        const ImageEffects* dialog = app.ImageEffects.ifLoaded();
        // With the dialog not loaded the text is empty, matches none of the names below, and the
        // function returns without changing the banner. The names must equal the entries of Combo1
        // to the letter.
        const std::string effect = dialog ? dialog->Combo1.text() : std::string();
        if (effect == "Image Fade") files = "  AnFade.class and AnFadeb.class";
        else if (effect == "Image Cube") files = "  TmapCube.class and TmapCubeb.class";
        else if (effect == "Lake Reflection") files = "  Lake.class";
        else if (effect == "Image Ripple") files = "  ripple.class";
        else return;
        break;
    }
    case kind::Swirly: files = "  ColorSwirl.Class"; break;
    case kind::Typer: files = "  Typewriter4.class and AppletSettings.class"; break;
    case kind::SmoothScroll: {
        const SmoothScroll* dialog = app.SmoothScroll.ifLoaded();
        // The test covers the dialog and its option together, so a dialog that isn't loaded counts
        // as the option being off and names LTRScroll.class.
        files = dialog && dialog->Option1.value() ? "  RTLScroll.class" : "  LTRScroll.class";
        break;
    }
    case kind::FadeMsg: files = "  FadeText.Class"; break;
    case kind::NavTicker: files = "  NavigatorTicker20.Class"; break;
    case kind::Sound: files = "  SimpleSound1.class"; break;
    default: return;
    }
    Label3.setCaption(std::string(BannerStart) + files);
}

// --- side bar

void Preview::SSCommand5_Click() {
    // Taken before Unload so that nothing after it has to read a member of this form. The effect's
    // number then comes from the hand-off state, which belongs to App and outlasts the window.
    App& program = app;
    Unload();
    HandOffState& h = program.handoff;
    if (forms::Form* dialog = program.effectForm(h.AppletKind)) dialog->Show(false);
}

// Hides the descriptions and Picture3 because they occupy the area of Picture2. The move puts the
// panel back at its fixed corner and keeps its size.
void Preview::SSCommand6_Click() {
    for (int i = 0; i < 5; ++i) Label4(i).setVisible(false);
    Picture2.move(PanelLeft, PanelTop, Picture2.width(), Picture2.height());
    Picture2.setVisible(true);
    Picture3.setVisible(false);
}

void Preview::SSCommand8_Click() {
    App& program = app;
    Unload();
    // Visits only the dialogs that are loaded, and each unload is tried separately, so one that
    // fails keeps neither the others nor the main window from following.
    for (int k : UnloadOrder)
        if (forms::Form* dialog = program.loadedEffectForm(k)) base::tryStep([&] { dialog->Unload(); });
    program.OVMain().Show();
}

void Preview::mnuEditApplet_Click() { SSCommand5_Click(); }

void Preview::mnuReturn_Click() { SSCommand8_Click(); }

// --- tool tips of the side bar

void Preview::SideButton_MouseMove(int number) {
    HoveredButton = static_cast<std::int16_t>(number);
    Timer1.setEnabled(true);
}

void Preview::Timer1_Timer() {
    // HoveredButton is 0 until a button has been entered, and 0 - 1 would index outside Tips.
    if (HoveredButton < 1 || HoveredButton > 5) return;
    const forms::SSCommand& b = sideButton(HoveredButton);
    const Tip& tip = Tips[static_cast<std::size_t>(HoveredButton - 1)];
    // Puts the tip just right of the button: for the first one, left is 248 + 885 + 50 = 1183 and
    // top is 630 + 100 = 730. The button's position counts within Picture1, which sits at 0, 0, so
    // it can be used on the form unchanged.
    txtToolTip.move(b.left() + b.width() + 50, b.top() + 100, tip.width, txtToolTip.height());
    txtToolTip.setText(tip.text);
    txtToolTip.setVisible(true);
}

// Runs when the mouse moves over the side bar between buttons, the tip itself or a panel. Stopping
// the timer matters as much as hiding the box, since a later tick would show the tip again.
void Preview::HideToolTip() {
    txtToolTip.setVisible(false);
    Timer1.setEnabled(false);
}

// --- the code box and the clipboard

void Preview::focusCodeBox() {
    // The Edit menu reaches the clipboard handlers while the code box is hidden with its panel, so
    // focus is asked for only when the box can be seen.
    if (Text1.effectivelyVisible()) base::tryStep([&] { Text1.SetFocus(); });
}

void Preview::SSCommand1_Click() {
    runtime().clearClipboard();
    // The selection must reach the clipboard before the next line replaces it with nothing, or the
    // cut text would be lost.
    runtime().setClipboardText(Text1.selText());
    Text1.setSelText("");
    focusCodeBox();
}

void Preview::SSCommand2_Click() {
    runtime().clearClipboard();
    runtime().setClipboardText(Text1.selText());
    focusCodeBox();
}

void Preview::SSCommand3_Click() {
    const std::string clip = runtime().clipboardText();
    // A clipboard without text changes nothing.
    if (!clip.empty()) Text1.setSelText(clip);
    focusCodeBox();
}

void Preview::mnuCopy_Click() { SSCommand2_Click(); }

void Preview::mnuPaste_Click() { SSCommand3_Click(); }

void Preview::mnuSelectAll_Click() {
    Text1.setSelStart(0);
    Text1.setSelLength(static_cast<long long>(Text1.text().size()));
    focusCodeBox();
}

// --- linked drive and folder lists

void Preview::Dir1_Change() { base::tryStep([&] { File1.setPath(Dir1.path()); }); }

// Last link of a chain: a new drive moves the folder list through openDrive, and the folder's
// change moves the file list here. A folder that cannot be read is passed over without a message.
void Preview::Dir2_Change() { base::tryStep([&] { File2.setPath(Dir2.path()); }); }

void Preview::Drive1_Change() { openDrive(Drive1, Dir1); }

void Preview::Drive2_Change() { openDrive(Drive2, Dir2); }

// The ui:: is needed because this member hides the free function of the same name. No folder is
// passed, so the list goes to the drive itself.
void Preview::openDrive(forms::DriveListBox& drive, forms::DirListBox& dir) { ui::openDrive(app, drive, dir); }

void openDrive(App& app, forms::DriveListBox& drive, forms::DirListBox& dir, const std::string& folder) {
    try {
        // Only this call is expected to fail, for instance when the drive has no disk. Errors
        // other than the two named below are all told as "Drive not ready."
        dir.setPath(folder.empty() ? drive.drive() : folder);
    } catch (const forms::RuntimeError& e) {
        app.beep();
        const char* message = e.number == forms::err::DeviceIO ? "Drive I/O error."
                            : e.number == forms::err::PermissionDenied ? "Permission denied."
                            : "Drive not ready.";
        app.runtime->MsgBox(message);
    }
}

} // namespace orvanta::ui
