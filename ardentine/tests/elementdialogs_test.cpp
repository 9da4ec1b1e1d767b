// The hyperlink, image map, element, applet and parameter dialogs, as a user fills them in: one
// table over the ten writers in both tag cases (the inputs to the exact text in the editor and the
// caret after it), one over their refusals (message, order, focus and undo copy), and what each
// dialog keeps or forgets between openings.
#include "tagdialog_fixture.h"

#include "ardentine/tagdialogs/alignpreview.h"
#include "ardentine/tagdialogs/applet.h"
#include "ardentine/tagdialogs/elements.h"
#include "ardentine/tagdialogs/hyperlink.h"

namespace ardentine::testing {
namespace {

using forms::testing::Driver;
using Fill = std::function<void(Driver&, forms::Form&)>;

// Wraps a fill written for one concrete dialog so that the tables can store them all under one
// type. The cast is unchecked, so T has to be the class of the form named in the same row; a row
// whose form name and T disagree has undefined behaviour instead of a clean failure.
template <class T>
Fill on(std::function<void(Driver&, T&)> fill) {
    // The inner function is captured by value because the returned Fill outlives this call: it
    // sits in a namespace-level table until the tests run.
    return [fill](Driver& d, forms::Form& f) { fill(d, static_cast<T&>(f)); };
}

// Finds the first entry that matches exactly, case included, so "_Top" and "_top" are different
// entries.
int indexOf(const forms::ListControl& list, const std::string& item) {
    for (int i = 0; i < list.listCount(); ++i)
        if (list.list(i) == item) return i;
    // ADD_FAILURE records the failure without ending the function, so the -1 below still reaches
    // the caller, and pick hands it on to the driver.
    ADD_FAILURE() << "no entry " << item;
    return -1;
}
// Choosing by text keeps the rows independent of the order of a list's entries.
void pick(Driver& d, forms::ListControl& list, const std::string& item) { d.select(list, indexOf(list, item)); }

// One row of the writer table. The menu and form names must belong together, since run opens the
// one and waits for the other.
struct WriterCase {
    const char* what;
    const char* menu;
    const char* form;
    // It has to end the dialog itself, by a button or by Enter in a box that confirms, because run
    // does nothing further to close it.
    Fill fill;            // fills the dialog and confirms (or cancels)
    // The whole editor text expected in each tag case, brackets included, so a stray character on
    // either side of the insertion shows up.
    std::string upper, lower;
    // Selected before the dialog opens and replaced by the result. When empty, the caret merely
    // stands between the two brackets.
    std::string selection = "";
};

// One program per case and tag case: "[" + selection + "]" with the selection made, the dialog
// opened from its menu item and filled; the editor's text afterwards, the caret checked.
std::string run(const char* tagCase, const WriterCase& c) {
    // A session of its own for each run, so that values a dialog keeps between openings cannot
    // pass from one row or tag case to the next.
    Session s;
    // Start 1 skips the opening bracket. For "Click <here>" the editor holds "[Click <here>]" with
    // 12 characters selected from position 1, which leaves both brackets outside the selection.
    auto& ed = startWithText(s, tagCase, "[" + c.selection + "]", 1, c.selection.size());
    // Registered before the menu is chosen, because the modal dialog runs and ends inside
    // chooseMenu. The references to the session and the row stay valid for that whole time.
    s.driver.onModalNamed(c.form, [&](forms::Form& f) { c.fill(s.driver, f); });
    s.doc(1).Activate();
    s.driver.chooseMenu(s.doc(1), c.menu);
    // Confirming has to unload the dialog. One that was merely hidden would still be among the
    // runtime's forms and would be caught here.
    for (forms::Form* f : s.app->runtime->forms()) EXPECT_NE(f->name(), c.form) << "the dialog is still loaded";
    EXPECT_TRUE(s.driver.messages().empty());
    // The closing bracket is the one character that may follow the insertion. With "[<HR>]" the
    // length is 6 and the caret must be at 5, between ">" and "]".
    EXPECT_EQ(ed.selStart(), ed.text().size() - 1) << "the caret stands after the inserted text";
    EXPECT_EQ(s.app->tagCommands.EditTagMode, 0);
    return ed.text();
}

// Expected texts come in the order upper, lower. The writers differ in how much the lower case
// reaches: the link keeps typed values as they are, the rule lowers its whole tag, and the applet
// lowers the alignment but not the quoted values. A new row has to follow what its own dialog
// does.
const WriterCase Writers[] = {
    // --- Insert HyperLink
    {"link: URL and a picked target", "Hypertext", "LINKTEXT", on<ui::LINKTEXT>([](Driver& d, ui::LINKTEXT& l) {
         d.type(l.LText1, "Home");
         d.type(l.httpsite, "index.htm");
         pick(d, l.Combo1, "_top");
         d.click(l.LtextOK);
     }),
     "[<A HREF=\"index.htm\" TARGET=\"_top\">Home</A>]", "[<a href=\"index.htm\" target=\"_top\">Home</a>]"},
    {"link: a bookmark alone", "Hypertext", "LINKTEXT", on<ui::LINKTEXT>([](Driver& d, ui::LINKTEXT& l) {
         d.type(l.LText1, "Top");
         d.click(l.Check1);
         // Ticking the box reveals the bookmark field and moves the focus into it, so the user can
         // type the name straight away.
         EXPECT_TRUE(l.Text1.visible());
         EXPECT_TRUE(l.Text1.hasFocus());
         // The trailing carriage return is the Enter key; it confirms the dialog from this box,
         // which is why no click on the OK button follows.
         d.type(l.Text1, "start\r");
     }),
     "[<A HREF=\"#start\">Top</A>]", "[<a href=\"#start\">Top</a>]"},
    {"link: URL with a bookmark and a typed target", "Hypertext", "LINKTEXT",
     on<ui::LINKTEXT>([](Driver& d, ui::LINKTEXT& l) {
         d.type(l.LText1, "Part");
         d.type(l.httpsite, "page.htm");
         d.click(l.Check1);
         // The bookmark is appended to the URL with a "#" between them: "page.htm" and "name" give
         // "page.htm#name".
         d.type(l.Text1, "name");
         // A target need not come from the list. The quotes in the tag hold its blank, and the
         // lower tag case leaves its capitals alone.
         d.type(l.Combo1, "Main Frame");
         d.click(l.LtextOK);
     }),
     "[<A HREF=\"page.htm#name\" TARGET=\"Main Frame\">Part</A>]",
     "[<a href=\"page.htm#name\" target=\"Main Frame\">Part</a>]"},
    {"link: a bookmark with http:// as URL", "Hypertext", "LINKTEXT", on<ui::LINKTEXT>([](Driver& d, ui::LINKTEXT& l) {
         d.type(l.LText1, "Up");
         d.select(l.httpsite, 0);
         d.click(l.Check1);
         d.type(l.Text1, "top");
         d.click(l.LtextOK);
     }),
     "[<A HREF=\"#top\">Up</A>]", "[<a href=\"#top\">Up</a>]"},
    {"link: the selection is the text and the URL box takes the focus", "Hypertext", "LINKTEXT",
     on<ui::LINKTEXT>([](Driver& d, ui::LINKTEXT& l) {
         // The selection arrives as the link text and goes back unescaped, so the angle brackets
         // in it appear unchanged in the result.
         EXPECT_EQ(l.LText1.text(), "Click <here>");
         // With the text already filled in, the URL box becomes first in the tab order, since it
         // is the next thing the user has to supply.
         EXPECT_EQ(l.httpsite.tabIndex(), 0);
         d.type(l.httpsite, "a.htm\r");
     }),
     "[<A HREF=\"a.htm\">Click <here></A>]", "[<a href=\"a.htm\">Click <here></a>]", "Click <here>"},
    // --- the image map
    {"map: the example, circle then rectangle, then Done", "mnuUsemap", "UseMap",
     on<ui::UseMap>([](Driver& d, ui::UseMap& m) {
         d.type(m.Text1, "nav");
         // The shape decides how many coordinate boxes show and what their labels say. A circle
         // needs three values, so the fourth box stays hidden.
         d.click(m.SSOption1);
         EXPECT_EQ(m.Label4.caption(), "Circle radius:");
         EXPECT_FALSE(m.Text5.visible());
         d.type(m.Text2, "50");
         d.type(m.Text3, "40");
         d.type(m.Text4, "25");
         d.type(m.Combo1, "a.htm");
         pick(d, m.Combo2, "_Top");
         // The first insert writes the opening MAP tag and the AREA together. The circle's centre
         // and radius are separated by a blank: 50, 40 and 25 give "50,40 25".
         d.click(m.Command3);
         EXPECT_EQ(m.Text2.text(), "");   // the coordinate boxes are emptied for the next area
         m.Text1.setText("");             // the name is not read again
         d.click(m.SSOption2);
         EXPECT_EQ(m.Label5.caption(), "Lower right Y-coordinate:");
         // The first element spells out std::pair so that the type of the list can be deduced; the
         // braces after it are converted to that type. All the boxes listed must therefore share
         // one class.
         for (auto [box, v] : {std::pair{&m.Text2, "0"}, {&m.Text3, "0"}, {&m.Text4, "99"}, {&m.Text5, "49"}})
             d.type(*box, v);
         m.Combo1.setText("b.htm");
         // An empty target leaves out the whole TARGET attribute, so the second AREA ends after
         // its HREF.
         m.Combo2.setText("");
         // The map is already open at this point, so this insert adds an AREA line alone, without
         // a second MAP tag.
         d.click(m.Command3);
         // Done writes the end tag and closes the dialog.
         d.click(m.Command2);
     }),
     "[<MAP NAME=\"nav\">\r\n<AREA SHAPE=Circle COORDS=\"50,40 25\" HREF=\"a.htm\" TARGET=\"_Top\">\r\n"
     "<AREA SHAPE=Rect COORDS=\"0,0 99,49\" HREF=\"b.htm\">\r\n</MAP>]",
     "[<map name=\"nav\">\r\n<area shape=circle coords=\"50,40 25\" href=\"a.htm\" target=\"_Top\">\r\n"
     "<area shape=rect coords=\"0,0 99,49\" href=\"b.htm\">\r\n</map>]"},
    {"map: a polygon with empty coordinates keeps the separators", "mnuUsemap", "UseMap",
     on<ui::UseMap>([](Driver& d, ui::UseMap& m) {
         d.type(m.Text1, "Tri");
         d.click(m.SSOption3);
         EXPECT_EQ(m.Label7.caption(), "Third vertex Y-coordinate:");
         // Only the first and the last of the six values are filled. Each vertex is written as x,
         // comma, y, and the vertices are joined by blanks: "1," then "," then ",6" give "1, ,
         // ,6".
         d.type(m.Text2, "1");
         d.type(m.Text7, "6");
         d.type(m.Combo1, "T.HTM");
         d.click(m.Command3);
         d.click(m.Command1);   // Cancel: the lines stay without an end tag
     }),
     "[<MAP NAME=\"Tri\">\r\n<AREA SHAPE=Poly COORDS=\"1, , ,6\" HREF=\"T.HTM\">\r\n]",
     "[<map name=\"Tri\">\r\n<area shape=poly coords=\"1, , ,6\" href=\"T.HTM\">\r\n]"},
    {"map: Done at once", "mnuUsemap", "UseMap", on<ui::UseMap>([](Driver& d, ui::UseMap& m) { d.click(m.Command2); }),
     "[</MAP>]", "[</map>]"},
    // --- the element dialogs
    {"bookmark", "Anchor", "Anchor1", on<ui::Anchor1>([](Driver& d, ui::Anchor1& a) {
         d.type(a.Source, "Top of page");
         d.type(a.Target, "top\r");
     }),
     "[<A NAME=\"top\">Top of page</A>]", "[<a name=\"top\">Top of page</a>]"},
    {"bookmark with an empty text", "Anchor", "Anchor1", on<ui::Anchor1>([](Driver& d, ui::Anchor1& a) {
         // The text may stay empty, giving an anchor with nothing inside it. Of the two boxes it
         // is the name that must be filled, as the refusal table shows.
         d.type(a.Target, "top");
         d.click(a.Command1);
     }),
     "[<A NAME=\"top\"></A>]", "[<a name=\"top\"></a>]"},
    {"bookmark: the selection is the text, the name box first", "Anchor", "Anchor1",
     on<ui::Anchor1>([](Driver& d, ui::Anchor1& a) {
         // The selection fills the text box, and the tab order then starts at the name box, the
         // same arrangement as in the link dialog.
         EXPECT_EQ(a.Source.text(), "Intro");
         EXPECT_EQ(a.Target.tabIndex(), 0);
         d.type(a.Target, "intro\r");
     }),
     "[<A NAME=\"intro\">Intro</A>]", "[<a name=\"intro\">Intro</a>]", "Intro"},
    {"mailto with its leading blank", "mnuMailto", "MailToForm", on<ui::MailToForm>([](Driver& d, ui::MailToForm& m) {
         EXPECT_EQ(m.MailToText.text(), "Write to us");
         // The address keeps its capitals in both tag cases; only the tag and attribute names
         // follow the setting.
         d.type(m.Email, "Info@Example.org");
         d.click(m.Command1);
     }),
     "[ <A HREF=\"mailto:Info@Example.org\">Write to us</A>]", "[ <a href=\"mailto:Info@Example.org\">Write to us</a>]",
     "Write to us"},
    {"rule: all empty", "mnuNSHR", "HRForm", on<ui::HRForm>([](Driver& d, ui::HRForm& h) { d.click(h.Command1); }),
     "[<HR>]", "[<hr>]"},
    {"rule: every piece, lowered as a whole", "mnuNSHR", "HRForm", on<ui::HRForm>([](Driver& d, ui::HRForm& h) {
         // The typed unit is a probe for the case rule: 3PX stays as typed in the upper result and
         // becomes 3px in the lower one, because the finished tag is lowered in one go.
         d.type(h.Text1, "3PX");
         d.type(h.Text2, "50%");
         d.click(h.Option3);
         d.click(h.SSCheck1);
         // Nothing is added to the width here; the bare Enter confirms the dialog and the value
         // remains 50%.
         d.type(h.Text2, "\r");
     }),
     "[<HR SIZE=3PX WIDTH=50% ALIGN=CENTER NOSHADE>]", "[<hr size=3px width=50% align=center noshade>]"},
    {"rule: double-click on the background clears the alignment", "mnuNSHR", "HRForm",
     on<ui::HRForm>([](Driver& d, ui::HRForm& h) {
         d.click(h.Option1);
         // The handler is called directly on the form. Clicking a chosen option button again does
         // not clear it, so this is the way back to a rule without ALIGN.
         h.onDblClick();
         EXPECT_FALSE(h.Option1.value());
         d.click(h.Command1);
     }),
     "[<HR>]", "[<hr>]"},
    {"sound: Infinite", "mnuBGSound", "BGSound", on<ui::BGSound>([](Driver& d, ui::BGSound& b) {
         d.type(b.Text1, "sounds/Chime.wav");
         // The entry is written as it stands in the list, so "Infinite" keeps its capital even
         // after a lower-case "loop=".
         pick(d, b.Combo1, "Infinite");
         d.click(b.Command2);
     }),
     "[<BGSOUND SRC=\"sounds/Chime.wav\" LOOP=Infinite>]", "[<bgsound src=\"sounds/Chime.wav\" loop=Infinite>]"},
    {"sound: None writes no loop", "mnuBGSound", "BGSound", on<ui::BGSound>([](Driver& d, ui::BGSound& b) {
         d.type(b.Text1, "a.wav");
         pick(d, b.Combo1, "3");
         // Choosing 3 first proves that None withdraws an earlier choice, and not just that an
         // untouched box writes nothing.
         pick(d, b.Combo1, "None");
         d.type(b.Text1, "\r");
     }),
     "[<BGSOUND SRC=\"a.wav\">]", "[<bgsound src=\"a.wav\">]"},
    {"sound: a typed loop", "mnuBGSound", "BGSound", on<ui::BGSound>([](Driver& d, ui::BGSound& b) {
         d.type(b.Text1, "a.wav");
         d.type(b.Combo1, "5\r");
     }),
     "[<BGSOUND SRC=\"a.wav\" LOOP=5>]", "[<bgsound src=\"a.wav\" loop=5>]"},
    {"sound: a loop typed and emptied", "mnuBGSound", "BGSound", on<ui::BGSound>([](Driver& d, ui::BGSound& b) {
         d.type(b.Text1, "a.wav");
         d.type(b.Combo1, "5");
         d.key(b.Combo1, forms::key::Back);
         d.click(b.Command2);
     }),
     "[<BGSOUND SRC=\"a.wav\" LOOP=>]", "[<bgsound src=\"a.wav\" loop=>]"},
    {"marquee: the example, lowered as a whole, the text kept", "mnuMarquee", "Marquee",
     on<ui::Marquee>([](Driver& d, ui::Marquee& m) {
         d.type(m.Text1, "Welcome Home");
         d.click(m.SSOption1);
         pick(d, m.Combo2, "Slide");
         d.type(m.Text3, "300");
         d.type(m.Text8, "5");
         // The colour is part of the tag and is lowered to ffff00 with it, whereas the text
         // between the two tags keeps its capitals.
         d.type(m.Text4, "FFFF00");
         d.type(m.Text4, "\r");   // Enter inserts nothing here
         // ASSERT leaves this function at once, so the click below is not tried on a dialog that
         // Enter has already closed.
         ASSERT_TRUE(m.loaded());
         d.click(m.Command1);
     }),
     "[<MARQUEE DIRECTION=LEFT BEHAVIOR=Slide WIDTH=300 SCROLLAMOUNT=5 BGCOLOR=FFFF00>Welcome Home</MARQUEE>]",
     "[<marquee direction=left behavior=slide width=300 scrollamount=5 bgcolor=ffff00>Welcome Home</marquee>]"},
    {"marquee: no direction, the (Default) entries, every size", "mnuMarquee", "Marquee",
     on<ui::Marquee>([](Driver& d, ui::Marquee& m) {
         EXPECT_EQ(m.Text1.text(), "News");
         // The "(Default)" suffix is for the reader of the list and is cut off in the tag:
         // "Bottom(Default)" becomes ALIGN=Bottom. No direction option is clicked in this row, and
         // the writer then puts DIRECTION=RIGHT.
         pick(d, m.Combo1, "Bottom(Default)");
         pick(d, m.Combo2, "Scroll(Default)");
         pick(d, m.Combo3, "Infinite");
         // The order of the attributes is fixed by the writer and not by the boxes. Text2 with 20
         // becomes HEIGHT, yet it follows the WIDTH of 90% taken from Text3; the next two boxes
         // give VSPACE and HSPACE.
         for (auto [box, v] : {std::pair{&m.Text2, "20"}, {&m.Text3, "90%"}, {&m.Text6, "1"}, {&m.Text7, "2"},
                               {&m.Text9, "85"}})
             d.type(*box, v);
         d.click(m.Command1);
     }),
     "[<MARQUEE DIRECTION=RIGHT ALIGN=Bottom BEHAVIOR=Scroll LOOP=Infinite WIDTH=90% HEIGHT=20 VSPACE=1 HSPACE=2 "
     "SCROLLDELAY=85>News</MARQUEE>]",
     "[<marquee direction=right align=bottom behavior=scroll loop=infinite width=90% height=20 vspace=1 hspace=2 "
     "scrolldelay=85>News</marquee>]",
     "News"},
    {"marquee: None and a typed loop", "mnuMarquee", "Marquee", on<ui::Marquee>([](Driver& d, ui::Marquee& m) {
         d.type(m.Text1, "x");
         // None leaves ALIGN out altogether, while the 7 typed into the loop box is written as it
         // is.
         pick(d, m.Combo1, "None");
         d.type(m.Combo3, "7");
         d.click(m.Command1);
     }),
     "[<MARQUEE DIRECTION=RIGHT LOOP=7>x</MARQUEE>]", "[<marquee direction=right loop=7>x</marquee>]"},
    {"embed: the example in both orders", "mnuembed", "EMBEDITEM", on<ui::EMBEDITEM>([](Driver& d, ui::EMBEDITEM& e) {
         d.type(e.Text1, "intro.mid");
         d.type(e.Text2, "145");
         d.type(e.Text3, "60");
         pick(d, e.Combo2, "Middle");
         // The control sizes are translated: Small becomes SMALLCONSOLE, while the rows below show
         // Normal becoming CONSOLE and Hidden becoming a HIDDEN=TRUE attribute in place of
         // CONTROLS.
         pick(d, e.Combo1, "Small");
         d.click(e.Check1);
         // The place of ALT depends on the tag case: last in the upper-case tag, directly after
         // SRC in the lower-case one. The two expected texts differ in order as well as in
         // letters.
         d.type(e.Text4, "Music");
         d.type(e.Text4, "\r");   // not the ALT box
         ASSERT_TRUE(e.loaded());
         d.click(e.Command3);
     }),
     "[<EMBED SRC=\"intro.mid\" WIDTH=145 HEIGHT=60 ALIGN=Middle CONTROLS=SMALLCONSOLE AUTOSTART=TRUE ALT=\"Music\">]",
     "[<embed src=\"intro.mid\" alt=\"Music\" width=145 height=60 align=middle controls=smallconsole autostart=true>]"},
    {"embed: Hidden and loop", "mnuembed", "EMBEDITEM", on<ui::EMBEDITEM>([](Driver& d, ui::EMBEDITEM& e) {
         d.type(e.Text1, "a.wav");
         pick(d, e.Combo1, "Hidden");
         d.click(e.Check2);
         // Enter in the file box does confirm, in contrast to the ALT box of the previous row.
         d.type(e.Text1, "\r");
     }),
     "[<EMBED SRC=\"a.wav\" HIDDEN=TRUE LOOP=TRUE>]", "[<embed src=\"a.wav\" hidden=true loop=true>]"},
    {"embed: Normal", "mnuembed", "EMBEDITEM", on<ui::EMBEDITEM>([](Driver& d, ui::EMBEDITEM& e) {
         d.type(e.Text1, "v.avi");
         pick(d, e.Combo1, "Normal");
         d.click(e.Command3);
     }),
     "[<EMBED SRC=\"v.avi\" CONTROLS=CONSOLE>]", "[<embed src=\"v.avi\" controls=console>]"},
    // --- applet and parameter
    {"applet: the class alone", "mnuJavaApplet", "Applet", on<ui::Applet>([](Driver& d, ui::Applet& a) {
         // Even the shortest applet puts a line break before its end tag, and the caret ends up
         // after that end tag.
         d.type(a.Text1, "x\r");
     }),
     "[<APPLET CODE=\"x\">\r\n</APPLET>]", "[<applet code=\"x\">\r\n</applet>]"},
    {"applet: every piece", "mnuJavaApplet", "Applet", on<ui::Applet>([](Driver& d, ui::Applet& a) {
         d.type(a.Text1, "Clock.class");
         d.type(a.Text5, "classes");
         d.type(a.Text4, "No Java");
         pick(d, a.Combo1, "Middle");
         // Text3 is the width and Text2 the height, so 200 and 100 come out as WIDTH=200
         // HEIGHT=100; swapping the two boxes would show here.
         d.type(a.Text3, "200");
         d.type(a.Text2, "100");
         d.type(a.Text6, "5");
         d.type(a.Text7, "6");
         d.click(a.Command1);
     }),
     "[<APPLET CODE=\"Clock.class\" CODEBASE=\"classes\" ALT=\"No Java\" ALIGN=Middle WIDTH=200 HEIGHT=100 VSPACE=5 "
     "HSPACE=6>\r\n</APPLET>]",
     "[<applet code=\"Clock.class\" codebase=\"classes\" alt=\"No Java\" align=middle width=200 height=100 vspace=5 "
     "hspace=6>\r\n</applet>]"},
    {"applet: Baseline and 50%", "mnuJavaApplet", "Applet", on<ui::Applet>([](Driver& d, ui::Applet& a) {
         d.type(a.Text1, "A");
         pick(d, a.Combo1, "Baseline");
         d.type(a.Text3, "50%");
         // Enter is sent as a key press because the focus is in the list box; it confirms from
         // there too and leaves the chosen entry alone.
         d.key(a.Combo1, forms::key::Return);
     }),
     "[<APPLET CODE=\"A\" ALIGN=Baseline WIDTH=50%>\r\n</APPLET>]", "[<applet code=\"A\" align=baseline width=50%>\r\n</applet>]"},
    {"applet: Bottom(Default) and None", "mnuJavaApplet", "Applet", on<ui::Applet>([](Driver& d, ui::Applet& a) {
         d.type(a.Text1, "B");
         pick(d, a.Combo1, "Bottom(Default)");
         d.click(a.Command1);
     }),
     "[<APPLET CODE=\"B\" ALIGN=Bottom>\r\n</APPLET>]", "[<applet code=\"B\" align=bottom>\r\n</applet>]"},
    {"parameter", "mnuJavaParam", "Parametr", on<ui::Parametr>([](Driver& d, ui::Parametr& p) {
         d.type(p.Text1, "speed");
         // The tag ends with its own line break, and the caret goes to the start of the next line,
         // in front of the closing bracket.
         d.type(p.Text2, "5\r");
     }),
     "[<PARAM NAME=\"speed\" VALUE=\"5\">\r\n]", "[<param name=\"speed\" value=\"5\">\r\n]"},
    {"parameter with empty boxes", "mnuJavaParam", "Parametr", on<ui::Parametr>([](Driver& d, ui::Parametr& p) {
         d.click(p.Command1);
     }),
     "[<PARAM NAME= VALUE=>\r\n]", "[<param name= value=>\r\n]"},
};

TEST(ElementDialogsTest, EachWriterInBothTagCases) {
    // The checks inside are EXPECTs, so one failing row does not hide the others, and the trace
    // names the row in the report.
    for (const WriterCase& c : Writers) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run("upper", c), c.upper);
        EXPECT_EQ(run("lower", c), c.lower);
    }
}

