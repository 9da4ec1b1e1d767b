/*
 * Builds the three list dialogs and turns what is typed in them into list markup written over the
 * editor's selection. Each constructor lays out its controls and ends with wire(), which hands the
 * three buttons to ListDialog; from then on a click runs startClick, addClick or closeClick there,
 * and these ask the dialog for its texts through the virtual methods. A successful start or add
 * click writes first and empties the boxes last, because entry() reads the boxes at the moment it
 * is called. No variable holds the state: enter() sets the buttons and state() reads them back, so
 * other code must leave the start button's visibility and the add button's caption alone.
 */
#include "ardentine/tagdialogs/lists.h"

#include <cstddef>
#include "ardentine/app.h"
#include "ardentine/tagdialogs/tagkit.h"
#include "base/error.h"
#include "base/strings.h"

namespace ardentine {

using base::tryStep;
using namespace tagkit;

namespace {
constexpr int BulletedHelp = 65, NumberedHelp = 66, DescriptiveHelp = 67;
// state() tells a new list from an existing one by comparing the add button's caption with this
// text, so the button must get its caption from this constant, and the two add captions must stay
// different.
constexpr const char* AddItemCaption = "&Add a List Item";
constexpr const char* AddExistingCaption = "&Add to Existing List";
constexpr const char* LineBreak = "\r\n";

// A multi-line item box with its vertical scroll bar: Enter types a line break into it.
void ItemBox(forms::TextBox& box, int left, int top, int width, int height) {
    box.setMultiLine(true);
    box.setScrollBars(2);
    box.move(left, top, width, height);
}

// The 3-D frame "Help" with its usage steps.
void HelpFrame(forms::Frame& frame, forms::Label& label, const char* steps, int top, int width) {
    frame.setCaption("Help");
    frame.move(120, top, width, 1260);
    PutInto(frame, {&label});
    // The 240 taken off the width below leaves 120 on each side of the label: a frame of 7500
    // gives a label of 7260.
    label.setCaption(steps);
    label.setWordWrap(true);
    label.move(120, 270, width - 240, 900);
}

// The start, add and closing buttons in a row, the help button after them.
void ListButtons(forms::CommandButton& start, forms::CommandButton& add, forms::CommandButton& close,
                 forms::CommandButton& help, int top) {
    start.setCaption("&Start a New List");
    start.move(120, top, 2160, 375);
    // The add and closing buttons get no caption here, because theirs change with the state and
    // are set by enter().
    add.move(2400, top, 2160, 375);
    close.setCancel(true);
    close.move(4680, top, 1200, 375);
    HelpButton(help, 6000, top);
}

// Option buttons one under the other inside their frame.
void OptionColumn(forms::Frame& frame, std::initializer_list<forms::OptionButton*> options,
                  std::initializer_list<const char*> captions) {
    // Captions are paired with buttons by position and the caption iterator is not checked against
    // its end, so there must be at least as many captions as buttons. The frame needs its size
    // beforehand, since the button width comes from it. Five buttons land at 300, 645, 990, 1335
    // and 1680; the last ends at 1965, inside the numbered dialog's frame of 2040.
    int y = 300;
    auto caption = captions.begin();
    for (forms::OptionButton* o : options) {
        o->setContainer(&frame);
        o->setCaption(*caption++);
        o->move(180, y, frame.width() - 300, 285);
        y += 345;
    }
}

const char* const ListSteps =
    "Type the first item in the box above and press Start a New List. Type the next item and press Add a List "
    "Item, until the last item; then press Done. To add an item to a list already in the document, put the "
    "cursor there, type the item and press Add to Existing List.";
const char* const DescriptiveSteps =
    "Type the first topic and its text and press Start a New List. Type the next topic and text and press Add a "
    "List Item, until the last pair; then press Done. To add a pair to a list already in the document, put the "
    "cursor there, type them and press Add to Existing List.";
} // namespace

namespace ui {

// The lambda holds app by reference, so app must outlive the returned FormRef. The same goes for
// the two functions below.
forms::FormRef<Bulleted> BulletedRef(App& app) {
    return forms::FormRef<Bulleted>([&app] { return std::make_unique<Bulleted>(app); });
}
forms::FormRef<Numbered> NumberedRef(App& app) {
    return forms::FormRef<Numbered>([&app] { return std::make_unique<Numbered>(app); });
}
forms::FormRef<Descriptive> DescriptiveRef(App& app) {
    return forms::FormRef<Descriptive>([&app] { return std::make_unique<Descriptive>(app); });
}

// --- the state machine the three dialogs share -------------------------------------------------
ListDialog::ListDialog(App& a, const char* name, const Kind& kind)
    : forms::Form(*a.runtime, name), app(a), kind_(kind) {}

// Called at the end of each dialog's constructor, not from the ListDialog constructor, because the
// buttons are members of the derived class and do not exist while the base is being built. The
// three pointers must be set before enter(), which uses them all. They are not owned.
void ListDialog::wire(forms::CommandButton& start, forms::CommandButton& add, forms::CommandButton& close) {
    start_ = &start;
    add_ = &add;
    close_ = &close;
    enter(State::Ready);
    start.onClick = [this] { startClick(); };
    add.onClick = [this] { addClick(); };
    close.onClick = [this] { closeClick(); };
}

// The start button has to be tested first: Ready and ExistingList show the same add caption, so
// the caption alone cannot tell them apart.
ListDialog::State ListDialog::state() const {
    if (start_->visible()) return State::Ready;
    return add_->caption() == AddItemCaption ? State::NewList : State::ExistingList;
}

// Ready also gets the "existing" caption, since pressing the add button before the start button
// means adding to a list already in the document.
void ListDialog::enter(State s) {
    start_->setVisible(s == State::Ready);
    add_->setCaption(s == State::NewList ? AddItemCaption : AddExistingCaption);
    close_->setCaption(s == State::Ready ? "&Cancel" : "&Done");
}

void ListDialog::write(const std::string& text) { tryStep([&] { WriteOverSelection(app, text); }); }

void ListDialog::startClick() {
    // The start tag is built first: the numbered list's start-value message comes before the
    // item check.
    const std::string start = opening();
    if (!itemPresent()) return refuse();
    // Start tag and first item go out in one write, without an end tag; closeClick() adds that
    // later. Typing "Pears" with Disc chosen gives a line break, <UL TYPE=DISC>, a line break, the
    // indented <LI> Pears and a line break, leaving the next item to start on its own line.
    write(LineBreak + start + LineBreak + entry() + LineBreak);
    enter(State::NewList);
    emptyBoxes();
}

void ListDialog::addClick() {
    if (!itemPresent()) return refuse();
    write(entry() + LineBreak);
    // Only the first add from Ready changes the state. In a new list it must stay NewList, or
    // closeClick() would leave out the end tag.
    if (state() == State::Ready) enter(State::ExistingList);
    emptyBoxes();
}

// Closing can still write. In a new list a complete pending item goes out together with the end
// tag, so "Plums" left in the bulleted box becomes its <LI> line followed by </UL>; without one,
// the end tag goes out alone. In Ready nothing is written and typed text is dropped. NewList asks
// itemPresent() but ExistingList asks anythingTyped(), which differ only in the descriptive
// dialog, where one filled box is enough for the second.
void ListDialog::closeClick() {
    const std::string end = TagWords(app, kind_.endTag);
    switch (state()) {
    case State::Ready:
        break;
    case State::NewList:
        if (itemPresent())
            write(entry() + LineBreak + end + (kind_.breakAfterLastEnd ? LineBreak : ""));
        else
            write(end + LineBreak);
        break;
    case State::ExistingList:
        // A list the dialog did not open gets no end tag, and its last item no line break.
        if (anythingTyped()) write(entry());
        break;
    }
    CloseAndFocusEditor(app, *this);
}

// --- Bulleted --------------------------------------------------------------------------------
Bulleted::Bulleted(App& a) : ListDialog(a, "Bulleted", {"</UL>", false}) {
    DialogLook(*this, "Bulleted (Unordered) List", 7860, 4260);
    Frame2.setCaption("Enter text for each bulleted list item:");
    Frame2.move(120, 60, 4920, 1560);
    Text1.setContainer(&Frame2);
    ItemBox(Text1, 120, 300, 4680, 1140);
    Frame3.setCaption("Bullet Type");
    Frame3.move(5160, 60, 2460, 1560);
    OptionColumn(Frame3, {&Option1, &Option2, &Option3}, {"Disc", "Circle", "Square"});
    HelpFrame(Frame1, Label1, ListSteps, 1740, 7500);
    ListButtons(Command1, Command2, Command4, SSCommand1, 3120);
    TabOrder({&Text1, &Option1, &Option2, &Option3, &Command1, &Command2, &Command4, &SSCommand1});
    onLoad = [this] {
        StartTagDialog(app, *this, &SSCommand1, BulletedHelp);
        TakeSelection(app, Text1);
    };
    // With all three options off, opening() writes a plain <UL> without a TYPE, so a double click
    // on the form is the way back to no bullet type.
    onDblClick = [this] {
        for (forms::OptionButton* o : {&Option1, &Option2, &Option3}) o->setValue(false);
    };
    wire(Command1, Command2, Command4);
}

bool Bulleted::itemPresent() { return !Text1.text().empty(); }
bool Bulleted::anythingTyped() { return itemPresent(); }
// Only the tag passes through TagWords; the item text is joined on afterwards and keeps the user's
// case.
std::string Bulleted::entry() { return TagWords(app, "     <LI> ") + Text1.text(); }
std::string Bulleted::opening() {
    std::string type;
    if (Option1.value()) type = " TYPE=DISC";
    if (Option2.value()) type = " TYPE=CIRCLE";
    if (Option3.value()) type = " TYPE=SQUARE";
    return TagWords(app, "<UL") + InTagCaseWhole(app, type) + ">";
}
void Bulleted::refuse() { RequireMessage(app, "Please enter text for a Bulleted List item.", &Text1); }
void Bulleted::emptyBoxes() {
    Text1.setText("");
    tryStep([&] { Text1.SetFocus(); });
}

// --- Numbered --------------------------------------------------------------------------------
Numbered::Numbered(App& a) : ListDialog(a, "Numbered", {"</OL>", false}) {
    DialogLook(*this, "Numbered (Ordered) List", 7860, 5160);
    Frame2.setCaption("Enter text for each Numbered list item:");
    Frame2.move(120, 60, 4680, 2460);
    Text1.setContainer(&Frame2);
    ItemBox(Text1, 120, 300, 4440, 2040);
    Frame3.setCaption("NumberType");
    Frame3.move(4920, 60, 2700, 2040);
    OptionColumn(Frame3, {&Option1, &Option2, &Option3, &Option4, &Option5},
                 {"Capital Letters", "Small Letters", "Large Roman Numerals", "Small Roman Numerals",
                  "Numbers (default)"});
    PlaceLabel(Label2, "Start=", 4980, 2205, 720);
    Text2.move(5700, 2160, 900, 315);
    HelpFrame(Frame1, Label1, ListSteps, 2640, 7500);
    ListButtons(SubmitOL, AddOL, Command2, SSCommand1, 4020);
    TabOrder({&Text1, &Option1, &Option2, &Option3, &Option4, &Option5, &Text2, &SubmitOL, &AddOL, &Command2,
              &SSCommand1});
    onLoad = [this] {
        // Only the bulleted dialog's unload clears EditTagMode.
        StartTagDialog(app, *this, &SSCommand1, NumberedHelp, true);
        // "1" is the value opening() takes as the default, so an untouched box adds no START
        // attribute.
        Text2.setText("1");
        TakeSelection(app, Text1);
    };
    onDblClick = [this] {
        for (forms::OptionButton* o : {&Option1, &Option2, &Option3, &Option4, &Option5}) o->setValue(false);
        Text2.setText("1");
    };
    wire(SubmitOL, AddOL, Command2);
}

bool Numbered::itemPresent() { return !Text1.text().empty(); }
bool Numbered::anythingTyped() { return itemPresent(); }
std::string Numbered::entry() { return TagWords(app, "     <LI> ") + Text1.text(); }
// Large Roman Numerals with 5 in the start box gives <OL TYPE=I START=5>. With no option chosen
// there is no TYPE, while "Numbers (default)" writes TYPE=1 explicitly.
std::string Numbered::opening() {
    // The TYPE value keeps its case in lower-case mode: "a" and "A" are different numberings.
    std::string type;
    const std::pair<forms::OptionButton*, const char*> types[] = {
        {&Option1, "A"}, {&Option2, "a"}, {&Option3, "I"}, {&Option4, "i"}, {&Option5, "1"}};
    for (const auto& [option, value] : types)
        if (option->value()) type = TagWords(app, " TYPE=") + value;
    std::string start;
    const std::string typed = Text2.text();
    // A value below 1, such as 0, brings up the message and leaves START out, but the tag is still
    // returned and startClick() carries on. The default is recognised by its text, so exactly "1"
    // is what omits START.
    if (base::Val(typed) < 1)
        app.MsgBox("The Netscape Start value must be equal to or greater than 1.", forms::mb::OKOnly);
    else if (typed != "1")
        start = InTagCaseWhole(app, " START=" + typed);
    return TagWords(app, "<OL") + type + start + ">";
}
void Numbered::refuse() { RequireMessage(app, "Please enter text for a Numbered List item.", &Text1); }
void Numbered::emptyBoxes() {
    Text1.setText("");
    tryStep([&] { Text1.SetFocus(); });
}

// --- Descriptive -----------------------------------------------------------------------------
Descriptive::Descriptive(App& a) : ListDialog(a, "Descriptive", {"</DL>", true}) {
    DialogLook(*this, "Descriptive List", 7860, 5160);
    Frame2.setCaption("Enter Descriptive List Topic and List Text:");
    Frame2.move(120, 60, 7500, 2460);
    PutInto(Frame2, {&Label2, &SSCommand7, &SSCommand8, &SSCommand9, &Text1, &Label3, &Text2});
    PlaceLabel(Label2, "Descriptive List Topic:", 120, 360, 3000);
    struct Style { forms::SSCommand* button; const char* picture; const char* tip; };
    const Style styles[] = {{&SSCommand7, "bold.png", "Bold"}, {&SSCommand8, "italic.png", "Italic"},
                            {&SSCommand9, "underline.png", "Underline"}};
    // The style buttons stand at 6060, 6480 and 6900, and the last ends at 7275, within the
    // frame's 7500.
    int x = 6060;
    for (const auto& [button, picture, tip] : styles) {
        button->setPicture(app.picture(picture));
        button->setToolTipText(tip);
        button->move(x, 270, 375, 345);
        x += 420;
    }
    ItemBox(Text1, 120, 660, 7260, 660);
    PlaceLabel(Label3, "List Text to follow List Topic:", 120, 1410, 4000);
    ItemBox(Text2, 120, 1680, 7260, 660);
    HelpFrame(Frame1, Label1, DescriptiveSteps, 2640, 7500);
    ListButtons(Command1, Command2, Command4, SSCommand1, 4020);
    TabOrder({&Text1, &Text2, &Command1, &Command2, &Command4, &SSCommand1, &SSCommand7, &SSCommand8, &SSCommand9});
    onLoad = [this] { StartTagDialog(app, *this, &SSCommand1, DescriptiveHelp, true); };
    SSCommand7.onClick = [this] { WrapTopic("B"); };
    SSCommand8.onClick = [this] { WrapTopic("I"); };
    SSCommand9.onClick = [this] { WrapTopic("U"); };
    wire(Command1, Command2, Command4);
}

void Descriptive::WrapTopic(const char* tag) {
    // Always upper case, whatever the tag case: the boxes hold the user's own text.
    const std::string open = std::string("<") + tag + ">", close = std::string("</") + tag + ">";
    // The selected text and its start are read before setSelText(), which replaces the selection.
    // With "fox" selected at 4 in "Red fox", B gives "Red <B>fox</B>"; the selection then starts
    // at 4 + 3 = 7 with length 3, so "fox" is selected again and a second style nests inside the
    // first. With nothing selected the caret ends up between the two tags.
    const std::string selected = Text1.selText();
    const std::size_t at = Text1.selStart();
    Text1.setSelText(open + selected + close);
    Text1.setSelStart(static_cast<long long>(at + open.size()));
    Text1.setSelLength(static_cast<long long>(selected.size()));
    tryStep([&] { Text1.SetFocus(); });
}

// A topic and its text count as one item only when both are filled, because entry() writes them as
// a pair: a <DT> line and, indented further, a <DD> line.
bool Descriptive::itemPresent() { return !Text1.text().empty() && !Text2.text().empty(); }
bool Descriptive::anythingTyped() { return !Text1.text().empty() || !Text2.text().empty(); }
std::string Descriptive::entry() {
    return TagWords(app, "     <DT> ") + Text1.text() + LineBreak + TagWords(app, "          <DD> ") + Text2.text();
}
std::string Descriptive::opening() { return TagWords(app, "<DL>"); }
void Descriptive::refuse() {
    // Called when itemPresent() is false, so if the topic is filled it must be the text box that
    // is empty. With both empty, the topic is asked for first.
    if (Text1.text().empty()) return RequireMessage(app, "Please enter text for a Descriptive list Topic.", &Text1);
    RequireMessage(app, "Please enter text for the Descriptive list Text.", &Text2);
}
void Descriptive::emptyBoxes() {
    Text1.setText("");
    Text2.setText("");
    tryStep([&] { Text1.SetFocus(); });
}

} // namespace ui
} // namespace ardentine
