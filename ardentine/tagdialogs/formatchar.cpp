/*
 * Wraps the editor's selection in the font, style and position tags chosen in one dialog. A single
 * table serves the style check boxes twice: the constructor lays them out from it and
 * Command3_Click builds tags from it, so its order fixes both screen position and nesting.
 * Form_Load sets neutral list texts that Command3_Click later takes to mean no tag. The finished
 * tags reach WrapSelectionInTags through OpenTag and CloseTag in app.tagCommands, not as
 * arguments, so they must be stored before that call.
 */
#include "ardentine/tagdialogs/formatchar.h"

#include "ardentine/app.h"
#include "ardentine/editor/tagcommands.h"
#include "ardentine/tagdialogs/tagkit.h"
#include "base/error.h"

namespace ardentine {

using base::tryStep;
using namespace tagkit;

namespace {
constexpr int FormatCharHelp = 68;

// The styles in the order their tags open; they close in the reverse order.
struct Style {
    // A pointer to member, so that one static table can serve whichever dialog object is loaded;
    // it is applied with this->*box.
    forms::SSCheck ui::FormatChar::*box;
    const char* caption;
    const char* tag;
};
// A new style needs a row here and also a place in the constructor's TabOrder list, which is
// written out separately.
const Style Styles[] = {
    {&ui::FormatChar::SSCheck1, "Bold", "B"},
    {&ui::FormatChar::SSCheck2, "Italic", "I"},
    {&ui::FormatChar::SSCheck3, "Underline", "U"},
    {&ui::FormatChar::SSCheck4, "Strikethrough", "S"},
    {&ui::FormatChar::SSCheck5, "Typewriter Text", "TT"},
    {&ui::FormatChar::SSCheck6, "Citation <CITE>", "CITE"},
    {&ui::FormatChar::SSCheck7, "Code <CODE>", "CODE"},
    {&ui::FormatChar::SSCheck8, "Defining Instance <DFN>", "DFN"},
    {&ui::FormatChar::SSCheck9, "Emphasis <EM>", "EM"},
    {&ui::FormatChar::SSCheck10, "Keyboard <KBD>", "KBD"},
    {&ui::FormatChar::SSCheck11, "Person <PERSON>", "PERSON"},
    {&ui::FormatChar::SSCheck12, "Sample <SAMP>", "SAMP"},
    {&ui::FormatChar::SSCheck13, "Strong <STRONG>", "STRONG"},
    {&ui::FormatChar::SSCheck14, "Variable <VAR>", "VAR"},
    {&ui::FormatChar::SSCheck15, "Blink <BLINK>", "BLINK"},
};
// The first five rows of Styles go into the physical frame and the rest into the logical one. The
// number must change with the table when a physical style is added or removed.
constexpr int PhysicalStyles = 5;
} // namespace

namespace ui {

forms::FormRef<FormatChar> FormatCharRef(App& app) {
    return forms::FormRef<FormatChar>([&app] { return std::make_unique<FormatChar>(app); });
}

FormatChar::FormatChar(App& a) : forms::Form(*a.runtime, "FormatChar"), app(a) {
    DialogLook(*this, "Format Characters", 7860, 5340);
    PlaceLabel(Label1, "Font Face:", 120, 165, 1020);
    Combo3.setSorted(true);
    Combo3.move(1200, 120, 3000, 315);
    PlaceLabel(Label2, "Font Color:", 120, 585, 1020);
    // Six characters fit the hex digits alone; the "#" is added when the tag is built, and Edit
    // Tag strips it before filling this box.
    Text1.setMaxLength(6);
    Text1.move(1200, 540, 1200, 315);
    Label3.setBorderStyle(1);
    Label3.setToolTipText("Pick a colour");
    Label3.move(2520, 540, 480, 315);
    PlaceLabel(Label4, "Font Size:", 120, 1005, 1020);
    Combo1.move(1200, 960, 1800, 315);
    SSCheck16.setCaption("BaseFont");
    SSCheck16.move(3120, 990, 1200, 285);
    PlaceLabel(Label5, "Position:", 120, 1425, 1020);
    Combo2.move(1200, 1380, 1800, 315);
    Frame1.setCaption("Physical Styles");
    Frame1.move(4440, 60, 3300, 2040);
    Frame2.setCaption("Logical Styles");
    Frame2.move(120, 2160, 7620, 2040);
    for (int i = 0; i < static_cast<int>(std::size(Styles)); ++i) {
        forms::SSCheck& box = this->*Styles[i].box;
        box.setCaption(Styles[i].caption);
        const bool physical = i < PhysicalStyles;
        box.setContainer(physical ? &Frame1 : &Frame2);
        // Physical styles form one column; logical ones fill columns of five from top to bottom.
        // Sample has index 11, so 11 - 5 = 6 gives row 1, column 1, and the box lands at 3900, 630
        // inside its frame.
        const int row = physical ? i : (i - PhysicalStyles) % 5;
        const int column = physical ? 0 : (i - PhysicalStyles) / 5;
        box.move(180 + column * 3720, 300 + row * 330, physical ? 3000 : 3600, 285);
    }
    ButtonRow(Command3, Command2, nullptr, 5400, 4320);
    TabOrder({&Combo3, &Text1, &Combo1, &SSCheck16, &Combo2, &SSCheck1, &SSCheck2, &SSCheck3, &SSCheck4, &SSCheck5,
              &SSCheck6, &SSCheck7, &SSCheck8, &SSCheck9, &SSCheck10, &SSCheck11, &SSCheck12, &SSCheck13,
              &SSCheck14, &SSCheck15, &Command3, &Command2});
    onLoad = [this] { Form_Load(); };
    Label3.onClick = [this] { Label3_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command2.onClick = [this] { tryStep([&] { Unload(); }); };
}

void FormatChar::Form_Load() {
    StartTagDialog(app, *this, nullptr, FormatCharHelp);
    FillList(Combo1, {"Default", "1 - small", "2", "3", "4", "5", "6", "7 - large"});
    // Must match the word tested in Command3_Click, or an untouched list would add a SIZE
    // attribute.
    Combo1.setText("Default");
    FillList(Combo2, {"Normal", "Subscript", "Superscript"});
    Combo2.setText("Normal");
    // If the fonts cannot be listed the dialog still opens, and the face list has just what was
    // added up to then.
    tryStep([&] {
        for (const std::string& font : app.runtime->screenFonts()) Combo3.AddItem(font);
    });
}

void FormatChar::Label3_Click() {
    // When no colour is picked, the text box and the swatch both keep what they showed.
    if (!PickSwatchColor(app)) return;
    const auto& ds = app.dialogSupport;
    // The three steps are guarded one by one, so a failure to set the focus, for example, does not
    // stop the swatch from being coloured.
    tryStep([&] { Text1.setText(ds.PickedColorHex); });
    tryStep([&] { Text1.SetFocus(); });
    tryStep([&] { Label3.setBackColor(ds.PickedColor); });
}

void FormatChar::Command3_Click() {
    // The dialog builds upper-case tags; WrapSelectionInTags lowers them in lower-case mode.
    auto& tc = app.tagCommands;
    tc.OpenTag.clear();
    tc.CloseTag.clear();
    std::string font;
    if (!Combo3.text().empty()) font += " FACE=\"" + Combo3.text() + "\"";
    if (!Text1.text().empty()) font += " COLOR=\"#" + Text1.text() + "\"";
    const std::string size = Combo1.text();
    // An empty size counts as Default. The two captioned entries are cut to their digit, so "7 -
    // large" gives SIZE=7; other text goes in as it stands.
    if (!size.empty() && size != "Default")
        font += " SIZE=" + std::string(size == "1 - small" ? "1" : size == "7 - large" ? "7" : size);
    std::string open = font.empty() ? "" : "<FONT" + font + ">";
    std::string close;
    for (const Style& s : Styles) {
        if ((this->*s.box).value() != 1) continue;
        open += std::string("<") + s.tag + ">";
        close = std::string("</") + s.tag + ">" + close;
    }
    const std::string position = Combo2.text();
    if (position == "Subscript" || position == "Superscript") {
        const std::string tag = position == "Subscript" ? "SUB" : "SUP";
        open += "<" + tag + ">";
        // Position is handled after the styles and so sits innermost. "Normal" or other text adds
        // nothing.
        close = "</" + tag + ">" + close;
    }
    // FONT was opened first, so its end tag is appended after the rest, and only when a face,
    // colour or size produced a start tag. With Arial, Bold and Subscript the order is FONT, B,
    // SUB, then SUB, B, FONT.
    if (!font.empty()) close += "</FONT>";
    tc.OpenTag = open;
    tc.CloseTag = close;
    // Guarded so that the dialog closes and the editor gets the focus back even if the wrapping
    // fails.
    tryStep([&] { WrapSelectionInTags(app); });
    CloseAndFocusEditor(app, *this);
}

} // namespace ui
} // namespace ardentine