// One row of the refusal table. A fill here must leave the dialog open, because the test presses
// the button and closes the form itself.
struct RefusalCase {
    const char* what;
    const char* menu;
    const char* form;
    Fill fill;                          // fills the dialog; the test then presses `ok`
    // The name of the confirming button, looked up on the form; it differs between the dialogs.
    const char* ok;
    std::vector<std::string> prompts;   // in order; one OK press each
    const char* focus;                  // where the focus is then (null: it does not move)
    // Whether the dialog had already saved the editor's text for undo when it refused.
    bool undoTaken;
};

const RefusalCase Refusals[] = {
    {"link without text", "Hypertext", "LINKTEXT", on<ui::LINKTEXT>([](Driver& d, ui::LINKTEXT& l) {
         // A full URL is noted for the favourites on confirming without any message of its own, so
         // the single prompt about the missing text is all that may appear.
         d.type(l.httpsite, "http://example.org/fav");
         d.focus(l.Combo1);
     }),
     "LtextOK", {"Please enter text to be linked in the box below."}, nullptr, true},
    {"link to HTTP:// alone", "Hypertext", "LINKTEXT", on<ui::LINKTEXT>([](Driver& d, ui::LINKTEXT& l) {
         d.type(l.LText1, "x");
         // The bare prefix counts as an empty URL whatever its capitals.
         d.type(l.httpsite, "HTTP://");
     }),
     "LtextOK", {"Please enter Web site to be linked in the appropriate box"}, nullptr, true},
    {"link to an empty bookmark", "Hypertext", "LINKTEXT", on<ui::LINKTEXT>([](Driver& d, ui::LINKTEXT& l) {
         d.type(l.LText1, "x");
         // With the box ticked, the empty bookmark is what gets reported, although the URL is
         // missing as well.
         d.click(l.Check1);
     }),
     "LtextOK", {"Please enter the bookmark name you wish to link to."}, nullptr, true},
    {"map area before a shape", "mnuUsemap", "UseMap", on<ui::UseMap>([](Driver& d, ui::UseMap& m) {
         d.type(m.Text1, "m");
         d.type(m.Combo1, "a.htm");
     }),
     "Command3", {"Choose the shape of the area first."}, "SSOption1", true},
    {"map area to HTTP://", "mnuUsemap", "UseMap", on<ui::UseMap>([](Driver& d, ui::UseMap& m) {
         d.click(m.SSOption2);
         // The map's name is empty here too, yet the prompt is about the URL: that check comes
         // before the one for the name.
         d.type(m.Combo1, "Http://");
     }),
     "Command3", {"Enter URL to link image area to."}, "Combo1", true},
    {"map without a name", "mnuUsemap", "UseMap", on<ui::UseMap>([](Driver& d, ui::UseMap& m) {
         d.click(m.SSOption1);
         d.type(m.Combo1, "a.htm");
     }),
     "Command3", {"Enter a name for your image map."}, "Text1", true},
    {"bookmark without a name", "Anchor", "Anchor1", on<ui::Anchor1>([](Driver& d, ui::Anchor1& a) {
         d.type(a.Source, "x");
     }),
     "Command1", {"Please enter Bookmark name in the box below."}, "Target", true},
    {"mailto: text first, then the address", "mnuMailto", "MailToForm",
     on<ui::MailToForm>([](Driver& d, ui::MailToForm& m) { d.focus(m.Email); }), "Command1",
     {"Please enter Text to link to your Email Address in the box below."}, nullptr, true},
    {"mailto without an address", "mnuMailto", "MailToForm", on<ui::MailToForm>([](Driver& d, ui::MailToForm& m) {
         // In the row above both boxes are empty and the text is asked for. Filling it here lets
         // the second check, for the address, come through.
         d.type(m.MailToText, "x");
     }),
     "Command1", {"Please enter Email Address in the box below."}, nullptr, true},
    {"sound without a file", "mnuBGSound", "BGSound", on<ui::BGSound>([](Driver& d, ui::BGSound& b) {
         pick(d, b.Combo1, "2");
     }),
     "Command2", {"Please enter sound filename in the box below."}, "Text1", true},
    {"marquee without text", "mnuMarquee", "Marquee", on<ui::Marquee>([](Driver& d, ui::Marquee& m) {
         d.type(m.Text2, "3");
     }),
     "Command1", {"Please enter text to be marqueed in the box below."}, "Text1", true},
    {"embed without an object: no undo copy", "mnuembed", "EMBEDITEM", on<ui::EMBEDITEM>([](Driver& d, ui::EMBEDITEM& e) {
         // This dialog checks for its object before it saves the undo copy, so the earlier copy
         // survives the refusal.
         d.type(e.Text2, "3");
     }),
     "Command3", {"Please enter object to be embedded in the box below."}, nullptr, false},
    {"applet without a class", "mnuJavaApplet", "Applet", on<ui::Applet>([](Driver& d, ui::Applet& a) {
         d.type(a.Text3, "3");
     }),
     "Command1", {"Please enter Applet name in the box below."}, "Text1", true},
};

