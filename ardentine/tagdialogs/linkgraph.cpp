/*
 * Builds an IMG element, optionally wrapped in a link, from the Insert Image dialog and its
 * Advanced dialog. The Advanced dialog, Video, doesn't write to the editor: its handlers and
 * BuildVideoAttributes leave finished attribute pieces in app.imageAttributes. LinkGraph clears
 * that state when it loads, adds its alignment piece to it, and InsertImage joins the pieces with
 * the text boxes. Advanced therefore has to be confirmed before OK is pressed in Insert Image, and
 * closing Insert Image closes Advanced with it.
 */
#include "ardentine/tagdialogs/linkgraph.h"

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
constexpr int InsertImageHelp = 50, AdvancedImageHelp = 51;

// Shared by the main picture and the low-res picture, so a change here affects both browse
// buttons.
const BrowseRule ImageBrowse{GraphicsFilter, 2, StartFolder::ImageFolder, BoxGets::RelativePathAndTitle,
                             FolderAfter::ImageFolderBecomesBrowsed};
const BrowseRule LinkBrowse{LinkFilter, 7, StartFolder::WorkingFolder, BoxGets::TitleOnly,
                            FolderAfter::ImageFolderBecomesWorking};
const BrowseRule VideoBrowse{VideoFilter, 2, StartFolder::ImageFolder, BoxGets::RelativePathAndTitle,
                             FolderAfter::Unchanged};

// Does nothing when the form isn't loaded. That matters because InsertImage calls it after
// unloading LinkGraph, whose Form_Unload has called it too.
void closeVideo(App& app) {
    if (ui::Video* v = app.Video.ifLoaded()) tryStep([&] { v->Unload(); });
}

// USEMAP stands last in the map attributes, after an ISMAP.
void dropUseMap(std::string& mapAttributes) {
    // The search runs on an upper-case copy, so a piece written in lower-case mode is found as
    // well; the position fits the original because changing case keeps the length. Everything from
    // there on is cut: ISMAP USEMAP="#nav" becomes ISMAP.
    const std::size_t at = base::UCase(mapAttributes).find(" USEMAP=");
    if (at != std::string::npos) mapAttributes.erase(at);
}
} // namespace

