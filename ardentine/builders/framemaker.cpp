// The frames chooser, the Frame Maker and Frame Properties, and the FRAMESET they write.
#include "ardentine/builders/framemaker.h"

#include "ardentine/app.h"
#include "ardentine/builders/frametemplates.h"
#include "ardentine/editor/pending.h"
#include "ardentine/editor/tagcommands.h"
#include "ardentine/tagdialogs/tagkit.h"
#include "base/error.h"

namespace ardentine {

using base::tryStep;
using namespace tagkit;

namespace {
constexpr int FrameMakerHelp = 35, FramePropsHelp = 36;
constexpr const char* CRLF = "\r\n";
constexpr const char* B5 = "     ";
// Blue sits in the high byte of these colour numbers, as in Windows colour values, so 0xFF0000 is
// blue and not red.
constexpr forms::Color White = 0xFFFFFF, DividerBlue = 0xFF0000, LabelBlue = 0xFF0000;
// The picture of the page: a vertical divider moves 45 twips and a horizontal one 35 twips for
// each step of its scroll bar, so 100 puts it on the far edge.
constexpr int PageWidth = 4575, PageHeight = 3510, StepX = 45, StepY = 35;
} // namespace

// Descriptions and patterns alternate between the bars, and one pattern may hold several masks
// split by semicolons.
const char* const FramePagesFilter = "All Files (*.*)|*.*|HTML Files (*.htm, *.html)|*.htm;*.html";

void BrowseFramePage(App& app, forms::ComboBox& box) {
    auto& ds = app.dialogSupport;
    // Both fields are shared through the app, so they are emptied first; otherwise the result of
    // an earlier browse would still stand there after a cancelled one.
    ds.BrowsedFileTitle.clear();
    ds.BrowsedFolder.clear();
    // A cancelled browse leaves the box and the picture folder as they were.
    const BrowseRule rule{FramePagesFilter, 2, StartFolder::ImageFolder, BoxGets::RelativePathAndTitle,
                          FolderAfter::ImageFolderBecomesBrowsed};
    BrowseIntoBox(app, rule, [&box](const std::string& value) { box.setText(value); });
    tryStep([&] { box.SetFocus(); });
}

namespace builders {

// The order of the two arguments does not matter. A non-empty list ends in "*", so the last track
// takes whatever the percentages leave. With no dividers the list is empty, so a caller has to
// test the count before using it.
Division DivideAt(int a, int b) {
    if (a == b) return {};   // both 0, or two dividers on one spot
    // A bar still at 0 counts as unused: 0 and 30 give one divider and "30%,*".
    if (a == 0 || b == 0) return {1, std::to_string(a == 0 ? b : a) + "%,*"};
    // The bars may have been moved past each other, so the values are sorted first. The middle
    // track is the distance between the dividers, not the second position: 70 and 20 become s = 20
    // and t = 70, which gives "20%,50%,*".
    const int s = std::min(a, b), t = std::max(a, b);
    return {2, std::to_string(s) + "%," + std::to_string(t - s) + "%,*"};
}

// HTML fills the tracks of a FRAMESET in the order of its FRAME tags, so the tags must come
// numbered left to right, then top to bottom. At least one direction must be divided, which
// FrameMaker::OK checks beforehand. Three rows of three columns use entries 1 to 9; entry 0 stays
// unused so that cell numbers serve directly as indexes.
std::string FramesetText(const Division& rows, const Division& cols, bool border, const std::string& spacing,
                         const std::array<std::string, 10>& tags) {
    std::string out = "<FRAMESET";
    // When both directions are divided, the outer tag takes the rows and the column list moves
    // into the nested framesets below.
    out += rows.dividers > 0 ? " ROWS=\"" + rows.list + "\"" : " COLS=\"" + cols.list + "\"";
    out += border ? " FRAMEBORDER=1" : " FRAMEBORDER=0";
    // The same typed value goes into two attributes because browsers differed in which one they
    // read. An empty box leaves both out, and the browser's own spacing applies.
    if (!spacing.empty()) out += " FRAMESPACING=" + spacing + " BORDER=" + spacing;
    out += std::string(">") + CRLF;
    const int rowCount = rows.dividers + 1, colCount = cols.dividers + 1;
    std::string cells;
    // With one direction undivided its count is 1, so the product below is simply the number of
    // tracks in the other direction and no nesting is needed.
    if (rows.dividers == 0 || cols.dividers == 0) {
        for (int n = 1; n <= rowCount * colCount; ++n) {
            // Line ends go before a cell rather than after it, because the closing lines below add
            // the one that follows the last cell.
            if (n > 1) cells += CRLF;
            cells += B5 + tags[static_cast<std::size_t>(n)];
        }
    } else {
        // One nested frameset per row; the cell numbers run on from row to row.
        for (int r = 0; r < rowCount; ++r) {
            if (r > 0) cells += CRLF;
            cells += std::string(B5) + "<FRAMESET COLS=\"" + cols.list + "\">" + CRLF;
            // Columns count from 1 and rows from 0 to match the tag numbering: with three columns,
            // the second row (r = 1) and its second cell (c = 2) take entry 1 * 3 + 2 = 5.
            for (int c = 1; c <= colCount; ++c)
                cells += std::string(B5) + B5 + tags[static_cast<std::size_t>(r * colCount + c)] + CRLF;
            cells += std::string(B5) + "</FRAMESET>";
        }
    }
    // The first line end finishes the last cell and the second leaves a blank line. NoFramesBlock
    // brings no line end of its own, so one is added after it.
    out += cells + CRLF + CRLF + NoFramesBlock(B5) + CRLF + CRLF + "</FRAMESET>";
    return out;
}

// Shared by the drawn layouts and the ready-made ones, which pass different indents; the tags
// themselves stay at the left margin.
std::string NoFramesBlock(const std::string& indent) {
    return std::string("<NOFRAMES>") + CRLF + "<BODY>" + CRLF + indent +
           "Enter HTML code and text here to be read by browsers that can't display frames" + CRLF + "</BODY>" +
           CRLF + "</NOFRAMES>";
}

} // namespace builders

void ShowFramesChooser(App& app) { tryStep([&] { app.Frames().Show(true); }); }

namespace ui {

// The maker keeps a reference to the App, not a copy, so the App has to outlive the returned
// FormRef. The two functions below work the same way.
forms::FormRef<Frames> FramesRef(App& app) {
    return forms::FormRef<Frames>([&app] { return std::make_unique<Frames>(app); });
}
forms::FormRef<FrameMaker> FrameMakerRef(App& app) {
    return forms::FormRef<FrameMaker>([&app] { return std::make_unique<FrameMaker>(app); });
}
forms::FormRef<FrameProps> FramePropsRef(App& app) {
    return forms::FormRef<FrameProps>([&app] { return std::make_unique<FrameProps>(app); });
}

// ---------------------------------------------------------------------------------------------
Frames::Frames(App& a) : forms::Form(*a.runtime, "Frames"), app(a) {
    DialogLook(*this, "Frames", 4440, 2130);
    Frame1.setCaption("How do you want to make your Frames?");
    Frame1.move(120, 120, 4080, 1380);
    PutInto(Frame1, {&Command1, &Command2});
    Command1.setCaption("Do-it-yourself");
    Command1.move(240, 360, 3600, 375);
    Command2.setCaption("Custom-made Frames templates");
    Command2.move(240, 840, 3600, 375);
    TabOrder({&Command1, &Command2});
    onLoad = [this] { tryStep([&] { CenterOnScreen(); }); };
    // The chooser goes before the Frame Maker comes, but stays behind the templates until they close.
    Command1.onClick = [this] {
        tryStep([&] { Unload(); });
        tryStep([&] { app.FrameMaker().Show(true); });
    };
    Command2.onClick = [this] {
        tryStep([&] { app.CstmFrame().Show(true); });
        tryStep([&] { Unload(); });
    };
}

// ---------------------------------------------------------------------------------------------
FrameMaker::FrameMaker(App& a) : forms::Form(*a.runtime, "FrameMaker"), app(a) {
    DialogLook(*this, "Frame Maker", 8520, 5190);
    Frame1.setCaption("Use scrollbars to create Frame layout");
    Frame1.move(120, 120, 5460, 4560);
    PutInto(Frame1, {&VScroll1, &VScroll2, &Picture1, &HScroll1, &HScroll2});
    VScroll1.move(120, 300, 255, PageHeight);
    VScroll2.move(405, 300, 255, PageHeight);
    Picture1.setBackColor(White);
    Picture1.move(720, 300, PageWidth, PageHeight);
    HScroll1.move(720, 3870, PageWidth, 255);
    HScroll2.move(720, 4155, PageWidth, 255);
    // The lines are put into the picture, so their ends are measured from its top left corner and
    // not from the form's.
    PutInto(Picture1, {&Line1, &Line2, &Line4, &Line5});
    for (forms::Line* l : {&Line1, &Line2, &Line4, &Line5}) {
        l->setBorderColor(DividerBlue);
        l->setBorderWidth(3);
    }
    // The four lines start on the edge, which matches scroll bars at 0 and a layout without
    // dividers.
    Line1.setEnds(0, 0, 0, 3500);
    Line2.setEnds(0, 0, 0, 3500);
    Line4.setEnds(0, 0, 4500, 0);
    Line5.setEnds(0, 0, 4500, 0);
    // The flag describes the line, not the bar: the vertical scroll bars move horizontal lines and
    // so set the rows, while the horizontal ones move vertical lines and set the columns.
    struct Mover { forms::ScrollBar* bar; forms::Line* line; bool vertical; };
    for (Mover m : {Mover{&VScroll1, &Line4, false}, Mover{&VScroll2, &Line5, false}, Mover{&HScroll1, &Line1, true},
                    Mover{&HScroll2, &Line2, true}}) {
        m.bar->setMin(0);
        m.bar->setMax(100);
        m.bar->setLargeChange(10);
        // The handlers outlive this loop, so they capture plain pointers by value. Bars and lines
        // are members of the form and live as long as the handlers do.
        forms::ScrollBar* bar = m.bar;
        forms::Line* line = m.line;
        // At value 40 a vertical line stands at x = 40 * 45 = 1800 and a horizontal one at y = 40
        // * 35 = 1400.
        if (m.vertical)
            bar->onChange = [bar, line] { line->setEnds(bar->value() * StepX, 0, bar->value() * StepX, 3500); };
        else
            bar->onChange = [bar, line] { line->setEnds(0, bar->value() * StepY, 4500, bar->value() * StepY); };
        // Scrolling runs the same code as a change, so the line follows the bar while it is being
        // dragged.
        bar->onScroll = [bar] { bar->onChange(); };
    }

    Frame2.setCaption("Frame Properties");
    Frame2.move(5700, 120, 2640, 1560);
    PutInto(Frame2, {&Check1, &Label1, &Text1});
    Check1.setCaption("Frame Border");
    Check1.move(120, 300, 2400, 255);
    PlaceLabel(Label1, "Space between Frames (pixels):", 120, 660, 2400);
    Text1.move(120, 930, 900, 315);
    Command2.setCaption("&OK");
    Command2.move(5700, 3780, 1095, 375);
    Command1.setCaption("&Cancel");
    Command1.setCancel(true);
    Command1.move(6900, 3780, 1095, 375);
    HelpButton(SSCommand1, 8040 - 120, 3780);
    // These two calls replace the position given to HelpButton and put the button below OK, on the
    // same left edge.
    SSCommand1.setLeft(5700);
    SSCommand1.setTop(4260);
    TabOrder({&VScroll1, &VScroll2, &HScroll1, &HScroll2, &Check1, &Text1, &Command2, &Command1, &SSCommand1});
    onLoad = [this] { StartTagDialog(app, *this, &SSCommand1, FrameMakerHelp, true); };
    Command2.onClick = [this] { OK(); };
    Command1.onClick = [this] { tryStep([&] { Unload(); }); };
}

// Runs the whole job: it turns the bars into two divisions, lets FrameProps fill one tag per cell
// in app.frameCells, then writes the FRAMESET from those tags. The refusal and the cancel both
// return before the form is closed, so the dividers stay as drawn and the user can try again.
void FrameMaker::OK() {
    auto& fc = app.frameCells;
    SaveUndoSnapshot(app);
    fc.FrameCellCount = 0;
    // FrameProps sets this flag to 1 but does not clear it, so without the reset one cancelled run
    // would block the ones after it.
    fc.FramePropsCancelled = 0;
    const builders::Division rows = builders::DivideAt(VScroll1.value(), VScroll2.value());
    const builders::Division cols = builders::DivideAt(HScroll1.value(), HScroll2.value());
    if (rows.dividers == 0 && cols.dividers == 0)
        return RequireMessage(app, "No Frames have been created.  Use the Scrollbars to create frame boundaries.",
                              nullptr);
    // Must be set before Frame Properties opens, which compares its cell number with it to find
    // the last cell. One row divider and two column dividers give 2 * 3 = 6.
    fc.FrameCellCount = static_cast<std::int16_t>((rows.dividers + 1) * (cols.dividers + 1));
    // The next line relies on this call returning after the dialog has closed, when the tags and
    // the cancel flag are final.
    tryStep([&] { app.FrameProps().Show(true); });
    if (fc.FramePropsCancelled == 1) return;
    WriteOverSelection(app, builders::FramesetText(rows, cols, Check1.value() == 1, Text1.text(), fc.FrameCellTags));
    CloseAndFocusEditor(app, *this);
}

// ---------------------------------------------------------------------------------------------
FrameProps::FrameProps(App& a) : forms::Form(*a.runtime, "FrameProps"), app(a) {
    DialogLook(*this, "Frame Properties", 7260, 4770);
    Label1.setCaption("Frame cells are numbered from left to right, then top to bottom, as shown ------------>"
                      "\r\n\r\nFill in the boxes below for each frame cell.  The current frame is "
                      "noted in the lower left corner of this dialog box.");
    Label1.setWordWrap(true);
    Label1.move(120, 120, 5100, 900);
    // The numbering: a page of three rows of three cells.
    Picture1.setBackColor(White);
    Picture1.move(5400, 120, 1620, 1080);
    // The labels are loaded under the cell numbers 1 to 9, while the grid arithmetic needs n - 1:
    // for n = 6 the remainder 2 gives left 1050 and the quotient 1 gives top 360.
    for (int n = 1; n <= 9; ++n) {
        forms::Label& l = Label5.load(n);
        l.setContainer(&Picture1);
        l.setCaption(std::to_string(n));
        l.setAlignment(2);
        l.setBorderStyle(1);
        l.setBackColor(White);
        l.move(30 + ((n - 1) % 3) * 510, 30 + ((n - 1) / 3) * 330, 510, 330);
    }
    Frame1.setCaption("URL");
    Frame1.move(120, 1140, 4320, 780);
    PutInto(Frame1, {&Combo1, &SSCommand2});
    Combo1.move(120, 300, 3600, 315);
    BrowseButton(app, SSCommand2, 3810, 285);
    Frame2.setCaption("Frame Name");
    Frame2.move(120, 2040, 4320, 780);
    PutInto(Frame2, {&Text1});
    Text1.move(120, 300, 4080, 315);
    Frame3.setCaption("Layout");
    Frame3.move(4560, 1260, 2460, 2100);
    PutInto(Frame3, {&Label2, &Combo2, &SSCheck1, &Label3, &Text4, &Label6, &Text3});
    PlaceLabel(Label2, "Scrollbars:", 120, 345, 1080);
    Combo2.move(1200, 300, 1140, 315);
    SSCheck1.setCaption("No Resize");
    SSCheck1.move(120, 750, 2200, 255);
    PlaceLabel(Label3, "Margin Height:", 120, 1185, 1200);
    Text4.move(1380, 1140, 840, 315);
    PlaceLabel(Label6, "Margin Width:", 120, 1605, 1200);
    Text3.move(1380, 1560, 840, 315);
    Label4.setFont({"MS Sans Serif", 13.5, true});
    Label4.setForeColor(LabelBlue);
    Label4.move(120, 3540, 2400, 435);
    Command1.setCaption("Enter Frame Properties");
    Command1.move(2760, 3600, 2160, 375);
    Command2.setCaption("&Cancel");
    Command2.setCancel(true);
    Command2.move(5040, 3600, 1095, 375);
    HelpButton(SSCommand1, 6240, 3600);
    TabOrder({&Combo1, &SSCommand2, &Text1, &Combo2, &SSCheck1, &Text4, &Text3, &Command1, &Command2, &SSCommand1});

    onLoad = [this] {
        StartTagDialog(app, *this, &SSCommand1, FramePropsHelp, true);
        cell = 1;
        Label4.setCaption("Frame 1");
        FillFavoriteUrls(app, Combo1);
        FillList(Combo2, {"Auto", "No", "Yes"});
    };
    // Closing it any other way than through its last cell writes nothing: no tag of an earlier
    // run reaches the document.
    onUnload = [this](int&) {
        if (!finished_) app.frameCells.FramePropsCancelled = 1;
    };
    Command1.onClick = [this] { EnterCell(); };
    Command2.onClick = [this] { tryStep([&] { Unload(); }); };
    SSCommand2.onClick = [this] { BrowseFramePage(app, Combo1); };
}

// Handles one cell per click: it builds the FRAME tag from the boxes, stores it under the cell's
// number and either moves on to the next cell or closes the dialog. The document is not touched
// here; FrameMaker::OK writes the tags afterwards.
void FrameProps::EnterCell() {
    // An empty box yields no attribute at all. Filled ones are written without quotes, just as
    // typed.
    auto bare = [](const char* name, const std::string& value) { return value.empty() ? value : name + value; };
    const std::string url = Combo1.text();
    const std::string tag = "<FRAME" + (url.empty() ? std::string() : " SRC=\"" + url + "\"") +
                            bare(" NAME=", Text1.text()) + bare(" SCROLLING=", Combo2.text()) +
                            (SSCheck1.value() == 1 ? " NORESIZE" : "") + bare(" MARGINHEIGHT=", Text4.text()) +
                            bare(" MARGINWIDTH=", Text3.text()) + ">";
    auto& fc = app.frameCells;
    // The array has ten entries with 0 unused, so the test keeps a cell number outside 1 to 9 from
    // writing beyond it.
    if (cell >= 1 && cell <= 9) fc.FrameCellTags[static_cast<std::size_t>(cell)] = tag;
    // Scroll bars, No Resize and the margins carry over to the next cell.
    tryStep([&] { Combo1.setText(""); });
    // Address and name belong to a single frame, so they are emptied for the next one.
    tryStep([&] { Text1.setText(""); });
    ++cell;
    if (cell > fc.FrameCellCount) {
        // Has to be set before Unload, since the unload handler reads it and would otherwise
        // report the completed run as cancelled. With four cells this point is reached when cell
        // becomes 5.
        finished_ = true;
        tryStep([&] { Unload(); });
        return;
    }
    tryStep([&] { Combo1.SetFocus(); });
    Label4.setCaption("Frame " + std::to_string(cell));
}

} // namespace ui
} // namespace ardentine
