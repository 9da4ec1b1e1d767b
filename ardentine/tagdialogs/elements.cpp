// The bookmark, mailto and horizontal-rule dialogs.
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
constexpr int BookmarkHelp = 56, MailtoHelp = 57, RuleHelp = 58;

} // namespace

namespace ui {

// The lambda is stored in the FormRef and builds the dialog on demand, with app captured by
// reference; app therefore has to live as long as the FormRef.
forms::FormRef<Anchor1> Anchor1Ref(App& app) {
    return forms::FormRef<Anchor1>([&app] { return std::make_unique<Anchor1>(app); });
}
forms::FormRef<MailToForm> MailToFormRef(App& app) {
    return forms::FormRef<MailToForm>([&app] { return std::make_unique<MailToForm>(app); });
}
forms::FormRef<HRForm> HRFormRef(App& app) {
    return forms::FormRef<HRForm>([&app] { return std::make_unique<HRForm>(app); });
}

// ---------------------------------------------------------------------------------------------
Anchor1::Anchor1(App& a) : forms::Form(*a.runtime, "Anchor1"), app(a) {
    DialogLook(*this, "Anchor", 5580, 3300);
    PlaceLabel(Label2, "Enter the text to be bookmarked:", 120, 120, 5100);
    Source.move(120, 390, 5220, 315);
    PlaceLabel(Label3, "Enter the Bookmark/Anchor name:", 120, 810, 5100);
    Target.move(120, 1080, 5220, 315);
    Label1.setCaption("To insert the hypertext to link to a bookmark, use the 'Insert Hypertext' function.");
    Label1.setWordWrap(true);
    Label1.move(120, 1500, 5220, 435);
    ButtonRow(Command1, Command2, &SSCommand1, 1920, 2280);
    TabOrder({&Source, &Target, &Command1, &Command2, &SSCommand1});
    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { InsertBookmark(app); };
    // Cancelling also drops edit mode, so that a tag command used afterwards does not act as if it
    // were editing an existing tag.
    Command2.onClick = [this] {
        app.tagCommands.EditTagMode = 0;
        tryStep([&] { Unload(); });
    };
    RunOnEnter({&Source, &Target}, [this] { InsertBookmark(app); });
}

void Anchor1::Form_Load() {
    StartTagDialog(app, *this, &SSCommand1, BookmarkHelp, true);
    TakeSelection(app, Source);
    // When the selection has already supplied the text to be bookmarked, the name is what remains
    // to be typed, so Target moves to the front of the tab order. With no selected text the
    // constructor's order, Source first, stays.
    if (!Source.text().empty()) TabOrder({&Target, &Source, &Command1, &Command2, &SSCommand1});
}

// ---------------------------------------------------------------------------------------------
MailToForm::MailToForm(App& a) : forms::Form(*a.runtime, "MailToForm"), app(a) {
    DialogLook(*this, "MailTo:", 5580, 2760);
    PlaceLabel(Label1, "Enter email address here:", 120, 120, 5100);
    Email.move(120, 390, 5220, 315);
    PlaceLabel(Label2, "Enter text that will appear as hypertext on the Web page:", 120, 810, 5220);
    MailToText.move(120, 1080, 5220, 315);
    ButtonRow(Command1, Command2, &SSCommand1, 1920, 1740);
    TabOrder({&Email, &MailToText, &Command1, &Command2, &SSCommand1});
    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { InsertMailtoLink(app); };
    Command2.onClick = [this] { tryStep([&] { Unload(); }); };
    RunOnEnter({&Email, &MailToText}, [this] { InsertMailtoLink(app); });
}

void MailToForm::Form_Load() {
    StartTagDialog(app, *this, &SSCommand1, MailtoHelp);
    // The selected text becomes the visible link text, not the address, so Email still has to be
    // typed.
    TakeSelection(app, MailToText);
}

// ---------------------------------------------------------------------------------------------
HRForm::HRForm(App& a) : forms::Form(*a.runtime, "HRForm"), app(a) {
    DialogLook(*this, "Horizontal Rule", 4500, 2940);
    PlaceLabel(Label1, "Size:", 120, 165, 720);
    Text1.move(900, 120, 900, 315);
    PlaceLabel(Label2, "Width:", 120, 585, 720);
    Text2.move(900, 540, 900, 315);
    Frame1.setCaption("Align");
    Frame1.move(2040, 60, 2220, 1260);
    // The buttons go into the frame before they are moved, because their positions below count
    // from the frame's corner and not from the form's.
    PutInto(Frame1, {&Option1, &Option2, &Option3});
    const char* aligns[] = {"Left", "Right", "Center"};
    int y = 270;
    for (forms::OptionButton* o : {&Option1, &Option2, &Option3}) {
        // The caption index comes from the vertical position: y runs 270, 585, 900, which gives 0,
        // 1, 2. The start value 270 and the step 315 must therefore change here and in the lines
        // around together.
        o->setCaption(aligns[(y - 270) / 315]);
        o->move(180, y, 1800, 255);
        y += 315;
    }
    SSCheck1.setCaption("No Shading");
    SSCheck1.move(120, 1080, 1800, 285);
    ButtonRow(Command1, Command2, &SSCommand1, 840, 1920);
    TabOrder({&Text1, &Text2, &Option1, &Option2, &Option3, &SSCheck1, &Command1, &Command2, &SSCommand1});
    onLoad = [this] { Form_Load(); };
    onDblClick = [this] { Form_DblClick(); };
    Command1.onClick = [this] { InsertHorizontalRule(app); };
    Command2.onClick = [this] { tryStep([&] { Unload(); }); };
    RunOnEnter({&Text1, &Text2}, [this] { InsertHorizontalRule(app); });
}

void HRForm::Form_Load() { StartTagDialog(app, *this, &SSCommand1, RuleHelp); }

// A click can move the choice between option buttons but cannot take it away. Double-clicking the
// form clears the three of them, which is the way back to a rule without ALIGN.
void HRForm::Form_DblClick() {
    for (forms::OptionButton* o : {&Option1, &Option2, &Option3}) tryStep([&] { o->setValue(false); });
}

} // namespace ui