TEST(ElementDialogsTest, RefusalsTellTheMissingValueAndLeaveTheDialogOpen) {
    for (const RefusalCase& c : Refusals) {
        SCOPED_TRACE(c.what);
        Session s;
        // The caret stands at the end with nothing selected, so no dialog finds its text box
        // already filled.
        auto& ed = startWithText(s, "upper", "text", 4);
        // A marker unlike the editor's text: afterwards it tells whether the dialog replaced the
        // undo copy.
        s.app->tagCommands.UndoText = "older";
        s.driver.onModalNamed(c.form, [&](forms::Form& f) {
            c.fill(s.driver, f);
            // The answers are queued before the click, because the message boxes open and must be
            // answered while the click is still being handled.
            for (std::size_t i = 0; i < c.prompts.size(); ++i) s.driver.answerMsgBox(mb::OK);
            s.driver.click(*f.findControl(c.ok));
            ASSERT_TRUE(f.loaded());
            // Without a box named, the focus stays on the button the user pressed.
            EXPECT_EQ(s.app->runtime->focused(), f.findControl(c.focus ? c.focus : c.ok))
                << (s.app->runtime->focused() ? s.app->runtime->focused()->name() : "none");
            // A refused dialog stays open, so it is closed by hand; the modal call behind
            // chooseMenu ends with it.
            s.driver.close(f);
        });
        s.doc(1).Activate();
        s.driver.chooseMenu(s.doc(1), c.menu);
        std::vector<std::string> prompts;
        for (const auto& m : s.driver.messages()) {
            prompts.push_back(m.prompt);
            EXPECT_EQ(m.title, "Ardentine 97");
            EXPECT_EQ(m.buttons, mb::OKOnly);
        }
        // Comparing whole lists catches a missing prompt, an additional one and a changed order
        // alike.
        EXPECT_EQ(prompts, c.prompts);
        EXPECT_EQ(ed.text(), "text");
        EXPECT_EQ(s.app->tagCommands.UndoText, c.undoTaken ? "text" : "older");
    }
}

