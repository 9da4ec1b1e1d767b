/*
 * Builds the site manager's window, runs the check of a single page and offers the Quick View
 * editor. The constructor lays out the controls and then connects their events; Form_Load chooses
 * between the full window and the single-page one and may start CheckPage. The drive, folder and
 * file lists follow one another, and the folder list supplies CurrentFolder, against which
 * CheckPage's values are looked up. The file chosen by a list or a result row is kept in
 * SiteCurrentFile, where the browser, editor and Quick View commands find it. Quick View gets its
 * text and encoding through the App's siteManager state.
 */
#include "ardentine/sitemanager/sitemngr.h"

#include <filesystem>
#include "ardentine/app.h"
#include "ardentine/editor/browserpreview.h"
#include "ardentine/editor/documentfiles.h"
#include "ardentine/editor/findreplace.h"
#include "ardentine/editor/preferences.h"
#include "ardentine/editor/shellregistry.h"
#include "ardentine/sitemanager/scanner.h"
#include "base/error.h"
#include "base/format.h"
#include "base/paths.h"
#include "base/strings.h"
#include "base/textfile.h"

namespace ardentine::ui {

using base::tryStep;

namespace {
constexpr int Hourglass = 11;
constexpr forms::Color PaleYellow = 0xC0FFFF;   // red 255, green 255, blue 192
constexpr forms::Color Grey = 0x808080;
constexpr forms::Color White = 0xFFFFFF;
constexpr const char* SitePattern = "*.jpg;*.html;*.htm;*.gif";
constexpr const char* NoSelectionMessage = "Select a file in order to view it with browser.";
// The designed size is the inner area; the window adds its border, caption and menu bar.
constexpr int DesignWidth = 9450, DesignHeight = 6690 + 120 + 345 + 300;
// In single-page mode the lists on the left are not shown, so the results begin at 120 instead of
// 2400 and the window is narrower.
constexpr int FullWidth = 9615, SingleWidth = 7415;
constexpr int FullLeft = 2400, SingleLeft = 120;
// Widths of the result list's "Links", "Status" and "Text Location" columns; "Title" takes the rest.
constexpr int LinksWidth = 2160, StatusWidth = 2160, LocationWidth = 1300;
// Height of one row of the file list in its font, to tell a press on a row from one below them.
constexpr int FileRowHeight = 195;

forms::Font labelFont(double size) {
    forms::Font f;
    f.name = "MS Sans Serif";
    f.size = size;
    return f;
}

void place(forms::Control& c, forms::Control* container, int left, int top, int width, int height) {
    c.setContainer(container);
    c.move(left, top, width, height);
}

// These boxes act as hover tips: locked and outside the keyboard order, so they cannot be edited
// or reached with Tab, and hidden until Timer1_Timer shows one.
void tipBox(forms::TextBox& box, forms::Control* container) {
    place(box, container, 0, 0, 1215, 285);
    box.setBackColor(PaleYellow);
    box.setFont(labelFont(8.25));
    box.setLocked(true);
    box.setBorderStyle(1);
    box.setTabStop(false);
    box.setVisible(false);
}

// A link as the checker wrote it, under the folder: the file a row click names.
std::string fileOfRow(const std::string& folder, const std::string& link) { return LookupPath(folder, link); }
} // namespace

forms::FormRef<SiteMngr> SiteMngrRef(App& app) {
    // The function keeps a reference to the App, so the App must outlive the returned object.
    return forms::FormRef<SiteMngr>([&app] { return std::make_unique<SiteMngr>(app); });
}

forms::FormRef<QuickView> QuickViewRef(App& app) {
    return forms::FormRef<QuickView>([&app] { return std::make_unique<QuickView>(app); });
}

SiteMngr::SiteMngr(App& a) : forms::Form(*a.runtime, "SiteMngr"), app(a) {
    setCaption("Site Brannock");
    setIcon(app.picture("sitemanager.png"));
    move(0, 0, DesignWidth, DesignHeight);
    // The layout comes before the events are connected, so the changes it makes do not run this
    // window's handlers.
    layOut();
    wire();
}

void SiteMngr::layOut() {
    // Tool bar.
    Picture2.setAlign(1);
    Picture2.setBorderStyle(0);
    Picture2.move(0, 0, DesignWidth, 495);
    // Hidden here and shown by Form_Load in full mode, as are the lists and menus below.
    Picture2.setVisible(false);
    struct Tool { forms::SSCommand* b; int left; const char* picture; const char* tip; };
    const Tool tools[] = {{&SSCommand1, 30, "sm-browser.png", "View Web page with Browser"},
                          {&SSCommand27, 510, "sm-editor.png", "Open Web page with Ardentine"},
                          {&SSCommand2, 1080, "sm-replace.png", "Global Replace"}};
    for (const Tool& t : tools) {
        place(*t.b, &Picture2, t.left, 0, 495, 435);
        t.b->setPicture(app.picture(t.picture));
        // The yellow box is the tip shown; this names the picture-only button for a screen reader.
        t.b->setToolTipText(t.tip);
        // These buttons are left out of the Tab order; the menu commands for the browser, the
        // editor and Global Replace offer the same actions.
        t.b->setTabStop(false);
    }
    tipBox(txtToolTip2, &Picture2);
    Line1.move(0, 0, DesignWidth, 30);
    Line1.setBackColor(Grey);
    Line2.move(0, 10, DesignWidth, 15);
    Line2.setBackColor(White);

    // The site's lists.
    Drive1.move(120, 550, 2175, 315);
    Dir1.move(120, 900, 2175, 1380);
    File1.move(120, 2320, 2175, 3570);
    File1.setFont(labelFont(8.25));
    Picture1.move(120, 5920, 705, 600);
    Picture1.setBorderStyle(0);
    Picture1.setAutoSize(true);
    Picture1.setPicture(app.picture("sm-site.png"));
    Command2.setCaption("&Check Site");
    Command2.move(840, 6075, 1215, 350);
    Command2.setFont(labelFont(8.25));
    // Keyboard order: the lists from the top, then the button and the results.
    int order = 0;
    // The index is counted up from 0 in the order of this list, so a control added here moves
    // those after it.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Drive1, &Dir1, &File1, &Command2, &ListView1})
        c->setTabIndex(order++);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Drive1, &Dir1, &File1, &Picture1, &Command2})
        c->setVisible(false);

    // Result list and its icons.
    for (int i = 1; i <= 8; ++i)
        ImageList1.add(app.picture("sm-icon" + std::to_string(i) + ".png"), "i" + std::to_string(i));
    ListView1.setView(3);
    ListView1.move(SingleLeft, 550, 7005, 4080);
    ListView1.setSmallIcons(&ImageList1);
    // Called after the list has been placed, because the width of the third column is worked out
    // from the list's width.
    resetResults("Title");

    // Status frame.
    Frame1.setCaption("Status");
    Frame1.move(SingleLeft, 4680, 6975, 1815);
    Frame1.setFont(labelFont(9.75));
    // The last field tells a value from its caption: values are drawn at 8.25 points, captions at
    // 9.75.
    struct Text { forms::Label* l; int left, top, width; const char* caption; bool value; };
    const Text texts[] = {
        {&Label1, 240, 320, 1200, "Current File:", false},   {&Label3, 1440, 350, 5400, "---", true},
        {&Label2, 240, 620, 1440, "File Operation:", false}, {&Label4, 1680, 650, 5160, "Operation", true},
        {&Label5, 240, 920, 2280, "Number of pages in site:", false}, {&Label6, 2520, 950, 1500, "---", true},
        {&Label7, 240, 1200, 960, "File Size:", false},     {&Label9, 1200, 1230, 2040, "---", true},
        {&Label11, 3360, 1200, 960, "File Date:", false},   {&Label10, 4320, 1230, 2520, "---", true},
        {&Label8, 240, 1480, 3600, "Time to download page on 14.4 modem:", false},
        {&Label12, 3840, 1515, 1560, "---", true},
        {&Label14, 5520, 1485, 435, "28.8:", false},        {&Label13, 5955, 1515, 900, "---", true},
    };
    for (const Text& t : texts) {
        place(*t.l, &Frame1, t.left, t.top, t.width, 255);
        t.l->setCaption(t.caption);
        t.l->setFont(labelFont(t.value ? 8.25 : 9.75));
    }
    // The captions that run up to a value label are drawn smaller: today's substitute of the
    // design's font is wider, and at 9.75 points they would be cut short.
    for (forms::Label* l : {&Label5, &Label8, &Label14}) l->setFont(labelFont(8.25));
    Label3.setVisible(false);

    tipBox(txtToolTip, nullptr);
    Timer1.setInterval(400);
    // The timer stays off until HoverButton starts it, so a tip appears after the pointer has
    // rested and not at once.
    Timer1.setEnabled(false);

    // The hidden holders are never shown: they get no view, so a large page costs no layout.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&text1, &Text2, &ParsedFilesList}) {
        c->setViewless(true);
        c->setVisible(false);
        c->setTabStop(false);
    }
    Text2.setMultiLine(true);

    mnuEdit.setVisible(false);
    mnuOptions.setVisible(false);
    mnuFunctions.setVisible(false);
}

