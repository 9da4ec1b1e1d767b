// Edit Tag, as a user meets it: the caret put after a tag, "&Edit Tag..." chosen, the dialog it
// opens (and what every box of it holds), then OK or Cancel and the document's exact text.
#include "tagdialog_fixture.h"

#include <map>
#include "ardentine/tagdialogs/applet.h"
#include "ardentine/tagdialogs/edittag.h"
#include "ardentine/tagdialogs/elements.h"
#include "ardentine/tagdialogs/formatchar.h"
#include "ardentine/tagdialogs/hyperlink.h"
#include "ardentine/tagdialogs/tagkit.h"

namespace ardentine::testing {
namespace {

// The controls Edit Tag fills, by dialog; "Video." names the hidden advanced image dialog's.
const std::map<std::string, std::vector<std::string>> FilledControls = {
    {"LinkGraph",
     {"GraphText", "Alt", "Text1", "Text2", "Text3", "Text8", "Combo1", "Text4", "Text5", "Video.Text1", "Video.Combo2",
      "Video.Combo1", "Video.SSCheck1", "Video.SSCheck2", "Video.Text7", "Video.SSCheck3"}},
    {"Applet", {"Text1", "Text4", "Text5", "Text2", "Text3", "Text6", "Text7", "Combo1"}},
    {"Parametr", {"Text1", "Text2"}},
    {"LINKTEXT", {"LText1", "httpsite", "Combo1"}},
    {"BGCOLOR", {"Text1", "Text2", "Text3", "Text4", "Text10", "Text12", "Text13", "Text9", "SSCheck1"}},
    {"FormatChar", {"Combo3", "Combo1", "Text1"}},
    {"HRForm", {"Text1", "Text2", "Option1", "Option2", "Option3", "SSCheck1"}},
};

// What a control shows: a box's or list's text, "1"/"0" for a check box or option.
std::string shown(forms::Control* c) {
    // A missing control and an unhandled type each give a text of their own, so a misspelt name in
    // FilledControls fails the comparison instead of passing as an empty box.
    if (!c) return "<no control>";
    if (auto* t = dynamic_cast<forms::TextBox*>(c)) return t->text();
    if (auto* l = dynamic_cast<forms::ComboBox*>(c)) return l->text();
    if (auto* k = dynamic_cast<forms::CheckBox*>(c)) return std::to_string(k->value());
    if (auto* o = dynamic_cast<forms::OptionButton*>(c)) return o->value() ? "1" : "0";
    return "<unknown control>";
}

struct ShownCase {
    // The label goes into SCOPED_TRACE with the tag case, so a failure names its row in the table.
    const char* what;
    std::string text;
    std::size_t caret;
    std::size_t selStart, selLength;   // while the dialog shows, or afterwards when none opens
    std::string dialog;                // "" when none opens
    // The filled controls that hold something; every other filled control is empty (or "0").
    std::map<std::string, std::string> values;
    // This comes last and has a default so that rows can leave it out. It is set for the row where
    // no tag is found, to show that the user's own selection survives.
    std::size_t startLength = 0;       // the user's selection from the caret before the command
};

// The table tests build a Session of their own for each row, so nothing carries over from one row
// to the next. The last test of this class uses the fixture's own program instead.
class EditTagTest : public TagDialogTest {
protected:
    // One program per case: the caret placed, "&Edit Tag..." chosen; the dialog's boxes as it is
    // shown are compared, then it is cancelled.
    static void check(const ShownCase& c, const char* tagCase) {
        SCOPED_TRACE(std::string(c.what) + " (" + tagCase + ")");
        Session s;
        auto& ed = startWithText(s, tagCase, c.text, c.caret, c.startLength);
        // The checks inside the handler run only if the dialog appears. This flag, compared after
        // the command, turns a dialog that did not open into a failure rather than a silent pass.
        bool shownOnce = false;
        if (!c.dialog.empty()) {
            // The handler is registered before the command is chosen because the dialog is modal:
            // it is examined, and has to be closed, while chooseMenu is still running.
            s.driver.onModalNamed(c.dialog, [&](forms::Form& d) {
                shownOnce = true;
                // EditTagMode is 1 while the dialog is up and must be back at 0 once the command
                // has returned, with or without a dialog.
                EXPECT_EQ(s.app->tagCommands.EditTagMode, 1);
                EXPECT_EQ(ed.selStart(), c.selStart);
                EXPECT_EQ(ed.selLength(), c.selLength);
                if (c.dialog == "LinkGraph") {
                    // A failed ASSERT returns from the handler only, not from check. It stands
                    // before the loop because the "Video." names below are looked up on this
                    // second form.
                    ASSERT_TRUE(s.app->Video.loaded());
                    EXPECT_FALSE(s.app->Video().visible());
                }
                for (const std::string& name : FilledControls.at(c.dialog)) {
                    const bool video = name.rfind("Video.", 0) == 0;
                    forms::Form& form = video ? static_cast<forms::Form&>(s.app->Video()) : d;
                    // The prefix "Video." is six characters long, so "Video.Text7" becomes "Text7"
                    // on the Video form, while a plain name is looked up on the dialog itself.
                    forms::Control* control = form.findControl(video ? name.substr(6) : name);
                    const bool flag = dynamic_cast<forms::CheckBox*>(control) || dynamic_cast<forms::OptionButton*>(control);
                    const auto given = c.values.find(name);
                    // A control the row does not list must be empty: "0" for a check box or
                    // option, "" for a box or list. In the first image row this makes Text3 expect
                    // "" and Video.SSCheck1 expect "0", so a value filled into the wrong control
                    // is caught as well.
                    const std::string expected = given != c.values.end() ? given->second : flag ? "0" : "";
                    EXPECT_EQ(shown(control), expected) << name;
                }
                // The loop above goes through FilledControls, so a misspelt name in a row's values
                // would never be compared. This reports such a name.
                for (const auto& [name, value] : c.values)
                    EXPECT_TRUE(std::count(FilledControls.at(c.dialog).begin(), FilledControls.at(c.dialog).end(), name))
                        << name << " is not a filled control";
                // Unloading without a click on OK is the cancel of this test, so the document must
                // keep its text.
                d.Unload();
            });
        }
        s.doc(1).Activate();
        s.driver.chooseMenu(s.doc(1), "mnuEditTag");
        // This holds in both directions: a named dialog must have appeared, and a row without a
        // name must not have recorded one.
        EXPECT_EQ(shownOnce, !c.dialog.empty());
        if (c.dialog.empty()) {
            EXPECT_TRUE(s.driver.modalsShown().empty());
            EXPECT_EQ(ed.selStart(), c.selStart);
            EXPECT_EQ(ed.selLength(), c.selLength);
        }
        EXPECT_EQ(s.app->tagCommands.EditTagMode, 0);
        EXPECT_TRUE(s.driver.messages().empty());
        EXPECT_EQ(ed.text(), c.text);
        // The kept text is the selection without its leading "<" but with its ">": for "<HR
        // SIZE=3>" it is "HR SIZE=3>". Rows that open BGCOLOR and rows that start with a user's
        // selection are left out of this comparison.
        if (c.selLength > 0 && c.dialog != "BGCOLOR" && c.startLength == 0) {
            EXPECT_EQ(s.doc(1).EditedTagText, c.text.substr(c.selStart + 1, c.selLength - 1));
        }
    }
};

TEST_F(EditTagTest, FindsTheTagBeforeTheCaretAndFillsItsDialog) {
    const std::string img = "x <IMG SRC=a.gif WIDTH=20 HEIGHT=10 ALT=Logo> y";
    // LOWSRC and DYNSRC end in "SRC" and stand before the real SRC. A search for the bare letters
    // would fill GraphText with low.gif instead of a.gif.
    const std::string lowImg =
        "<img lowsrc=\"low.gif\" dynsrc=clip.avi src=\"a.gif\" alt=\"Our logo\" controls loop=3 start=fileopen "
        "usemap=\"#map1\" ismap align=LEFT border=0 vspace=2 hspace=4>";
    // CODEBASE begins with CODE and comes first, so a match on the beginning of a name would put
    // "classes" where Ticker.class belongs.
    const std::string applet = "<APPLET CODEBASE=classes CODE=Ticker.class WIDTH=200 HEIGHT=50 ALIGN=MIDDLE "
                               "ALT=\"No Java\" VSPACE=1 HSPACE=2><PARAM NAME=a VALUE=b>";
    const std::string page = "<HTML><HEAD><TITLE>T</TITLE></HEAD>\r\n";
    // VLINK and ALINK both contain LINK and stand before it, so a loose search for LINK would
    // return 800080. The colours come with and without "#" and quotes, and the boxes are expected
    // to show them without either.
    const std::string body = "<BODY VLINK=#800080 ALINK=\"#FF0000\" LINK=\"#0000FF\" BGCOLOR=\"#FFFFFF\" TEXT=000000 "
                             "BACKGROUND=bg.gif LEFTMARGIN=5 TOPMARGIN=6 BGPROPERTIES=fixed>";
    const std::string lowBody = "<body bgcolor=ffffcc link=\"#0000ff\">";
    // In each row the numbers are the caret, then the start and length of the expected selection.
    // For "<HR ALIGN=left><HR ALIGN=Right>" the caret at 20 is in the second tag, which starts at
    // 15 and is 16 long. A link is selected with its text and end tag: 29 characters of start tag,
    // 9 of "Next page" and 4 of "</A>" make 42. A FONT or APPLET row selects the start tag alone.
    const ShownCase cases[] = {
        // --- images
        {"caret inside an IMG tag, values unquoted", img, 10, 2, 43, "LinkGraph",
         {{"GraphText", "a.gif"}, {"Text1", "20"}, {"Text2", "10"}, {"Alt", "Logo"}}},
        {"every attribute, lower case, LOWSRC and DYNSRC before SRC, ALIGN in capitals", lowImg, lowImg.size(), 0,
         lowImg.size(), "LinkGraph",
         {{"GraphText", "a.gif"}, {"Text8", "low.gif"}, {"Alt", "Our logo"}, {"Video.Text1", "clip.avi"},
          {"Video.Combo2", "3"}, {"Video.Combo1", "fileopen"}, {"Video.SSCheck1", "1"}, {"Video.SSCheck2", "1"},
          {"Video.Text7", "map1"}, {"Video.SSCheck3", "1"}, {"Combo1", "Left"}, {"Text3", "0"}, {"Text4", "2"},
          {"Text5", "4"}}},
        {"CONTROLS and ISMAP inside a file name and an ALT text tick nothing",
         "<IMG SRC=controls.gif ALT=\"no ismap here\">", 5, 0, 42, "LinkGraph",
         {{"GraphText", "controls.gif"}, {"Alt", "no ismap here"}}},
        {"USEMAP without \"#\" keeps its first letter", "<IMG SRC=a.gif USEMAP=map1>", 3, 0, 27, "LinkGraph",
         {{"GraphText", "a.gif"}, {"Video.SSCheck2", "1"}, {"Video.Text7", "map1"}}},
        {"values end at a tab and a line break", "<IMG SRC=a.gif\tWIDTH=20\r\nHEIGHT=10>", 3, 0, 35, "LinkGraph",
         {{"GraphText", "a.gif"}, {"Text1", "20"}, {"Text2", "10"}}},
        {"ALIGN=bottom chooses Bottom(Default)", "<img src=a.gif align=bottom>", 3, 0, 28, "LinkGraph",
         {{"GraphText", "a.gif"}, {"Combo1", "Bottom(Default)"}}},
        {"an ALIGN that is no entry chooses none", "<IMG SRC=a.gif ALIGN=justify>", 3, 0, 29, "LinkGraph",
         {{"GraphText", "a.gif"}}},
        {"no \">\": the tag runs to the end of the text", "text <IMG SRC=a.gif WIDTH=20", 28, 5, 23, "LinkGraph",
         {{"GraphText", "a.gif"}, {"Text1", "20"}}},
        // --- applets
        {"caret right before \"<\" takes the APPLET before it, CODEBASE before CODE", applet,
         applet.find("<PARAM"), 0, applet.find("<PARAM"), "Applet",
         {{"Text1", "Ticker.class"}, {"Text5", "classes"}, {"Text3", "200"}, {"Text2", "50"}, {"Combo1", "Middle"},
          {"Text4", "No Java"}, {"Text6", "1"}, {"Text7", "2"}}},
        {"applet in lower case", "<applet code=\"a.class\" align=absbottom>", 9, 0, 39, "Applet",
         {{"Text1", "a.class"}, {"Combo1", "Absbottom"}}},
        // --- parameters
        {"PARAM with a quoted value", "<PARAM NAME=speed VALUE=\"5 fast\">", 33, 0, 33, "Parametr",
         {{"Text1", "speed"}, {"Text2", "5 fast"}}},
        {"param in lower case", "<param name=\"delay\" value=100>", 2, 0, 30, "Parametr",
         {{"Text1", "delay"}, {"Text2", "100"}}},
        // --- links
        {"an unquoted HREF followed by its link text, caret in the text",
         "see <A HREF=page.htm TARGET=_top>Next page</A> now", 36, 4, 42, "LINKTEXT",
         {{"httpsite", "page.htm"}, {"Combo1", "_top"}, {"LText1", "Next page"}}},
        {"a link without \"</A>\": the start tag alone", "<a href=\"x.htm\">dangling", 20, 0, 16, "LINKTEXT",
         {{"httpsite", "x.htm"}}},
        {"lower-case link with its end tag", "<a href=\"x.htm\" target=\"_blank\">go</a>!", 3, 0, 38, "LINKTEXT",
         {{"httpsite", "x.htm"}, {"Combo1", "_blank"}, {"LText1", "go"}}},
        {"\"A  HREF\" with two blanks is only selected", "<A  HREF=x.htm>x</A>", 5, 0, 15, "", {}},
        // --- page body
        {"BODY: colours with and without \"#\", LINK after VLINK and ALINK", page + body + "\r\nhi</BODY></HTML>",
         page.size() + 10, page.size(), body.size(), "BGCOLOR",
         {{"Text1", "FFFFFF"}, {"Text2", "000000"}, {"Text3", "0000FF"}, {"Text4", "800080"}, {"Text10", "FF0000"},
          {"Text12", "5"}, {"Text13", "6"}, {"Text9", "bg.gif"}, {"SSCheck1", "1"}}},
        {"body in lower case", page + lowBody + "hi", page.size() + 3, page.size(), lowBody.size(), "BGCOLOR",
         {{"Text1", "ffffcc"}, {"Text3", "0000ff"}}},
        // --- fonts
        {"FONT with a quoted face and a \"#\" colour", "<FONT FACE=\"Arial Black\" SIZE=2 COLOR=\"#FF0000\">t</FONT>", 48,
         0, 48, "FormatChar", {{"Combo3", "Arial Black"}, {"Combo1", "2"}, {"Text1", "FF0000"}}},
        {"font in lower case, colour without \"#\"", "<font color=00ff00 size=+1>t</font>", 27, 0, 27, "FormatChar",
         {{"Combo1", "+1"}, {"Text1", "00ff00"}}},
        // --- rules
        {"caret right after the \">\" of an HR whose SIZE ends it", "<HR SIZE=3>", 11, 0, 11, "HRForm", {{"Text1", "3"}}},
        {"hr in lower case with every attribute", "<hr width=50% align=center noshade size=3>", 4, 0, 42, "HRForm",
         {{"Text1", "3"}, {"Text2", "50%"}, {"Option3", "1"}, {"SSCheck1", "1"}}},
        {"HR aligned left and right", "<HR ALIGN=left><HR ALIGN=Right>", 20, 15, 16, "HRForm", {{"Option2", "1"}}},
        {"an HR align that is none of the three", "<HR ALIGN=justify>", 4, 0, 18, "HRForm", {}},
        // --- other tags and the ends of the text
        {"caret right after \">\" of <B>: selected, nothing opens", "<B>bold", 3, 0, 3, "", {}},
        {"caret right before \"<\" takes the tag before it", "<B><IMG SRC=a.gif>", 3, 0, 3, "", {}},
        {"a closing tag is only selected", "x</FONT>", 8, 1, 7, "", {}},
        {"no \"<\" before the caret: the selection stays", "plain text", 2, 2, 3, "", {}, 3},
        {"caret at the start of the text", "<IMG SRC=a.gif>", 0, 0, 0, "", {}},
    };
    // The rows are run once for each tag case with the same expected values, so a new row has to
    // hold in both modes.
    for (const ShownCase& c : cases) check(c, "upper");
    // The tag case changes nothing of what is read.
    for (const ShownCase& c : cases) check(c, "lower");
}

// One end-to-end road: the caret placed, Edit Tag chosen, one value changed in the dialog (a
// box typed over, or an entry chosen from a list) and its OK button clicked.
struct Road {
    const char* what;
    const char* tagCase;
    // The text before the command. Several roads put characters around the tag, such as "[" and
    // "]", so that a replacement reaching too far would show in the result.
    std::string text;
    std::size_t caret;
    std::string dialog;
    const char* change;   // the control changed, or null
    std::string value;
    const char* ok;
    // The whole document afterwards, not just the new tag, so changes outside the tag are caught
    // too.
    std::string after;
};

// Each road has its own Session. The steps mirror check above, but the dialog is left through its
// OK button, so here the text written back is what counts.
void travel(const Road& r) {
    SCOPED_TRACE(r.what);
    Session s;
    auto& ed = startWithText(s, r.tagCase, r.text, r.caret);
    bool shownOnce = false;
    s.driver.onModalNamed(r.dialog, [&](forms::Form& d) {
        shownOnce = true;
        // With no control to change, the pointer stays null, both casts below give null and the
        // dialog is confirmed just as Edit Tag filled it.
        forms::Control* control = r.change ? d.findControl(r.change) : nullptr;
        if (auto* box = dynamic_cast<forms::TextBox*>(control)) {
            s.driver.focus(*box);
            // The whole content is selected first so that typing replaces it. Without this, typing
            // "40" would add to the old "20" instead of taking its place.
            s.driver.selectText(*box, 0, box->text().size());
            s.driver.type(*box, r.value);
        } else if (auto* list = dynamic_cast<forms::ComboBox*>(control)) {
            // The entry is found by its text, not by a fixed index, so a road does not depend on
            // the order of the list.
            for (int i = 0; i < list->listCount(); ++i)
                if (list->list(i) == r.value) s.driver.select(*list, i);
            // If no entry matched, the loop selected nothing. This check then reports the wrong
            // value instead of letting OK go on unnoticed.
            EXPECT_EQ(list->text(), r.value);
        }
        // The result of findControl is used without a null test, so the button name in each road
        // must exist on its dialog.
        s.driver.click(*d.findControl(r.ok));
    });
    s.doc(1).Activate();
    s.driver.chooseMenu(s.doc(1), "mnuEditTag");
    EXPECT_TRUE(shownOnce);
    EXPECT_EQ(ed.text(), r.after);
    EXPECT_EQ(s.app->tagCommands.EditTagMode, 0);
    EXPECT_TRUE(s.driver.messages().empty());
    // The Video form that an image loads behind its dialog must be gone once OK has closed it.
    EXPECT_FALSE(s.app->Video.loaded());
}

TEST_F(EditTagTest, OkWritesTheNewTagOverTheOldOne) {
    // Both image roads start from this text, so the difference in their results comes from the tag
    // case and the changed width.
    const std::string image = "<IMG SRC=\"a.gif\" DYNSRC=\"clip.avi\" LOOP=3 START=FileOpen CONTROLS ALT=\"Logo\" "
                              "ALIGN=LEFT WIDTH=20 ISMAP USEMAP=\"#m\">";
    // OK builds the tag again from the dialog's values, so the result can differ from the source
    // in more than the changed value: quotes are added around CODE, and ALIGN=LEFT comes back as
    // "Left", the text of the list entry. Lower-case mode turns the image's attribute names and
    // the START and ALIGN values to lower case but keeps "Logo" as typed.
    const Road roads[] = {
        {"IMG keeps CONTROLS, ISMAP, USEMAP, ALIGN, LOOP and START", "upper", "[" + image + "]", 5, "LinkGraph",
         "Text1", "40", "LgraphOK",
         "[<IMG SRC=\"a.gif\" DYNSRC=\"clip.avi\" LOOP=3 START=FileOpen CONTROLS ALT=\"Logo\" ALIGN=Left WIDTH=40 "
         "ISMAP USEMAP=\"#m\">]"},
        {"img in lower-case mode", "lower", "[" + image + "]", 5, "LinkGraph", nullptr, "", "LgraphOK",
         "[<img src=\"a.gif\" dynsrc=\"clip.avi\" loop=3 start=fileopen controls alt=\"Logo\" align=left width=20 "
         "ismap usemap=\"#m\">]"},
        {"APPLET replaces its start tag, the old end tag kept", "upper",
         "<APPLET CODE=Old.class WIDTH=100 ALIGN=MIDDLE>\r\n<PARAM NAME=a VALUE=b>\r\n</APPLET>", 3, "Applet", "Text1",
         "New.class", "Command1",
         "<APPLET CODE=\"New.class\" ALIGN=Middle WIDTH=100>\r\n<PARAM NAME=a VALUE=b>\r\n</APPLET>"},
        {"PARAM with its extra line break", "upper", "<PARAM NAME=speed VALUE=5>\r\n</APPLET>", 3, "Parametr", "Text2",
         "9", "Command1", "<PARAM NAME=\"speed\" VALUE=\"9\">\r\n\r\n</APPLET>"},
        {"HR keeps its alignment and shading", "upper", "a<HR SIZE=3 ALIGN=RIGHT NOSHADE>b", 4, "HRForm", "Text2", "50%",
         "Command1", "a<HR SIZE=3 WIDTH=50% ALIGN=RIGHT NOSHADE>b"},
        {"FONT with a changed size, \"</FONT>\" left in place", "upper", "<FONT SIZE=2>text</FONT>", 13, "FormatChar",
         "Combo1", "5", "Command3", "<FONT SIZE=5>text</FONT>"},
        {"font in lower-case mode: the new opening text is written as built", "lower", "<font size=2>text</font>", 13,
         "FormatChar", "Text1", "ff0000", "Command3", "<FONT COLOR=\"#ff0000\" SIZE=2>text</font>"},
        {"BODY through Page Properties", "upper",
         "<HTML><HEAD><TITLE>T</TITLE></HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\" LINK=#0000FF>\r\nhi\r\n</BODY></HTML>", 45,
         "BGCOLOR", "Text1", "000000", "Command2",
         "<HTML><HEAD><TITLE>T</TITLE></HEAD>\r\n<BODY BGCOLOR=\"#000000\" LINK=\"#0000FF\">\r\nhi\r\n</BODY></HTML>"},
        {"an A element with its link text changed", "upper", "see <A HREF=old.htm TARGET=_top>old text</A> now", 36,
         "LINKTEXT", "LText1", "new text", "LtextOK", "see <A HREF=\"old.htm\" TARGET=\"_top\">new text</A> now"},
    };
    for (const Road& r : roads) travel(r);
}

TEST_F(EditTagTest, CancelLeavesTheTextAndTheSelection) {
    // The struct names a Cancel button for each dialog because the names differ: CANCELBUT for the
    // image, Command1 for Page Properties and Command2 for the others.
    struct CancelCase {
        const char* what;
        std::string text;
        std::size_t caret;
        std::string dialog;
        const char* cancel;
        // The selection expected after Cancel. For "x<IMG SRC=a.gif>" the tag starts at 1 and is
        // 15 long, so it stays selected as Edit Tag found it.
        std::size_t selStart, selLength;
    };
    // The head takes 35 characters and the line break 2, so the BODY tag starts at 37. That is
    // where the caret must be left, although it was placed at 40.
    const std::string page = "<HTML><HEAD><TITLE>T</TITLE></HEAD>\r\n<BODY TEXT=000000>\r\nhi</BODY></HTML>";
    const CancelCase cases[] = {
        {"image", "x<IMG SRC=a.gif>", 4, "LinkGraph", "CANCELBUT", 1, 15},
        {"applet", "<APPLET CODE=a.class>", 4, "Applet", "Command2", 0, 21},
        {"parameter", "<PARAM NAME=a>", 4, "Parametr", "Command2", 0, 14},
        {"link", "<A HREF=x>y</A>", 4, "LINKTEXT", "Command2", 0, 15},
        {"font", "<FONT SIZE=2>", 4, "FormatChar", "Command2", 0, 13},
        {"rule", "<HR>", 2, "HRForm", "Command2", 0, 4},
        // Page Properties' Cancel leaves the caret at the BODY tag, nothing selected.
        {"page body", page, 40, "BGCOLOR", "Command1", 37, 0},
    };
    for (const CancelCase& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        auto& ed = startWithText(s, "upper", c.text, c.caret);
        // No flag records here that the dialog appeared. The checks after the command look at the
        // text, the selection and the state left behind.
        s.driver.onModalNamed(c.dialog, [&](forms::Form& d) {
            d.Activate();
            s.driver.click(*d.findControl(c.cancel));
        });
        s.doc(1).Activate();
        s.driver.chooseMenu(s.doc(1), "mnuEditTag");
        EXPECT_EQ(ed.text(), c.text);
        EXPECT_EQ(ed.selStart(), c.selStart);
        EXPECT_EQ(ed.selLength(), c.selLength);
        EXPECT_EQ(s.app->tagCommands.EditTagMode, 0);
        EXPECT_FALSE(s.app->Video.loaded());
        EXPECT_TRUE(s.driver.messages().empty());
    }
}

TEST_F(EditTagTest, AfterAnOtherTagTheNextTagCommandWrapsAsUsual) {
    // Edit Tag on a tag no dialog writes leaves EditTagMode 0, so Bold wraps the selected tag.
    startIn("upper");
    // Position 3 is right after "<B>", so Edit Tag selects those three characters. Bold then puts
    // its own pair around the selection, which gives "<B><B></B>" in front of the untouched "x".
    give("<B>x", 3);
    menu("mnuEditTag");
    EXPECT_EQ(app->tagCommands.EditTagMode, 0);
    menu("Bold");
    EXPECT_EQ(editor().text(), "<B><B></B>x");
}

// FindEditedTag is called directly with a text and a caret, so no program or window is started and
// short or broken texts can be tried cheaply.
TEST(EditTagScanTest, StaysInsideTheText) {
    struct Case {
        std::string text;
        std::size_t caret;
        bool found;
        std::size_t start, length;
        edittag::TagKind kind;
    };
    using K = edittag::TagKind;
    // A tag without ">" runs to the end of the text, so "<" alone has length 1. For links the end
    // tag must be complete: "<A HREF=x></a" gives just the 10 characters of the start tag, while
    // "<A HREF=x></a>" adds the 4 of the end tag and gives 14, even though the case of the two
    // tags differs.
    const Case cases[] = {
        {"", 0, false, 0, 0, K::Other},
        {"<", 1, true, 0, 1, K::Other},
        {"<IMG", 99, true, 0, 4, K::Image},   // a caret past the end counts as at the end
        {"<A HREF=x>", 10, true, 0, 10, K::Hyperlink},
        {"<A HREF=x></a", 10, true, 0, 10, K::Hyperlink},
        {"<A HREF=x></a>", 10, true, 0, 14, K::Hyperlink},
        {"<HTML>", 3, true, 0, 6, K::Other},
    };
    for (const Case& c : cases) {
        const auto t = edittag::FindEditedTag(c.text, c.caret);
        EXPECT_EQ(t.found, c.found) << c.text;
        // When nothing is found, the start, length and kind in the row are not compared.
        if (!t.found) continue;
        EXPECT_EQ(t.start, c.start) << c.text;
        EXPECT_EQ(t.length, c.length) << c.text;
        EXPECT_EQ(t.kind, c.kind) << c.text;
    }
}

} // namespace
} // namespace ardentine::testing