// ---------------------------------------------------------------------------------------------
void InsertBookmark(App& app) {
    ui::Anchor1* d = app.Anchor1.ifLoaded();
    if (!d) return;
    SaveUndoSnapshot(app);
    // Tests the name only; the bookmarked text may be empty, which gives an anchor that marks a
    // place without enclosing text.
    if (d->Target.text().empty()) return RequireMessage(app, "Please enter Bookmark name in the box below.", &d->Target);
    // Only the tag words pass through TagWords, so the name and text are joined in as typed.
    // Target "top" and Source "Start" give an A element with NAME="top" around Start.
    WriteOverSelection(app, TagWords(app, "<A NAME=") + "\"" + d->Target.text() + "\">" + d->Source.text() +
                                TagWords(app, "</A>"));
    // Must stay the last use of d, since this call closes the dialog.
    CloseAndFocusEditor(app, *d);
}

void InsertMailtoLink(App& app) {
    ui::MailToForm* d = app.MailToForm.ifLoaded();
    if (!d) return;
    SaveUndoSnapshot(app);
    // The link text is tested before the address, so with both boxes empty the user is asked for
    // the text first. Either message ends the function before the document is written.
    if (d->MailToText.text().empty())
        return RequireMessage(app, "Please enter Text to link to your Email Address in the box below.", nullptr);
    if (d->Email.text().empty()) return RequireMessage(app, "Please enter Email Address in the box below.", nullptr);
    // The link starts with a blank, so it never runs into the word before it.
    WriteOverSelection(app, TagWords(app, " <A HREF=") + "\"mailto:" + d->Email.text() + "\">" + d->MailToText.text() +
                                TagWords(app, "</A>"));
    CloseAndFocusEditor(app, *d);
}

void InsertHorizontalRule(App& app) {
    ui::HRForm* d = app.HRForm.ifLoaded();
    if (!d) return;
    SaveUndoSnapshot(app);
    // The attributes are collected in upper case and converted together at the end. Size 3, width
    // 50, Center and No Shading give SIZE=3 WIDTH=50 ALIGN=CENTER NOSHADE, lowered as a whole in
    // lower-case mode.
    std::string pieces = BarePieceUpper(" SIZE=", d->Text1.text()) + BarePieceUpper(" WIDTH=", d->Text2.text());
    // With none of the three chosen no ALIGN is written, and the browser's own default applies.
    if (d->Option1.value()) pieces += " ALIGN=LEFT";
    else if (d->Option2.value()) pieces += " ALIGN=RIGHT";
    else if (d->Option3.value()) pieces += " ALIGN=CENTER";
    // NOSHADE is a bare word without a value, which is why Edit Tag looks for it as a word and not
    // as an attribute.
    if (d->SSCheck1.value() == 1) pieces += " NOSHADE";
    // No field is required here: with empty boxes and no choices this still writes a plain rule.
    WriteOverSelection(app, TagWords(app, "<HR") + InTagCaseWhole(app, pieces) + ">");
    CloseAndFocusEditor(app, *d);
}

} // namespace ardentine