void SiteMngr::wire() {
    onLoad = [this] { Form_Load(); };
    onResize = [this] { Form_Resize(); };
    onMouseMove = [this](int b, int s, int x, int y) { Form_MouseMove(b, s, x, y); };
    Drive1.onChange = [this] { Drive1_Change(); };
    Dir1.onChange = [this] { Dir1_Change(); };
    File1.onClick = [this] { File1_Click(); };
    File1.onMouseDown = [this](int b, int s, int x, int y) { File1_MouseDown(b, s, x, y); };
    ListView1.onItemClick = [this](int item) { ListView1_ItemClick(item); };
    ListView1.onMouseDown = [this](int b, int s, int x, int y) { ListView1_MouseDown(b, s, x, y); };
    // Moving onto a list means that the pointer has left the tool bar, so its tip is taken away.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&File1, &Dir1, &ListView1})
        c->onMouseMove = [this](int, int, int, int) { ListsMouseMove(); };
    txtToolTip.onMouseMove = [this](int, int, int, int) {
        tryStep([&] { txtToolTip.setVisible(false); });
        Timer1.setEnabled(false);
    };
    txtToolTip2.onMouseMove = [this](int, int, int, int) { hideToolbarTip(); };
    SSCommand1.onMouseMove = [this](int, int, int, int) { HoverButton(1); };
    SSCommand27.onMouseMove = [this](int, int, int, int) { HoverButton(2); };
    SSCommand2.onMouseMove = [this](int, int, int, int) { HoverButton(3); };
    Command2.onMouseMove = [this](int, int, int, int) { HoverButton(10); };
    SSCommand27.onClick = [this] { SSCommand27_Click(); };
    SSCommand2.onClick = [this] { SSCommand2_Click(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    // Marks the upper-cased copy as out of date. Without this the scanner would search the copy of
    // the page before and cut its values from the new one.
    text1.onChange = [this] { upperStale_ = true; };

    mnuExit.onClick = [this] { Unload(); };
    mnuGlobalReplace.onClick = [this] { ShowGlobalReplace(app); };
    mnuQuickView.onClick = [this] { mnuQuickView_Click(); };
    mnuOpenEditor.onClick = [this] { mnuOpenEditor_Click(); };
    // Takes SiteCurrentFile as it is, so it can also show the file of a clicked result row; the
    // tool bar button asks for a selection in the file list instead.
    mnuBrowser.onClick = [this] { ShowInBrowser(app.filePanel.SiteCurrentFile); };
    mnuOpenGraphics.onClick = [this] { LaunchImageMapper(app); };
    mnuPreferences.onClick = [this] { ShowPreferences(app); };
    SSCommand1.onClick = [this] { SSCommand1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
}

void SiteMngr::Form_Load() {
    auto& fp = app.filePanel;
    const forms::ScreenInfo screen = app.runtime->screen();
    tryStep([&] { move((screen.width - width()) / 2, (screen.height - height()) / 2, width(), height()); });
    // Mode 1 is the full window with tool bar, lists and the whole-site check. Otherwise these
    // stay hidden and the window shows the results of one page.
    const bool full = fp.SiteManagerMode == 1;
    const int listLeft = full ? FullLeft : SingleLeft;
    tryStep([&] { ListView1.setLeft(listLeft); });
    tryStep([&] { Frame1.setLeft(listLeft); });
    tryStep([&] { setWidth(full ? FullWidth : SingleWidth); });
    if (full) {
        for (forms::Menu* m : {&mnuEdit, &mnuOptions, &mnuFunctions}) m->setVisible(true);
        for (forms::Control* c :
             std::initializer_list<forms::Control*>{&Picture2, &Drive1, &Dir1, &File1, &Picture1, &Command2})
            c->setVisible(true);
        Line1.setVisible(false);
        Line2.setVisible(false);
    }
    Label5.setVisible(false);
    Label6.setVisible(false);
    for (forms::Label* l : {&Label7, &Label8, &Label9, &Label10, &Label11, &Label12, &Label13, &Label14})
        l->setVisible(true);
    // The lists start on the program's current folder.
    {
        std::error_code ec;
        // The error code form does not throw. When the current folder is gone, the lists stay
        // where they are.
        const std::string here = std::filesystem::current_path(ec).string();
        if (!ec) {
            tryStep([&] { Drive1.setDrive(here); });
            tryStep([&] { Dir1.setPath(here); });
            tryStep([&] { File1.setPath(here); });
        }
    }
    // The window then opens with its lists on the current folder and without results.
    if (fp.SkipPageCheck == 1) return;
    app.runtime->setMousePointer(Hourglass);
    const std::string folder = base::removeTrailingSlash(app.findReplace.CurrentFolder);
    tryStep([&] { Drive1.setDrive(folder); });
    // Needed in single-page mode too, where the list is hidden: CheckLink reads the folder from it
    // for each value, and a wrong folder would report the page's files as broken.
    tryStep([&] { Dir1.setPath(folder); });
    tryStep([&] { File1.setPattern(SitePattern); });
    tryStep([&] { ListView1.setSmallIcons(&ImageList1); });
    CheckPage(fp.SiteCurrentFile);
    app.runtime->setMousePointer(0);
}

void SiteMngr::Form_Resize() {
    // Keeps a margin of 200 on the right: at a width of 9615 and a left edge of 2400 the list gets
    // 7015. The lower bound of 0 covers a window narrower than the list's left edge.
    tryStep([&] { ListView1.setWidth(std::max(0, width() - ListView1.left() - 200)); });
}

// Empties the list and builds its columns again, because the third heading differs: "Title" for
// one page, "Error Location" for the whole site. At a width of 7005 the third column gets 7005 -
// 2160 - 2160 = 2685, so the first three fill the list and the fourth begins beyond them.
void SiteMngr::resetResults(const std::string& thirdHeader) {
    ListView1.clearItems();
    ListView1.clearColumns();
    ListView1.addColumn("Links", LinksWidth);
    ListView1.addColumn("Status", StatusWidth);
    ListView1.addColumn(thirdHeader, std::max(0, ListView1.width() - LinksWidth - StatusWidth));
    ListView1.addColumn("Text Location", LocationWidth);
}

const std::string& SiteMngr::text1Upper() {
    // A scan calls this for each value, so the copy is made once per change of text1 rather than
    // once per step. The reference it returns shows the new text after the next call that follows
    // a change.
    if (upperStale_) {
        upper_ = base::UCase(text1.text());
        upperStale_ = false;
    }
    return upper_;
}

// The "/" added at the end is what LookupPath relies on, since it joins folder and value without a
// separator.
void SiteMngr::takeFolderFromList() { app.findReplace.CurrentFolder = base::addSlash(Dir1.path()); }

void SiteMngr::AddResultRow(int icon, const std::string& link, const std::string& status,
                            const std::string& title, const std::string& location) {
    const int row = ListView1.addItem(link);
    // The callers pass 1 for a page found, 2 for a broken link, 3 for an image found, 4 for a
    // missing image, 5 for something not verified and 7 for a broken script.
    ListView1.item(row).icon = icon;
    ListView1.setSubItem(row, 1, status);
    // Rows that have neither a title nor a location, such as broken links on a single page, leave
    // the last two columns unset.
    if (!title.empty() || !location.empty()) {
        ListView1.setSubItem(row, 2, title);
        ListView1.setSubItem(row, 3, location);
    }
}

// Checks one page: its title first, then four scans for links and images, then the sizes and
// times. The folder list must already stand on the page's folder, because the values found are
// looked up there and not beside the given path.
void SiteMngr::CheckPage(const std::string& path) {
    auto& st = app.siteManager;
    auto& fr = app.findReplace;
    // Starts at 0 because CheckLink adds each image's size to it; a total left from the page
    // before would lengthen the download time.
    st.LinkedBytesTotal = 0;
    st.ScannedPageTitle.clear();
    setCaption("Site Brannock");
    Label2.setCaption("File Operation:");
    resetResults("Title");
    // The rows reach the view together, at the end of the check.
    ListView1.beginUpdate();
    LoadPageForCheck(app, path);
    Label3.setVisible(true);
    Label4.setVisible(true);
    Label3.setCaption(path);
    Label4.setCaption("Verifying Links");
    ListView1.clearItems();
    tryStep([&] { text1.setSelStart(0); });
    // The title is fetched with one step of the same scanner. This marker ends the value at the
    // closing tag and also makes CheckLink store it as the title.
    st.ScanEndMarker = TitleEndMarker;
    CheckNextLink(app, TitleAttribute);
    auto scan = [&](const char* attribute) {
        // The caret and SearchNotFound are left at the end of the scan before. Without both resets
        // the next attribute would be searched from the wrong place or not at all.
        tryStep([&] { text1.setSelStart(0); });
        fr.SearchNotFound = 0;
        while (fr.SearchNotFound != 1) {
            st.ScanEndMarker = ValueEndMarker;
            CheckNextLink(app, attribute);
        }
    };
    scan(FrameAttribute);
    scan(LinkAttribute);
    Label4.setCaption("Verifying Images");
    scan(BackgroundAttribute);
    scan(ImageAttribute);
    ListView1.endUpdate();
    // Clears the 1 left by the last scan, so that it does not stay behind as the result of a
    // search.
    fr.SearchNotFound = 0;
    Label2.setCaption("File Title:");
    Label4.setCaption(st.ScannedPageTitle);
    // Statistics.
    const long long size = SafeFileLen(path);
    Label9.setCaption(base::Str(size) + " bytes");
    base::DateTime when;
    if (base::fileModified(path, when)) Label10.setCaption(base::Format(when, "General Date"));
    // Page and images together, at 1800 bytes a second, with the fraction dropped. A page of 20000
    // bytes with images of 25000 takes 25 seconds; half of that is 12.5, which goes to the even 12
    // for the 28.8 time.
    st.DownloadSeconds = (st.LinkedBytesTotal + size) / 1800;
    SplitDownloadTimes(app, st.DownloadSeconds);
    Label12.setCaption(DownloadTimeText(st.Modem14Minutes, st.Modem14Seconds));
    Label13.setCaption(DownloadTimeText(st.Modem28Minutes, st.Modem28Seconds));
}

void SiteMngr::Drive1_Change() {
    // Starts a chain: the new folder raises Dir1_Change, which moves the file list. A drive that
    // cannot be read leaves the folder list as it was.
    tryStep([&] { Dir1.setPath(Drive1.drive()); });
}

void SiteMngr::Dir1_Change() {
    // Set with each change of folder, so the file list shows pages and images and no other files.
    tryStep([&] { File1.setPattern(SitePattern); });
    tryStep([&] { File1.setPath(Dir1.path()); });
}

// Checks the file clicked in the list. Images are chosen without a check, so the tool bar and menu
// commands can still use them.
void SiteMngr::File1_Click() {
    auto& fp = app.filePanel;
    app.runtime->setMousePointer(Hourglass);
    app.siteManager.LinkedBytesTotal = 0;
    // Undoes what the whole-site check did to the status frame: the page count goes and the size,
    // date and time labels come back.
    Label5.setVisible(false);
    Label6.setVisible(false);
    for (forms::Label* l : {&Label7, &Label8, &Label9, &Label10, &Label11, &Label12, &Label13, &Label14})
        l->setVisible(true);
    // Must come before the path is put together, since it sets the folder the name is joined to.
    takeFolderFromList();
    const std::string name = File1.fileName();
    fp.SiteCurrentFile = app.findReplace.CurrentFolder + name;
    setCaption("Site Brannock");
    Label2.setCaption("File Operation:");
    resetResults("Title");
    // Pictures are not pages; the endings are compared exactly, in small letters.
    const std::string end3 = base::Right(name, 3);
    if (end3 == "gif" || end3 == "jpg" || base::Right(name, 4) == "jpeg") {
        // This way out has to restore the pointer itself, as the line at the end is not reached.
        app.runtime->setMousePointer(0);
        return;
    }
    CheckPage(fp.SiteCurrentFile);
    app.runtime->setMousePointer(0);
}

void SiteMngr::File1_MouseDown(int button, int, int, int y) {
    if (button == forms::mouse::Right) tryStep([&] { PopupMenu(mnuFunctions); });
    if (File1.listIndex() < 0) {
        // A left press on a row selects it and its click follows; only a press beside the rows
        // finds nothing selected.
        const int row = File1.topIndex() + y / FileRowHeight;
        if (button != forms::mouse::Right && y >= 0 && row < File1.listCount()) return;
        app.MsgBox(NoSelectionMessage);
        return;
    }
    // The file is taken over at the press, so a command from the menu opened by a right press
    // works on the selected file.
    takeFolderFromList();
    app.filePanel.SiteCurrentFile = app.findReplace.CurrentFolder + File1.fileName();
}

void SiteMngr::ListView1_ItemClick(int item) {
    takeFolderFromList();
    // The row's text is the link itself, so "img/a.gif" becomes a path in the chosen folder. A row
    // that cannot be read leaves SiteCurrentFile unchanged.
    tryStep([&] { app.filePanel.SiteCurrentFile = fileOfRow(app.findReplace.CurrentFolder, ListView1.item(item).text); });
}

void SiteMngr::ListView1_MouseDown(int button, int, int, int) {
    if (button == forms::mouse::Right) tryStep([&] { PopupMenu(mnuFunctions); });
}

void SiteMngr::Form_MouseMove(int, int, int, int) {
    tryStep([&] { txtToolTip.setVisible(false); });
    tryStep([&] { txtToolTip2.setVisible(false); });
    // Hiding the boxes is not enough: a timer still running would show the tip again after the
    // pointer has left the button.
    Timer1.setEnabled(false);
}

void SiteMngr::ListsMouseMove() { hideToolbarTip(); }

void SiteMngr::hideToolbarTip() {
    tryStep([&] { txtToolTip2.setVisible(false); });
    Timer1.setEnabled(false);
}

void SiteMngr::HoverButton(int code) {
    // Timer1_Timer reads this code to choose the tip: 1 to 3 are the tool bar buttons, 10 is
    // "Check Site".
    app.siteManager.SiteHoverCode = static_cast<std::int16_t>(code);
    Timer1.setEnabled(true);
}

// Shows the tip for the button under the pointer. The timer is not stopped here, so later ticks
// set the same tip again until a mouse move elsewhere or a click on the button stops it.
void SiteMngr::Timer1_Timer() {
    struct Tip { int code; forms::SSCommand* button; const char* text; int width; };
    const Tip tips[] = {{1, &SSCommand1, "View Web page with Browser ", 2200},
                        {2, &SSCommand27, "Open Web page with Ardentine ", 2600},
                        {3, &SSCommand2, "Global Replace", 1200}};
    const int code = app.siteManager.SiteHoverCode;
    for (const Tip& t : tips) {
        if (t.code != code) continue;
        tryStep([&] {
            // Places the tip to the right of its button: for the first one 30 + 495 + 35 = 560.
            // The box lies inside the tool bar, as the buttons do, so their coordinates can be
            // used directly.
            txtToolTip2.move(t.button->left() + t.button->width() + 35, t.button->top(), t.width, txtToolTip2.height());
            txtToolTip2.setText(t.text);
            txtToolTip2.setVisible(true);
        });
        return;
    }
    if (code == 10) {
        tryStep([&] {
            // Placed above the button, starting at its middle: left 840 + 607 = 1447 and top 6075
            // - 350 - 35 = 5690. This box belongs to the window itself, because the tool bar would
            // not reach down here.
            txtToolTip.move(Command2.left() + Command2.width() / 2, Command2.top() - Command2.height() - 35, 4750,
                            txtToolTip.height());
            txtToolTip.setText("Select main page of site and click here to check entire Web site");
            txtToolTip.setVisible(true);
        });
    }
}

void SiteMngr::ShowInBrowser(const std::string& file) {
    const std::string browser = FindBrowser(app, "Browser", true);
    // An empty answer means that there is no browser to start, so the command ends here.
    if (browser.empty()) return;
    shellreg::ShowFileInBrowser(*app.services->launcher, *app.services->dde, browser, file);
}

void SiteMngr::SSCommand1_Click() {
    // Done first, so that the tip and its timer do not stay active behind the message or the
    // browser.
    hideToolbarTip();
    if (File1.listIndex() < 0) {
        app.MsgBox(NoSelectionMessage);
        return;
    }
    // The folder and name are read from the lists again, because a click on a result row may have
    // put another file into SiteCurrentFile.
    takeFolderFromList();
    app.filePanel.SiteCurrentFile = app.findReplace.CurrentFolder + File1.fileName();
    ShowInBrowser(app.filePanel.SiteCurrentFile);
}

void SiteMngr::SSCommand27_Click() {
    hideToolbarTip();
    mnuOpenEditor_Click();
}

void SiteMngr::SSCommand2_Click() {
    hideToolbarTip();
    ShowGlobalReplace(app);
}

void SiteMngr::mnuOpenEditor_Click() {
    takeFolderFromList();
    // Nothing chosen in the file list (always so in single-page mode): say so rather than open
    // the folder itself.
    if (File1.listIndex() < 0) {
        app.MsgBox("No file is selected.");
        return;
    }
    app.filePanel.SiteCurrentFile = app.findReplace.CurrentFolder + File1.fileName();
    OpenDocument(app, app.filePanel.SiteCurrentFile);
}

void SiteMngr::mnuQuickView_Click() { ShowQuickView(app); }

// ---------------------------------------------------------------------------------------------
// Quick View

void ShowQuickView(App& app) {
    base::TextFile file;
    // ReadSmallFile has already shown its message when it fails, and the text of an earlier view
    // is left untouched.
    if (!ReadSmallFile(app, app.filePanel.SiteCurrentFile, file)) return;
    // Text and encoding must be stored before the form is shown: Form_Load reads the text, and
    // saving needs the encoding to write the file back in the same form.
    app.siteManager.QuickViewText = file.text;
    app.siteManager.QuickViewEncoding = file.encoding;
    tryStep([&] { app.QuickView().Show(true); });
}

QuickView::QuickView(App& a) : forms::Form(*a.runtime, "QuickView"), app(a) {
    setCaption("Quick View");
    minButton = false;
    maxButton = false;
    move(2145, 1650, 6735, 6405);
    Text1.setMultiLine(true);
    Text1.setScrollBars(2);
    Text1.move(40, 120, 6495, 5775);
    Text1.setTabIndex(0);
    Command2.setCaption("&Save");
    Command2.move(120, 6000, 975, 345);
    Command2.setTabIndex(1);
    Command1.setCaption("E&xit");
    Command1.move(5640, 6000, 975, 345);
    Command1.setTabIndex(2);
    Command1.setCancel(true);
    onLoad = [this] { Form_Load(); };
    onResize = [this] { Form_Resize(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command1.onClick = [this] { Unload(); };
}

void QuickView::Form_Load() {
    Text1.setText(app.siteManager.QuickViewText);
    setCaption("Quick View  - " + app.filePanel.SiteCurrentFile);
    tryStep([&] { move(2145, 1650, width(), height()); });
    // Called directly so that the box and the buttons fit the window's actual size even if the
    // move above raised no resize.
    Form_Resize();
}

void QuickView::Form_Resize() {
    // The box starts at 120 and is 1200 shorter than the window, so it ends 1080 above the bottom
    // edge, while the buttons start 800 above it. The lower bounds of 0 keep a very small window
    // from giving negative sizes.
    tryStep([&] { Text1.move(Text1.left(), Text1.top(), std::max(0, width() - 180), std::max(0, height() - 1200)); });
    tryStep([&] { Command1.setLeft(width() - 1250); });
    tryStep([&] { Command1.setTop(height() - 800); });
    tryStep([&] { Command2.setTop(height() - 800); });
}

void QuickView::Command2_Click() {
    auto& st = app.siteManager;
    base::RuntimeError failure(0);
    if (!tryStep([&] {
            // The encoding returned by the write is kept for the next save. When the write fails,
            // the assignment does not take place and the old encoding stays. The line end is added
            // to what is written, not to the text in the box.
            st.QuickViewEncoding =
                WriteDocumentText(app.filePanel.SiteCurrentFile, Text1.text() + "\r\n", st.QuickViewEncoding);
        }, failure))
        ReportSaveFailure(app, failure);
}

} // namespace ardentine::ui
