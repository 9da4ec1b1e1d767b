/*
 * Turns what the user types in the applet and applet-parameter dialogs into HTML written over the
 * editor's selection. The constructors place the controls and tie both the insert button and the
 * Enter key to the same free function. That function finds the loaded dialog through App, builds
 * the tag text, writes it and closes the dialog. The chosen alignment is not read from the list at
 * insertion but travels through app.elementAttributes, set by the list's Click handler. Loading
 * must come before an alignment is chosen, because it resets that shared value.
 */
#include "ardentine/tagdialogs/applet.h"

#include "ardentine/app.h"
#include "ardentine/editor/tagcommands.h"
#include "ardentine/tagdialogs/tagdialogs.h"
#include "ardentine/tagdialogs/tagkit.h"
#include "base/error.h"

namespace ardentine {

using base::tryStep;
using namespace tagkit;

namespace {
constexpr int AppletHelp = 62, ParameterHelp = 63;
} // namespace

namespace ui {

// The factory keeps a reference to app and runs later, when the FormRef needs a dialog, so app
// must outlive the returned FormRef.
forms::FormRef<Applet> AppletRef(App& app) {
    return forms::FormRef<Applet>([&app] { return std::make_unique<Applet>(app); });
}
forms::FormRef<Parametr> ParametrRef(App& app) {
    return forms::FormRef<Parametr>([&app] { return std::make_unique<Parametr>(app); });
}

// ---------------------------------------------------------------------------------------------
Applet::Applet(App& a) : forms::Form(*a.runtime, "Applet"), app(a) {
    DialogLook(*this, "Java Applet", 9180, 5160);
    PlaceLabel(Label1, "Enter name of Java Applet:", 120, 120, 4560);
    Text1.move(120, 390, 4560, 315);
    PlaceLabel(Label2, "ALTernative text for browsers not supporting Java:", 120, 810, 4560);
    Text4.move(120, 1080, 4560, 315);
    PlaceLabel(Label3, "Codebase (Applet directory):", 120, 1500, 4560);
    Text5.move(120, 1770, 4560, 315);
    struct Row { forms::Label* label; const char* caption; forms::TextBox* box; int left, top; };
    // Box numbers do not follow the captions' order: Height is Text2 and Width is Text3, and both
    // InsertApplet and Edit Tag rely on that pairing. The Width row (2460, 2280) puts its label at
    // 2460, 2325 and its box at 3480, 2280.
    const Row rows[] = {{&Label4, "Height:", &Text2, 120, 2280}, {&Label5, "Width:", &Text3, 2460, 2280},
                        {&Label6, "Vspace:", &Text6, 120, 2700}, {&Label7, "Hspace:", &Text7, 2460, 2700}};
    for (const Row& r : rows) {
        PlaceLabel(*r.label, r.caption, r.left, r.top + 45, 960);
        r.box->move(r.left + 1020, r.top, 900, 315);
    }
    PlaceLabel(Label8, "Align:", 5040, 165, 600);
    // Style 2 lets the user pick an entry but not type one, so handling Click is enough to follow
    // the alignment.
    Combo1.setStyle(2);
    Combo1.move(5700, 120, 2160, 315);
    preview.place(5040, 600, 3900);
    ButtonRow(Command1, Command2, &SSCommand1, 4440, 4080);
    TabOrder({&Text1, &Text4, &Text5, &Text2, &Text3, &Text6, &Text7, &Combo1, &Command1, &Command2, &SSCommand1});
    onLoad = [this] { Form_Load(); };
    Combo1.onClick = [this] { Combo1_Click(); };
    Command1.onClick = [this] { InsertApplet(app); };
    Command2.onClick = [this] { tryStep([&] { Unload(); }); };
    RunOnEnter({&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Combo1}, [this] { InsertApplet(app); });
}

void Applet::Form_Load() {
    StartTagDialog(app, *this, &SSCommand1, AppletHelp);
    // This string lives in App and outlasts the dialog. Without the reset, an alignment chosen for
    // one applet would turn up in the next tag even though the list shows no choice.
    app.elementAttributes.AppletAlignAttribute.clear();
    FillAlignList(Combo1);
    preview.hideAll();
}

void Applet::Combo1_Click() {
    const std::string entry = Combo1.text();
    // Stored as a ready attribute piece; InsertApplet puts it in the user's tag case when it
    // builds the tag.
    app.elementAttributes.AppletAlignAttribute = AlignAttribute(entry);
    preview.show(entry);
}

// ---------------------------------------------------------------------------------------------
Parametr::Parametr(App& a) : forms::Form(*a.runtime, "Parametr"), app(a) {
    DialogLook(*this, "Applet Parameter", 4980, 2160);
    PlaceLabel(Label1, "Name:", 120, 165, 720);
    Text1.move(900, 120, 3840, 315);
    PlaceLabel(Label2, "Value:", 120, 585, 720);
    Text2.move(900, 540, 3840, 315);
    ButtonRow(Command1, Command2, &SSCommand1, 1440, 1140, "&Insert", "&Done");
    TabOrder({&Text1, &Text2, &Command1, &Command2, &SSCommand1});
    onLoad = [this] { Form_Load(); };
    Command1.onClick = [this] { InsertAppletParameter(app); };
    Command2.onClick = [this] { tryStep([&] { Unload(); }); };
    RunOnEnter({&Text1, &Text2}, [this] { InsertAppletParameter(app); });
}

void Parametr::Form_Load() { StartTagDialog(app, *this, &SSCommand1, ParameterHelp); }

} // namespace ui

// ---------------------------------------------------------------------------------------------
void InsertApplet(App& app) {
    ui::Applet* d = app.Applet.ifLoaded();
    if (!d) return;
    SaveUndoSnapshot(app);
    const std::string tag = TagWords(app, "<APPLET CODE=") + "\"" + d->Text1.text() + "\"" +
                            QuotedPiece(app, " CODEBASE=", d->Text5.text()) + QuotedPiece(app, " ALT=", d->Text4.text()) +
                            InTagCaseWhole(app, app.elementAttributes.AppletAlignAttribute) +
                            BarePiece(app, " WIDTH=", d->Text3.text()) + BarePiece(app, " HEIGHT=", d->Text2.text()) +
                            BarePiece(app, " VSPACE=", d->Text6.text()) + BarePiece(app, " HSPACE=", d->Text7.text()) + ">";
    // With no applet name the function leaves here, before the write and the close, so the
    // document keeps its text and the dialog its entries.
    if (d->Text1.text().empty()) return RequireMessage(app, "Please enter Applet name in the box below.", &d->Text1);
    WriteOverSelection(app, tag);
    // An edited APPLET start tag is replaced alone; its end tag is where it was.
    if (app.tagCommands.EditTagMode != 1) WriteOverSelection(app, "\r\n" + TagWords(app, "</APPLET>"));
    // Reset only after the test above has read it; clearing it earlier would add a second end tag
    // when an existing applet is edited.
    app.tagCommands.EditTagMode = 0;
    // Kept last because it closes the dialog, after which d must not be used.
    CloseAndFocusEditor(app, *d);
}

void InsertAppletParameter(App& app) {
    ui::Parametr* d = app.Parametr.ifLoaded();
    if (!d) return;
    SaveUndoSnapshot(app);
    // Handles an empty value itself, so NAME= and VALUE= are written even when their box is empty,
    // then with no quotes or value after them. A filled box goes through QuotedPiece.
    auto piece = [&](const char* name, const std::string& value) {
        return value.empty() ? TagWords(app, name) : QuotedPiece(app, name, value);
    };
    WriteOverSelection(app, TagWords(app, "<PARAM") + piece(" NAME=", d->Text1.text()) +
                                piece(" VALUE=", d->Text2.text()) + ">\r\n");
    CloseAndFocusEditor(app, *d);
}

} // namespace ardentine