// Gives these tests a suite name of their own. GoogleTest does not allow TEST and TEST_F in one
// suite, hence the name without the "s" used above.
class ElementDialogTest : public TagDialogTest {};

TEST_F(ElementDialogTest, TheLinkIsOfferedToTheFavouritesBeforeAnyCheck) {
    startQuiet();
    driver.onModal<ui::LINKTEXT>([&](ui::LINKTEXT& l) {
        EXPECT_EQ(l.httpsite.list(0), "http://");
        EXPECT_EQ(l.Combo1.list(3), "_top");
        EXPECT_FALSE(l.Text1.visible());
        driver.type(l.httpsite, "http://example.org/x");
        driver.answerMsgBox(mb::OK);
        // The link text is missing, so this click is refused, but the URL has been stored by then.
        // Cancelling afterwards does not take the favourite back.
        driver.click(l.LtextOK);
        driver.click(l.Command2);
    });
    driver.click(mdi().SSCommand18);
    EXPECT_EQ(stored("Favorite URLs", "URL1"), "http://example.org/x");
    EXPECT_EQ(editor().text(), "");
}

TEST_F(ElementDialogTest, TheMapKeepsItsShapeAcrossOpeningsButAsksForOneEachTime) {
    startQuiet();
    driver.onModal<ui::UseMap>([&](ui::UseMap& m) {
        EXPECT_EQ(m.Combo2.list(0), "_Blank");
        EXPECT_EQ(m.Combo1.list(0), "http://");
        driver.click(m.SSOption2);
        driver.click(m.Command1);
    });
    menu("mnuUsemap");
    // The shape is remembered as soon as its option is clicked; no area was inserted and the
    // dialog was cancelled.
    EXPECT_EQ(app->elementAttributes.AreaShape, "Rect");
    driver.onModal<ui::UseMap>([&](ui::UseMap& m) {
        // Although Rect is still stored, the new dialog shows no coordinate boxes and no chosen
        // option, so the user has to pick a shape again.
        for (int n = 1; n <= 6; ++n) EXPECT_FALSE(m.box(n).visible()) << n;
        EXPECT_FALSE(m.SSOption2.value());
        // A picture chooses its option too.
        m.Image3.onClick();
        EXPECT_TRUE(m.SSOption3.value());
        // Text7 holds the sixth coordinate, which the polygon uses, so its being visible shows
        // that the picture switched the layout as well as the option.
        EXPECT_TRUE(m.Text7.visible());
        driver.click(m.Command1);
    });
    menu("mnuUsemap");
    EXPECT_EQ(app->elementAttributes.AreaShape, "Poly");
    EXPECT_EQ(editor().text(), "");
}

