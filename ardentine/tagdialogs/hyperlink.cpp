/*
 * Builds the hyperlink dialog and the image map dialog and writes their markup over the editor's
 * selection. In LINKTEXT the OK button and Enter both run InsertHyperlink, which checks the boxes,
 * writes one element and closes the form. UseMap stays open between areas: choosing a shape runs
 * ShowAreaShapeFields, Insert runs InsertMapArea, and Done writes the closing tag and unloads. The
 * shape word, the finished attribute pieces and the MapStarted flag live in app.elementAttributes,
 * outside the form, so Form_Load has to reset the flag and a shape has to be chosen before an area
 * is written.
 */
#include "ardentine/tagdialogs/hyperlink.h"

#include "ardentine/app.h"
#include "ardentine/editor/tagcommands.h"
#include "ardentine/tagdialogs/tagdialogs.h"
#include "ardentine/tagdialogs/tagkit.h"
#include "base/error.h"
#include "base/strings.h"

namespace ardentine {

using base::tryStep;
using namespace tagkit;

namespace {
constexpr int HyperlinkHelp = 54;

// The captions of the coordinate boxes by shape option; the boxes after the last stay hidden.
const char* const CircleCaptions[] = {"Circle center X-coordinate:", "Circle center Y-coordinate:", "Circle radius:"};
const char* const RectCaptions[] = {"Upper left X-coordinate:", "Upper left Y-coordinate:", "Lower right X-coordinate:",
                                    "Lower right Y-coordinate:"};
// Six captions use up all six boxes, so a polygon from this dialog is a triangle. A longer list
// would index past the arrays in box and caption, which don't check their argument.
const char* const PolyCaptions[] = {"First vertex X-coordinate:", "First vertex Y-coordinate:",
                                    "Second vertex X-coordinate:", "Second vertex Y-coordinate:",
                                    "Third vertex X-coordinate:", "Third vertex Y-coordinate:"};
} // namespace

namespace ui {

// The factory holds app by reference, so app must outlive the returned FormRef.
forms::FormRef<LINKTEXT> LINKTEXTRef(App& app) {
    return forms::FormRef<LINKTEXT>([&app] { return std::make_unique<LINKTEXT>(app); });
}
forms::FormRef<UseMap> UseMapRef(App& app) {
    return forms::FormRef<UseMap>([&app] { return std::make_unique<UseMap>(app); });
}

// ---------------------------------------------------------------------------------------------
LINKTEXT::LINKTEXT(App& a) : forms::Form(*a.runtime, "LINKTEXT"), app(a) {
    DialogLook(*this, "Insert HyperLink", 6900, 3855);
    PlaceLabel(Label1, "Enter text to be hyperlinked:", 120, 120, 6420);
    LText1.move(120, 390, 6540, 315);
    PlaceLabel(Label2, "Enter URL of Web page or file to link to:", 120, 810, 6420);
    httpsite.move(120, 1080, 6540, 315);
    PlaceLabel(Label4, "If using Netscape frames, enter name of frame to target:", 120, 1500, 6420);
    Combo1.move(120, 1770, 2700, 315);
    Check1.setCaption("Link to a bookmark?");
    Check1.move(120, 2250, 2400, 285);
    PlaceLabel(Label3, "Bookmark name:", 2640, 2265, 1500);
    Text1.move(4200, 2220, 2460, 315);
    ButtonRow(LtextOK, Command2, &SSCommand1, 3000, 2820);
    TabOrder({&LText1, &httpsite, &Combo1, &Check1, &Text1, &LtextOK, &Command2, &SSCommand1});

    onLoad = [this] { Form_Load(); };
    Check1.onClick = [this] { Check1_Click(); };
    LtextOK.onClick = [this] { InsertHyperlink(app); };
    Command2.onClick = [this] { tryStep([&] { Unload(); }); };
    // Enter in a text or combo box does the same as the OK button, through the same function.
    RunOnEnter({&LText1, &httpsite, &Combo1, &Text1}, [this] { InsertHyperlink(app); });
}

// Hides the bookmark controls to match an unticked Check1, then fills the lists. TakeSelection has
// to run before the test at the end, which looks at what LText1 holds by then.
void LINKTEXT::Form_Load() {
    StartTagDialog(app, *this, &SSCommand1, HyperlinkHelp);
    Label3.setVisible(false);
    Text1.setVisible(false);
    FillUrlList(app, httpsite);
    FillList(Combo1, {"_blank", "_parent", "_self", "_top"});
    TakeSelection(app, LText1);
    // With the text given, the URL box comes first and takes the focus.
    if (!LText1.text().empty())
        TabOrder({&httpsite, &LText1, &Combo1, &Check1, &Text1, &LtextOK, &Command2, &SSCommand1});
}

// Unticking hides the bookmark box but leaves its text in place; InsertHyperlink ignores that text
// while Check1 isn't 1. The box is made visible before it is given the focus, since a hidden
// control can't take it.
void LINKTEXT::Check1_Click() {
    const bool on = Check1.value() == 1;
    Label3.setVisible(on);
    Text1.setVisible(on);
    if (on) tryStep([&] { Text1.SetFocus(); });
}

// ---------------------------------------------------------------------------------------------
UseMap::UseMap(App& a) : forms::Form(*a.runtime, "UseMap"), app(a) {
    DialogLook(*this, "UseMap - Client Side ImageMap", 7500, 6000);
    PlaceLabel(Label1, "Map Name:", 120, 165, 1080);
    Text1.move(1260, 120, 2400, 315);
    Label10.setCaption("Pick the area shape and input the pixel coordinates which bound that area.  The pixel "
                       "coordinates can be found using a graphics application of your choice.");
    Label10.setWordWrap(true);
    Label10.move(120, 540, 7140, 435);
    Frame1.setCaption("Shape");
    Frame1.move(120, 1080, 1800, 2460);
    // The options and pictures go into the frame first, because the positions given to them below
    // count from the frame's corner and not from the form's.
    PutInto(Frame1, {&SSOption1, &Image1, &SSOption2, &Image2, &SSOption3, &Image3});
    struct Shape { forms::SSOption* option; forms::Image* picture; const char* file; const char* tip; };
    const Shape shapes[] = {{&SSOption1, &Image1, "shapecircle.png", "Circle"},
                            {&SSOption2, &Image2, "shaperect.png", "Rectangle"},
                            {&SSOption3, &Image3, "shapetriangle.png", "Polygon"}};
    // Rows start at 300, 1020 and 1740; the last picture ends at 2220, inside the frame's height
    // of 2460.
    int y = 300;
    for (const Shape& s : shapes) {
        s.option->move(180, y + 120, 300, 255);
        s.option->setToolTipText(s.tip);
        s.picture->setPicture(app.picture(s.file));
        s.picture->setToolTipText(s.tip);
        s.picture->move(600, y, 480, 480);
        y += 720;
    }
    // The six coordinate rows start at 1140 and step by 405, so the last box starts at 3165 and
    // ends at 3480, above the URL row at 3720. A seventh row would overlap it.
    y = 1140;
    for (int n = 1; n <= 6; ++n) {
        caption(n).move(2160, y + 45, 3240, 255);
        box(n).move(5460, y, 1800, 315);
        y += 405;
    }
    PlaceLabel(Label8, "Link to URL:", 120, 3765, 1200);
    Combo1.move(1380, 3720, 5880, 315);
    PlaceLabel(Label9, "Target frame:", 120, 4185, 1200);
    Combo2.move(1380, 4140, 2400, 315);
    Command3.setCaption("&Insert");
    Command3.move(3720, 4860, 1095, 375);
    Command2.setCaption("&Done");
    Command2.move(4920, 4860, 1095, 375);
    Command1.setCaption("&Cancel");
    Command1.setCancel(true);
    Command1.move(6120, 4860, 1095, 375);
    TabOrder({&Text1, &SSOption1, &SSOption2, &SSOption3, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Combo1,
              &Combo2, &Command3, &Command2, &Command1});

    onLoad = [this] { Form_Load(); };
    for (forms::SSOption* o : {&SSOption1, &SSOption2, &SSOption3})
        o->onClick = [this] {
            // Set here and tested in InsertMapArea, which refuses to write an area until it is
            // true.
            shapeChosen = true;
            ShowAreaShapeFields(app);
        };
    // A picture just sets its option. The flag and the captions are handled in the option's own
    // onClick, so that handler must run for the picture click to count.
    Image1.onClick = [this] { SSOption1.setValue(true); };
    Image2.onClick = [this] { SSOption2.setValue(true); };
    Image3.onClick = [this] { SSOption3.setValue(true); };
    Command3.onClick = [this] { InsertMapArea(app); };
    Command2.onClick = [this] { Command2_Click(); };
    Command1.onClick = [this] { tryStep([&] { Unload(); }); };
}

// Maps 1 to 6 onto Text2 to Text7, because Text1 holds the map name. The index isn't checked: 0 or
// 7 would read outside the array.
forms::TextBox& UseMap::box(int n) {
    forms::TextBox* boxes[] = {&Text2, &Text3, &Text4, &Text5, &Text6, &Text7};
    return *boxes[n - 1];
}

// Has to list the labels in the same order as box lists the text boxes, so that caption(n)
// describes box(n): caption(3) is Label4 and goes with Text4.
forms::Label& UseMap::caption(int n) {
    forms::Label* labels[] = {&Label2, &Label3, &Label4, &Label5, &Label6, &Label7};
    return *labels[n - 1];
}

void UseMap::Form_Load() {
    tryStep([&] { CenterOnScreen(); });
    for (int n = 1; n <= 6; ++n) {
        box(n).setVisible(false);
        caption(n).setVisible(false);
    }
    FillUrlList(app, Combo1);
    FillList(Combo2, {"_Blank", "_Parent", "_Self", "_Top"});
    // The flag outlives the form. Left at 1 from an earlier map, it would make the first area of
    // this one go out without an opening MAP tag.
    app.elementAttributes.MapStarted = 0;
}

void UseMap::Command2_Click() {
    WriteOverSelection(app, TagWords(app, "</MAP>"));
    tryStep([&] { Unload(); });
}

} // namespace ui

// ---------------------------------------------------------------------------------------------
void InsertHyperlink(App& app) {
    // The favourites call and the undo snapshot come before the checks, so they run on a refused
    // press as well. A refusal returns early and leaves the form open with its boxes as they were.
    ui::LINKTEXT* d = app.LINKTEXT.ifLoaded();
    if (!d) return;
    const std::string url = d->httpsite.text();
    tryStep([&] { AddToFavoriteUrls(app, url); });
    SaveUndoSnapshot(app);
    // Targets are written as picked or typed, in either tag case.
    const std::string& targetText = d->Combo1.text();
    // An empty box drops the whole attribute. TagWords gets just the attribute name, which keeps
    // the frame name out of the tag case setting.
    const std::string target = targetText.empty() ? std::string() : TagWords(app, " TARGET=") + "\"" + targetText + "\"";
    const bool bookmark = d->Check1.value() == 1;
    if (d->LText1.text().empty()) return RequireMessage(app, "Please enter text to be linked in the box below.", nullptr);
    // A URL is required when no bookmark is asked for; with a bookmark it may be missing, because
    // the link can then point inside the same page.
    if (!bookmark && IsEmptyUrl(url))
        return RequireMessage(app, "Please enter Web site to be linked in the appropriate box", nullptr);
    if (bookmark && d->Text1.text().empty())
        return RequireMessage(app, "Please enter the bookmark name you wish to link to.", nullptr);
    const std::string href = bookmark ? (base::equalsNoCase(url, "http://") ? std::string() : url) + "#" + d->Text1.text()
                                      : url;
    WriteOverSelection(app, TagWords(app, "<A HREF=") + "\"" + href + "\"" + target + ">" + d->LText1.text() +
                                TagWords(app, "</A>"));
    CloseAndFocusEditor(app, *d);
}

// Hides all six rows before showing the ones the shape needs, so going from polygon to circle
// leaves three and not six. Hidden boxes keep their text, but InsertMapArea picks boxes by shape
// and doesn't write it.
void ShowAreaShapeFields(App& app) {
    ui::UseMap* d = app.UseMap.ifLoaded();
    if (!d) return;
    for (int n = 1; n <= 6; ++n) {
        d->box(n).setVisible(false);
        d->caption(n).setVisible(false);
    }
    // Taking the captions as a reference to the array keeps its length, so the loop shows 3, 4 or
    // 6 rows without a separate count.
    auto show = [&](const char* shape, auto& captions) {
        app.elementAttributes.AreaShape = shape;
        int n = 0;
        for (const char* text : captions) {
            ++n;
            d->caption(n).setCaption(text);
            d->caption(n).setVisible(true);
            d->box(n).setVisible(true);
        }
    };
    // Polygon is the fallback: it is taken whenever neither of the first two options is set.
    if (d->SSOption1.value()) show("Circle", CircleCaptions);
    else if (d->SSOption2.value()) show("Rect", RectCaptions);
    else show("Poly", PolyCaptions);
}

void InsertMapArea(App& app) {
    ui::UseMap* d = app.UseMap.ifLoaded();
    if (!d) return;
    ElementAttributes& ea = app.elementAttributes;
    SaveUndoSnapshot(app);
    // A shape word from an earlier opening would be written with empty coordinates.
    if (!d->shapeChosen) return RequireMessage(app, "Choose the shape of the area first.", &d->SSOption1);
    const std::string url = d->Combo1.text();
    if (IsEmptyUrl(url)) return RequireMessage(app, "Enter URL to link image area to.", &d->Combo1);
    ea.AreaHrefAttribute = QuotedPiece(app, " HREF=", url);
    const std::string& target = d->Combo2.text();
    ea.AreaTargetAttribute = target.empty() ? std::string() : TagWords(app, " TARGET=") + "\"" + target + "\"";
    // The opening tag is written with the first area. The flag is set after the name check has
    // passed, so a refusal leaves it at 0 and the next press tries again. Once it is 1, the name
    // box is no longer read.
    if (ea.MapStarted == 0) {
        if (d->Text1.text().empty()) return RequireMessage(app, "Enter a name for your image map.", &d->Text1);
        WriteOverSelection(app, TagWords(app, "<MAP NAME=") + "\"" + d->Text1.text() + "\">\r\n");
        ea.MapStarted = 1;
    }
    auto b = [&](int n) { return d->box(n).text(); };
    // Points are joined by a comma inside and a space between. Boxes 1 to 6 holding 1 to 6 give
    // "1,2 3" for a circle, "1,2 3,4" for a rectangle and "1,2 3,4 5,6" for a polygon.
    std::string coords = b(1) + "," + b(2) + " " + b(3);
    // These words must match, letter case included, the ones ShowAreaShapeFields stores; any other
    // word is treated as a polygon.
    if (ea.AreaShape == "Rect") coords += "," + b(4);
    else if (ea.AreaShape != "Circle") coords += "," + b(4) + " " + b(5) + "," + b(6);
    ea.AreaCoordsAttribute = " COORDS=\"" + coords + "\"";
    const std::string shapeAndCoords = ea.AreaShape + ea.AreaCoordsAttribute;
    // The shape word and the coordinates are lowered together, as in circle coords="1,2 3". The
    // href and target pieces stay outside LCase, because lowering them would change the URL and
    // the frame name.
    WriteOverSelection(app, TagWords(app, "<AREA SHAPE=") + (LowerCaseMode(app) ? base::LCase(shapeAndCoords) : shapeAndCoords) +
                                ea.AreaHrefAttribute + ea.AreaTargetAttribute + ">\r\n");
    // Empties the coordinates for the next area and leaves the shape, URL and target for reuse.
    for (int n = 1; n <= 6; ++n) tryStep([&] { d->box(n).setText(""); });
}

} // namespace ardentine
