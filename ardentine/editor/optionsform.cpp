/*
 * Builds and runs the preferences dialog and the two small dialogs it opens, one for the custom
 * menu switches and one for choosing a folder. Each constructor places the controls and ties their
 * events to handlers, and Form_Load then fills the controls. The OK handlers of the preferences
 * pages save while the form is still loaded, then unload it and read the settings again. The small
 * dialogs save nothing themselves: they leave their answer in app.settings or app.preferences for
 * the caller. The program and colour pickers borrow the main window's common dialog, so they do
 * nothing unless that window is loaded.
 */
#include "ardentine/editor/optionsform.h"

#include "ardentine/app.h"
#include "ardentine/editor/mdiform1.h"
#include "ardentine/editor/preferences.h"
#include "ardentine/editor/settings.h"
#include "ardentine/editor/shellregistry.h"
#include "base/error.h"
#include "base/strings.h"

namespace ardentine::ui {

using base::tryStep;

namespace {
constexpr int FixedDialog = 3;
constexpr int PreferencesTopic = 17;
constexpr int CustomButtonsTopic = 18;
constexpr int ButtonTop = 4920;

// Puts a control on a page with its place and the next tab stop.
template <class C>
C& put(C& control, forms::Control* container, int left, int top, int width, int height, int& tab) {
    // The container is set before the move because left and top count from the container's corner,
    // not from the form's. A null container, as in the two small dialogs, leaves the control
    // directly on the form.
    control.setContainer(container);
    control.move(left, top, width, height);
    // The counter is passed by reference, so the order of the put calls is the order in which the
    // Tab key visits the controls. Inserting a call in the middle shifts all later stops of that
    // page.
    control.setTabIndex(tab++);
    return control;
}

void wrapLabel(forms::Label& label, forms::Control* container, const std::string& caption, int left, int top,
               int width, int height, int& tab) {
    put(label, container, left, top, width, height, tab).setCaption(caption);
    label.setWordWrap(true);
}

// A fixed dialog without minimise and maximise boxes, of the designed size.
void fixedDialog(forms::Form& f, const char* caption, int width, int height) {
    f.setCaption(caption);
    f.setBorderStyle(FixedDialog);
    f.minButton = false;
    f.maxButton = false;
    f.showInTaskbar = false;
    f.move(0, 0, width, height);
}

// The help button (when the page has one), OK and Cancel at the same place on every page.
void pageButtons(forms::PictureBox& page, forms::SSCommand* help, forms::CommandButton& ok, forms::CommandButton& cancel,
                 int& tab) {
    // A page without a help topic passes null, and its OK then takes the tab stop that the help
    // button would have had.
    if (help) {
        put(*help, &page, 120, ButtonTop, 375, 375, tab).setCaption("?");
        help->setToolTipText("Help");
    }
    put(ok, &page, 7260, ButtonTop, 1095, 375, tab).setCaption("&OK");
    put(cancel, &page, 8505, ButtonTop, 1095, 375, tab).setCaption("&Cancel");
}

// A stored program path that means "none chosen" shows as an empty box.
std::string programBoxText(const std::string& stored) { return shellreg::ProgramNotChosen(stored) ? std::string() : stored; }
} // namespace

// The reference gets a function that makes the form, not a finished form. The function holds app
// by reference, so the App object must outlive it.
forms::FormRef<OptionsFrm> OptionsFrmRef(App& app) {
    return forms::FormRef<OptionsFrm>([&app] { return std::make_unique<OptionsFrm>(app); });
}
forms::FormRef<CustomMenufrm> CustomMenufrmRef(App& app) {
    return forms::FormRef<CustomMenufrm>([&app] { return std::make_unique<CustomMenufrm>(app); });
}
forms::FormRef<DirForm> DirFormRef(App& app) {
    return forms::FormRef<DirForm>([&app] { return std::make_unique<DirForm>(app); });
}

// ---- OptionsFrm ---------------------------------------------------------------------------------

OptionsFrm::OptionsFrm(App& a) : forms::Form(*a.runtime, "OptionsFrm"), app(a) {
    fixedDialog(*this, "Options", 10080, 6480);
    setHelpContextID(PreferencesTopic);

    TabStrip1.move(120, 120, 9840, 5835);
    TabStrip1.setTabIndex(0);
    for (const char* caption :
         {"General Settings", "Browsers/Previewers and Apps", "Custom Buttons", "Favorite URLs", "Menu System"})
        TabStrip1.addTab(caption);
    // The pages have to be loaded before the layOut calls below, which use them as containers. The
    // index is the tab number minus 1, in the order of the captions added above.
    for (int page = 0; page <= 4; ++page) {
        forms::PictureBox& p = Picture2.load(page);
        p.setBorderStyle(0);
        p.move(180, 480, 9720, 5415);
    }
    layOutGeneral(Picture2(0));
    layOutPrograms(Picture2(1));
    layOutButtons(Picture2(2));
    layOutFavorites(Picture2(3));
    layOutMenus(Picture2(4));

    onLoad = [this] { Form_Load(); };
    TabStrip1.onClick = [this] { TabStrip1_Click(); };
    Check5.onClick = [this] { Check5_Click(); };
    Check1.onClick = [this] { Check1_Click(); };
    Check2.onClick = [this] { Check2_Click(); };
    Check10.onClick = [this] { Check10_Click(); };
    // One handler serves all the colour labels. The index is captured by value, so each label
    // reports its own number, 0 to 3.
    Label27.wire([this](forms::Label& l, int i) { l.onClick = [this, i] { Label27_Click(i); }; });
    // The browse buttons share two handlers, one for folders and one for programs; the text box
    // passed here is the one that receives the result.
    Command5.onClick = [this] { BrowseFolder_Click(Text1); };
    Command6.onClick = [this] { BrowseFolder_Click(Text6); };
    Command2.onClick = [this] { BrowseProgram_Click(Text4, "Browse For Browser..."); };
    Command17.onClick = [this] { BrowseProgram_Click(Text9, "Browse For Browser..."); };
    Command7.onClick = [this] { BrowseProgram_Click(Text8, "Browse For ImageMapper..."); };
    Command8.onClick = [this] { BrowseProgram_Click(Text10, "Browse For FTP Client..."); };
    Command16.onClick = [this] { BrowseProgram_Click(Text7, "Browse For Printing Program..."); };
    Text3.onChange = [this] { Text3_Change(); };
    Command11.onClick = [this] { Command11_Click(); };
    Command18.onClick = [this] { Command18_Click(); };
    SSCommand1.onClick = [this] { HelpButton_Click(PreferencesTopic); };
    SSCommand3.onClick = [this] { HelpButton_Click(PreferencesTopic); };
    SSCommand2.onClick = [this] { HelpButton_Click(CustomButtonsTopic); };
    // The OK buttons of the first two pages share one handler because these pages need no more
    // than SaveOptions. The other three pages store values of their own first, so each has its own
    // handler.
    Command3.onClick = [this] { Command3_Click(); };
    Command19.onClick = [this] { Command3_Click(); };
    Command10.onClick = [this] { Command10_Click(); };
    Command13.onClick = [this] { Command13_Click(); };
    Command15.onClick = [this] { Command15_Click(); };
    // Escape cancels on every page (the page in front holds the one visible Cancel).
    for (forms::CommandButton* cancel : {&Command4, &Command1, &Command9, &Command12, &Command14}) {
        cancel->setCancel(true);
        cancel->onClick = [this] { Cancel_Click(); };
    }
}

void OptionsFrm::layOutGeneral(forms::PictureBox& page) {
    // Starts at 1 because the tab strip itself holds stop 0. Each page counts afresh from 1.
    int tab = 1;
    put(Label1, &page, 120, 150, 1740, 255, tab).setCaption("Working Directory:");
    put(Text1, &page, 1920, 120, 6300, 315, tab);
    put(Command5, &page, 8340, 105, 1260, 345, tab).setCaption("&Browse...");
    put(Label2, &page, 120, 570, 1740, 255, tab).setCaption("Image Directory:");
    put(Text6, &page, 1920, 540, 6300, 315, tab);
    put(Command6, &page, 8340, 525, 1260, 345, tab).setCaption("&Browse...");
    put(Label3, &page, 120, 990, 1740, 255, tab).setCaption("Working Font:");
    put(Combo3, &page, 1920, 960, 3015, 315, tab).setSorted(true);
    put(Label4, &page, 5160, 990, 960, 255, tab).setCaption("Font Size:");
    put(Text5, &page, 6180, 960, 780, 315, tab);
    struct Box { forms::CheckBox* box; const char* caption; };
    const Box boxes[] = {{&Check4, "Show the Tip of the Day"},
                         {&Check8, "Uppercase Tags"},
                         {&Check13, "Open new document when Ardentine begins"},
                         {&Check12, "Open Page Properties dialog box for each New Document"},
                         {&Check9, "Start New Documents with a blank page"},
                         {&Check14, "Cascade documents when opening them"},
                         {&Check6, "Word Wrap"},
                         {&Check7, "Use Beginner Table Wizard"},
                         {&Check5, "Colored Tags"}};
    // The boxes run down in steps of 330: the ninth stands at 1440 + 8 * 330 = 4080 and ends at
    // 4365, clear of the page buttons at 4920. Two more rows would run into those buttons.
    int top = 1440;
    for (const Box& b : boxes) {
        put(*b.box, &page, 120, top, 5160, 285, tab).setCaption(b.caption);
        top += 330;
    }
    put(Frame3, &page, 5760, 1380, 3840, 3360, tab).setCaption("Colored Tag settings");
    put(Label5, &Frame3, 120, 300, 1200, 255, tab).setCaption("Font:");
    put(Combo1, &Frame3, 120, 555, 3600, 315, tab).setSorted(true);
    // The elements must exist before the put calls below address them by index. The indexes stand
    // for tags, quoted items, table tags and comments, and Label27_Click relies on that order.
    for (int i = 0; i <= 3; ++i) Label27.load(i);
    put(Label27(0), &Frame3, 120, 1005, 1575, 315, tab).setCaption("Select Color");
    put(Check1, &Frame3, 120, 1500, 1995, 285, tab).setCaption("Quoted items");
    put(Label27(1), &Frame3, 2280, 1485, 1215, 315, tab).setCaption("Select");
    put(Check2, &Frame3, 120, 1920, 1995, 285, tab).setCaption("Table Tags");
    put(Label27(2), &Frame3, 2280, 1905, 1215, 315, tab).setCaption("Select");
    put(Check10, &Frame3, 120, 2340, 1995, 285, tab).setCaption("Comment Tags");
    put(Label27(3), &Frame3, 2280, 2325, 1215, 315, tab).setCaption("Select");
    put(Check11, &Frame3, 360, 2760, 1215, 285, tab).setCaption("Italic");
    for (int i = 0; i <= 3; ++i) {
        // These labels serve as colour swatches: the background shows the colour and a click picks
        // a new one.
        Label27(i).setBorderStyle(1);
        Label27(i).setAlignment(2);
    }
    pageButtons(page, &SSCommand1, Command3, Command4, tab);
}

void OptionsFrm::layOutPrograms(forms::PictureBox& page) {
    int tab = 1;
    put(Frame1, &page, 120, 60, 9480, 1740, tab).setCaption("Browsers/Previewers");
    wrapLabel(Label6, &Frame1,
              "Enter the path and filename of the Web browsers that you wish to use to preview your Web pages.", 120,
              270, 9240, 255, tab);
    // Places one label, box and browse button inside a frame. A label beside its box lies 30 below
    // the box's top and gets the narrow width; any other position means that it stands above the
    // box and may be wide. Browser #1 has 720 = 690 + 30, so 1740; the printing row has 1680
    // against 1980 + 30 = 2010, so 4500.
    auto row = [&tab](forms::Frame& frame, forms::Label& label, const char* caption, int labelTop, forms::TextBox& box,
                      forms::CommandButton& browse, int top) {
        put(label, &frame, 120, labelTop, labelTop == top + 30 ? 1740 : 4500, 255, tab).setCaption(caption);
        put(box, &frame, 1800, top, 6300, 315, tab);
        put(browse, &frame, 8220, top - 15, 1140, 345, tab).setCaption("&Browse...");
    };
    row(Frame1, Label7, "Browser #1:", 720, Text4, Command2, 690);
    row(Frame1, Label8, "Browser #2:", 1200, Text9, Command17, 1170);

    put(Frame2, &page, 120, 1920, 9480, 2640, tab).setCaption("Helper Applications");
    wrapLabel(Label9, &Frame2, "Enter the path and filename of the helper applications that you wish to use.", 120,
              270, 9240, 255, tab);
    row(Frame2, Label10, "Graphics App:", 720, Text8, Command7, 690);
    row(Frame2, Label11, "FTP Client:", 1200, Text10, Command8, 1170);
    // The longer label stands above its box.
    row(Frame2, Label12, "Program used to Print documents:", 1680, Text7, Command16, 1980);

    pageButtons(page, &SSCommand3, Command19, Command1, tab);
}

void OptionsFrm::layOutButtons(forms::PictureBox& page) {
    int tab = 1;
    wrapLabel(Label13, &page,
              "Type in the respective Button text and Inserted text in the appropriate boxes below to change buttons "
              "on the user-defined toolbox.",
              120, 120, 9480, 495, tab);
    put(Label14, &page, 1200, 780, 2400, 255, tab).setCaption("Text on Button");
    put(Label15, &page, 3720, 780, 2880, 255, tab).setCaption("Inserted Text (Start Tag)");
    put(Label16, &page, 6720, 780, 2880, 255, tab).setCaption("End Tag (Optional)");
    for (int i = 0; i <= 4; ++i) {
        // Rows are 450 apart, so the fifth starts at 1080 + 4 * 450 = 2880. Captions count from 1
        // while the arrays count from 0.
        const int top = 1080 + i * 450;
        // load makes the array element and returns it, so it can be placed in the same call.
        put(Label17.load(i), &page, 120, top + 30, 1020, 255, tab).setCaption("Button " + std::to_string(i + 1));
        put(Text17.load(i), &page, 1200, top, 2400, 315, tab);
        put(Text12.load(i), &page, 3720, top, 2880, 315, tab);
        put(Text11.load(i), &page, 6720, top, 2880, 315, tab);
    }
    pageButtons(page, &SSCommand2, Command10, Command9, tab);
}

void OptionsFrm::layOutFavorites(forms::PictureBox& page) {
    int tab = 1;
    // The list shows one favourite per line, and a line's position decides the number under which
    // its URL is stored.
    put(List1, &page, 120, 120, 9480, 3180, tab);
    put(Text3, &page, 120, 3420, 7140, 315, tab);
    put(Command11, &page, 7380, 3390, 2220, 375, tab).setCaption("&Replace/Insert URL");
    wrapLabel(Label18, &page,
              "Select a URL or empty space above, type a new URL in the text box below and click the "
              "'Replace/Insert URL' button.  Click OK when finished.",
              120, 3900, 9480, 495, tab);
    pageButtons(page, nullptr, Command13, Command12, tab);
}

void OptionsFrm::layOutMenus(forms::PictureBox& page) {
    int tab = 1;
    put(Frame4, &page, 120, 60, 9480, 4260, tab).setCaption("Pick Menu System");
    struct Level { forms::OptionButton* option; forms::Label* text; const char* caption; const char* description; };
    const Level levels[] = {
        {&Option6, &Label19, "Beginner -",
         "HTML 3 tags and other rarely used tags are removed from this menu so as not to frighten new users.  There "
         "are many HTML tags out there which you will never use.  This menu system removes them to keep you thinking "
         "clearly and not overwhelm you."},
        {&Option5, &Label20, "Intermediate -",
         "Most of the HTML 3 tags which aren't commonly used are removed from this menu system.  Forms and HTML 3  "
         "Tables are included, however.  Internet Explorer tags are added to this menu."},
        {&Option3, &Label21, "Advanced -",
         "All the HTML tags you could ever dream of are included in this file system.  All HTML 2 and HTML 3.2 tags "
         "are here.  Extra attribute tags, HTML extensions and Java tags are also included."},
        {&Option4, &Label22, "Custom -",
         "Take your pick!!  Choose from a variety of menu items for your very own custom Ardentine menus.  This way "
         "you get just what you want."},
    };
    // The four options stand at 300, 1260, 2220 and 3180. The last description ends at 3180 + 855
    // = 4035, inside the frame's height of 4260.
    int top = 300;
    for (const Level& l : levels) {
        put(*l.option, &Frame4, 120, top, 1500, 285, tab).setCaption(l.caption);
        wrapLabel(*l.text, &Frame4, l.description, 1680, top, 7620, 855, tab);
        top += 960;
    }
    // Stands below the Custom option, which ends at 3180 + 285 = 3465, and left of that option's
    // description. A longer option or a larger step would cover it.
    put(Command18, &Frame4, 360, 3540, 855, 345, tab).setCaption("Set");
    put(Check3, &page, 120, 4440, 4500, 285, tab).setCaption("Hide rarely-used HTML menu items");
    pageButtons(page, nullptr, Command15, Command14, tab);
}

void OptionsFrm::showPage(int page) {
    // Each page is switched in its own step, so a failure on one does not keep the others from
    // being shown or hidden. A number outside 0 to 4 hides them all.
    for (int i = 0; i <= 4; ++i) tryStep([&] { Picture2(i).setVisible(i == page); });
}

void OptionsFrm::Form_Load() {
    tryStep([&] { CenterOnScreen(); });
    // 1. The pages lie over the tab strip's client area, without borders; page 1 in front.
    for (int page = 0; page <= 4; ++page)
        tryStep([&] {
            // The place is worked out from the strip, so the pages follow if the strip is moved.
            // With the designed strip this gives 120 + 60 = 180, 120 + 360 = 480, 9840 - 120 =
            // 9720 and 5835 - 420 = 5415, the same values as in the constructor.
            Picture2(page).move(TabStrip1.left() + 60, TabStrip1.top() + 360, TabStrip1.width() - 120,
                                TabStrip1.height() - 420);
        });
    showPage(0);
    // 2. The stored values.
    LoadSettings(app);
    // A reference, not a copy: the click handlers called further down read the same object through
    // app.settings.
    const Settings& s = app.settings;
    // 3. The boxes, lists and switches.
    tryStep([&] { Text1.setText(s.WorkingFolder); });
    tryStep([&] { Text6.setText(s.ImageFolder); });
    // Both font lists get the same names. They are filled before the stored names are set as text
    // below.
    const std::vector<std::string> fonts = app.services->fonts->families();
    for (const std::string& f : fonts) {
        Combo3.AddItem(f);
        Combo1.AddItem(f);
    }
    tryStep([&] { Combo3.setText(s.DocumentFontName); });
    tryStep([&] { Text5.setText(std::to_string(s.DocumentFontSize)); });
    // Only the value 1 ticks a box; 0 or any other number shows it clear. Each control is set in
    // its own step, so one bad value does not leave the rest of the dialog unfilled.
    tryStep([&] { Check4.setValue(s.TipOfTheDayOn == 1 ? 1 : 0); });
    tryStep([&] { Check8.setValue(s.TagsUpperCase == 1 ? 1 : 0); });
    tryStep([&] { Check13.setValue(s.StartNewDocOn == 1 ? 1 : 0); });
    tryStep([&] { Check12.setValue(s.ShowPagePropsOn == 1 ? 1 : 0); });
    tryStep([&] { Check9.setValue(s.BlankNewDocOn == 1 ? 1 : 0); });
    tryStep([&] { Check14.setValue(s.CascadeOpenedOn == 1 ? 1 : 0); });
    tryStep([&] { Check6.setValue(s.WordWrapOn == 1 ? 1 : 0); });
    tryStep([&] { Check7.setValue(s.TableWizardOn == 1 ? 1 : 0); });
    tryStep([&] { Check5.setValue(s.ColorTagsOn == 1 ? 1 : 0); });
    tryStep([&] { Combo1.setText(s.TagFontName); });
    // The labels get their colours even when their switch is off, so a hidden one already holds
    // the right colour.
    Label27(0).setBackColor(s.TagColor);
    Label27(1).setBackColor(s.QuotesColor);
    Label27(2).setBackColor(s.TableTagsColor);
    Label27(3).setBackColor(s.CommentsColor);
    tryStep([&] { Check1.setValue(s.ColorQuotesOn == 1 ? 1 : 0); });
    tryStep([&] { Check2.setValue(s.ColorTableTagsOn == 1 ? 1 : 0); });
    tryStep([&] { Check10.setValue(s.ColorCommentsOn == 1 ? 1 : 0); });
    tryStep([&] { Check11.setValue(s.CommentsItalicOn == 1 ? 1 : 0); });
    // 4. The colour frame and labels follow their switches (a switch already off fires nothing).
    Check5_Click();
    Check1_Click();
    Check2_Click();
    Check10_Click();
    // The programs.
    tryStep([&] { Text4.setText(programBoxText(s.Browser1Path)); });
    tryStep([&] { Text9.setText(programBoxText(s.Browser2Path)); });
    tryStep([&] { Text8.setText(programBoxText(s.ImageMapperPath)); });
    tryStep([&] { Text10.setText(programBoxText(s.FtpClientPath)); });
    tryStep([&] { Text7.setText(programBoxText(s.PrintProgramPath)); });
    // The custom buttons.
    MDIForm1* mdi = app.MDIForm1.ifLoaded();
    // The button texts come from the main window and the tags from the settings, where the five
    // buttons use entries 4 to 8: button 1 is entry 4, button 5 is entry 8. Without the main
    // window the caption boxes are not filled, and Command10_Click passes over rows whose caption
    // is empty.
    for (int i = 0; i <= 4; ++i) {
        if (mdi) tryStep([&] { Text17(i).setText(mdi->Command1(i).caption()); });
        tryStep([&] { Text12(i).setText(s.CustomButtonStartTags[4 + i]); });
        tryStep([&] { Text11(i).setText(s.CustomButtonEndTags[4 + i]); });
    }
    // 5. The menu system and the favourites.
    tryStep([&] { Check3.setValue(s.MenuHtml3 == "off" || s.MenuHtml3.empty() ? 1 : 0); });
    // An empty level counts as advanced, as it does in ApplyMenuLevel. A value that matches none
    // of the four selects no option here.
    if (s.MenuLevel == "beginner") tryStep([&] { Option6.setValue(true); });
    else if (s.MenuLevel == "intermediate") tryStep([&] { Option5.setValue(true); });
    else if (s.MenuLevel == "advanced" || s.MenuLevel.empty()) tryStep([&] { Option3.setValue(true); });
    else if (s.MenuLevel == "custom") tryStep([&] { Option4.setValue(true); });
    for (int n = 1; n <= 15; ++n) List1.AddItem(s.FavoriteUrls[n]);
    // The URL box starts empty, and Text3_Change enables the button once it holds text.
    Command11.setEnabled(false);
}

// The strip counts its tabs from 1 and the pages count from 0.
void OptionsFrm::TabStrip1_Click() { showPage(TabStrip1.selectedIndex() - 1); }

// Shows or hides the colour settings as a whole. When they come back, the tag colour is taken from
// app.settings, where Label27_Click puts a new pick, so switching off and on keeps a colour just
// chosen.
void OptionsFrm::Check5_Click() {
    const bool on = Check5.value() == 1;
    tryStep([&] { Frame3.setVisible(on); });
    tryStep([&] { Check1.setVisible(on); });
    tryStep([&] { Check2.setVisible(on); });
    if (on) tryStep([&] { Label27(0).setBackColor(app.settings.TagColor); });
}

void OptionsFrm::Check1_Click() {
    const bool on = Check1.value() == 1;
    tryStep([&] { Label27(1).setVisible(on); });
    if (on) tryStep([&] { Label27(1).setBackColor(app.settings.QuotesColor); });
}

void OptionsFrm::Check2_Click() {
    const bool on = Check2.value() == 1;
    tryStep([&] { Label27(2).setVisible(on); });
    if (on) tryStep([&] { Label27(2).setBackColor(app.settings.TableTagsColor); });
}

// The italic switch goes with comment colouring, so it is shown and hidden together with the
// comment swatch.
void OptionsFrm::Check10_Click() {
    const bool on = Check10.value() == 1;
    tryStep([&] { Label27(3).setVisible(on); });
    tryStep([&] { Check11.setVisible(on); });
    if (on) tryStep([&] { Label27(3).setBackColor(app.settings.CommentsColor); });
}

void OptionsFrm::Label27_Click(int index) {
    MDIForm1* mdi = app.MDIForm1.ifLoaded();
    if (!mdi) return;
    DialogSupport& ds = app.dialogSupport;
    // Cleared before the picker runs, so that a cancel left over from an earlier call is not taken
    // for this one.
    ds.ColorPickCancelled.clear();
    PickColor(mdi->CommonDialog1, ds);
    if (ds.ColorPickCancelled == "true") return;
    Label27(index).setBackColor(ds.PickedColor);
    // The caption is removed so that the swatch shows plain colour instead of the prompt.
    Label27(index).setCaption("");
    // Used by tag colouring at once, until the next load of the settings.
    Settings& s = app.settings;
    // The order must match the label indexes: a click on Label27(2), for example, writes
    // TableTagsColor. A new swatch needs an entry at the same position here.
    forms::Color* colours[] = {&s.TagColor, &s.QuotesColor, &s.TableTagsColor, &s.CommentsColor};
    *colours[index] = ds.PickedColor;
}

void OptionsFrm::BrowseFolder_Click(forms::TextBox& box) {
    // DirForm gives no return value; its answer is read from app.preferences.ChosenFolder once
    // Show has come back.
    tryStep([&] { app.DirForm().Show(true); });
    tryStep([&] { box.setText(app.preferences.ChosenFolder); });
}

void OptionsFrm::BrowseProgram_Click(forms::TextBox& box, const char* title) {
    MDIForm1* mdi = app.MDIForm1.ifLoaded();
    if (!mdi) return;
    DialogSupport& ds = app.dialogSupport;
    // Emptied first so that a program picked for another box cannot turn up in this one.
    ds.PickedProgramFile.clear();
    forms::CommonDialog& cd = mdi->CommonDialog1;
    // The dialog object is shared with the main window, so filter, title and file name are set on
    // each call; otherwise the last user's values would show. FilterIndex counts from 1, so 2
    // preselects the second entry of ProgramFilter.
    cd.Filter = shellreg::ProgramFilter;
    cd.FilterIndex = 2;
    cd.DialogTitle = title;
    cd.FileName.clear();
    shellreg::PickProgramFile(cd, ds.PickedProgramFile);
    tryStep([&] { box.setText(ds.PickedProgramFile); });
}

// The button serves while there is a URL to put into the list.
void OptionsFrm::Text3_Change() { Command11.setEnabled(!Text3.text().empty()); }

void OptionsFrm::Command11_Click() {
    const std::string url = Text3.text();
    // A negative index means that no line is selected. Then the URL is appended only while the
    // list has fewer than 15 lines, since Command13_Click stores exactly 15; with a line selected,
    // that line is replaced and the length stays the same.
    const int line = List1.listIndex();
    if (line < 0) {
        if (List1.listCount() < 15) List1.AddItem(url);
    } else if (List1.listCount() <= 15) {
        List1.setList(line, url);
    }
    Text3.setText("");
}

// The switches set in that dialog reach app.settings only; they are stored by the OK of the menu
// page.
void OptionsFrm::Command18_Click() { tryStep([&] { app.CustomMenufrm().Show(true); }); }

void OptionsFrm::HelpButton_Click(int topic) {
    // The topic is set before the key is sent, because F1 opens the help for the form's current
    // context number. The second argument of the wiring thus decides which help page appears.
    setHelpContextID(topic);
    tryStep([&] { app.runtime->SendKeys("{F1}"); });
}

void OptionsFrm::closeAndReload() {
    // The reference is taken out of the form first, so that nothing after Unload has to touch a
    // member of a form that may be gone. The reload then makes app.settings agree with what was
    // saved.
    App& a = app;
    Unload();
    LoadSettings(a);
}

void OptionsFrm::Command3_Click() {
    SaveOptions(app);
    closeAndReload();
}

void OptionsFrm::Command10_Click() {
    for (int i = 0; i <= 4; ++i) {
        // All three texts are read from the form, so this loop has to run before closeAndReload.
        const std::string caption = Text17(i).text(), start = Text12(i).text();
        // A button needs both a caption and a start tag. A row lacking either is skipped, and its
        // stored values stay as they were.
        if (caption.empty() || start.empty()) continue;
        // Settings keys use the same numbers as the tag arrays: row 0 is saved under ButtonText4,
        // row 4 under ButtonText8.
        const std::string n = std::to_string(4 + i);
        tryStep([&] { app.SaveSetting("Toolbox", "ButtonText" + n, caption); });
        tryStep([&] { app.SaveSetting("Toolbox", "ButtonInsText" + n, start); });
        // The end tag is optional, so it is saved even when empty, which removes an earlier one.
        tryStep([&] { app.SaveSetting("Toolbox", "ButtonIns2Text" + n, Text11(i).text()); });
    }
    SaveOptions(app);
    closeAndReload();
}

void OptionsFrm::Command13_Click() {
    Settings& s = app.settings;
    for (int n = 1; n <= 15; ++n) s.FavoriteUrls[n] = List1.list(n - 1);
    for (int n = 1; n <= 15; ++n)
        tryStep([&] { app.SaveSetting("Favorite URLs", "URL" + std::to_string(n), s.FavoriteUrls[n]); });
    SaveOptions(app);
    closeAndReload();
}

void OptionsFrm::Command15_Click() {
    // Both saves come before the reload, because CustomMenufrm has put its switches into
    // app.settings only, and reading the settings again could replace them.
    SaveMenuSystemOptions(app);
    SaveOptions(app);
    // The message is shown after the form has been unloaded, so it needs a reference that does not
    // go through the form.
    App& a = app;
    closeAndReload();
    a.MsgBox("Program settings have changed.  You should exit and restart Ardentine for any changes to take effect.");
}

// Closes without saving or reloading, so the stored settings stay as they are.
void OptionsFrm::Cancel_Click() { Unload(); }

// ---- CustomMenufrm ------------------------------------------------------------------------------

CustomMenufrm::CustomMenufrm(App& a) : forms::Form(*a.runtime, "CustomMenufrm"), app(a) {
    fixedDialog(*this, "Custom Menu Settings", 5460, 3630);
    int tab = 0;
    // The check boxes go inside this frame, while OK and Cancel stand on the form itself. All
    // share one tab counter, so the keyboard reaches the boxes first.
    put(Frame1, nullptr, 120, 120, 3855, 2895, tab).setCaption("(Include these items in your Custom menu:");
    struct Box { forms::SSCheck* box; const char* caption; };
    const Box boxes[] = {{&SSCheck1, "HTML 3.0 Tags"},  {&SSCheck2, "Structure Tags"},
                         {&SSCheck5, "Anchors"},        {&SSCheck7, "Forms"},
                         {&SSCheck8, "Tables"},         {&SSCheck9, "Netscape 2 Tags"},
                         {&SSCheck10, "Internet Explorer Tags"}, {&SSCheck11, "Java Tags"}};
    // Eight rows of 315 put the last box at 300 + 7 * 315 = 2505, ending at 2790 within the
    // frame's 2895. A ninth would need a taller frame.
    int top = 300;
    for (const Box& b : boxes) {
        put(*b.box, &Frame1, 120, top, 2895, 285, tab).setCaption(b.caption);
        top += 315;
    }
    put(Command1, nullptr, 4140, 180, 1095, 375, tab).setCaption("&OK");
    put(Command2, nullptr, 4140, 660, 1095, 375, tab).setCaption("&Cancel");
    // Enter now acts as OK and Escape as Cancel.
    Command1.setDefault(true);
    Command2.setCancel(true);
    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
}

void CustomMenufrm::Form_Load() {
    tryStep([&] { CenterOnScreen(); });
    // Each box shows its switch, so an OK without changes keeps every group as it was.
    const Settings& s = app.settings;
    // Pairs each box with its switch; Command1_Click must write the same pairs back. The pointers
    // lead into app.settings and are used only inside this function.
    const std::pair<forms::SSCheck*, const std::string*> boxes[] = {
        {&SSCheck1, &s.MenuHtml3}, {&SSCheck2, &s.MenuStructure}, {&SSCheck5, &s.MenuAnchors},
        {&SSCheck7, &s.MenuForms}, {&SSCheck8, &s.MenuTables},    {&SSCheck9, &s.MenuNetscape},
        {&SSCheck10, &s.MenuIE},   {&SSCheck11, &s.MenuJava}};
    // Anything but "off" ticks the box, so a switch that was never set counts as on, just as
    // ApplyCustomMenus treats it.
    for (const auto& entry : boxes) tryStep([&] { entry.first->setValue(*entry.second == "off" ? 0 : 1); });
}

void CustomMenufrm::Command1_Click() {
    Settings& s = app.settings;
    // Only the value 1 gives "on". After an OK each of the eight switches holds "on" or "off",
    // even if it was empty before.
    auto sw = [](const forms::SSCheck& box) { return std::string(box.value() == 1 ? "on" : "off"); };
    s.MenuHtml3 = sw(SSCheck1);
    s.MenuStructure = sw(SSCheck2);
    s.MenuAnchors = sw(SSCheck5);
    s.MenuForms = sw(SSCheck7);
    s.MenuTables = sw(SSCheck8);
    s.MenuNetscape = sw(SSCheck9);
    s.MenuIE = sw(SSCheck10);
    s.MenuJava = sw(SSCheck11);
    Unload();
}

// The switches are written only by OK, so closing here leaves app.settings untouched.
void CustomMenufrm::Command2_Click() { Unload(); }

// ---- DirForm ------------------------------------------------------------------------------------

DirForm::DirForm(App& a) : forms::Form(*a.runtime, "DirForm"), app(a) {
    fixedDialog(*this, "Choose Directory", 4920, 4260);
    int tab = 0;
    // The text box comes first in the tab order and holds the answer; the folder and drive lists
    // only help to fill it.
    put(Text1, nullptr, 120, 120, 4560, 315, tab);
    put(Dir1, nullptr, 120, 540, 3135, 2715, tab);
    put(Drive1, nullptr, 120, 3360, 3135, 315, tab);
    put(Command1, nullptr, 3480, 540, 1200, 375, tab).setCaption("&OK");
    put(Command2, nullptr, 3480, 1020, 1200, 375, tab).setCaption("&Cancel");
    Command1.setDefault(true);
    Command2.setCancel(true);
    onLoad = [this] { Form_Load(); };
    Dir1.onChange = [this] { Dir1_Change(); };
    Drive1.onChange = [this] { Drive1_Change(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
}

void DirForm::Form_Load() {
    tryStep([&] { CenterOnScreen(); });
    // Cleared on opening so that a folder chosen earlier cannot pass for this answer; only
    // Command1_Click fills it.
    app.preferences.ChosenFolder.clear();
    tryStep([&] { Text1.setText(Dir1.path()); });
}

// Moving in the folder list replaces whatever was typed in the box.
void DirForm::Dir1_Change() { tryStep([&] { Text1.setText(Dir1.path()); }); }

void DirForm::Drive1_Change() {
    // Receives the error when the step fails. A drive that can be read moves the folder list,
    // whose change handler then updates the text box.
    base::RuntimeError failure(0);
    if (tryStep([&] { Dir1.setPath(Drive1.drive()); }, failure)) return;
    // The folder list stays where it was.
    const char* message = failure.number == 57 ? "Drive I/O error."
                        : failure.number == 70 ? "Permission denied."
                                               : "Drive not ready.";
    // The number selects the text: 57 gives the I/O message, 70 the permission message, and any
    // other number is reported as a drive that is not ready.
    app.MsgBox(message);
}

void DirForm::Command1_Click() {
    // Takes the text of the box, not the path of the folder list, so a folder typed by hand
    // counts. It is stored before Unload because the box belongs to the form.
    app.preferences.ChosenFolder = Text1.text();
    Unload();
}

void DirForm::Command2_Click() { Unload(); }

} // namespace ardentine::ui