TEST_F(ElementDialogTest, DoneWritesTheEndTagWithoutAnUndoCopyAndAnInsertTakesOne) {
    startQuiet();
    give("<P>", 3);
    app->tagCommands.UndoText = "older";
    driver.onModal<ui::UseMap>([&](ui::UseMap& m) { driver.click(m.Command2); });
    menu("mnuUsemap");
    EXPECT_EQ(editor().text(), "<P></MAP>");
    EXPECT_EQ(app->tagCommands.UndoText, "older");
    driver.onModal<ui::UseMap>([&](ui::UseMap& m) {
        driver.type(m.Text1, "m");
        driver.click(m.SSOption1);
        driver.type(m.Combo1, "a.htm");
        driver.click(m.Command3);
        driver.click(m.Command2);
    });
    menu("mnuUsemap");
    // The copy is the text from just before the insert. Had Done taken a copy as well, it would
    // already contain the new MAP and AREA lines.
    EXPECT_EQ(app->tagCommands.UndoText, "<P></MAP>");
    // With the three circle values empty, the separators alone remain: a comma, then a blank.
    EXPECT_EQ(editor().text(), "<P></MAP><MAP NAME=\"m\">\r\n<AREA SHAPE=Circle COORDS=\", \" HREF=\"a.htm\">\r\n</MAP>");
}

