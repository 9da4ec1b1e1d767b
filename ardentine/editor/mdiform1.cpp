/*
 * Builds the application's main window, starts and ends its session, and answers its tool bar, tab
 * pages and file panel. The constructor lays out the controls, connects the handlers and only then
 * disables what has none. Loading applies the settings, places the window, fills the file panel
 * and opens document window 1, in an order the later steps depend on. Resizing recomputes the bars
 * and keeps the normal bounds in normal_, which unloading stores for the next start. Commands
 * reach the text through ActiveEditor, which can be null, and mostly end by giving the focus back
 * to it.
 */
#include "ardentine/editor/mdiform1.h"

#include <filesystem>
#include "ardentine/app.h"
#include "ardentine/editor/dialogsupport.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/menulevels.h"
#include "ardentine/editor/pending.h"
#include "ardentine/editor/startwindows.h"
#include "ardentine/editor/toolbartips.h"
#include "base/error.h"
#include "base/paths.h"
#include "base/strings.h"

namespace ardentine::ui {

using base::tryStep;

namespace {
constexpr int TabStripWidth = 6000;
constexpr int ToolBarHeight = 1035, FilePanelWidth = 2025, StatusBarHeight = 405;
// File1_DblClick acts on these four endings by name, so a kind of file added here also needs a
// branch there.
constexpr const char* PanelPattern = "*.jpg;*.html;*.htm;*.gif ";
constexpr forms::Color PaleYellow = 0xC0FFFF;   // red 255, green 255, blue 192

// Sets the container before the move, because left and top count from the container's corner.
void place(forms::Control& c, forms::Control* container, int left, int top, int width, int height) {
    c.setContainer(container);
    c.move(left, top, width, height);
}

// Buttons without a handler belong to commands not written yet: they show, disabled.
bool wired(const forms::Control& c) {
    if (auto* b = dynamic_cast<const forms::CommandButton*>(&c)) return static_cast<bool>(b->onClick);
    // Whatever is not a forms::CommandButton counts as wired, so the constructor's loop leaves it
    // as it is.
    return true;
}

void disableUnwired(forms::Menu& menu) {
    for (auto& item : menu.items()) {
        // An item with a submenu is not disabled itself, even without a handler, since that would
        // close the way to the items below it. The recent-file items are exempt by name, because
        // item 0 of that group gets no handler.
        if (!item->items().empty()) {
            disableUnwired(*item);
        } else if (!item->isSeparator() && !item->onClick && item->name() != "mnuRecentFile") {
            item->setEnabled(false);
        }
    }
}
} // namespace

// Adds five hidden items under one name to the given menu and returns pointers to them. Item 0 has
// the caption "-", and 1 to 4 hold placeholder captions such as "RecentFile1". The menu keeps the
// items, so the pointers are good only as long as it does.
std::array<forms::Menu*, 5> MDIForm1::recentFileItems(forms::Menu& file) {
    std::array<forms::Menu*, 5> items{};
    for (int i = 0; i <= 4; ++i) {
        items[i] = &file.add("mnuRecentFile", i == 0 ? "-" : "RecentFile" + std::to_string(i), i);
        items[i]->setVisible(false);
    }
    return items;
}

// Creates the elements that layOutDesign later reaches by index, so it has to run before that. The
// ranges must agree with the loops and tables there: SSCommand26, for example, runs from 0 to 8
// and has nine pictures. The result is always true.
bool MDIForm1::loadDesignArrays() {
    for (int i = 0; i <= 5; ++i) Picture4.load(i);
    for (int i = 0; i <= 4; ++i) SSCommand25.load(i);
    for (int i = 0; i <= 8; ++i) SSCommand26.load(i);
    for (int i = 0; i <= 4; ++i) SSCommand22.load(i);
    for (int i = 0; i <= 4; ++i) Command1.load(i);
    return true;
}

// The order matters: the layout comes first, then the handlers, and the disabling of unwired
// controls last.
MDIForm1::MDIForm1(App& a) : forms::MDIForm(*a.runtime, "MDIForm1"), app(a) {
    setCaption("Ardentine 97");
    setBackColor(forms::syscolor::AppWorkspace);
    setIcon(app.picture("ardentine.png"));
    move(0, 0, 5000, 5000);
    layOutDesign();

    onLoad = [this] { MDIForm_Load(); };
    onUnload = [this](int& cancel) { MDIForm_Unload(cancel); };
    onResize = [this] { MDIForm_Resize(); };

    mnuFileExit.onClick = [this] { mnuFileExit_Click(); };
    Help.onClick = [this] { Help_Click(); };
    mnuTutorial.onClick = [this] { mnuTutorial_Click(); };
    mnuWebWiz.onClick = [this] { mnuWebWiz_Click(); };
    About.onClick = [this] { About_Click(); };
    FileOpen.onClick = [this] { ShowOpenDialog(app); };
    // Starts at 1 because item 0 is the "-" entry. Each handler keeps its own copy of i.
    for (int i = 1; i <= 4; ++i)
        mnuRecentFile[i]->onClick = [this, i] {
            // The caption is used as the path to open, so whoever fills these items must put the
            // full path there, not a shortened text. The list is read again afterwards.
            OpenDocument(app, mnuRecentFile[i]->caption());
            LoadRecentFiles(app);
        };

    SSCommand13.onClick = [this] { SSCommand13_Click(); };
    SSCommand14.onClick = [this] {
        ShowOpenDialog(app);
        // The dialog took the focus, so it goes back to the text if an editor is open.
        if (auto* editor = ActiveEditor(app)) tryStep([&] { editor->SetFocus(); });
    };
    SSCommand16.onClick = [this] {
        SaveCommand(app, true);
        if (auto* editor = ActiveEditor(app)) tryStep([&] { editor->SetFocus(); });
    };
    SSCommand11.onClick = [this] { ClipboardButton_Click(0); };
    SSCommand10.onClick = [this] { ClipboardButton_Click(1); };
    SSCommand12.onClick = [this] { ClipboardButton_Click(2); };
    SSCommand28.onClick = [this] { SSCommand28_Click(); };
    TabStrip1.onClick = [this] { TabStrip1_Click(); };
    Drive1.onChange = [this] { Drive1_Change(); };
    Dir1.onChange = [this] { Dir1_Change(); };
    File1.onDblClick = [this] { File1_DblClick(); };
    File1.onMouseDown = [this](int b, int s, int x, int y) { File1_MouseDown(b, s, x, y); };
    wireTips();
    wireTagButtons(*this);
    SSCommand39.onClick = [this] { SSCommand39_Click(); };

    // Wired with the dialogs and modules they open: SSCommand39 (frames chooser),
    // mnuNewFile (page templates), mnuPrefs, Print, the browser, program, colour and tag-colour buttons, the dialog buttons of row 2 and the tag buttons of the tab pages.

    wireDocumentFileCommands(*this);
    wirePreferenceCommands(*this);
    wireBrowserCommands(*this);
    // Has to stay behind the wire calls above: a button that gets its handler after this loop
    // would remain disabled.
    for (forms::Control* c : controls())
        if (!wired(*c)) c->setEnabled(false);
    disableUnwired(menuBar());
}

// Gives each control its container, place and face. The places of the three bars are only a start,
// since layOutBars sets them again from the client area, and the tab pages are moved once more at
// load. The align values go with the edges used here: 1 top, 2 bottom, 4 right.
void MDIForm1::layOutDesign() {
    // Tool bar.
    Picture1.setAlign(1);
    Picture1.setBorderStyle(0);
    Picture1.move(0, 0, width(), ToolBarHeight);
    struct Pic { forms::SSCommand* b; int left; const char* picture; };
    const Pic row1[] = {{&SSCommand13, 60, "new.png"}, {&SSCommand14, 435, "open.png"},
                        {&SSCommand16, 810, "save.png"}, {&SSCommand15, 1245, "print.png"},
                        {&SSCommand11, 1680, "cut.png"}, {&SSCommand10, 2055, "copy.png"},
                        {&SSCommand12, 2430, "paste.png"}, {&SSCommand28, 2805, "toolbox.png"}};
    for (const Pic& p : row1) {
        place(*p.b, &Picture1, p.left, 30, 375, 375);
        p.b->setPicture(app.picture(p.picture));
    }
    // Its place, 2805 to 3180, overlaps SSCommand40, which begins at 2940, so showing it would
    // need a new arrangement of the row.
    SSCommand28.setVisible(false);
    const Pic row1End[] = {{&SSCommand40, 2940, "ftp.png"}, {&SSCommand41, 3375, "graphics.png"},
                           {&SSCommand42, 3810, "colorpicker.png"}};
    for (const Pic& p : row1End) {
        place(*p.b, &Picture1, p.left, 30, 435, 405);
        p.b->setPicture(app.picture(p.picture));
    }
    const Pic row2[] = {{&SSCommand32, 60, "pageprops.png"}, {&SSCommand18, 555, "hyperlink.png"},
                        {&SSCommand19, 1050, "image.png"}, {&SSCommand20, 1545, "anchor.png"},
                        {&SSCommand39, 2040, "framemaker.png"}, {&SSCommand24, 2595, "browser1.png"},
                        {&SSCommand27, 3090, "browser2.png"}, {&SSCommand38, 3645, "refreshcolors.png"}};
    for (const Pic& p : row2) {
        place(*p.b, &Picture1, p.left, 480, 495, 435);
        p.b->setPicture(app.picture(p.picture));
    }
    // The buttons without text get their tip as their accessible description (the Qt view reads
    // the tool-tip text); the yellow tip box stays the one shown.
    for (const ToolbarTip& tip : ToolbarTips())
        if (forms::Control* c = findControl(tip.button, tip.index)) {
            c->setToolTipText(base::Trim(tip.text));
            c->setDrawsOwnTip(true);
        }

    // Tab strip and its six pages.
    // Wider than the old design's 4530, so that all six tabs show with today's tab padding.
    place(TabStrip1, &Picture1, 4320, 30, TabStripWidth, 975);
    // The order must match the indexes of Picture4: the first tab belongs to page 0, and the
    // sixth, Custom, to page 5 with the Command1 buttons.
    const char* tabs[][2] = {{"Character", "Character Formatting"}, {"Paragraph", "Paragraph Formatting"},
                             {"Tables", "Table Tools"}, {"Forms", "Form Tools"},
                             {"Lists", "List Tools"}, {"Custom", "User-defined Tools"}};
    for (auto& t : tabs) TabStrip1.addTab(t[0], {}, t[1]);

    for (int i = 0; i <= 5; ++i) {
        place(Picture4(i), &Picture1, 4320, 30, TabStripWidth, 975);   // laid over the client area at load
        Picture4(i).setBorderStyle(0);
    }

    struct PageButton { forms::SSCommand* b; int page; int left; int width; const char* face; const char* picture; };
    const PageButton pageButtons[] = {
        {&SSCommand7, 0, 30, 420, "", "bold.png"}, {&SSCommand8, 0, 465, 420, "", "italic.png"},
        {&SSCommand9, 0, 900, 420, "", "underline.png"}, {&SSCommand37, 0, 1335, 420, "A", ""},
        {&SSCommand1, 0, 1770, 420, "", "h1.png"}, {&SSCommand2, 0, 2205, 420, "", "h2.png"},
        {&SSCommand3, 0, 2640, 420, "", "h3.png"}, {&SSCommand4, 0, 3075, 420, "", "h4.png"},
        {&SSCommand5, 0, 3510, 420, "", "h5.png"}, {&SSCommand6, 0, 3945, 420, "", "h6.png"},
        {&SSCommand29, 1, 30, 420, "<P>", ""}, {&SSCommand30, 1, 465, 480, "<BR>", ""},
        {&SSCommand23, 1, 960, 420, "", "hr.png"}, {&SSCommand33, 1, 1395, 420, "", "alignleft.png"},
        {&SSCommand34, 1, 1830, 420, "", "aligncenter.png"}, {&SSCommand35, 1, 2265, 420, "", "alignright.png"},
        {&SSCommand36, 1, 2700, 420, "", "indent.png"}, {&SSCommand31, 1, 3135, 600, "<!- ->", ""},
        {&SSCommand17, 4, 30, 420, "", "bulleted.png"}, {&SSCommand21, 4, 465, 420, "", "numbered.png"},
    };
    // An empty picture name means that the button shows its caption alone.
    for (const PageButton& p : pageButtons) {
        place(*p.b, &Picture4(p.page), p.left, 60, p.width, 420);
        p.b->setCaption(p.face);
        if (*p.picture) p.b->setPicture(app.picture(p.picture));
    }
    const char* tableFaces[] = {"", "TABLE", "TR", "TH", "TD"};
    int left = 30;
    // Only button 1 is wider, so the places are added up instead of multiplied: 30, 465, 1140,
    // 1575 and 2010. The step is the width plus a gap of 15, so button 2 starts at 465 + 660 + 15
    // = 1140.
    for (int i = 0; i <= 4; ++i) {
        int w = i == 1 ? 660 : 420;
        place(SSCommand25(i), &Picture4(2), left, 60, w, 420);
        SSCommand25(i).setCaption(tableFaces[i]);
        left += w + 15;
    }
    SSCommand25(0).setPicture(app.picture("tablemaker.png"));
    const char* formPictures[] = {"formmaker.png", "formtext.png", "formtextarea.png", "formcheckbox.png",
                                  "formradio.png", "formselect.png", "formimage.png", "formbutton.png",
                                  "formpassword.png"};
    for (int i = 0; i <= 8; ++i) {
        place(SSCommand26(i), &Picture4(3), 30 + i * 435, 60, 420, 420);
        SSCommand26(i).setPicture(app.picture(formPictures[i]));
    }
    const char* listFaces[] = {"", "LI", "UL", "OL", "DL"};
    // These share page 4 with SSCommand17 and SSCommand21. The latter ends at 465 + 420 = 885, so
    // starting at 900 keeps the usual gap of 15.
    for (int i = 0; i <= 4; ++i) {
        place(SSCommand22(i), &Picture4(4), 900 + i * 435, 60, 420, 420);
        SSCommand22(i).setCaption(listFaces[i]);
    }
    SSCommand22(0).setPicture(app.picture("descriptive.png"));
    for (int i = 0; i <= 4; ++i) place(Command1(i), &Picture4(5), 30 + i * 870, 60, 840, 420);

    // The one yellow tip box for the tool bar. It is locked and out of the tab order, so the user
    // can neither type in it nor reach it with the Tab key.
    place(txtToolTip, &Picture1, 0, 0, 1215, 285);
    txtToolTip.setLocked(true);
    txtToolTip.setBackColor(PaleYellow);
    txtToolTip.setBorderStyle(1);
    txtToolTip.setVisible(false);
    txtToolTip.setTabStop(false);
    Timer1.setContainer(&Picture1);
    Timer1.setInterval(300);
    Timer1.setEnabled(false);
    place(Text1, &Picture1, 0, 0, 100, 100);
    Text1.setVisible(false);
    CommonDialog1.setContainer(&Picture1);

    // File panel.
    Picture3.setAlign(4);
    Picture3.setBorderStyle(0);
    Picture3.move(width() - FilePanelWidth, ToolBarHeight, FilePanelWidth, 3000);
    place(Drive1, &Picture3, 75, 120, 1860, 315);
    place(Dir1, &Picture3, 75, 480, 1860, 1380);
    place(File1, &Picture3, 75, 1920, 1860, 1000);
    // The drag token that File1_MouseDown centres on the mouse. Its place here does not matter,
    // but its size, 255 by 375, goes into that sum.
    place(Label1, &Picture3, 0, 0, 255, 375);
    Label1.setVisible(false);

    // Status bar.
    Picture2.setAlign(2);
    Picture2.setBorderStyle(0);
    forms::Font statusFont;
    statusFont.bold = true;
    Picture2.setFont(statusFont);
    Picture2.move(0, height() - StatusBarHeight, width(), StatusBarHeight);
    struct PanelPlace { forms::SSPanel* p; int left; int width; };
    // Each panel starts 45 behind the end of the one before, as in 60 + 5655 + 45 = 5760. The last
    // ends at 9255, a figure that barsWidth picks up for the first window size.
    const PanelPlace panels[] = {{&Panel3D2, 60, 5655}, {&Panel3D3, 5760, 1095},
                                 {&Panel3D6, 6900, 1335}, {&SSPanel1, 8280, 975}};
    for (const PanelPlace& p : panels) {
        place(*p.p, &Picture2, p.left, 45, p.width, 315);
        p.p->setFont(statusFont);
        p.p->setBevelOuter(1);
    }
    Panel3D2.setAlignment(0);
    Panel3D2.setCaption("Press F1 for Help");
}

// Recomputes the three bars from the client area: tool bar on top, status bar at the bottom, file
// panel at the right between them. A client height of 6000 leaves the panel 6000 - 1035 - 405 =
// 4560. The differences stop at 0, so a very small window does not ask for negative sizes.
void MDIForm1::layOutBars() {
    const int w = scaleWidth(), h = scaleHeight();
    tryStep([&] { Picture1.move(0, 0, w, ToolBarHeight); });
    tryStep([&] { Picture2.move(0, std::max(0, h - StatusBarHeight), w, StatusBarHeight); });
    const int panelHeight = std::max(0, h - ToolBarHeight - StatusBarHeight);
    tryStep([&] { Picture3.move(std::max(0, w - FilePanelWidth), ToolBarHeight, FilePanelWidth, panelHeight); });
    // Called directly, so the file list follows the new panel height without waiting for an event.
    Picture3_Resize();
}

int MDIForm1::barsWidth() const {
    // The right edge of the tool bar's contents, and of the status bar's, which shares the
    // width with the file panel beside it; and a margin.
    int tools = 0, status = 0;
    // Only direct children of the two bars count; buttons on the tab pages have a page as their
    // container. With the design's places the tab strip ends at 10320 and the status panels at
    // 9255, and the file panel adds 2025, so the result is 11280 + 120 = 11400.
    for (forms::Control* c : controls()) {
        if (c->container() == &Picture1) tools = std::max(tools, c->left() + c->width());
        if (c->container() == &Picture2) status = std::max(status, c->left() + c->width());
    }
    return std::max(tools, status + Picture3.width()) + 120;
}

void MDIForm1::rememberNormalBounds() {
    // State 0 is the normal one. In any other state normal_ keeps the last normal bounds, which
    // MDIForm_Unload relies on.
    if (windowState() == 0) normal_ = {left(), top(), width(), height()};
}

void MDIForm1::MDIForm_Resize() {
    rememberNormalBounds();
    layOutBars();
}

void MDIForm1::Picture3_Resize() {
    // The list starts at 1920 in the panel, so taking off 2000 leaves 80 free below it. A panel
    // height of 4560 gives a list of 2560; below 2000 the height stays 0.
    tryStep([&] { File1.setHeight(std::max(0, Picture3.height() - 2000)); });
}

// Start-up. Every step goes on past a failure without a message.
void MDIForm1::MDIForm_Load() {
    auto& s = app.settings;
    // 1. The help file.
    app.HelpFile = base::joinPath(app.path(), "ardenhelp.hlp");
    // 2. The shell verb "Edit with Ardentine" for HTML files.
    tryStep([&] {
        auto& reg = *app.services->registry;
        CreateRegistryKey(reg, "htmlfile\\shell\\Edit_with_Ardentine\\command", platform::HKEY_CLASSES_ROOT);
        SetClassesRootValue(reg, "htmlfile\\shell\\Edit_with_Ardentine", "", std::string("Edit with Ardentine"),
                            platform::REG_SZ);
        // The shell puts the chosen file's path in place of %1, and it arrives as the command-line
        // tail that step 11 opens. The quotes hold a program path with blanks together.
        SetClassesRootValue(reg, "htmlfile\\shell\\Edit_with_Ardentine\\command", "",
                            "\"" + app.executablePath() + "\" %1", platform::REG_SZ);
    });
    // 3. The six tab pages over the tab strip's client area; page 0 in front.
    for (int i = 0; i <= 5; ++i)
        tryStep([&] {
            // Leaves 345 at the top for the tabs themselves and 45 at the sides and the bottom.
            // The page becomes 5910 by 585, enough for buttons that end at 60 + 420 = 480.
            Picture4(i).move(TabStrip1.left() + 45, TabStrip1.top() + 345, TabStrip1.width() - 90,
                             TabStrip1.height() - 390);
            Picture4(i).setBorderStyle(0);
            Picture4(i).setVisible(i == 0);
        });
    // The strip counts from 1, so this is the tab of page 0.
    tryStep([&] { TabStrip1.setSelectedIndex(1); });
    // 4. The settings.
    tryStep([&] { LoadSettings(app); });
    // 5. Place and size, then shown. A place off the screen comes back on it. With no size stored
    // (the first start) the window opens wide enough for its bars and three quarters of the
    // screen high, centred; a stored size too small to use (a hand-edited "-5") is brought back
    // to that size.
    tryStep([&] {
        int l = s.WindowLeft, t = s.WindowTop, w = s.WindowWidth, h = s.WindowHeight;
        const forms::ScreenInfo screen = app.runtime->screen();
        // The difference between width and scaleWidth is the window frame, which barsWidth does
        // not include.
        const int wide = std::min(screen.width, barsWidth() + (width() - scaleWidth()));
        const int high = screen.height * 3 / 4;
        // Only when both sizes are absent is it a first start. On a screen of 20000 by 12000 with
        // a frame of 200, w is 11400 + 200 = 11600 and h is 9000, which puts the window at 4200,
        // 1500.
        if (app.GetSetting("Window", "WindowXSize", "").empty() && app.GetSetting("Window", "WindowYSize", "").empty()) {
            w = wide;
            h = high;
            l = (screen.width - w) / 2;
            t = (screen.height - h) / 2;
        }
        constexpr int smallest = 1500;   // a caption, a menu bar and a little of the tool bar
        // Width and height are checked apart, so a stored size of 900 by 6000 gets a new width but
        // keeps its height.
        if (w < smallest) w = wide;
        if (h < smallest) h = high;
        constexpr int grip = 240;   // enough of the caption to take hold of
        // On a screen 20000 wide, a left edge of 19800 is beyond 19760 and counts as lost, and so
        // does a window whose right edge lies below 240. One bad value resets both coordinates. A
        // top edge down to -60 is still accepted.
        if (l + w < grip || l > screen.width - grip || t < -60 || t > screen.height - grip) {
            l = 0;
            t = 0;
        }
        move(l, t, w, h);
    });
    // Records the bounds just set, so normal_ is filled even if no resize follows.
    rememberNormalBounds();
    tryStep([&] { Show(); });
    // 6. The file panel on the working folder.
    {
        std::error_code ec;
        // The form with an error code does not throw, so a working folder that has gone missing
        // does not stop the start.
        std::filesystem::current_path(s.WorkingFolder, ec);
    }
    tryStep([&] { Drive1.setDrive(s.WorkingFolder); });
    tryStep([&] { File1.setPattern(PanelPattern); });
    tryStep([&] { Dir1.setPath(s.WorkingFolder); });
    app.documentFiles.SaveAsFolder = s.WorkingFolder;
    // 7. The launch pad.
    tryStep([&] {
        // Without a stored value the launch pad is shown, and an empty one counts as "on" too. It
        // has to come before step 9, which reads the StartWebWizard choice made in it.
        std::string box = app.GetSetting("Miscellaneous", "MainMenuBox", "on");
        if (base::equalsNoCase(box, "on") || box.empty()) app.mainmenu().Show(true);
    });
    // 8. The tip of the day.
    if (s.TipOfTheDayOn == 1) tryStep([&] { app.DailyTip().Show(true); });
    // 9. Document window 1.
    if (s.StartNewDocOn == 1) {
        auto& dw = app.documentWindows;
        tryStep([&] {
            // Starts both lists again with one empty slot each, so that window 1 and its state
            // have a place.
            dw.Documents.assign(1, nullptr);
            dw.DocumentStates.assign(1, DocumentState{});
        });
        // Stays null if the window cannot be made, and the steps below are then skipped. If a
        // later call in the block fails, doc is already set and those steps are still tried.
        Form2* doc = nullptr;
        tryStep([&] {
            doc = &DocumentWindow(app, 1);
            doc->setTag("1");
            doc->Load();
            doc->setWindowState(2);
            doc->Show();
            doc->Activate();
        });
        if (doc) {
            tryStep([&] { SetEditorFont(doc->RichTextBox1, s.DocumentFontName, s.DocumentFontSize, false); });
            // Comes after the font, so that setting it does not leave the new document marked as
            // modified.
            tryStep([&] { dw.state(1).IsModified = 0; });
            tryStep([&] { doc->RichTextBox1.SetFocus(); });
            tryStep([&] { ApplyMenuLevel(app); });
            tryStep([&] {
                if (base::equalsNoCase(s.MenuHtml3, "off") || s.MenuHtml3.empty()) HideRarelyUsedTags(app);
            });
            tryStep([&] { LoadRecentFiles(app); });
            tryStep([&] { LoadSettings(app); });
            if (app.mainWindow.StartWebWizard == 1) {
                tryStep([&] { doc->RichTextBox1.setText(" "); });
                tryStep([&] { ShowWebWizard(app); });
            }
        }
    }
    // 10. The file list's height; the drive of the working folder.
    Picture3_Resize();
    tryStep([&] { Drive1.setDrive(s.WorkingFolder); });
    // 11. The command-line tail: one path, blanks included.
    if (!app.CommandLine.empty()) tryStep([&] { OpenDocument(app, app.CommandLine); });
}

// Shut-down: every document window has closed. The place and size are the normal bounds, so a
// window closed maximized or minimized comes back where the user last had it.
void MDIForm1::MDIForm_Unload(int&) {
    // Picks up the current place if the window is in its normal state; otherwise the last one
    // recorded is stored.
    rememberNormalBounds();
    const Bounds b = normal_;
    // Each value is saved in its own step, so one failure does not lose the others. MDIForm_Load
    // looks for the two size names to recognise a first start, so they must stay the same in both
    // places.
    tryStep([&] { app.SaveSetting("Window", "LeftXCoord", base::Str(static_cast<long long>(b.left))); });
    tryStep([&] { app.SaveSetting("Window", "LeftYCoord", base::Str(static_cast<long long>(b.top))); });
    tryStep([&] { app.SaveSetting("Window", "WindowXSize", base::Str(static_cast<long long>(b.width))); });
    tryStep([&] { app.SaveSetting("Window", "WindowYSize", base::Str(static_cast<long long>(b.height))); });
    // Ends the program, so it has to follow the saving.
    app.runtime->End();
}

// Goes through Unload rather than ending the program directly, so that MDIForm_Unload stores the
// window's bounds.
void MDIForm1::mnuFileExit_Click() { Unload(); }

void MDIForm1::Help_Click() { app.showHelpContents(); }

void MDIForm1::mnuWebWiz_Click() {
    // The wizard gets a new document first, so it does not work on the one the user has open.
    NewDocument(app);
    ShowWebWizard(app);
}

void MDIForm1::mnuTutorial_Click() {
    // F1 asks for the help of the current context, so the id must be set before the key is sent.
    setHelpContextID(10);
    tryStep([&] { app.runtime->SendKeys("{F1}"); });
}

void MDIForm1::About_Click() { tryStep([&] { app.AboutFrm().Show(true); }); }

void MDIForm1::SSCommand13_Click() { WriteNewPageSkeleton(app); }

void MDIForm1::SSCommand39_Click() { WriteFramesSkeleton(app, true); }

void MDIForm1::focusBackToEditor() {
    // Takes the focus off the clicked button first, so with no editor open it rests on the tool
    // bar.
    tryStep([&] { Picture1.SetFocus(); });
    if (auto* editor = ActiveEditor(app)) tryStep([&] { editor->SetFocus(); });
}

void MDIForm1::SSCommand28_Click() { focusBackToEditor(); }

// The buttons pass 0 for cut, 1 for copy and 2 for paste.
void MDIForm1::ClipboardButton_Click(int which) {
    forms::RichTextBox* editor = ActiveEditor(app);
    if (!editor) return;
    tryStep([&] {
        switch (which) {
        case 0:
            app.runtime->clearClipboard();
            app.runtime->setClipboardText(editor->selText());
            // The text is removed only after the clipboard calls: if one of them throws, tryStep
            // leaves the block and the selection stays.
            editor->setSelText("");
            break;
        case 1:
            app.runtime->clearClipboard();
            app.runtime->setClipboardText(editor->selText());
            break;
        default:
            // Replaces the selected text; with nothing selected, it inserts at the caret.
            editor->setSelText(app.runtime->clipboardText());
            break;
        }
    });
    focusBackToEditor();
}

void MDIForm1::TabStrip1_Click() {
    // Turns the strip's count from 1 into a page index: the third tab, Tables, gives page 2. Just
    // that page is shown and the other five are hidden.
    const int page = TabStrip1.selectedIndex() - 1;
    for (int i = 0; i <= 5; ++i) tryStep([&] { Picture4(i).setVisible(i == page); });
    if (auto* editor = ActiveEditor(app)) tryStep([&] { editor->SetFocus(); });
}

void MDIForm1::Drive1_Change() {
    base::RuntimeError failure(0);
    // This form of tryStep returns true on success and otherwise fills failure, whose number picks
    // the message. Any number but 57 and 70 is reported as a drive that is not ready.
    if (base::tryStep([&] { Dir1.setPath(Drive1.drive()); }, failure)) return;
    const char* message = failure.number == 57   ? "Drive I/O error."
                          : failure.number == 70 ? "Permission denied."
                                                 : "Drive not ready.";
    app.MsgBox(message);
}

void MDIForm1::Dir1_Change() {
    // The last link of the chain from drive to folder to files: Drive1_Change sets the path of
    // Dir1, and this handler passes it on to File1. The pattern is set first, so the new folder is
    // listed filtered.
    tryStep([&] { File1.setPattern(PanelPattern); });
    tryStep([&] { File1.setPath(Dir1.path()); });
}

void MDIForm1::File1_DblClick() {
    const std::string name = File1.fileName();
    // Four characters cover both spellings: "index.html" gives "html" without its dot, and
    // "index.htm" gives ".htm" with it.
    const std::string ending = base::LCase(base::Right(name, 4));   // case does not matter here
    if (ending == "html" || ending == ".htm") {
        const std::string folder = Dir1.path();
        // The path of a drive root already ends in a separator, so none is added there.
        const std::string path = base::isDriveRoot(folder) ? folder + name : folder + "/" + name;
        app.filePanel.SelectedFilePath = path;
        OpenDocument(app, path);
        tryStep([&] { AddToRecentFiles(app, path); });
        tryStep([&] { File1.SetFocus(); });
    } else if (ending == ".jpg" || ending == ".gif") {
        if (forms::RichTextBox* editor = ActiveEditor(app)) {
            auto& ds = app.dialogSupport;
            ds.BrowsedFolder = Dir1.path();
            // Works out the way from the document's own path, held in its caption, to the browsed
            // folder. With a prefix of "images/" and the file "photo.gif", the tag below reads
            // SRC="images/photo.gif".
            tryStep([&] { ds.RelativePrefix = MakeRelativePath(ActiveDocument(app)->caption(), ds.BrowsedFolder); });
            tryStep([&] { editor->setSelText("<IMG SRC=\"" + ds.RelativePrefix + name + "\">"); });
        }
    }
    if (auto* editor = ActiveEditor(app)) tryStep([&] { editor->SetFocus(); });
}

void MDIForm1::File1_MouseDown(int button, int, int x, int y) {
    if (button == forms::mouse::Right) {
        Form2* doc = ActiveDocument(app);
        // The menu belongs to the document window and needs a chosen file, so without either
        // nothing opens.
        if (!doc || File1.listIndex() < 0) return;
        tryStep([&] { doc->PopupMenu(doc->mnuRightFileMenu); });
        return;
    }
    // The drag token sits centred on the mouse, ready to be dropped on an editor.
    tryStep([&] {
        // The mouse position counts from the corner of File1, while the token is placed in
        // Picture3, so the list's own place is added. With the list at 75, 1920, a press at 500,
        // 300 puts the token at 75 + 500 - 127 = 448 and 1920 + 300 - 187 = 2033.
        Label1.move(File1.left() + x - Label1.width() / 2, File1.top() + y - Label1.height() / 2, Label1.width(),
                    Label1.height());
    });
}

} // namespace ardentine::ui
