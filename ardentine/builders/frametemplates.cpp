// Custom-Made Frames: ten ready-made layouts in three steps; and the Floating Frame dialog.
#include "ardentine/builders/frametemplates.h"

#include <array>
#include "ardentine/app.h"
#include "ardentine/builders/framemaker.h"
#include "ardentine/editor/tagcolouring.h"
#include "ardentine/editor/tagcommands.h"
#include "ardentine/tagdialogs/tagkit.h"
#include "base/error.h"
#include "base/strings.h"

namespace ardentine {

using base::tryStep;
using namespace tagkit;

namespace {
constexpr int FloatingFrameHelp = 37;
constexpr const char* CRLF = "\r\n";
constexpr forms::Color White = 0xFFFFFF;

// The frames of a layout, also the rows of the URL boxes.
enum Part { Top, Main, Bottom, Side };
// Gives a part its own bit, so a set of parts fits in one number: Top, Main and Side make 1 + 2 +
// 8 = 11.
constexpr unsigned bit(Part p) { return 1u << p; }

// One ready-made layout: its line in the list, the set of frames it uses as bits of Part, and the
// text shown under the preview. The set decides which preview boxes and URL rows are visible.
struct Layout {
    const char* entry;
    unsigned parts;
    const char* description;
};

// This text and the next two each serve a pair of layouts that use the same frames and differ in
// whether the banner also runs across the side menu.
const char* const TopDescription =
    "Useful for putting a logo in the top frame,  menu items in the Side Menu bar and having the content display "
    "in the Main frame.";
const char* const BottomDescription =
    "Useful for putting a logo, advertisement, or footnotes in the bottom frame,  menu items in the Side Menu bar "
    "and having the content display in the Main frame.";
const char* const BothDescription =
    "Useful for putting a logo in the top frame, advertisements or footnotes in the bottom frame,  menu items in "
    "the Side Menu bar and having the content display in the Main frame.";

// The position in this table is the layout's number everywhere: the list box is filled in this
// order, and previewOf and FrameLayoutText switch on the same index. Moving or inserting an entry
// means changing both switches, the bounds test in List1_Click and the array size too.
const Layout Layouts[10] = {
    {"Top banner only", bit(Top) | bit(Main),
     "Useful for putting a logo, advertisement or menu items in the top frame and having the content display in "
     "the Main frame."},
    {"Bottom banner only", bit(Main) | bit(Bottom),
     "Useful for putting a logo, advertisement, footnotes or menu items in the bottom frame and having the content "
     "display in the Main frame."},
    {"Top and bottom banners", bit(Top) | bit(Main) | bit(Bottom),
     "Useful for putting a logo and/or menu items in the top frame,  an advertisement , footnotes and/or menu "
     "items in the bottom frame and having the content display in the Main frame."},
    {"Side Menu bar only", bit(Main) | bit(Side),
     "Useful for putting menu items in the Side Menu bar and having the content display in the Main frame."},
    {"Top banner with Side Menu bar", bit(Top) | bit(Main) | bit(Side), TopDescription},
    {"Full Top banner with Side Menu bar", bit(Top) | bit(Main) | bit(Side), TopDescription},
    {"Bottom banner with Side Menu bar", bit(Main) | bit(Bottom) | bit(Side), BottomDescription},
    {"Full Bottom banner with Side Menu bar", bit(Main) | bit(Bottom) | bit(Side), BottomDescription},
    {"Top and Bottom banners w/ Side Menu bar", bit(Top) | bit(Main) | bit(Bottom) | bit(Side), BothDescription},
    {"Full Top and Bottom banners w/ Side Menu bar", bit(Top) | bit(Main) | bit(Bottom) | bit(Side), BothDescription},
};

struct Box {
    int left, top, width, height;
};

// The four preview boxes of a layout (twips inside the preview frame).
std::array<Box, 4> previewOf(int index) {
    // The starting values, in the order of Part, are the finished picture of layout 8: a side menu
    // at full height with three frames to its right. The cases below change what differs.
    // Neighbouring boxes stand 45 twips apart; the top one ends at 360 + 435 = 795 and the main
    // one starts at 840.
    std::array<Box, 4> b = {Box{780, 360, 2895, 435}, Box{780, 840, 2895, 2055}, Box{780, 2940, 2895, 420},
                            Box{120, 360, 615, 3015}};
    // Stretches a box across the side menu's column as well, for layouts without a side menu and
    // for full-width banners.
    auto full = [&b](Part p) {
        b[p].left = 120;
        b[p].width = 3560;
    };
    // Boxes of unused frames may keep their starting place, because List1_Click hides them. A
    // layout without a top banner moves the main box up to 360, and one without a bottom banner
    // lets it reach further down.
    switch (index) {
    case 0: full(Top); full(Main); b[Main].height = 2550; break;
    case 1: full(Main); b[Main].top = 360; b[Main].height = 2550; full(Bottom); break;
    case 2: full(Top); full(Main); full(Bottom); break;
    case 3: b[Main].top = 360; b[Main].height = 3000; break;
    case 4: b[Main].height = 2550; break;
    // The banner covers the full width here, so the side menu has to start below it at 840, level
    // with the main box.
    case 5: full(Top); b[Main].height = 2550; b[Side].top = 840; b[Side].height = 2550; break;
    case 6: b[Main].top = 360; b[Main].height = 2550; break;
    // The side menu ends at 360 + 2550 = 2910, just above the full-width bottom banner at 2940.
    case 7: b[Main].top = 360; b[Main].height = 2550; full(Bottom); b[Side].height = 2550; break;
    case 9: full(Top); full(Bottom); b[Side].top = 840; b[Side].height = 2060; break;
    // Layout 8 arrives here on purpose and keeps the starting values.
    default: break;
    }
    return b;
}

constexpr const char* URLDescription =
    "Enter the appropriate URLs (Web page addresses) for each specific frame in the layout.  Then press the "
    "'Next' button.";
} // namespace

namespace builders {

// Builds an outer FRAMESET tag and a list of inner lines, then joins them with the NOFRAMES block.
// Frames fill the tracks in the order they are written, so the order within the lists decides
// where each page appears. The URLs are indexed by Part, and those of frames the layout lacks are
// not read.
std::string FrameLayoutText(int index, const std::array<std::string, 4>& urls) {
    const std::string I8(8, ' '), I16(16, ' ');
    // The order follows Part, and the strings already hold the ">" that closes the FRAME tag.
    const char* names[] = {" NAME=top>", " NAME=main>", " NAME=bottom>", " NAME=sidemenu>"};
    // The URL goes between the quotes unchanged; an empty one still gives a frame, with SRC="".
    auto F = [&](Part p) { return "<FRAME SRC=\"" + urls[p] + "\"" + names[p]; };
    auto R = [](const char* p) { return std::string("<FRAMESET ROWS=\"") + p + "\">"; };
    auto C = [](const char* p) { return std::string("<FRAMESET COLS=\"") + p + "\">"; };
    const std::string end = "</FRAMESET>";
    std::string outer;
    std::vector<std::string> lines;
    switch (index) {
    case 0: outer = R("20%,*"); lines = {I8 + F(Top), I8 + F(Main)}; break;
    case 1: outer = R("80%,*"); lines = {I8 + F(Main), I8 + F(Bottom)}; break;
    case 2: outer = R("20%,60%,*"); lines = {I8 + F(Top), I8 + F(Main), I8 + F(Bottom)}; break;
    case 3: outer = C("20%,*"); lines = {I8 + F(Side), I8 + F(Main)}; break;
    case 4:
        // The side menu runs the full height here, so the columns are the outer division and the
        // banner shares the second column with the main frame in a nested one.
        outer = C("20%,*");
        lines = {I8 + F(Side), I8 + R("20%,*"), I16 + F(Top), I16 + F(Main), I8 + end};
        break;
    case 5:
        // Same frames as layout 4 with the nesting turned round: the banner spans the full width,
        // so the rows are outside and only the second row is split into columns.
        outer = R("20%,*");
        lines = {I8 + F(Top), I8 + C("20%,*"), I16 + F(Side), I16 + F(Main), I8 + end};
        break;
    case 6:
        outer = C("20%,*");
        lines = {I8 + F(Side), I8 + R("80%,*"), I16 + F(Main), I16 + F(Bottom), I8 + end};
        break;
    case 7:
        outer = R("80%,*");
        lines = {I8 + C("20%,*"), I16 + F(Side), I16 + F(Main), I8 + end, F(Bottom)};
        break;
    case 8:
        // The nested rows take three tracks of 20, 60 and the remaining 20 percent, all beside the
        // side menu.
        outer = C("20%,*");
        lines = {I8 + F(Side), I8 + R("20%,60%,*"), I16 + F(Top), I16 + F(Main), I16 + F(Bottom), I8 + end};
        break;
    case 9:
        outer = R("20%,60%,*");
        lines = {I8 + F(Top), I8 + C("20%,*"), I16 + F(Side), I16 + F(Main), I8 + end, I8 + F(Bottom)};
        break;
    // An index outside 0 to 9, such as -1 for a list without a selection, gives an empty text.
    default: return {};
    }
    std::string out = outer + CRLF;
    for (const std::string& l : lines) out += l + CRLF;
    // The extra line end leaves a blank line before the NOFRAMES block, and the outer FRAMESET
    // closes after it without a final line end.
    out += std::string(CRLF) + NoFramesBlock(I8) + CRLF + end;
    return out;
}

} // namespace builders

namespace ui {

// As with the other builders, the maker refers to the App itself, which therefore has to outlive
// the returned FormRef.
forms::FormRef<CstmFrame> CstmFrameRef(App& app) {
    return forms::FormRef<CstmFrame>([&app] { return std::make_unique<CstmFrame>(app); });
}
forms::FormRef<Float> FloatRef(App& app) {
    return forms::FormRef<Float>([&app] { return std::make_unique<Float>(app); });
}

// ---------------------------------------------------------------------------------------------
CstmFrame::CstmFrame(App& a) : forms::Form(*a.runtime, "CstmFrame"), app(a) {
    DialogLook(*this, "Custom-Made Frames", 8460, 6000);
    Frame1.setCaption("Frame1");
    Frame1.move(120, 120, 3800, 3540);
    // Labels and captions are listed in the order of Part, so that p picks the same frame here, in
    // the preview places and in the layout's bits.
    forms::Label* boxes[] = {&Label1, &Label2, &Label3, &Label4};
    const char* names[] = {"Top Banner", "Main Content", "Bottom Banner", "Side Menu Bar"};
    for (int p = 0; p < 4; ++p) {
        boxes[p]->setContainer(&Frame1);
        boxes[p]->setCaption(names[p]);
        boxes[p]->setAlignment(2);
        boxes[p]->setBorderStyle(1);
        boxes[p]->setBackColor(White);
    }
    PlaceLabel(Label6, "Frame Configuration:", 4080, 120, 4200);
    List1.move(4080, 390, 4200, 3270);
    // Filled in table order, which lets the list index be used directly as the layout number.
    for (const Layout& l : Layouts) List1.AddItem(l.entry);
    Frame2.setCaption("Description");
    Frame2.move(120, 3780, 8160, 1020);
    PutInto(Frame2, {&Label5});
    Label5.setWordWrap(true);
    Label5.move(120, 270, 7920, 690);

    Frame3.setCaption("Specify Frame URLs");
    // The URL boxes take up the same area as the layout list, so the steps show one and hide the
    // other.
    Frame3.move(4080, 120, 4200, 3540);
    const char* rowNames[] = {"Top Banner URL:", "Main Banner URL:", "Bottom Banner URL:", "Side Menu bar URL:"};
    for (int r = 0; r < 4; ++r) {
        forms::Label& l = Label7.load(r);
        forms::ComboBox& box = Combo1.load(r);
        // The browse buttons are separate members rather than a control array, and their numbers
        // do not follow the rows, hence the lookup.
        forms::SSCommand& browse = browseButton(r);
        PutInto(Frame3, {&l, &box, &browse});
        // Rows are 780 twips apart: row 2 has its label at 300 + 1560 = 1860 and its box at 570 +
        // 1560 = 2130.
        PlaceLabel(l, rowNames[r], 120, 300 + r * 780, 3400);
        box.move(120, 570 + r * 780, 3480, 315);
        BrowseButton(app, browse, 3690, 555 + r * 780);
        // The row is captured by value because the loop variable is gone by the time the button is
        // clicked.
        browse.onClick = [this, r] { BrowseFramePage(app, Combo1(r)); };
    }
    Label8.setCaption("Default names have been used for each of the frames for example, the main content window is "
                      "named \"main\".  Note that these names are case-sensitive.\r\n\r\nAlso, default "
                      "frame sizes have been used.  They can be adjusted in the HTML code by changing the existing "
                      "percentages or by using number of pixels.\r\n\r\nOther frame properties can be "
                      "added .  Check the help file for other properties that you can use.");
    Label8.setWordWrap(true);
    Label8.move(4080, 240, 4080, 3300);

    Command2.setCaption("< &Previous");
    Command2.move(4320, 4980, 1215, 375);
    Command1.setCaption("&Next >");
    Command1.move(5640, 4980, 1215, 375);
    Command3.setCaption("&Cancel");
    Command3.setCancel(true);
    Command3.move(7020, 4980, 1215, 375);
    // The buttons are named in row order here, so Tab goes from a URL box to the browse button
    // beside it.
    TabOrder({&List1, &Combo1(0), &SSCommand2, &Combo1(1), &SSCommand1, &Combo1(2), &SSCommand3, &Combo1(3),
              &SSCommand4, &Command2, &Command1, &Command3});

    onLoad = [this] {
        tryStep([&] { CenterOnScreen(); });
        for (int r = 0; r < 4; ++r)
            FillFavoriteUrls(app, Combo1(r));
        // There is nothing to go back to on the first step; Next enables the button.
        Command2.setEnabled(false);
        // These positions replace the ones set in the constructor. Both controls stay hidden until
        // their step comes.
        Frame3.setLeft(4000);
        Label8.setLeft(4100);
        Frame3.setVisible(false);
        Label8.setVisible(false);
        // Starts with the first layout chosen, so the later steps have a valid index even if the
        // user never touches the list.
        tryStep([&] { List1.setListIndex(0); });
    };
    List1.onClick = [this] { List1_Click(); };
    Command1.onClick = [this] { Next(); };
    Command2.onClick = [this] { Previous(); };
    Command3.onClick = [this] { tryStep([&] { Unload(); }); };
}

// Maps a URL row to its button; row 0 belongs to SSCommand2 and row 1 to SSCommand1. The row must
// be 0 to 3, as there is no bounds check.
forms::SSCommand& CstmFrame::browseButton(int row) {
    forms::SSCommand* buttons[] = {&SSCommand2, &SSCommand1, &SSCommand3, &SSCommand4};
    return *buttons[row];
}

// Brings the preview, the URL rows and the description into line with the chosen layout. Previous
// calls it too, to restore the description after the URL step.
void CstmFrame::List1_Click() {
    const int index = List1.listIndex();
    // Without a selection the index is negative and must not reach the ten-entry table.
    if (index < 0 || index > 9) return;
    const Layout& layout = Layouts[index];
    const std::array<Box, 4> places = previewOf(index);
    forms::Label* boxes[] = {&Label1, &Label2, &Label3, &Label4};
    for (int p = 0; p < 4; ++p) {
        // The same bit as bit(p): layout 3 holds Main and Side, 2 + 8 = 10, so boxes and rows 1
        // and 3 are shown and the other two hidden.
        const bool used = layout.parts & (1u << p);
        const Box& b = places[static_cast<std::size_t>(p)];
        boxes[p]->move(b.left, b.top, b.width, b.height);
        boxes[p]->setVisible(used);
        Label7(p).setVisible(used);
        // A hidden box keeps its text. A URL typed for one layout does no harm after switching to
        // another, because FrameLayoutText leaves out frames the layout does not have.
        Combo1(p).setVisible(used);
        browseButton(p).setVisible(used);
    }
    Label5.setCaption(layout.description);
}

// Moves through three states held in step: 0 shows the list, 1 the URL boxes, 2 the closing notes.
// A further click in state 2 writes the layout and closes the dialog. Changes to what a state
// shows must be mirrored in Previous.
void CstmFrame::Next() {
    if (step == 0) {
        step = 1;
        Command2.setEnabled(true);
        Label6.setVisible(false);
        List1.setVisible(false);
        Frame3.setVisible(true);
        // The description label is reused for the instructions of this step, which overwrites the
        // layout's own text.
        Label5.setCaption(URLDescription);
    } else if (step == 1) {
        step = 2;
        // The same button finishes the dialog from here, so its caption changes; Previous puts
        // "Next" back.
        Command1.setCaption("Done");
        Label8.setVisible(true);
        Frame3.setVisible(false);
        Frame2.setVisible(false);
    } else {
        // Must run before Unload, as it reads the list and the URL boxes from the loaded form. The
        // colouring comes after it so that the new tags are included.
        InsertFrameLayout(app);
        tryStep([&] { ColorizeTags(app); });
        tryStep([&] { Unload(); });
        FocusEditor(app);
    }
}

// Undoes what Next did for the step being left. In state 0 neither branch applies and nothing
// happens.
void CstmFrame::Previous() {
    if (step == 1) {
        step = 0;
        Label6.setVisible(true);
        List1.setVisible(true);
        Frame3.setVisible(false);
        Label8.setVisible(false);
        Command2.setEnabled(false);
        // Back on the list, the description is the chosen layout's again.
        List1_Click();
    } else if (step == 2) {
        step = 1;
        Frame3.setVisible(true);
        Frame2.setVisible(true);
        Label8.setVisible(false);
        Command1.setCaption("&Next >");
    }
}

// ---------------------------------------------------------------------------------------------
Float::Float(App& a) : forms::Form(*a.runtime, "Float"), app(a) {
    DialogLook(*this, "Floating Frame", 6600, 5160);
    Label1.setCaption("Only Internet Explorer supports Floating Frames.");
    Label1.move(120, 120, 6240, 255);
    Frame1.setCaption("Required Frame Properties");
    Frame1.move(120, 420, 6300, 1980);
    PutInto(Frame1, {&Label2, &Combo1, &Label3, &Text1, &Label4, &Text2, &Label8, &Text6});
    PlaceLabel(Label2, "Source URL:", 120, 345, 1200);
    Combo1.move(1380, 300, 4740, 315);
    PlaceLabel(Label3, "Width (pixels or %):", 120, 765, 1680);
    Text1.move(1860, 720, 900, 315);
    PlaceLabel(Label4, "Height (pixels or %):", 3000, 765, 1680);
    Text2.move(4740, 720, 900, 315);
    PlaceLabel(Label8, "ALTernative text for non-floating frame browsers:", 120, 1185, 6000);
    Text6.move(120, 1455, 6000, 315);
    Frame2.setCaption("Layout");
    Frame2.move(120, 2520, 6300, 1500);
    PutInto(Frame2, {&Label5, &Text3, &Label6, &Text4, &Check1, &Label7, &Combo2, &Check2});
    PlaceLabel(Label5, "Horizontal Space (pixels):", 120, 345, 2040);
    Text3.move(2220, 300, 720, 315);
    PlaceLabel(Label6, "Vertical Space (pixels):", 120, 765, 2040);
    Text4.move(2220, 720, 720, 315);
    Check1.setCaption("Scroll bars?");
    Check1.move(120, 1140, 2400, 255);
    PlaceLabel(Label7, "Alignment:", 3240, 345, 1020);
    Combo2.move(4320, 300, 1800, 315);
    FillList(Combo2, {"None", "Left", "Center", "Right", "Top", "Bottom"});
    // "None" is the word InsertFloatingFrame looks for when it leaves out the ALIGN attribute, so
    // the two texts must stay the same.
    Combo2.setText("None");
    Check2.setCaption("Frame Border:");
    Check2.move(3240, 735, 1500, 255);
    ButtonRow(Command2, Command1, &SSCommand1, 2760, 4200);
    TabOrder({&Combo1, &Text1, &Text2, &Text6, &Text3, &Text4, &Check1, &Combo2, &Check2, &Command2, &Command1,
              &SSCommand1});
    onLoad = [this] {
        StartTagDialog(app, *this, &SSCommand1, FloatingFrameHelp);
        FillFavoriteUrls(app, Combo1);
    };
    Command2.onClick = [this] { InsertFloatingFrame(app); };
    Command1.onClick = [this] { tryStep([&] { Unload(); }); };
    // Enter in one of these fields does the same as the OK button. The check boxes are not in the
    // list.
    RunOnEnter({&Combo1, &Text1, &Text2, &Text6, &Text3, &Text4, &Combo2}, [this] { InsertFloatingFrame(app); });
}

} // namespace ui

// ---------------------------------------------------------------------------------------------
void InsertFrameLayout(App& app) {
    // The values live in the dialog's controls, so without a loaded dialog there is nothing to
    // insert.
    ui::CstmFrame* d = app.CstmFrame.ifLoaded();
    if (!d) return;
    std::array<std::string, 4> urls;
    // Rows 0 to 3 are Top, Main, Bottom and Side, the order in which FrameLayoutText indexes the
    // array.
    for (int r = 0; r < 4; ++r) urls[static_cast<std::size_t>(r)] = d->Combo1(r).text();
    WriteOverSelection(app, builders::FrameLayoutText(d->List1.listIndex(), urls));
}

// Collects the optional attributes, checks the required boxes, then writes the IFRAME element and
// closes the dialog. The alternative text goes between the opening and closing tags, where a
// browser without IFRAME support displays it.
void InsertFloatingFrame(App& app) {
    ui::Float* d = app.Float.ifLoaded();
    if (!d) return;
    SaveUndoSnapshot(app);
    const std::string& align = d->Combo2.text();
    // Border and scrolling are written in either state of their check boxes, so the browser's
    // defaults do not decide. "None" is matched without regard to case, since it may be typed by
    // hand, and drops ALIGN.
    const std::string attributes =
        BarePieceUpper(" HEIGHT=", d->Text2.text()) + BarePieceUpper(" WIDTH=", d->Text1.text()) +
        BarePieceUpper(" VSPACE=", d->Text4.text()) + BarePieceUpper(" HSPACE=", d->Text3.text()) +
        (d->Check2.value() == 1 ? " FRAMEBORDER=1" : " FRAMEBORDER=0") +
        (d->Check1.value() == 1 ? " SCROLLING=YES" : " SCROLLING=NO") +
        (base::equalsNoCase(align, "None") ? std::string() : " ALIGN=" + align);
    // A missing value ends the function before anything is written and leaves the dialog open. The
    // URL is checked first, so with everything empty the user is asked for that one.
    if (d->Combo1.text().empty()) return RequireMessage(app, "Please enter Source URL in the box below.", &d->Combo1);
    if (d->Text1.text().empty() || d->Text2.text().empty())
        return RequireMessage(app, "Please enter Frame width and height in the appropriate box below.", &d->Text1);
    // The attribute part is lowered as a whole, typed values included; the URL and the text keep their case.
    WriteOverSelection(app, TagWords(app, "<IFRAME SRC=") + "\"" + d->Combo1.text() + "\"" +
                                InTagCaseWhole(app, attributes) + ">" + CRLF + d->Text6.text() + CRLF +
                                TagWords(app, "</IFRAME>"));
    // Closing comes last because the text above is read from the dialog's own boxes.
    CloseAndFocusEditor(app, *d);
}

} // namespace ardentine