TEST_F(ElementDialogTest, TheRuleAndTheAppletUnderEditTagReplaceTheSelectedTagOnly) {
    startQuiet();
    // The selection covers exactly the 11 characters of the tag, so "text" must survive. The old
    // SIZE is not carried over, because the dialog writes a new tag from its own boxes.
    give("<HR SIZE=1>text", 0, 11);
    app->tagCommands.EditTagMode = 1;
    driver.onModal<ui::HRForm>([&](ui::HRForm& h) {
        driver.type(h.Text2, "80%");
        driver.click(h.Command1);
    });
    menu("mnuNSHR");
    EXPECT_EQ(editor().text(), "<HR WIDTH=80%>text");
    EXPECT_EQ(app->tagCommands.EditTagMode, 0);

    // Length 19 is the opening tag alone. The parameter and the end tag lie outside the selection.
    give("<APPLET CODE=\"old\">\r\n<PARAM>\r\n</APPLET>", 0, 19);
    app->tagCommands.EditTagMode = 1;
    driver.onModal<ui::Applet>([&](ui::Applet& a) {
        driver.type(a.Text1, "new.class");
        driver.click(a.Command1);
    });
    menu("mnuJavaApplet");
    // In this mode the applet writer leaves out its line break and end tag; otherwise the applet
    // would be closed twice.
    EXPECT_EQ(editor().text(), "<APPLET CODE=\"new.class\">\r\n<PARAM>\r\n</APPLET>");
    // The new opening tag is 25 characters long, so the caret stands directly after its ">" and
    // not behind the end tag.
    EXPECT_EQ(editor().selStart(), 25u);
    EXPECT_EQ(app->tagCommands.EditTagMode, 0);

    // A PARAM written over an edited one adds its line break.
    give("<PARAM NAME=\"a\">\r\n", 0, 16);
    app->tagCommands.EditTagMode = 1;
    driver.onModal<ui::Parametr>([&](ui::Parametr& p) {
        driver.type(p.Text1, "b");
        driver.click(p.Command1);
    });
    menu("mnuJavaParam");
    // The 16 selected characters end before the old line break, which therefore remains after the
    // one the new tag brings along.
    EXPECT_EQ(editor().text(), "<PARAM NAME=\"b\" VALUE=>\r\n\r\n");
}

