// The background sound, marquee and embedded object dialogs.
#include "ardentine/tagdialogs/elements.h"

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
constexpr int SoundHelp = 59, MarqueeHelp = 60, EmbedHelp = 64;
// Equal to 0xC0C0C0: all three colour parts are 192, so their order does not matter.
constexpr forms::Color Grey = 12632256;
// Bar-separated pairs, each a description followed by its file pattern; a new type has to be added
// as a full pair.
const char* const SoundFilter = "All Files (*.*)|*.*|WAV Files (*.wav)|*.wav|AU Files (*.au)|*.au";
const char* const EmbedFilter =
    "All Files (*.*)|*.*|WAV Files (*.wav)|*.wav|AU Files (*.au)|*.au|MIDI Files (*.mid)|*.mid";


// A labelled box in a row of the layout.
void row(forms::Label& label, const char* caption, forms::Control& box, int left, int top, int labelWidth, int boxWidth) {
    // The label sits 45 lower than its box, and the box starts 60 after the label's end. The
    // "Loop:" row of the sound dialog, at 120, 840 with a label width of 600, puts the label at
    // 120, 885 and the box at 780, 840.
    PlaceLabel(label, caption, left, top + 45, labelWidth);
    box.move(left + labelWidth + 60, top, boxWidth, 315);
}
} // namespace

