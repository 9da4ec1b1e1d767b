// Form Maker and Form Elements as a user fills them in: one table of every element's exact text
// in both tag cases and both dialogs, the required boxes with their messages and what each dialog
// clears after a refusal, the SELECT options, and Form Maker's first page.
#include "tagdialog_fixture.h"

#include "ardentine/builders/formmaker.h"

namespace ardentine::testing {
namespace {

using forms::testing::Driver;

// Returns the index of the first exact match. A missing entry is recorded as a failure but does
// not stop the test, so the caller goes on with -1.
int indexOf(const forms::ListControl& list, const std::string& item) {
    for (int i = 0; i < list.listCount(); ++i)
        if (list.list(i) == item) return i;
    ADD_FAILURE() << "no entry " << item;
    return -1;
}
// Choosing by text keeps the tables independent of where the sorted list puts an entry.
void pick(Driver& d, forms::ListControl& list, const std::string& item) { d.select(list, indexOf(list, item)); }

// What the user types into the attribute boxes (empty boxes are left alone).
struct Fields {
    // Table rows fill these by position, so the order must not change. In {"Address:", "addr",
    // "Line one", "", "", "4", "30"} the sixth and seventh texts are the rows and columns, with
    // size and maxlength left empty between.
    std::string formText, name, value, size, maxlength, rows, cols, src;
    bool checked = false, multiple = false;
};

// Takes the page type that Form Maker and Form Elements share, so one routine fills both dialogs.
void fill(Driver& d, ui::FormElementPage& f, const Fields& in) {
    // Pairs each text box with its field. The control names do not all tell: Text1 takes the form
    // text, Text4 the rows and Text5 the columns.
    const std::pair<forms::TextBox*, const std::string*> boxes[] = {
        {&f.Text1, &in.formText}, {&f.Nametxt, &in.name}, {&f.Value, &in.value}, {&f.Size, &in.size},
        {&f.Maxlength, &in.maxlength}, {&f.Text4, &in.rows}, {&f.Text5, &in.cols}, {&f.Src, &in.src}};
    for (const auto& box : boxes)
        if (!box.second->empty()) d.type(*box.first, *box.second);
    if (in.checked) d.click(f.checkBox);
    if (in.multiple) d.click(f.Check3);
}

// Page 1 with GET and an action, then "&Next >>".
void startForm(Driver& d, ui::FormElement& f) {
    // The method and the action both have to be set before Command4, which otherwise answers with
    // a message box and stays on page 1.
    d.click(f.Option3);
    d.type(f.Text2, "send.cgi");
    d.click(f.Command4);
}

// What startForm leaves in the text. It ends with a line break, so the expected text of an element
// can be appended directly.
const char* const FormStartUpper = "<FORM METHOD=\"GET\" ACTION=\"send.cgi\">\r\n";
const char* const FormStartLower = "<form method=\"get\" action=\"send.cgi\">\r\n";

// The Form Maker from its menu item over "[]" with the caret inside; the user acts on page 2.
std::string viaMaker(Session& s, const char* tagCase, const std::function<void(Driver&, ui::FormElement&)>& user) {
    // The caret between the brackets shows where the form lands; the returned text includes both
    // brackets.
    auto& ed = startWithText(s, tagCase, "[]", 1);
    // A marker that any undo copy taken by the dialog would overwrite.
    s.app->tagCommands.UndoText = "older";
    s.driver.onModal<ui::FormElement>([&](ui::FormElement& f) {
        startForm(s.driver, f);
        user(s.driver, f);
        // The user function may have closed the dialog already, and then there is no button left
        // to click. Command1 closes it without writing the end of the form, so the expected texts
        // stop after the last element.
        if (s.app->FormElement.loaded()) s.driver.click(f.Command1);
    });
    s.doc(1).Activate();
    s.driver.chooseMenu(s.doc(1), "mnuForm");
    EXPECT_FALSE(s.app->FormElement.loaded());
    EXPECT_EQ(s.app->tagCommands.UndoText, "older") << "the form builders take no undo copy";
    return ed.text();
}

// The forms tool page's button for the type (Hidden and Reset have none: the preset is set as a
// button would set it); the user acts in Form Elements, which then closes with "&Done".
std::string viaElements(Session& s, const char* tagCase, const std::string& type,
                        const std::function<void(Driver&, ui::FormStuff&)>& user) {
    // Runs like viaMaker but without a first page, so the result holds no FORM start.
    auto& ed = startWithText(s, tagCase, "[]", 1);
    s.app->tagCommands.UndoText = "older";
    s.driver.onModal<ui::FormStuff>([&](ui::FormStuff& f) {
        user(s.driver, f);
        if (s.app->FormStuff.loaded()) s.driver.click(f.Command2);
    });
    // The order is that of the tool page buttons: entry i - 1 belongs to button i, which makes
    // "Text" button 1 and "Image" button 6.
    const char* presets[] = {"Text", "Textarea", "Checkbox", "Radio", "Select", "Image", "Submit", "Password"};
    // Zero survives the loop for a type that no button offers, and sends Hidden and Reset to the
    // other branch.
    int button = 0;
    for (int i = 1; i <= 8; ++i)
        if (type == presets[i - 1]) button = i;
    if (button > 0) {
        s.driver.selectTab(s.mdi().TabStrip1, 4);   // "Forms"
        s.driver.click(s.mdi().SSCommand26(button));
    } else {
        // The preset must be in place before the dialog runs, since nothing after that chooses the
        // type.
        s.app->tagCommands.FormElementPreset = type;
        RegisteredTagDialog("FormStuff")(*s.app);
    }
    EXPECT_FALSE(s.app->FormStuff.loaded());
    EXPECT_EQ(s.app->tagCommands.UndoText, "older");
    return ed.text();
}

// One element with its exact text. The dialogs differ in small ways: Form Elements puts a space
// after the form text, even an empty one, and Form Maker puts two spaces after TEXTAREA where Form
// Elements puts one.
struct ElementCase {
    const char* type;
    Fields in;
    std::string upper, lower;                 // Form Maker, after its FORM start
    // Empty means the same text as Form Maker, so a row cannot use these to expect that Form
    // Elements writes nothing.
    std::string elementsUpper = "", elementsLower = "";   // Form Elements where it differs
};

// The tag case changes tag and attribute names, while typed values such as "Go.GIF" keep theirs.
// The type word stays as chosen except for Reset. Checkbox and Radio put the form text after the
// tag, and rows marked "not written" prove that it is dropped.
const ElementCase Elements[] = {
    {"Text", {"Your name:", "who", "Al", "20", "40"},
     "Your name:<INPUT TYPE=Text NAME=\"who\" VALUE=\"Al\" SIZE=\"20\" MAXLENGTH=\"40\"><BR>\r\n",
     "Your name:<input type=Text name=\"who\" value=\"Al\" size=\"20\" maxlength=\"40\"><br>\r\n",
     "Your name: <INPUT TYPE=Text NAME=\"who\" VALUE=\"Al\" SIZE=\"20\" MAXLENGTH=\"40\"><BR>\r\n",
     "Your name: <input type=Text name=\"who\" value=\"Al\" size=\"20\" maxlength=\"40\"><br>\r\n"},
    {"Text", {"", "n"}, "<INPUT TYPE=Text NAME=\"n\"><BR>\r\n", "<input type=Text name=\"n\"><br>\r\n",
     " <INPUT TYPE=Text NAME=\"n\"><BR>\r\n", " <input type=Text name=\"n\"><br>\r\n"},
    {"Password", {"Secret:", "pw", "", "8"}, "Secret:<INPUT TYPE=Password NAME=\"pw\" SIZE=\"8\"><BR>\r\n",
     "Secret:<input type=Password name=\"pw\" size=\"8\"><br>\r\n",
     "Secret: <INPUT TYPE=Password NAME=\"pw\" SIZE=\"8\"><BR>\r\n",
     "Secret: <input type=Password name=\"pw\" size=\"8\"><br>\r\n"},
    {"Textarea", {"Address:", "addr", "Line one", "", "", "4", "30"},
     "Address:<TEXTAREA  NAME=\"addr\" ROWS=4 COLS=30>\r\nLine one\r\n</TEXTAREA>",
     "Address:<textarea  name=\"addr\" rows=4 cols=30>\r\nLine one\r\n</textarea>",
     "Address: <TEXTAREA NAME=\"addr\" ROWS=4 COLS=30>\r\nLine one\r\n</TEXTAREA>",
     "Address: <textarea name=\"addr\" rows=4 cols=30>\r\nLine one\r\n</textarea>"},
    {"Textarea", {"", "a", "", "", "", "2", "9"}, "<TEXTAREA  NAME=\"a\" ROWS=2 COLS=9>\r\n\r\n</TEXTAREA>",
     "<textarea  name=\"a\" rows=2 cols=9>\r\n\r\n</textarea>", " <TEXTAREA NAME=\"a\" ROWS=2 COLS=9>\r\n\r\n</TEXTAREA>",
     " <textarea name=\"a\" rows=2 cols=9>\r\n\r\n</textarea>"},
    {"Checkbox", {"History", "topic", "h", "", "", "", "", "", true},
     "<INPUT TYPE=Checkbox NAME=\"topic\" VALUE=\"h\" CHECKED>History<BR>\r\n",
     "<input type=Checkbox name=\"topic\" value=\"h\" checked>History<br>\r\n"},
    {"Radio", {"Pie", "cake", "2"}, "<INPUT TYPE=Radio NAME=\"cake\" VALUE=\"2\">Pie<BR>\r\n",
     "<input type=Radio name=\"cake\" value=\"2\">Pie<br>\r\n"},
    {"Select", {"Pick:", "dessert", "", "3", "", "", "", "", false, true},
     "Pick:\r\n<SELECT NAME=\"dessert\" SIZE=\"3\" MULTIPLE>\r\n", "Pick:\r\n<select name=\"dessert\" size=\"3\" multiple>\r\n"},
    {"Select", {"", "d"}, "\r\n<SELECT NAME=\"d\">\r\n", "\r\n<select name=\"d\">\r\n"},
    {"Image", {"not written", "go", "", "", "", "", "", "Go.GIF"}, "<INPUT TYPE=Image NAME=\"go\" SRC=\"Go.GIF\"><BR>\r\n",
     "<input type=Image name=\"go\" src=\"Go.GIF\"><br>\r\n"},
    {"Hidden", {"not written", "id", "7"}, "<INPUT TYPE=Hidden NAME=\"id\" VALUE=\"7\"><BR>\r\n",
     "<input type=Hidden name=\"id\" value=\"7\"><br>\r\n"},
    {"Submit", {"not written"}, "<INPUT TYPE=Submit><BR>\r\n", "<input type=Submit><br>\r\n"},
    {"Submit", {"", "s", "Send"}, "<INPUT TYPE=Submit NAME=\"s\" VALUE=\"Send\"><BR>\r\n",
     "<input type=Submit name=\"s\" value=\"Send\"><br>\r\n"},
    {"Reset", {"not written", "", "Clear"}, "<INPUT TYPE=RESET VALUE=\"Clear\">\r\n",
     "<input type=reset value=\"Clear\">\r\n"},
    {"Reset", {}, "<INPUT TYPE=RESET>\r\n", "<input type=reset>\r\n"},
};

TEST(FormMakerTest, EveryElementInBothTagCasesAndBothDialogs) {
    // Each row runs four times, upper and lower through each dialog, and each run has its own
    // session.
    for (const ElementCase& c : Elements) {
        for (const char* tagCase : {"upper", "lower"}) {
            const bool upper = std::string(tagCase) == "upper";
            SCOPED_TRACE(std::string(c.type) + " " + tagCase + " " + c.upper);
            {
                Session s;
                const std::string text = viaMaker(s, tagCase, [&](Driver& d, ui::FormElement& f) {
                    // Form Maker needs the type chosen by hand; in the second block the preset has
                    // done it already.
                    pick(d, f.Combo1, c.type);
                    // Checked before the click because writing a SELECT hides this button.
                    EXPECT_TRUE(f.Command3.visible());
                    fill(d, f, c.in);
                    d.click(f.Command3);
                    // These have to be read inside the callback, while the dialog is still loaded.
                    EXPECT_EQ(f.Nametxt.text(), "") << "the boxes are emptied after a write";
                    EXPECT_EQ(f.Text1.text(), "");
                    EXPECT_EQ(f.CheckedVal.value(), 0);
                    EXPECT_EQ(f.Combo1.text(), c.type) << "the type stays chosen";
                });
                // The FORM start from page 1 comes first, then the element, all between the
                // brackets.
                EXPECT_EQ(text, "[" + std::string(upper ? FormStartUpper : FormStartLower) + (upper ? c.upper : c.lower) +
                                    "]");
            }
            {
                Session s;
                const std::string text = viaElements(s, tagCase, c.type, [&](Driver& d, ui::FormStuff& f) {
                    EXPECT_TRUE(f.Command3.visible());
                    fill(d, f, c.in);
                    d.click(f.Command3);
                });
                // Falls back to the Form Maker text where the row gives none of its own. Upper and
                // lower fall back separately.
                const std::string& eu = c.elementsUpper.empty() ? c.upper : c.elementsUpper;
                const std::string& el = c.elementsLower.empty() ? c.lower : c.elementsLower;
                EXPECT_EQ(text, "[" + (upper ? eu : el) + "]");
            }
        }
    }
}

// A missing required box: the message, nothing written, and the boxes cleared or kept.
struct RefusalCase {
    // A row is played in both dialogs with the same message expected; they differ in what happens
    // to the boxes afterwards.
    const char* type;
    Fields in;
    const char* message;
    // Applies to Form Maker alone, which keeps or clears by type. Form Elements clears on every
    // row here.
    bool makerClears;
};

// Each row leaves a single required box empty, so the refusal can come from that box alone.
// Textarea therefore takes three rows, for its name, rows and columns. Password has a message of
// its own.
const RefusalCase Refusals[] = {
    {"Text", {"ft", "", "v"}, "Please enter required attribute.", true},
    {"Password", {"ft", "", "v"}, "Please enter Name text.", false},
    {"Textarea", {"ft", "", "v", "", "", "3", "20"}, "Please enter required attribute.", false},
    {"Textarea", {"ft", "n", "v", "", "", "", "20"}, "Please enter required attribute.", false},
    {"Textarea", {"ft", "n", "v", "", "", "3", ""}, "Please enter required attribute.", false},
    {"Checkbox", {"ft", "n"}, "Please enter required attribute.", false},
    {"Checkbox", {"ft", "", "v"}, "Please enter required attribute.", false},
    {"Radio", {"ft", "", "v"}, "Please enter required attribute.", true},
    {"Hidden", {"ft", "n"}, "Please enter required attribute.", true},
    {"Select", {"ft", "", "", "4"}, "Please enter required attribute.", false},
    {"Image", {"ft", "n"}, "Please enter required attribute.", true},
    {"Image", {"ft", "", "", "", "", "", "", "a.gif"}, "Please enter required attribute.", true},
};

TEST(FormMakerTest, RequiredBoxesRefuseAndClearAsEachDialogDoes) {
    for (const RefusalCase& c : Refusals) {
        SCOPED_TRACE(std::string(c.type) + " " + c.in.name + "/" + c.in.value + "/" + c.in.rows + "/" + c.in.cols);
        // Shared by both dialogs through their common page type; the last argument says whether
        // the boxes should be empty after the refusal.
        auto check = [&](Driver& d, ui::FormElementPage& f, bool clears) {
            fill(d, f, c.in);
            // The answer has to wait ready before the click, as the message box opens and closes
            // inside it.
            d.answerMsgBox(mb::OK);
            d.click(f.Command3);
            // Guards the calls to back() below, which need at least one message. A failure here
            // leaves the lambda, not the whole test, so the dialog is still closed by the helper.
            ASSERT_FALSE(d.messages().empty());
            EXPECT_EQ(d.messages().back().prompt, c.message);
            EXPECT_EQ(d.messages().back().title, AppTitle);
            // Every row types "ft" here, so kept and cleared can be told apart even where the row
            // has no value and the next check would pass either way.
            EXPECT_EQ(f.Text1.text(), clears ? "" : "ft");
            EXPECT_EQ(f.Value.text(), clears ? "" : c.in.value);
            EXPECT_TRUE(f.Command3.visible()) << "a refused SELECT stays on its step";
        };
        {
            Session s;
            const std::string text = viaMaker(s, "upper", [&](Driver& d, ui::FormElement& f) {
                pick(d, f.Combo1, c.type);
                check(d, f, c.makerClears);
            });
            // The FORM start was written on leaving page 1, before the refusal, and so it stays.
            EXPECT_EQ(text, "[" + std::string(FormStartUpper) + "]");
        }
        {
            Session s;
            // True for every row, whatever makerClears says.
            const std::string text =
                viaElements(s, "upper", c.type, [&](Driver& d, ui::FormStuff& f) { check(d, f, true); });
            EXPECT_EQ(text, "[]");
        }
    }
}

TEST(FormMakerTest, WriterWithNoTypeChosenWritesNothingAndEmptiesTheBoxes) {
    Session s;
    const std::string text = viaMaker(s, "upper", [](Driver& d, ui::FormElement& f) {
        // An index of -1 means nothing is chosen, which is how page 2 opens.
        EXPECT_EQ(f.Combo1.listIndex(), -1);
        EXPECT_TRUE(f.Command3.visible());
        EXPECT_FALSE(f.Nametxt.visible()) << "no type, no attribute rows";
        // Gives the writer something it could write and something it has to empty, so both halves
        // of the outcome can be seen.
        d.type(f.Text1, "words");
        d.click(f.Command3);
        EXPECT_EQ(f.Text1.text(), "");
        EXPECT_TRUE(d.messages().empty());
    });
    EXPECT_EQ(text, "[" + std::string(FormStartUpper) + "]");
}

TEST(FormMakerTest, TypeListIsSortedAndEachTypeShowsItsMarkersAndSample) {
    Session s;
    viaMaker(s, "upper", [](Driver& d, ui::FormElement& f) {
        // The whole list is compared, so a new or renamed type has to be added here as well. The
        // sample list below it is not sorted and keeps its own order.
        EXPECT_EQ(f.Combo1.items(), (std::vector<std::string>{"Checkbox", "Hidden", "Image", "Password", "Radio", "Reset",
                                                              "Select", "Submit", "Text", "Textarea"}));
        EXPECT_EQ(f.Combo2.items(), (std::vector<std::string>{"Chocolate Cake", "Apple Pie", "Oatmeal Cookies"}));
        // Markers by row: Name, Value, Size, Maxlength, Checked, Src; R required, O optional.
        struct Look { const char* type; const char* markers; };
        // One character for each marker row, from 0 to 5. "RR--O-" for Radio reads as name and
        // value required and checked optional. For Select the last three places mark the option
        // text, its selected box and its value, as those rows are relabelled.
        const Look looks[] = {{"Text", "ROOO--"}, {"Password", "ROOO--"}, {"Textarea", "RO----"}, {"Checkbox", "RR--O-"},
                              {"Radio", "RR--O-"}, {"Select", "ROOROO"}, {"Image", "R----R"}, {"Hidden", "RR----"},
                              {"Submit", "OO----"}, {"Reset", "-O----"}};
        for (const Look& l : looks) {
            SCOPED_TRACE(l.type);
            pick(d, f.Combo1, l.type);
            std::string seen;
            // Label9 marks a required row and Label10 an optional one. Label9 is asked first, so a
            // row showing both would count as required; a dash means neither is visible.
            for (int r = 0; r < 6; ++r) seen += f.Label9(r).visible() ? 'R' : f.Label10(r).visible() ? 'O' : '-';
            const std::string want = l.markers;
            EXPECT_EQ(seen, want);
        }
        // Select reuses the rows of other attributes: the Maxlength row takes the option text, the
        // Checked row its selected state and the Src row its value.
        pick(d, f.Combo1, "Select");
        EXPECT_EQ(f.Label20.caption(), "Option:");
        EXPECT_EQ(f.Label21.caption(), "Selected:");
        EXPECT_EQ(f.Label22.caption(), "Value:");
        EXPECT_TRUE(f.Check3.visible());
        EXPECT_FALSE(f.Value.visible()) << "Multiple takes the Value row";
        EXPECT_TRUE(f.Line1.visible());
        EXPECT_TRUE(f.Combo2.visible());
        EXPECT_EQ(f.Label12.caption(), "Which do you like better?");
        // Textarea is picked straight after Select on purpose, since a leftover caption or option
        // button would show here.
        pick(d, f.Combo1, "Textarea");
        EXPECT_EQ(f.Label20.caption(), "Maxlength:") << "the captions come back";
        EXPECT_TRUE(f.Text4.visible());
        EXPECT_TRUE(f.Text5.visible());
        EXPECT_FALSE(f.Line1.visible());
        EXPECT_FALSE(f.Command6.visible());
        EXPECT_EQ(f.Label16.caption(), "Enter your address:");
        // From here each pick checks the sample drawn for the type, and the rows themselves were
        // covered by the loop above.
        pick(d, f.Combo1, "Password");
        EXPECT_EQ(f.Label3.caption(), "Enter Password:");
        EXPECT_EQ(f.Text3.text(), "********");
        pick(d, f.Combo1, "Checkbox");
        EXPECT_EQ(f.Check2.value(), 1) << "Science is checked in the sample";
        pick(d, f.Combo1, "Radio");
        EXPECT_TRUE(f.Option1.value());
        pick(d, f.Combo1, "Submit");
        EXPECT_EQ(f.Command5.caption(), "Submit!");
        EXPECT_EQ(f.Label13.caption(), "Press this button to submit this form!");
        // Reset and Submit share the same sample button and label, so both texts must change with
        // the choice.
        pick(d, f.Combo1, "Reset");
        EXPECT_EQ(f.Command5.caption(), "Reset!");
        EXPECT_EQ(f.Label13.caption(), "Click this to reset all form values to zero.");
    });
}

TEST(FormMakerTest, SelectOptionByOptionThenDoneWithSelectThenCancelLeavesTheFormOpen) {
    for (const char* tagCase : {"upper", "lower"}) {
        SCOPED_TRACE(tagCase);
        const bool upper = std::string(tagCase) == "upper";
        Session s;
        const std::string text = viaMaker(s, tagCase, [&](Driver& d, ui::FormElement& f) {
            pick(d, f.Combo1, "Select");
            EXPECT_TRUE(f.Command6.visible()) << "options can be written before the SELECT start";
            // In the option step, and already before it, the Maxlength box holds the text of the
            // option and the Src box its value.
            d.type(f.Maxlength, "Early");
            d.click(f.Command6);
            d.type(f.Nametxt, "dessert");
            // Writes the SELECT start and turns the page over to options: the attribute rows go
            // and the focus moves to the option text.
            d.click(f.Command3);
            EXPECT_FALSE(f.Command3.visible()) << "the writer hides itself for the option step";
            EXPECT_FALSE(f.Nametxt.visible());
            EXPECT_FALSE(f.Size.visible());
            EXPECT_FALSE(f.Check3.visible());
            EXPECT_FALSE(f.Label9(0).visible());
            EXPECT_TRUE(f.Maxlength.hasFocus());
            d.type(f.Maxlength, "Apple Pie");
            d.type(f.Src, "pie");
            // CheckedVal adds SELECTED to this option and is cleared with the other boxes, so the
            // next option does not inherit it.
            d.click(f.CheckedVal);
            d.click(f.Command6);
            EXPECT_EQ(f.Maxlength.text(), "");
            EXPECT_EQ(f.Src.text(), "");
            EXPECT_EQ(f.CheckedVal.value(), 0);
            // The answer is for the refused option below, which has a value but no text.
            d.answerMsgBox(mb::OK);
            d.type(f.Src, "lost");
            d.click(f.Command6);
            EXPECT_EQ(d.messages().back().prompt, "Please enter required attribute.");
            EXPECT_EQ(f.Src.text(), "") << "a refused option empties its boxes too";
            EXPECT_TRUE(f.Maxlength.hasFocus());
            // Command7 writes the SELECT end and hides itself, while the option button stays.
            d.click(f.Command7);
            EXPECT_FALSE(f.Command7.visible());
            EXPECT_TRUE(f.Command6.visible());
            pick(d, f.Combo1, "Text");
            EXPECT_TRUE(f.Command3.visible()) << "a new choice brings the writer back";
        });
        // The early option comes out ahead of the SELECT. The blank line after it arises because
        // the option ends with a line break and the SELECT start, with no form text, begins with
        // another. The refused "lost" appears nowhere.
        const std::string want = upper ? std::string(FormStartUpper) + "<OPTION>Early\r\n\r\n<SELECT NAME=\"dessert\">\r\n"
                                                                       "<OPTION VALUE=\"pie\" SELECTED>Apple Pie\r\n</SELECT>\r\n"
                                       : std::string(FormStartLower) + "<option>Early\r\n\r\n<select name=\"dessert\">\r\n"
                                                                       "<option value=\"pie\" selected>Apple Pie\r\n</select>\r\n";
        EXPECT_EQ(text, "[" + want + "]") << "Cancel leaves the FORM start without its end";
    }
}

TEST(FormMakerTest, FormElementsWritesItsOptionsInUpperCaseAndKeepsItsWriterHidden) {
    Session s;
    // Lower-case mode is used so that the two habits can be told apart: the SELECT start follows
    // the mode, while the options and the SELECT end stay in upper case.
    const std::string text = viaElements(s, "lower", "Select", [](Driver& d, ui::FormStuff& f) {
        EXPECT_EQ(f.Label20.caption(), "Option:");
        d.type(f.Nametxt, "d");
        d.click(f.Command3);
        EXPECT_FALSE(f.Command3.visible());
        d.type(f.Maxlength, "One");
        d.type(f.Src, "1");
        // The selected box of an option is reached as checked in this dialog, where Form Maker has
        // CheckedVal.
        d.click(f.checked);
        d.click(f.Command6);
        // Writes the SELECT end with its line break, which is why the closing bracket starts a new
        // line.
        d.click(f.Command7);
    });
    EXPECT_EQ(text, "[\r\n<select name=\"d\">\r\n<OPTION VALUE=\"1\" SELECTED>One\r\n</SELECT>\r\n]");
}

TEST(FormMakerTest, MailScriptOptionOnWritesTheHiddenInputs) {
    for (const char* tagCase : {"upper", "lower"}) {
        SCOPED_TRACE(tagCase);
        Session s;
        // An empty document lets the whole text be compared, with no brackets around it.
        auto& ed = startWithText(s, tagCase, "", 0);
        s.driver.onModal<ui::FormElement>([&](ui::FormElement& f) {
            Driver& d = s.driver;
            EXPECT_FALSE(f.Text7.visible());
            // Ticking the mail option fills in the action, chooses POST and uncovers the address
            // box, so the address is all that is left to type.
            d.click(f.Check4);
            EXPECT_EQ(f.Text2.text(), "formmail.cgi");
            EXPECT_TRUE(f.Option4.value());
            EXPECT_TRUE(f.Text7.visible());
            EXPECT_TRUE(f.Label6.visible());
            EXPECT_TRUE(f.Text7.hasFocus());
            d.answerMsgBox(mb::OK);
            // With no address yet, Next must refuse and stay: Picture1, the first page, is still
            // visible afterwards and the focus is back in the address box.
            d.click(f.Command4);
            EXPECT_EQ(d.messages().back().prompt, "Enter your email address in the box below.");
            EXPECT_TRUE(f.Text7.hasFocus());
            EXPECT_TRUE(f.Picture1.visible());
            d.type(f.Text7, "me@example.org");
            // With the address given, the same button changes the pages over, hiding Picture1 and
            // showing Picture2.
            d.click(f.Command4);
            EXPECT_FALSE(f.Picture1.visible());
            EXPECT_TRUE(f.Picture2.visible());
            EXPECT_EQ(f.Combo1.listIndex(), -1);
            // Command2 finishes the form and reports with a message box, so its answer is made
            // ready first.
            d.answerMsgBox(mb::OK);
            d.click(f.Command2);
        });
        s.doc(1).Activate();
        s.driver.chooseMenu(s.doc(1), "mnuForm");
        const std::string done = "To implement this Form correctly, please refer to the Forms topic found in the "
                                 "Ardentine help file\r\nor read the instruct.html file found in the Ardentine directory.";
        // The earlier refusal is in the same list, so the closing message is taken from its end.
        EXPECT_EQ(s.driver.messages().back().prompt, done);
        EXPECT_FALSE(s.app->FormElement.loaded());
        // The mode lowers the tag and attribute names and the method, but the values "Form
        // Submission" and the address keep their case. Unlike Command1, Command2 writes the FORM
        // end, with no line break after it.
        if (std::string(tagCase) == "upper")
            EXPECT_EQ(ed.text(), "<FORM METHOD=\"POST\" ACTION=\"formmail.cgi\">\r\n"
                                 "<INPUT TYPE=\"hidden\" NAME=\"subject\" VALUE=\"Form Submission\">\r\n"
                                 "<INPUT TYPE=\"hidden\" NAME=\"recipient\" VALUE=\"me@example.org\">\r\n</FORM>");
        else
            EXPECT_EQ(ed.text(), "<form method=\"post\" action=\"formmail.cgi\">\r\n"
                                 "<input type=\"hidden\" name=\"subject\" value=\"Form Submission\">\r\n"
                                 "<input type=\"hidden\" name=\"recipient\" value=\"me@example.org\">\r\n</form>");
        // The caret ends up behind the FORM end, ready for further typing.
        EXPECT_EQ(ed.selStart(), ed.text().size());
    }
}

TEST(FormMakerTest, NextChecksInOrderAndTheMailOptionOffClearsTheMethod) {
    Session s;
    auto& ed = startWithText(s, "upper", "", 0);
    s.driver.onModal<ui::FormElement>([&](ui::FormElement& f) {
        Driver& d = s.driver;
        // Next is enabled from the start and refuses by message, so the checks below are reached
        // by clicking it.
        EXPECT_TRUE(f.Command4.enabled());
        d.answerMsgBox(mb::OK);
        d.click(f.Command4);
        EXPECT_EQ(d.messages().back().prompt, "Choose a Form Method.");
        // Choosing a method clears the first check, so the next click on Next reaches the second
        // one, for the action.
        d.click(f.Option4);
        EXPECT_TRUE(f.Text2.hasFocus()) << "a method choice puts the focus in the action box";
        // The focus is moved off the action box first, otherwise its return after the message
        // would prove nothing.
        d.focus(f.Check4);
        d.answerMsgBox(mb::OK);
        d.click(f.Command4);
        EXPECT_EQ(d.messages().back().prompt, "Input a Form Action in the text box.");
        EXPECT_TRUE(f.Text2.hasFocus());
        // The mail option on and off again leaves no action and no method.
        d.click(f.Check4);
        // The second click takes back what the first filled in, POST included, so the next refusal
        // is about the method again and not the action.
        d.click(f.Check4);
        EXPECT_EQ(f.Text2.text(), "");
        EXPECT_FALSE(f.Option4.value());
        EXPECT_FALSE(f.Option3.value());
        EXPECT_FALSE(f.Text7.visible());
        d.answerMsgBox(mb::OK);
        d.click(f.Command4);
        EXPECT_EQ(d.messages().back().prompt, "Choose a Form Method.");
        // The background double-click empties the boxes and both methods.
        d.click(f.Option3);
        d.type(f.Text2, "a.cgi");
        f.Nametxt.setText("n");   // on the hidden second page
        f.Text1.setText("t");
        // The handler is called directly in place of a mouse double-click. The texts set just
        // before it lie on page 2, which shows that both pages are emptied.
        f.onDblClick();   // on the strip above the pages
        EXPECT_EQ(f.Text2.text(), "");
        EXPECT_EQ(f.Nametxt.text(), "");
        EXPECT_EQ(f.Text1.text(), "");
        EXPECT_FALSE(f.Option3.value());
        d.close(f);   // page 1 has no Cancel: the close box
    });
    s.doc(1).Activate();
    s.driver.chooseMenu(s.doc(1), "mnuForm");
    // One message for each refused click: the method, the action, then the method again.
    EXPECT_EQ(s.driver.messages().size(), 3u);
    EXPECT_EQ(ed.text(), "") << "nothing is written before the checks pass";
}

TEST(FormMakerTest, PlacesHelpTopicsAndFocusAfterTheToolPage) {
    Session s;
    startWithText(s, "upper", "", 0);
    s.driver.onModal<ui::FormStuff>([&](ui::FormStuff& f) {
        // Form Elements opens at a fixed place, whereas Form Maker is centred further down.
        EXPECT_EQ(f.left(), 1560);
        EXPECT_EQ(f.top(), 1860);
        EXPECT_FALSE(f.minButton);
        EXPECT_FALSE(f.showInTaskbar);
        EXPECT_EQ(f.caption(), "Form Elements");
        EXPECT_EQ(f.Command3.caption(), "Insert Form &Element");
        EXPECT_EQ(f.Label2.caption(), "Form Text (text to accompany/precede the Form element):");
        EXPECT_EQ(f.helpContextID(), 13);
        // This handler closes the dialog itself, as it does not go through viaElements.
        s.driver.click(f.Command1);
    });
    s.doc(1).Activate();
    s.driver.selectTab(s.mdi().TabStrip1, 4);   // "Forms"
    s.driver.click(s.mdi().SSCommand26(3));
    EXPECT_TRUE(s.doc(1).RichTextBox1.hasFocus()) << "the tool page gives the editor the focus back";
    // Set after the first dialog has closed and before button 0 of the same tool page, which opens
    // Form Maker.
    s.driver.onModal<ui::FormElement>([&](ui::FormElement& f) {
        EXPECT_EQ(f.caption(), "Form Maker");
        EXPECT_EQ(f.Label2.caption(), "Form Text (text to accompany/precede the Form input field):");
        // Half of the width left over, in whole units: a form 9600 wide on a screen 15360 wide
        // would start at 2880.
        EXPECT_EQ(f.left(), (s.app->runtime->screen().width - f.width()) / 2) << "centred";
        s.driver.close(f);
    });
    s.driver.click(s.mdi().SSCommand26(0));
}

TEST(FormMakerTest, TheProgramFolderExplainsTheMailScriptThatTheMessageNames) {
    Session s;
    App& app = s.startQuiet();
    // Read from the folder of the running program, the place that the closing message of the mail
    // form sends the user to.
    const std::string page = Session::read(app.path() + "/instruct.html");
    // The page has to name the hidden input and the script exactly as the mail option writes them,
    // so a change to either belongs in both places.
    EXPECT_NE(page.find("recipient"), std::string::npos);
    EXPECT_NE(page.find("formmail.cgi"), std::string::npos);
    // The 13 in the name matches the help context number that Form Elements reports in the test
    // above.
    EXPECT_FALSE(Session::read(app.path() + "/ardenhelp-13.html").empty()) << "the topic of Form Elements";
}

} // namespace
} // namespace ardentine::testing