TEST_F(ElementDialogTest, SoundAndEmbedBrowseAndTheMarqueeColour) {
    startQuiet();
    std::filesystem::create_directories(docs + "/site/sounds");
    // The open page lies in the site folder, and that is what chosen files are made relative to: a
    // file in site/sounds becomes "sounds/..." in the box.
    OpenDocument(*app, file("site/index.htm", ""));
    ui::Form2& page = *active();
    auto& cd = mdi().CommonDialog1;
    app->settings.ImageFolder = docs + "/";
    driver.onModal<ui::BGSound>([&](ui::BGSound& b) {
        // A cancelled file dialog must leave the box as it was, here empty.
        driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Open));
        driver.click(b.Command1);
        EXPECT_EQ(b.Text1.text(), "");
        driver.answerDialog(DialogAnswer::open(docs + "/site/sounds/Chime.WAV"));
        driver.click(b.Command1);
        // The chosen path is lowered as well as shortened, so "Chime.WAV" arrives as "chime.wav".
        EXPECT_EQ(b.Text1.text(), "sounds/chime.wav");
        EXPECT_EQ(cd.Filter, "All Files (*.*)|*.*|WAV Files (*.wav)|*.wav|AU Files (*.au)|*.au");
        EXPECT_EQ(cd.InitDir, docs + "/");
        driver.click(b.Command3);
    });
    driver.chooseMenu(page, "mnuBGSound");
    driver.onModal<ui::EMBEDITEM>([&](ui::EMBEDITEM& e) {
        driver.answerDialog(DialogAnswer::open(docs + "/site/sounds/Tune.MID"));
        driver.click(e.Command1);
        EXPECT_EQ(e.Text1.text(), "sounds/tune.mid");
        EXPECT_EQ(cd.FilterIndex, 2);
        EXPECT_EQ(cd.Filter, "All Files (*.*)|*.*|WAV Files (*.wav)|*.wav|AU Files (*.au)|*.au|MIDI Files (*.mid)|*.mid");
        driver.click(e.Command2);
    });
    driver.chooseMenu(page, "mnuembed");
    EXPECT_EQ(app->settings.ImageFolder, docs + "/");   // neither moves the image folder
    driver.onModal<ui::Marquee>([&](ui::Marquee& m) {
        EXPECT_EQ(m.Text5.backColor(), 12632256);
        driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Color));
        driver.click(m.Command4);
        EXPECT_EQ(m.Text4.text(), "");
        // The colour dialog returns red in the lowest byte, while the box wants red first.
        // 0x00FFFF has red FF, green FF and blue 00, which is written as "FFFF00".
        driver.answerDialog(DialogAnswer::pickColor(0x00FFFF));
        driver.click(m.Command4);
        EXPECT_EQ(m.Text4.text(), "FFFF00");
        EXPECT_TRUE(m.Text4.hasFocus());
        EXPECT_EQ(m.Text5.backColor(), 0x00FFFF);
        driver.type(m.Text4, "1");   // at most six characters; typing leaves the sample
        EXPECT_EQ(m.Text4.text(), "FFFF00");
        driver.click(m.Command2);
    });
    driver.chooseMenu(page, "mnuMarquee");
}