namespace ui {

forms::FormRef<BGSound> BGSoundRef(App& app) {
    return forms::FormRef<BGSound>([&app] { return std::make_unique<BGSound>(app); });
}
forms::FormRef<Marquee> MarqueeRef(App& app) {
    return forms::FormRef<Marquee>([&app] { return std::make_unique<Marquee>(app); });
}
forms::FormRef<EMBEDITEM> EMBEDITEMRef(App& app) {
    return forms::FormRef<EMBEDITEM>([&app] { return std::make_unique<EMBEDITEM>(app); });
}

// ---------------------------------------------------------------------------------------------
BGSound::BGSound(App& a) : forms::Form(*a.runtime, "BGSound"), app(a) {
    DialogLook(*this, "Background Sound", 6060, 3420);
    PlaceLabel(Label1, "Enter the filename of the background sound:", 120, 120, 5640);
    Text1.move(120, 390, 4320, 315);
    Command1.setCaption("&Browse...");
    Command1.move(4560, 360, 1215, 375);
    row(Label2, "Loop:", Combo1, 120, 840, 600, 1500);
    Label3.setCaption("For inserting sounds that work with ALL browsers use the 'Embedded Object' function in the "
                      "'Insert HTML' pull-down menu.  Only Internet Explorer supports the BGSOUND tag.");
    Label3.setWordWrap(true);
    Label3.move(120, 1320, 5700, 660);
    ButtonRow(Command2, Command3, &SSCommand1, 2400, 2400);
    TabOrder({&Text1, &Command1, &Combo1, &Command2, &Command3, &SSCommand1});
    onLoad = [this] { Form_Load(); };
    // Choosing from the list and typing are handled separately: a click treats "None" as no
    // attribute, while a change takes the text as it stands. Both set the same text, so the later
    // event wins.
    Combo1.onClick = [this] { Combo1_Click(); };
    Combo1.onChange = [this] { Combo1_Change(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { InsertBackgroundSound(app); };
    Command3.onClick = [this] { tryStep([&] { Unload(); }); };
    // Enter in either box does the same as Command2, including the check for an empty file name.
    RunOnEnter({&Text1, &Combo1}, [this] { InsertBackgroundSound(app); });
}

void BGSound::Form_Load() {
    StartTagDialog(app, *this, &SSCommand1, SoundHelp);
    FillList(Combo1, {"None", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Infinite"});
    // This text lives in app, not in the form, so it outlasts the dialog. Without the clearing, a
    // loop chosen in an earlier opening could end up in the next tag although nothing was chosen.
    app.elementAttributes.SoundLoopAttribute.clear();
}

void BGSound::Combo1_Click() {
    const std::string& entry = Combo1.text();
    // "5" becomes " LOOP=5" and "None" an empty text, which InsertBackgroundSound() can append
    // without a test. Only the attribute name goes through TagWords, so "Infinite" is joined on as
    // listed.
    app.elementAttributes.SoundLoopAttribute = entry == "None" ? std::string() : TagWords(app, " LOOP=") + entry;
}

// Typing sets the piece at every change, whatever the text (an emptied box writes " LOOP=").
void BGSound::Combo1_Change() { app.elementAttributes.SoundLoopAttribute = TagWords(app, " LOOP=") + Combo1.text(); }

void BGSound::Command1_Click() {
    const BrowseRule rule{SoundFilter, 2, StartFolder::ImageFolder, BoxGets::RelativePathAndTitle, FolderAfter::Unchanged};
    BrowseIntoBox(app, rule, [this](const std::string& v) { Text1.setText(v); });
}

// ---------------------------------------------------------------------------------------------
Marquee::Marquee(App& a) : forms::Form(*a.runtime, "Marquee"), app(a) {
    DialogLook(*this, "Marquee", 6660, 5940);
    Label13.setCaption("Only Internet Explorer supports the MARQUEE tag.");
    Label13.move(120, 120, 6300, 255);
    PlaceLabel(Label1, "Enter text you wish to scroll in your marquee:", 120, 480, 6300);
    Text1.move(120, 750, 6300, 315);
    Label12.setCaption("The items below are all optional attributes.");
    Label12.setForeColor(0xFF0000);
    Label12.move(120, 1200, 6300, 255);
    row(Label2, "Behavior:", Combo2, 120, 1560, 1080, 1800);
    Combo2.setStyle(2);
    row(Label3, "Align:", Combo1, 120, 1980, 1080, 1800);
    Combo1.setStyle(2);
    row(Label4, "Loop:", Combo3, 120, 2400, 1080, 1800);
    Frame1.setCaption("Direction");
    Frame1.move(3360, 1500, 3060, 1215);
    PutInto(Frame1, {&SSOption1, &SSOption2});
    SSOption1.setCaption("To the Left");
    SSOption1.move(180, 330, 2700, 285);
    SSOption2.setCaption("To the Right");
    SSOption2.move(180, 720, 2700, 285);
    row(Label5, "Height:", Text2, 120, 2940, 1380, 900);
    row(Label6, "Width:", Text3, 3360, 2940, 1380, 900);
    row(Label7, "Vspace:", Text6, 120, 3360, 1380, 900);
    row(Label8, "Hspace:", Text7, 3360, 3360, 1380, 900);
    row(Label9, "ScrollAmount:", Text8, 120, 3780, 1380, 900);
    row(Label10, "ScrollDelay:", Text9, 3360, 3780, 1380, 900);
    row(Label11, "Background Color:", Text4, 120, 4200, 1740, 900);
    // Six characters are enough for a hex colour without "#".
    Text4.setMaxLength(6);
    Command4.setCaption("&Select...");
    Command4.move(2880, 4170, 1095, 375);
    // This box is only a colour sample: it is locked, skipped by Tab and not read when the tag is
    // built. BGCOLOR comes from Text4, and typing a colour there does not repaint the sample.
    Text5.setLocked(true);
    Text5.setMaxLength(1);
    Text5.setTabStop(false);
    Text5.move(4080, 4200, 315, 315);
    ButtonRow(Command1, Command2, &SSCommand1, 3000, 4920);
    TabOrder({&Text1, &Combo2, &Combo1, &Combo3, &SSOption1, &SSOption2, &Text2, &Text3, &Text6, &Text7, &Text8,
              &Text9, &Text4, &Command4, &Command1, &Command2, &SSCommand1});
    onLoad = [this] { Form_Load(); };
    Combo1.onClick = [this] { Combo1_Click(); };
    Combo2.onClick = [this] { Combo2_Click(); };
    Combo3.onClick = [this] { Combo3_Click(); };
    // The loop box alone among the three lists has a change handler, so counts that are not listed
    // can be typed.
    Combo3.onChange = [this] { Combo3_Change(); };
    Command4.onClick = [this] { Command4_Click(); };
    Command1.onClick = [this] { InsertMarquee(app); };
    Command2.onClick = [this] { tryStep([&] { Unload(); }); };
}

void Marquee::Form_Load() {
    StartTagDialog(app, *this, &SSCommand1, MarqueeHelp, true);
    TakeSelection(app, Text1);
    FillList(Combo2, {"Scroll(Default)", "Slide", "Alternate"});
    FillList(Combo1, {"None", "Top", "Middle", "Bottom(Default)"});
    FillList(Combo3, {"None", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Infinite"});
    // The sample starts grey and keeps that colour until Command4_Click() picks another.
    Text5.setBackColor(Grey);
}

// "Bottom(Default)" needs its own case because the list entry is not a valid attribute value; it
// becomes " ALIGN=Bottom", while "Top" is used as it is. The text is stored without regard to tag
// case, since InsertMarquee() converts all attributes together.
void Marquee::Combo1_Click() {
    const std::string& e = Combo1.text();
    MarqueeAlignAttribute = e.empty() || e == "None" ? std::string() : e == "Bottom(Default)" ? " ALIGN=Bottom" : " ALIGN=" + e;
}

// There is no "None" entry here, so once a behavior has been picked the attribute can be changed
// but not removed. "Slide" gives " BEHAVIOR=Slide".
void Marquee::Combo2_Click() {
    const std::string& e = Combo2.text();
    MarqueeBehaviorAttribute = e.empty() ? std::string() : e == "Scroll(Default)" ? " BEHAVIOR=Scroll" : " BEHAVIOR=" + e;
}

void Marquee::Combo3_Click() {
    const std::string& e = Combo3.text();
    MarqueeLoopAttribute = e.empty() || e == "None" ? std::string() : " LOOP=" + e;
}

// A typed 15 gives " LOOP=15", a count the list does not offer.
void Marquee::Combo3_Change() { MarqueeLoopAttribute = " LOOP=" + Combo3.text(); }

void Marquee::Command4_Click() {
    // When the picker returns false the handler stops before touching the boxes, so the earlier
    // colour stays.
    if (!PickSwatchColor(app)) return;
    const auto& ds = app.dialogSupport;
    // The picker leaves its result in app.dialogSupport in two forms: the hex text goes into the
    // box that supplies BGCOLOR, and the colour value paints the sample. Both must be set here to
    // keep them in step.
    tryStep([&] { Text4.setText(ds.PickedColorHex); });
    tryStep([&] { Text4.SetFocus(); });
    Text5.setBackColor(ds.PickedColor);
}

// ---------------------------------------------------------------------------------------------
EMBEDITEM::EMBEDITEM(App& a) : forms::Form(*a.runtime, "EMBEDITEM"), app(a) {
    DialogLook(*this, "Embedded Object", 6060, 4740);
    Label4.setCaption("Use this function to embed multimedia files such as sounds, videos and Director files.");
    Label4.setWordWrap(true);
    Label4.move(120, 120, 5700, 435);
    PlaceLabel(Label1, "Enter URL or filename of object to embed:", 120, 660, 5700);
    Text1.move(120, 930, 4320, 315);
    Command1.setCaption("&Browse...");
    Command1.move(4560, 900, 1215, 375);
    row(Label5, "ALT text:", Text4, 120, 1380, 900, 4740);
    Frame1.setCaption("Layout");
    Frame1.move(120, 1860, 5700, 1260);
    // The rows that follow are placed within the frame, which is why their left and top values
    // start again from small numbers.
    PutInto(Frame1, {&Label2, &Text2, &Label3, &Text3, &Label6, &Combo1, &Label7, &Combo2});
    row(Label2, "Width:", Text2, 120, 300, 780, 900);
    row(Label3, "Height:", Text3, 120, 720, 780, 900);
    row(Label6, "Controls:", Combo1, 2280, 300, 960, 1800);
    Combo1.setStyle(2);
    row(Label7, "Align:", Combo2, 2280, 720, 960, 1800);
    Combo2.setStyle(2);
    Check1.setCaption("Autostart");
    Check1.move(120, 3240, 2400, 285);
    Check2.setCaption("Loop the sound");
    Check2.move(2640, 3240, 2400, 285);
    ButtonRow(Command3, Command2, &SSCommand1, 2400, 3720);
    TabOrder({&Text1, &Command1, &Text4, &Text2, &Text3, &Combo1, &Combo2, &Check1, &Check2, &Command3, &Command2,
              &SSCommand1});
    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command3.onClick = [this] { InsertEmbeddedObject(app); };
    Command2.onClick = [this] { tryStep([&] { Unload(); }); };
    RunOnEnter({&Text1, &Text2, &Text3}, [this] { InsertEmbeddedObject(app); });
}

void EMBEDITEM::Form_Load() {
    StartTagDialog(app, *this, &SSCommand1, EmbedHelp);
    FillList(Combo1, {"Hidden", "Small", "Normal"});
    FillList(Combo2, {"Top", "Middle", "Bottom"});
}

void EMBEDITEM::Command1_Click() {
    const BrowseRule rule{EmbedFilter, 2, StartFolder::ImageFolder, BoxGets::RelativePathAndTitle, FolderAfter::Unchanged};
    BrowseIntoBox(app, rule, [this](const std::string& v) { Text1.setText(v); });
}

} // namespace ui

// ---------------------------------------------------------------------------------------------
void InsertBackgroundSound(App& app) {
    // The dialog is looked up rather than passed in, so a call while it is not loaded does
    // nothing.
    ui::BGSound* d = app.BGSound.ifLoaded();
    if (!d) return;
    // Has to come before WriteOverSelection(), so that the undo copy holds the document without
    // the new tag. It also comes before the empty check, so a refused click takes a copy too.
    SaveUndoSnapshot(app);
    if (d->Text1.text().empty()) return RequireMessage(app, "Please enter sound filename in the box below.", &d->Text1);
    // A file a.wav with loop 5 gives <BGSOUND SRC="a.wav" LOOP=5>. The name is joined on outside
    // TagWords, because changing its case could break the link on servers with case-sensitive
    // paths.
    WriteOverSelection(app, TagWords(app, "<BGSOUND SRC=") + "\"" + d->Text1.text() + "\"" +
                                app.elementAttributes.SoundLoopAttribute + ">");
    // Closing comes last because d and its boxes are read up to this point.
    CloseAndFocusEditor(app, *d);
}

void InsertMarquee(App& app) {
    ui::Marquee* d = app.Marquee.ifLoaded();
    if (!d) return;
    SaveUndoSnapshot(app);
    // A direction is written every time, even when none of the optional attributes is filled in.
    const std::string direction = d->SSOption1.value() ? " DIRECTION=LEFT" : " DIRECTION=RIGHT";
    if (d->Text1.text().empty()) return RequireMessage(app, "Please enter text to be marqueed in the box below.", &d->Text1);
    // Height comes from Text2 and width from Text3 here, the reverse of the embedded object
    // dialog, so the box names cannot be carried over between the two functions. All pieces are
    // built with upper-case names and converted once, below.
    const std::string attributes =
        direction + d->MarqueeAlignAttribute + d->MarqueeBehaviorAttribute + d->MarqueeLoopAttribute +
        BarePieceUpper(" WIDTH=", d->Text3.text()) + BarePieceUpper(" HEIGHT=", d->Text2.text()) +
        BarePieceUpper(" VSPACE=", d->Text6.text()) + BarePieceUpper(" HSPACE=", d->Text7.text()) +
        BarePieceUpper(" SCROLLAMOUNT=", d->Text8.text()) + BarePieceUpper(" SCROLLDELAY=", d->Text9.text()) +
        BarePieceUpper(" BGCOLOR=", d->Text4.text());
    // InTagCaseWhole is given names and values together, so a value such as "Slide" follows the
    // tag case as well. The scrolling text stays outside both calls and keeps its own case.
    WriteOverSelection(app, TagWords(app, "<MARQUEE") + InTagCaseWhole(app, attributes) + ">" + d->Text1.text() +
                                TagWords(app, "</MARQUEE>"));
    CloseAndFocusEditor(app, *d);
}

void InsertEmbeddedObject(App& app) {
    ui::EMBEDITEM* d = app.EMBEDITEM.ifLoaded();
    if (!d) return;
    const std::string width = BarePiece(app, " WIDTH=", d->Text2.text());
    const std::string height = BarePiece(app, " HEIGHT=", d->Text3.text());
    const std::string alt = QuotedPiece(app, " ALT=", d->Text4.text());
    const std::string& console = d->Combo1.text();
    // "Hidden" is an attribute of its own, while the other two entries are values of CONTROLS.
    // With nothing chosen no attribute is written.
    const std::string controls = console == "Hidden"   ? " HIDDEN=TRUE"
                                 : console == "Small"  ? " CONTROLS=SMALLCONSOLE"
                                 : console == "Normal" ? " CONTROLS=CONSOLE"
                                                       : "";
    const std::string align = d->Combo2.text().empty() ? std::string() : " ALIGN=" + d->Combo2.text();
    // The two check boxes add their attribute only when ticked, that is, when the value is exactly
    // 1; an unticked box does not write FALSE.
    const std::string rest = InTagCaseWhole(app, align + controls) + FlagPiece(app, " AUTOSTART=TRUE", d->Check1.value() == 1) +
                             FlagPiece(app, " LOOP=TRUE", d->Check2.value() == 1);
    // The check comes first here: a refused object leaves the undo copy as it was.
    if (d->Text1.text().empty()) return RequireMessage(app, "Please enter object to be embedded in the box below.", nullptr);
    SaveUndoSnapshot(app);
    const std::string start = TagWords(app, "<EMBED SRC=") + "\"" + d->Text1.text() + "\"";
    // Lower-case mode puts the ALT text right after SRC, the other mode puts it last. Browsers
    // ignore attribute order, so only the look of the source differs, but a new attribute has to
    // be added to both branches or to rest.
    WriteOverSelection(app, LowerCaseMode(app) ? start + alt + width + height + rest + ">"
                                               : start + width + height + rest + alt + ">");
    CloseAndFocusEditor(app, *d);
}

} // namespace ardentine
