// Form Maker and Form Elements: the FORM start tag and its mail-script inputs, the element page
// both dialogs share, and their writers.
#include "ardentine/builders/formmaker.h"

#include <array>
#include "ardentine/app.h"
#include "ardentine/editor/tagcommands.h"
#include "ardentine/tagdialogs/tagkit.h"
#include "base/error.h"

namespace ardentine {

using base::tryStep;
using namespace tagkit;

namespace {
// Form Maker's own topic; Form Elements has always asked for topic 13.
constexpr int FormMakerHelp = 12, FormElementsHelp = 13;
constexpr const char* CRLF = "\r\n";
constexpr const char* RequiredAttribute = "Please enter required attribute.";
// Red sits in the lowest byte and blue in the third, the reverse of the order used in web colours.
constexpr forms::Color Red = 0x0000FF, Blue = 0xFF0000, LineBlue = 0xFF0000;

// The attribute rows: Name, Value, Size, Maxlength (Option), Checked (Selected), Src (Value).
enum Row { NameRow, ValueRow, SizeRow, MaxlengthRow, CheckedRow, SrcRow, RowCount };
// Turns a row into its flag in TypeFields: SizeRow is 2, so its bit is 4, and Value, Size and
// Maxlength together make 2 + 4 + 8 = 14. ChooseType tests the same bits by row number, and the
// caption, box and position arrays are indexed by Row too, so a change of order here must be made
// in all of them.
constexpr unsigned bit(Row r) { return 1u << r; }

// Picks both the preview that ChooseType shows and the branch by which WriteElement writes. Image
// and Hidden share None, and the writer tells them apart by type name.
enum class Sample { None, Text, Password, Area, Check, Radio, Select, Submit, Reset };

// The two masks decide which rows appear and which marker each gets; a row belongs in one mask at
// most. They do not drive the checking: checkRequired has its own tests by type name, so a change
// to what a type requires has to be made in both places.
struct TypeFields {
    const char* type;
    unsigned required, optional;
    Sample sample;
};

// Which rows each element type shows, marked Required or Optional, and its sample.
const TypeFields Types[] = {
    {"Text", bit(NameRow), bit(ValueRow) | bit(SizeRow) | bit(MaxlengthRow), Sample::Text},
    {"Password", bit(NameRow), bit(ValueRow) | bit(SizeRow) | bit(MaxlengthRow), Sample::Password},
    {"Textarea", bit(NameRow), bit(ValueRow), Sample::Area},
    {"Checkbox", bit(NameRow) | bit(ValueRow), bit(CheckedRow), Sample::Check},
    {"Radio", bit(NameRow) | bit(ValueRow), bit(CheckedRow), Sample::Radio},
    {"Select", bit(NameRow) | bit(MaxlengthRow), bit(SizeRow) | bit(ValueRow) | bit(CheckedRow) | bit(SrcRow),
     Sample::Select},
    {"Image", bit(NameRow) | bit(SrcRow), 0, Sample::None},
    {"Hidden", bit(NameRow) | bit(ValueRow), 0, Sample::None},
    {"Submit", 0, bit(NameRow) | bit(ValueRow), Sample::Submit},
    {"Reset", 0, bit(ValueRow), Sample::Reset},
};

// The match is exact, including case. An empty or unknown name gives null, which ChooseType and
// WriteElement both take to mean that no type is chosen.
const TypeFields* fieldsOf(const std::string& type) {
    for (const TypeFields& t : Types)
        if (type == t.type) return &t;
    return nullptr;
}

void setShown(std::initializer_list<forms::Control*> controls, bool shown) {
    for (forms::Control* c : controls) c->setVisible(shown);
}

std::string quoted(const std::string& value) { return "\"" + value + "\""; }

// Places the marker to the right of the row's box: the boxes start at 1200 and are 1800 wide, so
// they end at 3000, just short of 3060. The font is changed in a copy and set back, which keeps
// its name and size.
void marker(forms::Label& label, const char* caption, forms::Color colour, bool italic, int top) {
    label.setCaption(caption);
    label.setForeColor(colour);
    forms::Font f = label.font();
    f.italic = italic;
    label.setFont(f);
    label.move(3060, top + 30, 900, 255);
}
} // namespace

namespace ui {

// The factory keeps a reference to the App, so the App must outlive the FormRef. App calls this
// from a member initialiser while it is still being constructed, and the function itself reads
// nothing from it.
forms::FormRef<FormElement> FormElementRef(App& app) {
    return forms::FormRef<FormElement>([&app] { return std::make_unique<FormElement>(app); });
}
forms::FormRef<FormStuff> FormStuffRef(App& app) {
    return forms::FormRef<FormStuff>([&app] { return std::make_unique<FormStuff>(app); });
}

// ---------------------------------------------------------------------------------------------
FormElementPage::FormElementPage(App& a, const char* formName, bool elements, const char* checkedName)
    : forms::Form(*a.runtime, formName), app(a), elementsOnly(elements), checkBox(this, checkedName) {
    // The markers for rows 0 to 5 must be loaded before layOutPage or ChooseType index them.
    for (int i = 0; i < RowCount; ++i) {
        Label9.load(i);
        Label10.load(i);
    }
    // The handlers reach the virtual chosenType() only on a click, when the derived dialog is
    // complete. Command2 gets no handler here because the two dialogs finish differently; each
    // derived constructor sets its own.
    Command3.onClick = [this] { WriteElement(); };
    Command6.onClick = [this] { WriteOption(); };
    Command7.onClick = [this] { EndSelect(); };
    // Cancel only closes the dialog. Pieces already written, such as a FORM start tag, stay in the
    // document.
    Command1.onClick = [this] { tryStep([&] { Unload(); }); };
}

// Everything on the page hangs from y, the height reserved for a type list. With 480 the last
// button row starts at 480 + 4200 + 495 = 5175 and ends at 5550, inside the panel's 5640; with 0
// it ends at 5070, inside 5160. Visibility is left to ChooseType, so controls may share a position
// here.
void FormElementPage::layOutPage(int top, int typeRowHeight) {
    Picture2.setBevelOuter(0);
    Picture2.move(0, top, 8280, 5160 + typeRowHeight);
    PutInto(Picture2, {&Label2, &Text1, &Frame1, &Frame2, &Command3, &Command6, &Command7, &Command2, &Command1,
                       &SSCommand1});
    const int y = typeRowHeight;
    Label2.setCaption(elementsOnly ? "Form Text (text to accompany/precede the Form element):"
                                   : "Form Text (text to accompany/precede the Form input field):");
    Label2.move(120, y + 60, 7980, 255);
    Text1.move(120, y + 330, 7980, 315);

    Frame1.setCaption("Attributes:");
    Frame1.move(120, y + 780, 4080, 3300);
    forms::Label* captions[] = {&Label17, &Label18, &Label19, &Label20, &Label21, &Label22};
    forms::Control* boxes[] = {&Nametxt, &Value, &Size, &Maxlength, &checkBox, &Src};
    const char* texts[] = {"Name:", "Value:", "Size:", "Maxlength:", "Checked:", "Src:"};
    // The SELECT's own rows above the divider, its option rows below it.
    const int rowTop[] = {300, 675, 1050, 1590, 1965, 2340};
    // The arrays run in Row order, so one pass gives each row its caption, box and both markers.
    // The markers share one spot, since a row shows at most one of them.
    for (int r = 0; r < RowCount; ++r) {
        PutInto(Frame1, {captions[r], boxes[r], &Label9(r), &Label10(r)});
        PlaceLabel(*captions[r], texts[r], 120, rowTop[r] + 45, 1080);
        boxes[r]->move(1200, rowTop[r], 1800, 315);
        marker(Label9(r), "Required", Red, false, rowTop[r]);
        marker(Label10(r), "Optional", Blue, true, rowTop[r]);
    }
    // Must follow the loop, which gave the check box the full size of a text box.
    checkBox.move(1200, rowTop[CheckedRow] + 30, 300, 255);
    PutInto(Frame1, {&Check3, &Line1, &Label14, &Text4, &Label15, &Text5});
    Check3.setCaption("Multiple:");
    Check3.move(120, rowTop[ValueRow] + 30, 1320, 255);
    Line1.setBorderColor(LineBlue);
    Line1.setBorderWidth(2);
    // The divider falls between the Size box, which ends at 1050 + 315 = 1365, and the option text
    // row, which starts at 1590.
    Line1.setEnds(60, 1455, 4020, 1455);
    // A text area's rows and columns take the places of Size and Maxlength, which it lacks.
    PlaceLabel(Label14, "Rows:", 120, rowTop[SizeRow] + 45, 1080);
    Text4.move(1200, rowTop[SizeRow], 900, 315);
    PlaceLabel(Label15, "Columns:", 120, rowTop[MaxlengthRow] + 45, 1080);
    Text5.move(1200, rowTop[MaxlengthRow], 900, 315);

    Frame2.setCaption("Preview/Example");
    Frame2.move(4320, y + 780, 3780, 3300);
    PutInto(Frame2, {&Label3, &Text3, &Label16, &Text6, &Label12, &Combo2, &Check1, &Check2, &Option1, &Option2,
                     &Command5, &Label13});
    // The samples are stacked on the same spot. That works because ChooseType hides them all
    // before it shows the set of one type.
    for (forms::Label* l : {&Label3, &Label16, &Label12}) l->move(180, 360, 3420, 255);
    Text3.move(180, 660, 2400, 315);
    Text6.setMultiLine(true);
    Text6.setScrollBars(2);
    Text6.move(180, 660, 3420, 900);
    Combo2.setStyle(2);
    Combo2.move(180, 660, 2400, 315);
    FillList(Combo2, {"Chocolate Cake", "Apple Pie", "Oatmeal Cookies"});
    Check1.setCaption("History");
    Check1.move(180, 660, 2400, 255);
    Check2.setCaption("Science");
    Check2.move(180, 960, 2400, 255);
    Option1.setCaption("Chocolate Cake");
    Option1.move(180, 660, 3000, 255);
    Option2.setCaption("Strawberry Ice Cream");
    Option2.move(180, 960, 3000, 255);
    Command5.move(180, 360, 1335, 375);
    Label13.setWordWrap(true);
    Label13.move(180, 840, 3420, 495);

    // The buttons start 120 below the two frames, which end at y + 780 + 3300 = y + 4080.
    const int by = y + 4200;
    Command3.setCaption(elementsOnly ? "Insert Form &Element" : "Insert Form &Input Line");
    Command3.move(120, by, 2280, 375);
    Command6.setCaption("Insert &Option");
    Command6.move(2520, by, 1560, 375);
    Command7.setCaption("Done with &Select");
    Command7.move(4200, by, 1680, 375);
    Command2.setCaption(elementsOnly ? "&Done" : "&Done with Form");
    Command2.move(120, by + 495, 2280, 375);
    Command1.setCaption("&Cancel");
    Command1.setCancel(true);
    Command1.move(2520, by + 495, 1560, 375);
    HelpButton(SSCommand1, 4200, by + 495);
    TabOrder({&Text1, &Nametxt, &Check3, &Value, &Size, &Text4, &Maxlength, &Text5, &checkBox, &Src, &Command3,
              &Command6, &Command7, &Command2, &Command1, &SSCommand1});
}

// Rebuilds the page for one type in a fixed order: hide everything, restore the captions, show the
// rows from the table, then show the sample. It changes visibility, captions and sample values but
// does not empty the attribute boxes.
void FormElementPage::ChooseType(const std::string& type) {
    // Every field and sample goes first; the type then shows its own.
    for (int r = 0; r < RowCount; ++r) {
        Label9(r).setVisible(false);
        Label10(r).setVisible(false);
    }
    setShown({&Label17, &Nametxt, &Label18, &Value, &Label19, &Size, &Label20, &Maxlength, &Label21, &checkBox,
             &Label22, &Src, &Label3, &Text3, &Label16, &Text6, &Label12, &Combo2, &Check1, &Check2, &Option1,
             &Option2, &Command5, &Label13, &Label14, &Text4, &Label15, &Text5, &Line1, &Check3, &Command6,
             &Command7},
             false);
    // SELECT renames three of these captions for its option rows, so they are put back before any
    // type is shown.
    Label20.setCaption("Maxlength:");
    Label21.setCaption("Checked:");
    Label22.setCaption("Src:");
    Label18.setCaption("Value:");
    const TypeFields* t = fieldsOf(type);
    // An empty or unknown type ends here with the page bare. Command3 is not in the hidden list,
    // so it keeps the visibility it had.
    if (!t) return;
    // WriteElement hides this button once a SELECT is open; choosing a type brings it back.
    Command3.setVisible(true);

    const bool select = t->sample == Sample::Select;
    forms::Control* captions[] = {&Label17, &Label18, &Label19, &Label20, &Label21, &Label22};
    forms::Control* boxes[] = {&Nametxt, &Value, &Size, &Maxlength, &checkBox, &Src};
    for (int r = 0; r < RowCount; ++r) {
        const unsigned b = 1u << r;
        // Hidden, for example, has required 1 + 2 = 3 and optional 0, so rows 0 and 1 appear with
        // "Required" and the other four are skipped.
        if (!((t->required | t->optional) & b)) continue;
        // For a SELECT the ValueRow bit stands for the Multiple check box, which takes the place
        // of the Value caption and box. The row's marker is still shown.
        if (select && r == ValueRow) {
            Check3.setVisible(true);
        } else {
            captions[r]->setVisible(true);
            boxes[r]->setVisible(true);
        }
        (t->required & b ? Label9(r) : Label10(r)).setVisible(true);
    }
    switch (t->sample) {
    case Sample::Text:
    case Sample::Password:
        Label3.setCaption(t->sample == Sample::Text ? "Enter your name:" : "Enter Password:");
        Text3.setText(t->sample == Sample::Text ? "" : "********");
        setShown({&Label3, &Text3}, true);
        break;
    case Sample::Area:
        setShown({&Label14, &Text4, &Label15, &Text5}, true);
        Label16.setCaption("Enter your address:");
        Text6.setText(std::string("12 Example Lane") + CRLF + "Sampleton");
        setShown({&Label16, &Text6}, true);
        break;
    case Sample::Check:
        Label12.setCaption("Which do you like better?");
        tryStep([&] { Check2.setValue(1); });
        setShown({&Label12, &Check1, &Check2}, true);
        break;
    case Sample::Radio:
        Label12.setCaption("Which do you like better?");
        tryStep([&] { Option1.setValue(true); });
        setShown({&Label12, &Option1, &Option2}, true);
        break;
    case Sample::Select:
        // These two buttons appear for this type alone, since no other element has options to
        // write or an end tag of its own to wait for.
        setShown({&Line1, &Command6, &Command7}, true);
        Label20.setCaption("Option:");
        Label21.setCaption("Selected:");
        Label22.setCaption("Value:");
        Label12.setCaption("Which do you like better?");
        tryStep([&] { Combo2.setListIndex(0); });
        setShown({&Label12, &Combo2}, true);
        break;
    case Sample::Submit:
    case Sample::Reset:
        Command5.setCaption(t->sample == Sample::Submit ? "Submit!" : "Reset!");
        Label13.setCaption(t->sample == Sample::Submit ? "Press this button to submit this form!"
                                                       : "Click this to reset all form values to zero.");
        setShown({&Command5, &Label13}, true);
        break;
    case Sample::None: break;
    }
}

// Empties the element page only. The Form Maker's first page, with the action and the e-mail
// address, is left as it is.
void FormElementPage::clearBoxes() {
    for (forms::TextBox* box : {&Text1, &Nametxt, &Value, &Size, &Maxlength, &Src, &Text4, &Text5})
        tryStep([&] { box->setText(""); });
    tryStep([&] { checkBox.setValue(0); });
    tryStep([&] { Check3.setValue(0); });
}

// Tests only for empty text, so a single blank counts as filled in. Submit and Reset match no
// branch and pass. An Image with the name "logo" but no Src sets missing, shows the message and
// returns false, and WriteElement then writes nothing.
bool FormElementPage::checkRequired(const std::string& type) {
    const bool name = !Nametxt.text().empty();
    const char* missing = nullptr;
    if (type == "Text" || type == "Select") {
        if (!name) missing = RequiredAttribute;
    } else if (type == "Password") {
        if (!name) missing = "Please enter Name text.";
    } else if (type == "Textarea") {
        if (!name || Text4.text().empty() || Text5.text().empty()) missing = RequiredAttribute;
    } else if (type == "Checkbox" || type == "Radio" || type == "Hidden") {
        if (!name || Value.text().empty()) missing = RequiredAttribute;
    } else if (type == "Image") {
        if (!name || Src.text().empty()) missing = RequiredAttribute;
    }
    if (!missing) return true;
    RequireMessage(app, missing, nullptr);
    // After a failed check Form Elements empties its boxes for every type. The Form Maker does so
    // for four types and keeps the entries of Password, Textarea, Checkbox and Select.
    const bool clears = elementsOnly || type == "Text" || type == "Radio" || type == "Image" || type == "Hidden";
    if (clears) clearBoxes();
    return false;
}

// Turns the boxes into one string and writes it over the selection in a single call, so a failed
// check leaves the document untouched. The tag words go through TagWords, while the user's own
// text is added as typed.
void FormElementPage::WriteElement() {
    const std::string type = chosenType();
    const TypeFields* t = fieldsOf(type);
    if (!t) {
        // The Form Maker with no type chosen writes nothing and starts the boxes afresh.
        if (!elementsOnly) clearBoxes();
        return;
    }
    if (!checkRequired(type)) return;
    auto w = [this](const char* upper) { return TagWords(app, upper); };
    const std::string& name = Nametxt.text();
    const std::string& formText = Text1.text();
    // Form Elements puts one blank between the form text and a text box or text area.
    const std::string lead = elementsOnly ? formText + " " : formText;
    std::string out;
    switch (t->sample) {
    case Sample::Text:
    case Sample::Password:
        // The type is added just as the table spells it, outside the tag-case helper, so it reads
        // "Text" or "Password" whatever case the tag words take.
        out = lead + w("<INPUT") + w(" TYPE=") + type + w(" NAME=") + quoted(name) +
              QuotedPiece(app, " VALUE=", Value.text()) + QuotedPiece(app, " SIZE=", Size.text()) +
              QuotedPiece(app, " MAXLENGTH=", Maxlength.text()) + w("><BR>") + CRLF;
        break;
    case Sample::Area:
        // The Value box supplies the starting text between the two tags, on a line of its own.
        // ROWS and COLS are written without quotes. The Form Maker's start tag gets two blanks
        // before NAME, which HTML reads as one.
        out = lead + w(elementsOnly ? "<TEXTAREA" : "<TEXTAREA ") + w(" NAME=") + quoted(name) + w(" ROWS=") +
              Text4.text() + w(" COLS=") + Text5.text() + ">" + CRLF + Value.text() + CRLF + w("</TEXTAREA>");
        break;
    case Sample::Check:
    case Sample::Radio:
        // Here the form text follows the control instead of leading it: with form text "Red", the
        // word comes after the closing bracket of the INPUT and before the line break tag.
        out = w("<INPUT") + w(" TYPE=") + type + w(" NAME=") + quoted(name) + w(" VALUE=") + quoted(Value.text()) +
              FlagPiece(app, " CHECKED", checkBox.value() == 1) + ">" + formText + w("<BR>") + CRLF;
        break;
    case Sample::Select:
        // Writes the start tag only. WriteOption adds the options after it and EndSelect closes
        // it.
        out = formText + CRLF + w("<SELECT") + w(" NAME=") + quoted(name) + QuotedPiece(app, " SIZE=", Size.text()) +
              FlagPiece(app, " MULTIPLE", Check3.value() == 1) + ">" + CRLF;
        break;
    case Sample::None:
        // Image and Hidden differ only in their last attribute. Hidden with name "id" and value
        // "7" gives INPUT TYPE=Hidden NAME="id" VALUE="7" when tag words are in upper case; Image
        // puts SRC there, taken from the Src box.
        out = w("<INPUT") + w(" TYPE=") + type + w(" NAME=") + quoted(name) +
              (type == "Image" ? w(" SRC=") + quoted(Src.text()) : w(" VALUE=") + quoted(Value.text())) + w("><BR>") +
              CRLF;
        break;
    case Sample::Submit:
        out = w("<INPUT") + w(" TYPE=") + type + QuotedPiece(app, " NAME=", name) +
              QuotedPiece(app, " VALUE=", Value.text()) + w("><BR>") + CRLF;
        break;
    case Sample::Reset:
        // The type is part of the tag words here, so unlike in the other branches it follows the
        // tag case.
        out = w("<INPUT TYPE=RESET") + QuotedPiece(app, " VALUE=", Value.text()) + ">" + CRLF;
        break;
    }
    // The string already holds its own copy of the boxes' text, so they can be emptied once it is
    // written.
    WriteOverSelection(app, out);
    clearBoxes();
    if (t->sample != Sample::Select) return;
    // The SELECT is open: what is left to write are its options.
    setShown({&Label17, &Nametxt, &Label19, &Size, &Label18, &Value, &Check3, &Command3}, false);
    // Only the markers above the divider go. Those of the Maxlength, Checked and Src rows stay,
    // because these boxes now take the text, the selected flag and the value of each option.
    for (Row r : {NameRow, ValueRow, SizeRow}) {
        Label9(r).setVisible(false);
        Label10(r).setVisible(false);
    }
    tryStep([&] { Maxlength.SetFocus(); });
}

// Uses the lower rows of the page: Maxlength holds the option's text, Src its value and the check
// box its SELECTED flag. Text "Red" with value "r" and the box ticked gives OPTION VALUE="r"
// SELECTED, followed by Red. The text is required, the other two are not.
void FormElementPage::WriteOption() {
    // Form Elements writes its options in upper case whatever the tag case.
    auto w = [this](const char* upper) { return elementsOnly ? std::string(upper) : TagWords(app, upper); };
    if (Maxlength.text().empty()) {
        RequireMessage(app, RequiredAttribute, nullptr);
    } else {
        // Without a value the attribute is left out, and a browser then submits the option's text
        // instead.
        std::string value = Src.text().empty() ? std::string() : w(" VALUE=") + quoted(Src.text());
        WriteOverSelection(app, w("<OPTION") + value + (checkBox.value() == 1 ? w(" SELECTED") : std::string()) + ">" +
                                    Maxlength.text() + CRLF);
    }
    // Runs after a missing text as well as after a written option, so the boxes are empty and the
    // cursor is ready for the next one.
    tryStep([&] { Maxlength.setText(""); });
    tryStep([&] { Src.setText(""); });
    tryStep([&] { checkBox.setValue(0); });
    tryStep([&] { Maxlength.SetFocus(); });
}

// Closes the SELECT that WriteElement left open, then hides its own button so that a second click
// cannot write another end tag. The button returns when ChooseType next shows a SELECT.
void FormElementPage::EndSelect() {
    WriteOverSelection(app, (elementsOnly ? std::string("</SELECT>") : TagWords(app, "</SELECT>")) + CRLF);
    Command7.setVisible(false);
}

// ---------------------------------------------------------------------------------------------
FormElement::FormElement(App& a) : FormElementPage(a, "FormElement", false, "CheckedVal") {
    // Builds both pages as panels at the same place. Page 2 starts hidden, and Next() swaps the
    // two once the FORM start tag is written.
    DialogLook(*this, "Form Maker", 8370, 6390);
    constexpr int PageTop = 360;   // the strip above the pages answers a double-click
    Picture1.setBevelOuter(0);
    Picture1.move(0, PageTop, 8280, 5580);
    PutInto(Picture1, {&Frame3, &Label5, &Text2, &Check4, &Label6, &Text7, &Command4});
    Frame3.setCaption("Form Method:");
    Frame3.move(120, 60, 2400, 1020);
    PutInto(Frame3, {&Option3, &Option4});
    Option3.setCaption("GET");
    Option3.move(240, 300, 1800, 255);
    Option4.setCaption("POST");
    Option4.move(240, 630, 1800, 255);
    Label5.setCaption("Form Action (the path and filename of the CGI script you are going to use):");
    Label5.move(120, 1260, 7980, 255);
    Text2.move(120, 1530, 7980, 315);
    Check4.setCaption("Use Ardentine's CGI script for processing this form (recommended if you don't have a "
                      "processing script or are a beginner at making forms)");
    Check4.move(120, 2040, 7980, 510);
    Label6.setCaption("Enter the email address that you want the form output to be emailed to (your email address):");
    Label6.move(120, 2760, 7980, 255);
    Text7.move(120, 3030, 7980, 315);
    Command4.setCaption("&Next >>");
    Command4.move(6600, 4920, 1500, 375);
    TabOrder({&Option3, &Option4, &Text2, &Check4, &Text7, &Command4});

    // The 480 leaves room for the type list, whose box ends at 120 + 315 = 435.
    layOutPage(PageTop, 480);
    Picture2.setVisible(false);
    PutInto(Picture2, {&Label4, &Combo1});
    PlaceLabel(Label4, "Input Field Type:", 120, 165, 1500);
    Combo1.setStyle(2);
    // Sorting means a position in the list does not match the order given to FillList, so the code
    // goes by the entry's text.
    Combo1.setSorted(true);
    Combo1.move(1680, 120, 1800, 315);
    FillList(Combo1, {"Text", "Textarea", "Select", "Password", "Checkbox", "Radio", "Image", "Hidden", "Submit", "Reset"});
    // Puts the type list ahead of the form text, which the shared layout had placed first without
    // knowing of the list.
    Combo1.setTabIndex(0);
    Text1.setTabIndex(1);

    onLoad = [this] { Form_Load(); };
    onDblClick = [this] { Form_DblClick(); };
    auto method = [this] {
        tryStep([&] { Command4.setEnabled(true); });
        tryStep([&] { Text2.SetFocus(); });
    };
    Option3.onClick = method;
    Option4.onClick = method;
    // Ticking the box fills in the action and chooses POST. Unticking clears both and does not
    // bring back what was there before. The address box is made visible before it is given the
    // focus, since a hidden control cannot take it.
    Check4.onClick = [this] {
        const bool on = Check4.value() == 1;
        if (on) {
            tryStep([&] { Text2.setText("formmail.cgi"); });
            tryStep([&] { Option4.setValue(true); });
        } else {
            tryStep([&] { Text2.setText(""); });
            tryStep([&] { Option4.setValue(false); });
        }
        Label6.setVisible(on);
        Text7.setVisible(on);
        if (on) tryStep([&] { Text7.SetFocus(); });
    };
    Command4.onClick = [this] { Next(); };
    Combo1.onClick = [this] { ChooseType(Combo1.text()); };
    Command2.onClick = [this] { DoneWithForm(); };
}

void FormElement::Form_Load() {
    StartTagDialog(app, *this, &SSCommand1, FormMakerHelp, true);
    Label6.setVisible(false);
    Text7.setVisible(false);
    // With no type chosen the page is bare, and ChooseType returns before it reaches the write
    // button, so that is shown separately.
    ChooseType("");
    Command3.setVisible(true);
}

// An index of -1 means nothing is selected and becomes an empty name, which WriteElement treats as
// no type.
std::string FormElement::chosenType() const { return Combo1.listIndex() >= 0 ? Combo1.text() : std::string(); }

// The checks run in order, and the first that fails shows its message and leaves page 1 open with
// nothing written. GET with the action "/cgi/send" writes FORM METHOD="GET" ACTION="/cgi/send".
// The e-mail address is required only when the mail script is ticked.
void FormElement::Next() {
    if (!Option3.value() && !Option4.value()) return RequireMessage(app, "Choose a Form Method.", nullptr);
    if (Text2.text().empty()) return RequireMessage(app, "Input a Form Action in the text box.", &Text2);
    const bool mailScript = Check4.value() == 1;
    if (mailScript && Text7.text().empty())
        return RequireMessage(app, "Enter your email address in the box below.", &Text7);
    auto w = [this](const char* upper) { return TagWords(app, upper); };
    std::string out = w("<FORM METHOD=") + quoted(Option3.value() ? w("GET") : w("POST")) + w(" ACTION=") +
                      quoted(Text2.text()) + ">" + CRLF;
    if (mailScript) {
        // The two fields the mail script reads; their words are the script's own and keep their case.
        out += w("<INPUT TYPE=") + quoted("hidden") + w(" NAME=") + quoted("subject") + w(" VALUE=") +
               quoted("Form Submission") + ">" + CRLF;
        out += w("<INPUT TYPE=") + quoted("hidden") + w(" NAME=") + quoted("recipient") + w(" VALUE=") +
               quoted(Text7.text()) + ">" + CRLF;
    }
    WriteOverSelection(app, out);
    Picture1.setVisible(false);
    Picture2.setVisible(true);
    // Starting with no selection makes the user pick a type; until then the write button writes
    // nothing.
    tryStep([&] { Combo1.setListIndex(-1); });
    tryStep([&] { Combo1.SetFocus(); });
}

// Writes the end tag that matches the start tag from Next(), so it belongs after the last element.
// The dialog closes once the message has been answered.
void FormElement::DoneWithForm() {
    WriteOverSelection(app, TagWords(app, "</FORM>"));
    app.MsgBox(std::string("To implement this Form correctly, please refer to the Forms topic found in the Ardentine "
                           "help file") +
                   CRLF + "or read the instruct.html file found in the Ardentine directory.",
               forms::mb::OKOnly);
    tryStep([&] { Unload(); });
}

// Unlike clearBoxes, this also reaches page 1: it empties the action and switches off both
// methods, so Next() will ask for a method again. The document is not touched.
void FormElement::Form_DblClick() {
    for (forms::TextBox* box : {&Nametxt, &Value, &Size, &Maxlength, &Src, &Text1, &Text2})
        tryStep([&] { box->setText(""); });
    tryStep([&] { Option3.setValue(false); });
    tryStep([&] { Option4.setValue(false); });
}

// ---------------------------------------------------------------------------------------------
FormStuff::FormStuff(App& a) : FormElementPage(a, "FormStuff", true, "checked") {
    // No room is kept for a type list, because the type is preset. Done and Cancel both simply
    // unload, as there is no enclosing FORM tag to close.
    DialogLook(*this, "Form Elements", 8370, 5670);
    layOutPage(0, 0);
    onLoad = [this] { Form_Load(); };
    Command2.onClick = [this] { tryStep([&] { Unload(); }); };
}

void FormStuff::Form_Load() {
    // It opens where it was designed, not centred.
    move(1560, 1860, width(), height());
    setHelpContextID(FormElementsHelp);
    // Sends F1 as if the user had pressed it, so the button takes the same route as the key: the
    // runtime's onHelp handler in App opens the topic set here.
    SSCommand1.onClick = [this] {
        setHelpContextID(FormElementsHelp);
        tryStep([&] { app.runtime->SendKeys("{F1}"); });
    };
    ChooseType(chosenType());
}

// Read on load to choose the rows and again on each write. The preset must therefore be set before
// the form loads and stay the same while it is open, or the fields shown would not match the
// element written.
std::string FormStuff::chosenType() const { return app.tagCommands.FormElementPreset; }

} // namespace ui
} // namespace ardentine