TEST_F(ElementDialogTest, EachAppletAlignEntryExplainsItselfAndPlacesThePreview) {
    startQuiet();
    driver.onModal<ui::Applet>([&](ui::Applet& a) {
        auto& p = a.preview;
        EXPECT_FALSE(p.Label12.visible());
        EXPECT_EQ(p.Label11.caption(), "Blue box is Java Applet.");
        EXPECT_EQ(p.Leftimage.caption(), "Applet");
        // Each row names the one box checked as visible for its entry. The text position also
        // serves as a marker: 575 stands for the two wrapping layouts, Left and Right.
        struct Case { const char* entry; const char* explanation; const char* blue; int textTop; };
        const Case cases[] = {
            {"Top", "Aligns the top of the applet with the top of the tallest item (image, text, etc.) in the line.",
             "Leftimage", 675},
            {"Middle", "Aligns the middle of the applet with the middle of the baseline text.", "Leftimage", 360},
            {"Baseline", "Aligns the bottom of the applet with the baseline of the text.", "Leftimage", 360},
            {"Left", "Aligns applet to the left margin and wraps multiple lines of text next to (to the right of) the image.",
             "Leftimage2", 575},
            {"Right",
             "Aligns applet to the right margin and wraps multiple lines of text next to (to the left of) the image.",
             "Rightimage", 575},
        };
        // The entries are chosen one after another in the same dialog, so each has to undo
        // whatever the one before it moved or hid.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.entry);
            pick(driver, a.Combo1, c.entry);
            EXPECT_EQ(p.Label12.caption(), c.explanation);
            EXPECT_TRUE(a.findControl(c.blue)->visible());
            EXPECT_EQ(p.Toplabel.top(), c.textTop);
            EXPECT_TRUE(p.Label10.visible());   // the legend stays for Left and Right
            // The red text is hidden in the two rows at 575 and visible in the other three.
            EXPECT_EQ(p.Redtext.visible(), c.textTop != 575);
        }
        // Right was the last entry chosen, so its box is the one that None has to hide, together
        // with the explanation.
        pick(driver, a.Combo1, "None");
        EXPECT_FALSE(p.Label12.visible());
        EXPECT_FALSE(p.Rightimage.visible());
        driver.click(a.Command2);
    });
    menu("mnuJavaApplet");
}

} // namespace
} // namespace ardentine::testing
