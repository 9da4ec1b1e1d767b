/*
 * Fills a dialog with the title and BODY attributes of the active document, and writes them back
 * over the old ones when the user accepts. Values pass through the shared app.pageStrings: the
 * META dialog only leaves its lines there, and ApplyPageProperties inserts them after "<HEAD>".
 * Places in the text are character offsets, searched for again before each write because the write
 * before may have moved them. Loading selects the BODY tag and turns EditTagMode on; applying
 * turns it off again. The colour boxes hold values without "#", which is stripped on reading and
 * handed to QuotedPiece on writing.
 */
#include "ardentine/tagdialogs/pageproperties.h"

#include "ardentine/app.h"
#include "ardentine/editor/documentwindows.h"
#include "ardentine/editor/findreplace.h"
#include "ardentine/editor/mainwindow.h"
#include "ardentine/editor/tagcommands.h"
#include "ardentine/tagdialogs/tagdialogs.h"
#include "ardentine/tagdialogs/tagkit.h"
#include "base/error.h"
#include "base/strings.h"
#include "base/textfile.h"

namespace ardentine {

using base::tryStep;
using namespace tagkit;

namespace {
constexpr int PagePropertiesHelp = 52, MetaTagsHelp = 53;
constexpr forms::Color Grey = 12632256;      // C0C0C0
constexpr forms::Color CaptionBlack = 1;
// The size limit given to readTextFile when colours are copied from another page; the message in
// Command4_Click states it as 64K, so change the two together.
constexpr std::size_t LargestPage = 64000;
const char* const DefaultTitle = "Document Title should be typed here";

// The colour boxes, read from a BODY tag in this order, each without one leading "#".
struct ColourBox {
    forms::TextBox ui::BGCOLOR::*box;
    const char* attribute;
};
// " LINK=" carries a leading space because plain "LINK=" also occurs inside "VLINK=" and "ALINK=",
// and would match a tag that has only one of those.
const ColourBox ColourBoxes[] = {
    {&ui::BGCOLOR::Text1, "BGCOLOR="}, {&ui::BGCOLOR::Text3, " LINK="}, {&ui::BGCOLOR::Text2, "TEXT="},
    {&ui::BGCOLOR::Text4, "VLINK="},   {&ui::BGCOLOR::Text10, "ALINK="},
};

// Selects [start, end) of the active editor.
void selectRange(forms::RichTextBox& editor, std::size_t start, std::size_t end) {
    tryStep([&] {
        editor.setSelStart(static_cast<long long>(start));
        editor.setSelLength(static_cast<long long>(end - start));
    });
}

// The title between "<TITLE>" and the "</TITLE>" after it: the range, or false when the
// document lacks either (then nothing is selected).
bool findTitle(App& app, forms::RichTextBox& editor, std::size_t& start, std::size_t& end) {
    const std::size_t open = FindStructure(app, "<TITLE>");
    if (open == std::string::npos) return false;
    // Seven is the length of "<TITLE>". With the tag at 30 in "<TITLE>Home</TITLE>", start is 37
    // and end is 41. start is already set when the closing tag turns out to be missing, so use
    // neither value after a false return.
    start = open + 7;
    // The "</TITLE>" after it, searched down as the silent search does.
    const std::size_t close = textsearch::forward(editor.text(), "</TITLE>", start, true);
    if (close == std::string::npos) return false;
    end = close;
    return true;
}
} // namespace

std::string PagePropertiesSkeleton(App& app) {
    const PageStrings& ps = app.pageStrings;
    // BodyTag is kept without its closing ">", so the bracket is added here; a plain "<BODY>"
    // serves until a tag has been built.
    const std::string body = ps.BodyTag.empty() ? std::string("<BODY>") : ps.BodyTag + ">";
    const std::string page = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n<HTML>\r\n<HEAD>\r\n<TITLE>" +
                             std::string(DefaultTitle) + "</TITLE>\r\n</HEAD>\r\n\r\n" + CreatedOnComment(app) +
                             "\r\n\r\n" + body + NewPageSkeletonTail(true);
    return LowerCaseMode(app) ? base::LCase(page) : page;
}

void ShowPageProperties(App& app) { tryStep([&] { app.BGCOLOR().Show(true); }); }

void ApplyPageProperties(App& app) {
    // The boxes are the only source of the values, so without a loaded dialog neither pageStrings
    // nor the document is touched.
    ui::BGCOLOR* d = app.BGCOLOR.ifLoaded();
    if (!d) return;
    PageStrings& ps = app.pageStrings;
    const std::string title = d->Text5.text();
    // The default goes into PageTitle only. The document's title is written on the test of the raw
    // title below, so an empty box leaves the title in the page as it is.
    ps.PageTitle = title.empty() ? std::string(DefaultTitle) : title;
    // The string stops before the ">", since the write below keeps the bracket already in the
    // document and PagePropertiesSkeleton appends its own. The colour pieces pass "#" as a prefix
    // because their boxes hold bare digits.
    ps.BodyTag = TagWords(app, "<BODY") + QuotedPiece(app, " BACKGROUND=", d->Text9.text()) +
                 QuotedPiece(app, " BGCOLOR=", d->Text1.text(), "#") + QuotedPiece(app, " TEXT=", d->Text2.text(), "#") +
                 QuotedPiece(app, " LINK=", d->Text3.text(), "#") + QuotedPiece(app, " VLINK=", d->Text4.text(), "#") +
                 QuotedPiece(app, " ALINK=", d->Text10.text(), "#") + QuotedPiece(app, " LEFTMARGIN=", d->Text12.text()) +
                 QuotedPiece(app, " TOPMARGIN=", d->Text13.text()) +
                 FlagPiece(app, " BGPROPERTIES=FIXED", d->SSCheck1.value() == 1);
    // Taken before the first of up to three writes, so that one snapshot covers the title, the
    // BODY tag and the META lines together.
    SaveUndoSnapshot(app);
    forms::RichTextBox* editor = ActiveEditor(app);
    if (editor) {
        // A structure tag the page lacks leaves its step out, so nothing is written at a wrong
        // place.
        std::size_t start = 0, end = 0;
        if (!title.empty() && findTitle(app, *editor, start, end)) {
            selectRange(*editor, start, end);
            WriteOverSelection(app, ps.PageTitle);
        }
        // Searched only now, as a new title of another length shifts everything after it and an
        // earlier offset would be stale.
        const std::size_t body = FindStructure(app, "<BODY");
        if (body != std::string::npos) {
            auto& fr = app.findReplace;
            fr.FindText = ">";
            fr.FindDirection = 1;
            tryStep([&] { FindTextInDocument(app); });
            // The hit counts only if the search succeeded, it lies after "<BODY" and the selection
            // really is ">". Otherwise the range below could run backwards or cover other text, so
            // the tag is left alone.
            if (fr.SearchNotFound == 0 && editor->selStart() > body && editor->selText() == ">") {
                // Selects from "<" up to but not including ">". With "<BODY" at 80 and ">" at 100,
                // the 20 characters from 80 to 99 are replaced and the old ">" closes the new tag.
                selectRange(*editor, body, editor->selStart());
                WriteOverSelection(app, ps.BodyTag);
            }
        }
        const std::string meta = ps.MetaDescription + ps.MetaKeywords + ps.MetaRefresh;
        if (!meta.empty()) {
            const std::size_t head = FindStructure(app, "<HEAD>");
            if (head != std::string::npos) {
                // Six is the length of "<HEAD>"; equal start and end make an empty selection, so
                // the lines are inserted there and replace nothing.
                selectRange(*editor, head + 6, head + 6);
                WriteOverSelection(app, "\r\n" + meta);
                // Cleared once written, so a later OK does not insert them twice. When the page
                // has no "<HEAD>" they are kept and wait for the next apply.
                ps.MetaDescription.clear();
                ps.MetaKeywords.clear();
                ps.MetaRefresh.clear();
            }
        }
    }
    // Ends the editing state that readPage began, also when there is no active editor.
    app.tagCommands.EditTagMode = 0;
    // Comes after the last use of the boxes; d must not be used below this line.
    tryStep([&] { d->Unload(); });
    FocusEditor(app);
}

// Reads the boxes of the loaded dialog, so it has to run before that dialog is unloaded. If the
// dialog is not loaded, lines already waiting are kept.
void BuildMetaTags(App& app) {
    ui::Metatags* d = app.Metatags.ifLoaded();
    if (!d) return;
    PageStrings& ps = app.pageStrings;
    // Emptied first, so a box the user has cleared or a splash screen no longer ticked also drops
    // the line built earlier.
    ps.MetaDescription.clear();
    ps.MetaKeywords.clear();
    ps.MetaRefresh.clear();
    const std::string nameStart = TagWords(app, "<META Name=");
    // Each line ends in its own line break, so ApplyPageProperties can simply join the three.
    // "keywords" with "cats, dogs" adds "keywords" Content="cats, dogs"> to the start of the tag.
    auto named = [&](const char* name, const std::string& content) {
        return nameStart + "\"" + name + "\" Content=\"" + content + "\">\r\n";
    };
    if (!d->Text1.text().empty()) ps.MetaDescription = named("description", d->Text1.text());
    if (!d->Text2.text().empty()) ps.MetaKeywords = named("keywords", d->Text2.text());
    // The tick box alone decides whether this line exists. Seconds " 5 " and address "next.htm"
    // give Content="5;URL=next.htm"; only the seconds are trimmed.
    if (d->Check1.value() == 1)
        ps.MetaRefresh = TagWords(app, "<META HTTP-EQUIV=") + "\"Refresh\" Content=\"" + base::Trim(d->Text3.text()) +
                         ";URL=" + d->Text4.text() + "\">\r\n";
}

namespace ui {

// The factory holds app by reference, so the App must outlive the returned FormRef; the same goes
// for MetatagsRef.
forms::FormRef<BGCOLOR> BGCOLORRef(App& app) {
    return forms::FormRef<BGCOLOR>([&app] { return std::make_unique<BGCOLOR>(app); });
}
forms::FormRef<Metatags> MetatagsRef(App& app) {
    return forms::FormRef<Metatags>([&app] { return std::make_unique<Metatags>(app); });
}

// ---------------------------------------------------------------------------------------------
BGCOLOR::BGCOLOR(App& a) : forms::Form(*a.runtime, "BGCOLOR"), app(a) {
    DialogLook(*this, "Web Page Properties", 8820, 6240);
    Frame1.setCaption("Enter the Title of your Web page:");
    Frame1.move(120, 120, 8460, 780);
    PutInto(Frame1, {&Text5});
    Text5.move(120, 330, 8220, 315);
    Label14.setCaption("Click on the outlined boxes to the right to select Web page colors.");
    Label14.move(120, 1020, 8460, 255);

    Picture1.setBevelOuter(1);
    Picture1.move(120, 1320, 5760, 2220);
    // Children are placed relative to their container, so the positions below count from the
    // panel's corner and not from the form's.
    PutInto(Picture1, {&Label1, &Text1, &Label9, &Label2, &Text2, &Label10, &Label3, &Text3, &Label11, &Label4, &Text4,
                       &Label12, &Label7, &Text10, &Label13, &Label15, &Command4, &Label16, &Command5, &Label17});
    struct Row { forms::Label* caption; const char* text; forms::TextBox* box; forms::Label* swatch; };
    const Row rows[] = {
        {&Label1, "Background color:", &Text1, &Label9}, {&Label2, "Text Color:", &Text2, &Label10},
        {&Label3, "Link Color:", &Text3, &Label11},       {&Label4, "Visited Link Color:", &Text4, &Label12},
        {&Label7, "Active Link Color:", &Text10, &Label13},
    };
    // Five rows at a step of 405 start at 180, 585, 990, 1395 and 1800. The last box ends at 2115,
    // inside the panel's height of 2220; a sixth row would need a taller panel.
    int y = 180;
    for (const Row& r : rows) {
        PlaceLabel(*r.caption, r.text, 120, y + 45, 1740);
        // The captions must be opaque, or the background colour that Text1_Change gives them would
        // not show.
        r.caption->setBackStyleTransparent(false);
        r.box->move(1920, y, 960, 315);
        // Six characters hold an RRGGBB value; the "#" is never part of the box.
        r.box->setMaxLength(6);
        r.swatch->setCaption("Select");
        r.swatch->setBorderStyle(1);
        r.swatch->setAlignment(2);
        r.swatch->setBackColor(Grey);
        r.swatch->move(3000, y, 960, 315);
        y += 405;
    }
    PlaceLabel(Label15, "Get Colors from:", 4140, 225, 1560);
    Command4.move(4140, 540, 300, 285);
    Command4.setToolTipText("Another Web page");
    PlaceLabel(Label16, "Another Web page", 4500, 555, 1200);
    Label16.setWordWrap(true);
    Label16.setHeight(435);
    Command5.move(4140, 1200, 300, 285);
    Command5.setEnabled(false);
    Command5.setToolTipText("Custom color template");
    PlaceLabel(Label17, "Custom color template", 4500, 1215, 1200);
    Label17.setWordWrap(true);
    Label17.setHeight(645);

    for (forms::Label* l : {&Label8, &Label18}) l->setWordWrap(true);
    PlaceLabel(Label8, "* Left Margin (pixels):", 6000, 1350, 1740);
    Label8.setHeight(435);
    Text12.move(7860, 1380, 720, 315);
    PlaceLabel(Label18, "* Top Margin (pixels):", 6000, 1920, 1740);
    Label18.setHeight(435);
    Text13.move(7860, 1950, 720, 315);
    Label6.setCaption("* Only supported by Internet Explorer");
    Label6.setWordWrap(true);
    Label6.move(6000, 2580, 2580, 435);

    Frame2.setCaption("Enter graphic filename for background:");
    Frame2.move(120, 3660, 8460, 1140);
    PutInto(Frame2, {&Text9, &SSCommand2, &SSCheck1});
    Text9.move(120, 330, 7680, 315);
    BrowseButton(app, SSCommand2, 7920, 315);
    SSCheck1.setCaption("Make background image a fixed watermark on page.*");
    SSCheck1.move(120, 750, 7800, 285);

    Command3.setCaption("&Advanced...");
    Command3.move(4080, 5040, 1335, 375);
    Command2.setCaption("&OK");
    Command2.move(5520, 5040, 1095, 375);
    Command1.setCaption("&Cancel");
    Command1.setCancel(true);
    Command1.move(6720, 5040, 1095, 375);
    HelpButton(SSCommand1, 7980, 5040);

    TabOrder({&Text5, &Text1, &Text2, &Text3, &Text4, &Text10, &Command4, &Command5, &Text12, &Text13, &Text9,
              &SSCommand2, &SSCheck1, &Command3, &Command2, &Command1, &SSCommand1});

    onLoad = [this] { Form_Load(); };
    onDblClick = [this] { Form_DblClick(); };
    // The background box has its own handler because it repaints the whole panel, while the other
    // four colours touch just one swatch and one caption.
    Text1.onChange = [this] { Text1_Change(); };
    Text2.onChange = [this] { paintLinkColour(Text2, Label10, Label2); };
    Text3.onChange = [this] { paintLinkColour(Text3, Label11, Label3); };
    Text4.onChange = [this] { paintLinkColour(Text4, Label12, Label4); };
    Text10.onChange = [this] { paintLinkColour(Text10, Label13, Label7); };
    // A null caption marks the background colour, whose painting is left to Text1_Change.
    Label9.onClick = [this] { swatchClick(Text1, Label9, nullptr); };
    Label10.onClick = [this] { swatchClick(Text2, Label10, &Label2); };
    Label11.onClick = [this] { swatchClick(Text3, Label11, &Label3); };
    Label12.onClick = [this] { swatchClick(Text4, Label12, &Label4); };
    Label13.onClick = [this] { swatchClick(Text10, Label13, &Label7); };
    SSCommand2.onClick = [this] { SSCommand2_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command2.onClick = [this] { ApplyPageProperties(app); };
    Command1.onClick = [this] { Command1_Click(); };
    RunOnEnter({&Text1, &Text2, &Text3, &Text4, &Text5, &Text9, &Text10, &Text12, &Text13},
               [this] { ApplyPageProperties(app); });
}

void BGCOLOR::Form_Load() {
    StartTagDialog(app, *this, &SSCommand1, PagePropertiesHelp);
    forms::RichTextBox* editor = ActiveEditor(app);
    // With no document open the dialog still appears, with nothing read into its boxes.
    if (!editor) return;
    // The skeleton goes into an empty document on opening, not on OK, so that readPage and the
    // later writes have tags to find. Command1_Click does not take it out again.
    if (editor->text().empty()) tryStep([&] { editor->setText(PagePropertiesSkeleton(app)); });
    // While a new page is in progress the boxes are not filled from the document and no tag is
    // selected.
    if (app.pageStrings.NewPageInProgress == 1) return;
    readPage();
}

// The title and the BODY tag out of the document; the BODY tag stays selected for the writer.
void BGCOLOR::readPage() {
    // Dereferenced without a test: call this only after checking that there is an active editor,
    // as Form_Load does.
    forms::RichTextBox& editor = *ActiveEditor(app);
    std::size_t start = 0, end = 0;
    if (findTitle(app, editor, start, end)) {
        selectRange(editor, start, end);
        tryStep([&] { Text5.setText(editor.selText()); });
    }
    const std::size_t body = FindStructure(app, "<BODY");
    if (body == std::string::npos) return;
    const std::string& text = editor.text();
    // The search begins five characters on, just past "<BODY".
    const std::size_t close = text.find('>', body + 5);
    // Without its ">" the tag is not read, nothing is selected and no tag is being edited.
    if (close == std::string::npos) {
        tryStep([&] { editor.setSelLength(0); });
        return;
    }
    // The count close - body drops the "<" and keeps the ">". With body at 100 and close at 116,
    // the 16 characters from 101 to 116 are copied.
    BodyTagText = text.substr(body + 1, close - body);
    // One past the ">", so that here, unlike in the copied text, both brackets are included.
    selectRange(editor, body, close + 1);
    app.tagCommands.EditTagMode = 1;
    fillFromBodyTag(BodyTagText);
}

void BGCOLOR::fillFromBodyTag(const std::string& tagText) {
    fillColours(tagText);
    tryStep([&] { Text12.setText(GetTagAttribute(tagText, "LEFTMARGIN=")); });
    tryStep([&] { Text13.setText(GetTagAttribute(tagText, "TOPMARGIN=")); });
    tryStep([&] { Text9.setText(GetTagAttribute(tagText, "BACKGROUND=")); });
    // This only ever ticks the box; a tag without FIXED leaves it as it was.
    if (base::equalsNoCase(GetTagAttribute(tagText, "BGPROPERTIES="), "FIXED")) tryStep([&] { SSCheck1.setValue(1); });
}

void BGCOLOR::fillColours(const std::string& tagText) {
    // Each box has a tryStep of its own, so a failure in one does not keep the others from being
    // filled. Command4_Click shares this loop to copy colours and nothing else.
    for (const ColourBox& c : ColourBoxes)
        tryStep([&] { (this->*c.box).setText(WithoutHash(GetTagAttribute(tagText, c.attribute))); });
}

// The panel and the captions on it take the page colour together, so the link and text captions
// preview their own colours against the chosen background.
void BGCOLOR::Text1_Change() {
    const forms::Color colour = HexToColor(app, Text1.text());
    Label9.setBackColor(colour);
    Picture1.setBackColor(colour);
    for (forms::Label* l : {&Label1, &Label2, &Label3, &Label4, &Label7, &Label15, &Label16, &Label17})
        l->setBackColor(colour);
}

void BGCOLOR::paintLinkColour(forms::TextBox& box, forms::Label& swatch, forms::Label& caption) {
    const forms::Color colour = HexToColor(app, box.text());
    swatch.setBackColor(colour);
    caption.setForeColor(colour);
}

void BGCOLOR::swatchClick(forms::TextBox& box, forms::Label& swatch, forms::Label* caption) {
    if (PickSwatchColor(app)) {
        const auto& ds = app.dialogSupport;
        // Set through the box, so that the box stays the one value ApplyPageProperties reads; the
        // swatch and caption colours are display only.
        tryStep([&] { box.setText(LowerCaseMode(app) ? base::LCase(ds.PickedColorHex) : ds.PickedColorHex); });
        tryStep([&] { box.SetFocus(); });
        if (caption) {
            swatch.setBackColor(ds.PickedColor);
            caption->setForeColor(ds.PickedColor);
        }
    }
    // Runs whether or not a colour was picked, so the word "Select" goes away after the first
    // click.
    swatch.setCaption("");
}

// Resets the colours and the background graphic; the title, the margins and the watermark tick
// keep their values.
void BGCOLOR::Form_DblClick() {
    // Emptied before the painting below, because the change handlers of the colour boxes paint too
    // and the plain colours must come last.
    for (forms::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text9, &Text10}) tryStep([&] { box->setText(""); });
    for (forms::Label* l : {&Label2, &Label3, &Label4, &Label7}) l->setForeColor(CaptionBlack);
    Picture1.setBackColor(Grey);
    for (forms::Label* l : {&Label1, &Label2, &Label3, &Label4, &Label7, &Label9, &Label10, &Label11, &Label12, &Label13})
        l->setBackColor(Grey);
}

void BGCOLOR::SSCommand2_Click() {
    const BrowseRule rule{GraphicsFilter, 2, StartFolder::ImageFolder, BoxGets::RelativePathAndTitle,
                          FolderAfter::ImageFolderBecomesBrowsed};
    BrowseIntoBox(app, rule, [this](const std::string& v) { Text9.setText(v); });
}

// The colours of another page's BODY tag; the first problem is told and ends the copy.
void BGCOLOR::Command4_Click() {
    if (!BrowseFile(app, HtmlFilter, 2, StartFolder::WorkingFolder)) return;
    const std::string path = app.dialogSupport.BrowsedFileName;
    base::TextFile page;
    base::RuntimeError failure(0);
    // The error is caught into failure, whose number then separates a page that is too large from
    // one that cannot be read. Either way the boxes keep their colours.
    if (!tryStep([&] { page = base::readTextFile(path, LargestPage); }, failure)) {
        app.MsgBox(failure.number == base::errnum::OutOfMemory ? "Ardentine cannot open documents larger than 64K."
                                                               : "Can't open file: " + path);
        return;
    }
    // The upper-cased copy makes the search ignore case. The offset is then used on the original
    // text, which relies on UCase keeping the length.
    const std::size_t body = base::UCase(page.text).find("<BODY");
    if (body == std::string::npos) {
        app.MsgBox("No colors in this HTML document.");
        return;
    }
    const std::size_t close = page.text.find('>', body);
    // A tag that never closes is read to the end of the text, whereas readPage gives up on one.
    fillColours(page.text.substr(body + 1, close == std::string::npos ? std::string::npos : close - body));
}

// Opened modally over this dialog. The lines it builds stay in pageStrings until OK is chosen
// here.
void BGCOLOR::Command3_Click() { tryStep([&] { app.Metatags().Show(true); }); }

void BGCOLOR::Command1_Click() {
    // Drops the selection readPage left on the BODY tag, so that typing after Cancel does not
    // replace it.
    if (forms::RichTextBox* editor = ActiveEditor(app)) tryStep([&] { editor->setSelLength(0); });
    tryStep([&] { Unload(); });
}

// ---------------------------------------------------------------------------------------------
Metatags::Metatags(App& a) : forms::Form(*a.runtime, "Metatags"), app(a) {
    DialogLook(*this, "META Tags", 7800, 7380);
    Frame1.setCaption("Description of your Web page:");
    Frame1.move(120, 120, 7440, 1860);
    PutInto(Frame1, {&Label1, &Text1});
    Label1.setCaption("Many search engines use the first 250 words of your Web page to index it.  Type a more suitable "
                      "description so people will understand what your page contains.");
    Label1.setWordWrap(true);
    Label1.move(120, 270, 7200, 435);
    Text1.setMultiLine(true);
    Text1.setScrollBars(2);
    Text1.move(120, 780, 7200, 945);

    Frame2.setCaption("Key Words of your Web page:");
    Frame2.move(120, 2100, 7440, 2100);
    PutInto(Frame2, {&Label2, &Text2});
    Label2.setCaption("Search engines, robots, and spiders search your page for key words(words that appear more "
                      "frequently than others).  Type more suitable key words/phrases (separated by a comma) to be used.");
    Label2.setWordWrap(true);
    Label2.move(120, 270, 7200, 645);
    Text2.setMultiLine(true);
    Text2.setScrollBars(2);
    Text2.move(120, 1020, 7200, 945);

    Frame3.setCaption("Make this Web page into a Splash Screen:");
    Frame3.move(120, 4320, 7440, 2040);
    PutInto(Frame3, {&Check1, &Label3, &Label4, &Text3, &Label5, &Text4});
    Check1.setCaption("Make this page a splash screen.");
    Check1.move(120, 270, 4000, 285);
    Label3.setCaption("Splash screens are Web pages that have a timed expiration.  When the specified time limit has "
                      "expired, a second Web page loads in the browser.");
    Label3.setWordWrap(true);
    Label3.move(120, 600, 7200, 435);
    PlaceLabel(Label4, "Number of seconds to wait before loading second page:", 120, 1170, 5160);
    Text3.move(5340, 1125, 900, 315);
    PlaceLabel(Label5, "URL of second Web page:", 120, 1590, 2520);
    Text4.move(2700, 1545, 4620, 315);

    ButtonRow(Command1, Command2, &SSCommand1, 4020, 6480);

    TabOrder({&Text1, &Text2, &Check1, &Text3, &Text4, &Command1, &Command2, &SSCommand1});

    onLoad = [this] { Form_Load(); };
    Check1.onClick = [this] { Check1_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    // Cancel does not call BuildMetaTags, so lines from an earlier OK keep waiting.
    Command2.onClick = [this] { tryStep([&] { Unload(); }); };
    // Enter is routed to OK in the two multi-line boxes as well.
    RunOnEnter({&Text1, &Text2, &Text3, &Text4}, [this] { Command1_Click(); });
}

void Metatags::Form_Load() {
    StartTagDialog(app, *this, &SSCommand1, MetaTagsHelp);
    // Matches the unticked splash screen box; Check1_Click enables both fields when it is ticked.
    Text3.setEnabled(false);
    Text4.setEnabled(false);
}

void Metatags::Check1_Click() {
    const bool on = Check1.value() == 1;
    Text3.setEnabled(on);
    Text4.setEnabled(on);
}

void Metatags::Command1_Click() {
    // Must come before Unload, since it takes its values from this dialog's boxes.
    BuildMetaTags(app);
    tryStep([&] { Unload(); });
    // Puts the focus on the OK button of the properties dialog, the step that actually inserts the
    // lines; skipped if that dialog is not loaded.
    if (BGCOLOR* page = app.BGCOLOR.ifLoaded()) tryStep([&] { page->Command2.SetFocus(); });
}

} // namespace ui
} // namespace ardentine