namespace ui {

// The factory holds app by reference, so app must outlive the returned FormRef.
forms::FormRef<LinkGraph> LinkGraphRef(App& app) {
    return forms::FormRef<LinkGraph>([&app] { return std::make_unique<LinkGraph>(app); });
}
forms::FormRef<Video> VideoRef(App& app) {
    return forms::FormRef<Video>([&app] { return std::make_unique<Video>(app); });
}

// ---------------------------------------------------------------------------------------------
LinkGraph::LinkGraph(App& a) : forms::Form(*a.runtime, "LinkGraph"), app(a) {
    DialogLook(*this, "Insert Image", 9180, 7125);
    PlaceLabel(Label1, "Enter filename of Inline Image:", 120, 120, 4500);
    GraphText.move(120, 390, 4200, 315);
    BrowseButton(app, SSCommand2, 4380, 375);
    Label13.setCaption("Relative directory names will not be entered until the HTML file is saved.");
    Label13.setWordWrap(true);
    Label13.move(120, 780, 4620, 435);

    Frame1.setCaption("Image Alternatives");
    Frame1.move(120, 1260, 4680, 1800);
    PutInto(Frame1, {&Label2, &Alt, &Label3, &Text8, &SSCommand3});
    PlaceLabel(Label2, "Enter ALTernative text to replace image in text browsers:", 120, 270, 4440);
    Label2.setWordWrap(true);
    // The label is made taller after it is placed. Starting at 270 it now ends at 705, just above
    // the Alt box at 720.
    Label2.setHeight(435);
    Alt.move(120, 720, 4440, 315);
    PlaceLabel(Label3, "Alternative low-res Image:", 120, 1110, 4000);
    Text8.move(120, 1350, 3960, 315);
    BrowseButton(app, SSCommand3, 4140, 1335);

    Frame3.setCaption("Layout");
    Frame3.move(120, 3180, 4680, 1380);
    struct Row { forms::Label* label; const char* caption; forms::TextBox* box; int left, top; };
    // The box numbers don't follow the screen order: height is Text2, width Text1, horizontal
    // space Text5, vertical space Text4 and border Text3. InsertImage reads them by these numbers,
    // so a swap here must be made there too.
    const Row rows[] = {
        {&Label4, "Image Height:", &Text2, 120, 330}, {&Label5, "Image Width:", &Text1, 2520, 330},
        {&Label6, "Horizontal Space:", &Text5, 120, 720}, {&Label7, "Vertical Space:", &Text4, 2520, 720},
        {&Label8, "Border Width:", &Text3, 120, 1110},
    };
    for (const Row& r : rows) {
        r.label->setContainer(&Frame3);
        r.box->setContainer(&Frame3);
        PlaceLabel(*r.label, r.caption, r.left, r.top, 1500);
        // Each box sits 1500 to the right of its label and 45 higher, so the taller box lines up
        // with the caption: the height box lands at 1620, 285.
        r.box->move(r.left + 1500, r.top - 45, 600, 315);
    }

    PlaceLabel(Label9, "Align:", 5040, 180, 600);
    Combo1.setStyle(2);
    Combo1.move(5700, 120, 2160, 315);
    preview.place(5040, 600, 3900);

    Frame4.setCaption("Link");
    Frame4.move(120, 4680, 8820, 1140);
    PutInto(Frame4, {&SSCheck1, &XimageLink, &SSCommand4});
    SSCheck1.setCaption("Link Inline Image to &URL, External image, ImageMap file or Sound file, etc.");
    SSCheck1.move(120, 270, 8400, 285);
    XimageLink.move(120, 660, 7980, 315);
    // Starts disabled to match the unticked SSCheck1, which switches the box and its browse button
    // together.
    XimageLink.setEnabled(false);
    BrowseButton(app, SSCommand4, 8220, 645);

    LgraphOK.setCaption("&OK");
    LgraphOK.move(4440, 6060, 1095, 375);
    CANCELBUT.setCaption("&Cancel");
    CANCELBUT.setCancel(true);
    CANCELBUT.move(5640, 6060, 1095, 375);
    Command4.setCaption("&Advanced...");
    Command4.move(6840, 6060, 1335, 375);
    HelpButton(SSCommand1, 8400, 6060);

    TabOrder({&GraphText, &SSCommand2, &Alt, &Text8, &SSCommand3, &Text2, &Text1, &Text5, &Text4, &Text3, &Combo1,
              &SSCheck1, &XimageLink, &SSCommand4, &LgraphOK, &CANCELBUT, &Command4, &SSCommand1});

    onLoad = [this] { Form_Load(); };
    onDblClick = [this] { Form_DblClick(); };
    Combo1.onClick = [this] { Combo1_Click(); };
    SSCheck1.onClick = [this] { SSCheck1_Click(); };
    SSCommand2.onClick = [this] { SSCommand2_Click(); };
    SSCommand3.onClick = [this] { SSCommand3_Click(); };
    SSCommand4.onClick = [this] { SSCommand4_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    LgraphOK.onClick = [this] { InsertImage(app); };
    // Unloading runs Form_Unload, so Cancel closes the Advanced form as well.
    CANCELBUT.onClick = [this] { Unload(); };
    RunOnEnter({&GraphText, &Alt, &Text1, &Text2, &Text3, &Text4, &Text5, &XimageLink}, [this] { InsertImage(app); });
}

void LinkGraph::Form_Load() {
    StartTagDialog(app, *this, &SSCommand1, InsertImageHelp, true);
    // Set after StartTagDialog, so that Form_Unload is in force whatever that call may have put
    // there.
    onUnload = [this](int&) { Form_Unload(); };
    SSCommand4.setEnabled(false);
    preview.hideAll();
    TakeSelection(app, GraphText);
    // Clears the pieces of the previous image. Without this its alignment, video and map
    // attributes would be written into the next one.
    app.imageAttributes = ImageAttributes{};
    FillAlignList(Combo1);
    FillUrlList(app, XimageLink);
}

// Runs however the form is closed, so EditTagMode goes back to 0 after Cancel as well as after OK.
void LinkGraph::Form_Unload() {
    app.tagCommands.EditTagMode = 0;
    closeVideo(app);
}

// InsertImage reads the stored piece and not the combo box, so the alignment has to be recorded
// here at the moment it is chosen. The preview follows the same entry.
void LinkGraph::Combo1_Click() {
    const std::string entry = Combo1.text();
    app.imageAttributes.ImageAlignAttribute = AlignAttribute(entry);
    preview.show(entry);
}

// Enabling comes before the focus, since a disabled control can't take it. Unticking keeps the
// typed link, but InsertImage then leaves out the A element.
void LinkGraph::SSCheck1_Click() {
    const bool on = SSCheck1.value() == 1;
    XimageLink.setEnabled(on);
    SSCommand4.setEnabled(on);
    if (on) tryStep([&] { XimageLink.SetFocus(); });
}

void LinkGraph::SSCommand2_Click() {
    // The focus moves to the box when a file was taken; otherwise it stays where it was.
    if (BrowseIntoBox(app, ImageBrowse, [this](const std::string& v) { GraphText.setText(v); }))
        tryStep([&] { GraphText.SetFocus(); });
}

void LinkGraph::SSCommand3_Click() {
    BrowseIntoBox(app, ImageBrowse, [this](const std::string& v) { Text8.setText(v); });
}

void LinkGraph::SSCommand4_Click() {
    BrowseIntoBox(app, LinkBrowse, [this](const std::string& v) { XimageLink.setText(v); });
}

// Nothing is read back here, because the Advanced form leaves its results in app.imageAttributes.
void LinkGraph::Command4_Click() { tryStep([&] { app.Video().Show(true); }); }

// A double-click on the form empties the size, spacing and border boxes and leaves the file names,
// texts and alignment alone.
void LinkGraph::Form_DblClick() {
    for (forms::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5}) tryStep([&] { box->setText(""); });
}

// ---------------------------------------------------------------------------------------------
Video::Video(App& a) : forms::Form(*a.runtime, "Video"), app(a) {
    DialogLook(*this, "Advanced Inline Image", 6600, 5145);
    Frame1.setCaption("Video");
    Frame1.move(120, 120, 6240, 2580);
    PutInto(Frame1, {&Label1, &Text1, &Command3, &Label5, &Label2, &Combo2, &Label3, &Combo1, &SSCheck1});
    PlaceLabel(Label1, "Enter filename of Video Clip:", 120, 270, 4000);
    Text1.move(120, 540, 4560, 315);
    Command3.setCaption("&Browse...");
    Command3.move(4800, 510, 1215, 375);
    Label5.setCaption("In the Inline Image dialog box, be sure to include the filename for a graphic that will "
                      "replace the video in browsers that don't support video.");
    Label5.setWordWrap(true);
    Label5.move(120, 960, 5940, 660);
    PlaceLabel(Label2, "Loop:", 120, 1770, 600);
    Combo2.move(780, 1710, 1695, 315);
    PlaceLabel(Label3, "Start:", 2640, 1770, 600);
    Combo1.move(3300, 1710, 2715, 315);
    SSCheck1.setCaption("&VCR Controls");
    SSCheck1.move(120, 2160, 2400, 285);

    Frame2.setCaption("ImageMap");
    Frame2.move(120, 2820, 6240, 1200);
    PutInto(Frame2, {&SSCheck3, &SSCheck2, &Label15, &Text7});
    SSCheck3.setCaption("ISMAP - Server Side ImageMap  ");
    SSCheck3.move(120, 270, 3300, 285);
    SSCheck2.setCaption("USEMAP - Client Side ImageMap  ");
    SSCheck2.move(120, 690, 3300, 285);
    PlaceLabel(Label15, "Map name:", 3540, 720, 960);
    Label15.setEnabled(false);
    Text7.move(4500, 660, 1515, 315);
    // The map name and its label start disabled, in step with the unticked SSCheck2.
    Text7.setEnabled(false);

    Command2.setCaption("&OK");
    Command2.move(2760, 4200, 1095, 375);
    Command1.setCaption("&Cancel");
    Command1.setCancel(true);
    Command1.move(3960, 4200, 1095, 375);
    HelpButton(SSCommand1, 5160, 4200);

    TabOrder({&Text1, &Command3, &Combo2, &Combo1, &SSCheck1, &SSCheck3, &SSCheck2, &Text7, &Command2, &Command1,
              &SSCommand1});

    onLoad = [this] { Form_Load(); };
    Combo2.onClick = [this] { Combo2_Click(); };
    Combo1.onClick = [this] { Combo1_Click(); };
    // A typed loop count or start word counts as a choice, so it is written and an edited tag
    // keeps its LOOP and START.
    Combo2.onChange = [this] { Combo2_Click(); };
    Combo1.onChange = [this] { Combo1_Click(); };
    SSCheck1.onClick = [this] { SSCheck1_Click(); };
    SSCheck3.onClick = [this] { SSCheck3_Click(); };
    SSCheck2.onClick = [this] { SSCheck2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    // Enter takes its own route, confirmByEnter, which differs from the OK button in where the
    // focus ends up.
    RunOnEnter({&Text1, &Combo2, &Combo1, &SSCheck1}, [this] { confirmByEnter(); });
}

void Video::Form_Load() {
    StartTagDialog(app, *this, &SSCommand1, AdvancedImageHelp, true);
    for (const char* entry : {"FileOpen", "MouseOver", "FileOpen and MouseOver"}) Combo1.AddItem(entry);
    for (int n = 1; n <= 10; ++n) Combo2.AddItem(std::to_string(n));
    Combo2.AddItem("Infinite Loop");
}

// Runs on a pick and on each edit, so the piece follows the box: 3 gives LOOP=3, and emptying the
// box removes the attribute. The letter case is settled later, in BuildVideoAttributes.
void Video::Combo2_Click() {
    const std::string& t = Combo2.text();
    app.imageAttributes.VideoLoopAttribute = t.empty() ? std::string() : " LOOP=" + t;
}

// Works like the loop handler: picking FileOpen stores START=FileOpen, and an empty box stores
// nothing.
void Video::Combo1_Click() {
    const std::string& t = Combo1.text();
    app.imageAttributes.VideoStartAttribute = t.empty() ? std::string() : " START=" + t;
}

// The flag reaches the tag through BuildVideoAttributes, which drops it when no video file is
// given.
void Video::SSCheck1_Click() {
    app.imageAttributes.VideoControlsAttribute = SSCheck1.value() == 1 ? " CONTROLS" : "";
}

void Video::SSCheck3_Click() {
    // Replaces the whole string, including a USEMAP from an earlier confirmation.
    // BuildVideoAttributes appends USEMAP afterwards, which keeps it last, as dropUseMap requires.
    app.imageAttributes.ImageMapAttributes = FlagPiece(app, " ISMAP", SSCheck3.value() == 1);
}

// Switches the name box and nothing more; the USEMAP piece is made on confirmation, from the name
// as it stands then.
void Video::SSCheck2_Click() {
    const bool on = SSCheck2.value() == 1;
    Label15.setEnabled(on);
    Text7.setEnabled(on);
    if (on) tryStep([&] { Text7.SetFocus(); });
}

void Video::Command3_Click() {
    BrowseIntoBox(app, VideoBrowse, [this](const std::string& v) { Text1.setText(v); });
}

// The attributes are built before the unload because BuildVideoAttributes reads the loaded form
// and returns without doing anything once it is gone. The focus then goes back to the file name
// box of Insert Image.
void Video::Command2_Click() {
    BuildVideoAttributes(app);
    tryStep([&] { Unload(); });
    if (LinkGraph* image = app.LinkGraph.ifLoaded()) tryStep([&] { image->GraphText.SetFocus(); });
}

// Skips BuildVideoAttributes, so the video attributes of an earlier confirmation stay as they
// were.
void Video::Command1_Click() { tryStep([&] { Unload(); }); }

// Builds and unloads in the same order as the OK button, but doesn't send the focus to Insert
// Image.
void Video::confirmByEnter() {
    BuildVideoAttributes(app);
    tryStep([&] { Unload(); });
}

} // namespace ui

// ---------------------------------------------------------------------------------------------
void BuildVideoAttributes(App& app) {
    ui::Video* video = app.Video.ifLoaded();
    if (!video) return;
    ImageAttributes& ia = app.imageAttributes;
    SaveUndoSnapshot(app);
    // One USEMAP: a second confirmation replaces the first one's instead of adding another.
    dropUseMap(ia.ImageMapAttributes);
    // The name "nav" gives USEMAP="#nav"; the # makes it a reference to the MAP element of that
    // name. The name stays outside TagWords and so keeps its letter case.
    if (video->SSCheck2.value() == 1)
        ia.ImageMapAttributes += TagWords(app, " USEMAP=") + "\"#" + video->Text7.text() + "\"";
    const std::string file = video->Text1.text();
    // Loop, start and controls describe a video, so without a file the whole run is cleared,
    // including one left by an earlier confirmation.
    if (file.empty()) {
        ia.VideoAttributes.clear();
    } else {
        ia.VideoFile = file;
        const std::string rest = ia.VideoLoopAttribute + ia.VideoStartAttribute + ia.VideoControlsAttribute;
        // For clip.avi with loop 3 and controls this gives DYNSRC="clip.avi" LOOP=3 CONTROLS. The
        // file name is kept out of LCase because lowering it could point to a different file.
        ia.VideoAttributes = TagWords(app, " DYNSRC=") + "\"" + file + "\"" + (LowerCaseMode(app) ? base::LCase(rest) : rest);
    }
    FocusEditor(app);
}

void InsertImage(App& app) {
    ui::LinkGraph* d = app.LinkGraph.ifLoaded();
    if (!d) return;
    const ImageAttributes& ia = app.imageAttributes;
    const std::string link = d->XimageLink.text();
    tryStep([&] { AddToFavoriteUrls(app, link); });
    SaveUndoSnapshot(app);
    // The stored piece holds no text typed by the user, so it can be lowered as a whole.
    const std::string align = LowerCaseMode(app) ? base::LCase(ia.ImageAlignAttribute) : ia.ImageAlignAttribute;
    // Put together before the checks and used once they have passed. The video and map pieces come
    // from the Advanced form with their letter case already settled, so they go in unchanged.
    const std::string image = TagWords(app, "<IMG SRC=") + "\"" + d->GraphText.text() + "\"" +
                              QuotedPiece(app, " LOWSRC=", d->Text8.text()) + ia.VideoAttributes +
                              QuotedPiece(app, " ALT=", d->Alt.text()) + align +
                              BarePiece(app, " WIDTH=", d->Text1.text()) + BarePiece(app, " HEIGHT=", d->Text2.text()) +
                              BarePiece(app, " BORDER=", d->Text3.text()) + BarePiece(app, " VSPACE=", d->Text4.text()) +
                              BarePiece(app, " HSPACE=", d->Text5.text()) + ia.ImageMapAttributes + ">";
    const bool linked = d->SSCheck1.value() == 1;
    // Insert Image stays open with the box at fault handed to RequireMessage, while the Advanced
    // form is closed.
    auto refuse = [&](const char* message, forms::Control& box) {
        RequireMessage(app, message, &box);
        closeVideo(app);
    };
    if (d->GraphText.text().empty()) return refuse("Please enter image filename in the box below.", d->GraphText);
    // The link box may be empty or hold leftover text while SSCheck1 is off, so it is checked just
    // for a linked image.
    if (linked && IsEmptyUrl(link))
        return refuse("Please enter URL or the filename of an External image or Sound to be linked in the appropriate box",
                      d->XimageLink);
    // A linked image becomes the content of the A element: the link big.gif around small.gif gives
    // an A with HREF="big.gif" that encloses the IMG.
    const std::string text =
        linked ? TagWords(app, "<A HREF=") + "\"" + link + "\">" + image + TagWords(app, "</A>") : image;
    WriteOverSelection(app, text);
    // The text is written before the form goes away, and d must not be used after this. The editor
    // gets the focus last, once both forms are closed, so that their closing can't take it away
    // again.
    tryStep([&] { d->Unload(); });
    closeVideo(app);
    FocusEditor(app);
}

} // namespace ardentine
