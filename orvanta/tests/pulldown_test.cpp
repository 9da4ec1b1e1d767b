// The pulldown menu page: its entries, checks, the page it builds, and its own current item.
#include "orvanta/tests/effects_fixture.h"

namespace orvanta::testing {
namespace {

// Expected from Command6 and Command5 when the text box is empty; Command1 has its own wording for
// the same mistake, so the checks below tell the buttons apart.
const char* const NextText = "You must enter text for the Pulldown menu item.";
const char* const DoneText = "You must enter text for a menu item.";
const char* const UrlMessage = "You must enter a URL to link to.";

// Builds the expected page line by line. Each option is only what follows OPTION VALUE=, so the
// caller supplies the quotes, the closing bracket and the label, and the target goes in exactly as
// given, with no escaping done here.
std::vector<std::string> page(const std::string& target, const std::vector<std::string>& options) {
    std::vector<std::string> lines = {
        "<HTML>", "<HEAD>", "<SCRIPT LANGUAGE=\"JavaScript\">", "<!--", "", "function JumpTo() {",
        "     i = document.forms[0].elements[0].selectedIndex;",
        "     window.parent.frames['" + target + "'].location = document.forms[0].elements[0].options[i].value;",
        "     }", "", "//-->", "</SCRIPT>", "", "</HEAD>", "", "<BODY>", "",
        "<FORM METHOD=POST ACTION=\"nothing.html\" NAME=\"form1\" onSubmit=\"return false\">",
        "    <SELECT WIDTH=30>"};
    for (const std::string& o : options) lines.push_back("          <OPTION VALUE=" + o);
    for (const char* t : {"    </SELECT>", "  <INPUT TYPE=Submit NAME=\"Submit\" VALUE=\"Go to\" onClick=\"JumpTo()\">",
                          "</FORM>", "", "</BODY>", "</HTML>"})
        lines.push_back(t);
    return lines;
}

class PulldownTest : public EffectTest {
protected:
    // Empties both boxes first, so nothing stays from the entry shown before and an empty argument
    // means an empty box.
    void entry(ui::Pulldown& d, const std::string& text, const std::string& url) {
        d.Text1.setText("");
        d.Text2.setText("");
        if (!text.empty()) driver.type(d.Text1, text);
        if (!url.empty()) driver.type(d.Text2, url);
    }
    // The page split at CR LF; the last line has none.
    std::vector<std::string> pageLines() const {
        const std::string& code = app->handoff.AppletCode;
        std::vector<std::string> out;
        std::size_t start = 0, end;
        while ((end = code.find("\r\n", start)) != std::string::npos) {
            out.push_back(code.substr(start, end - start));
            start = end + 2;
        }
        // Kept even when empty: a page ending in CR LF would give one extra empty line here and no
        // longer equal page().
        out.push_back(code.substr(start));
        return out;
    }
};

TEST_F(PulldownTest, ThreeEntriesMakeTheWholePage) {
    ui::Pulldown& d = app->Pulldown();
    d.Show();
    EXPECT_EQ(d.caption(), "Pulldown Menu");
    EXPECT_TRUE(d.Picture2.visible());
    EXPECT_EQ(d.Label6.caption(), "Menu item 1");
    EXPECT_EQ(d.Combo1.items(), (std::vector<std::string>{"parent", "self", "top"}));
    entry(d, "Home", "index.html");
    driver.click(d.Command6);
    EXPECT_EQ(d.Label6.caption(), "Menu item 2");
    EXPECT_EQ(d.Text1.text(), "");
    EXPECT_EQ(d.Text2.text(), "");
    entry(d, "News & more", "news.html");
    driver.click(d.Command6);
    // The quotes test two rules at once. In the URL they stand inside a quoted attribute and must
    // be written as entities, or the value would end early; in the label they stay as typed, as
    // does the ampersand in the entry before.
    entry(d, "Say \"hi\"", "hi.html?q=\"x\"");
    // No Next click follows the third entry, so Done itself has to store the entry on screen.
    pressDone(d.Command1, 1);
    // The last nine characters are CR, LF and the seven of the closing HTML tag, so nothing
    // follows that tag.
    EXPECT_EQ(app->handoff.AppletCode.substr(app->handoff.AppletCode.size() - 9), "\r\n</HTML>");
    EXPECT_EQ(pageLines(), page("self", {"\"index.html\">Home", "\"news.html\">News & more",
                                         "\"hi.html?q=&quot;x&quot;\">Say \"hi\""}));
    EXPECT_EQ(prompts, (std::vector<std::string>{
        "The following code is a complete HTML document.\r\nDo not paste this code into an existing HTML document.\r\n"
        "Use it as an entirely new HTML document."}));
    EXPECT_EQ(app->handoff.AppletKind, kind::Pulldown);
    EXPECT_EQ(banner, " Required Java class files:  None");
}

TEST_F(PulldownTest, TargetAsTypedOrSelfAndEscapedInTheScript) {
    // The third name is main'x\y as typed. It lands in a single-quoted JavaScript string, so the
    // quote and the backslash each need a backslash before them; a bare quote would end the
    // string.
    const struct { const char* typed; const char* written; } cases[] = {
        {"", "self"}, {"top", "top"}, {"main'x\\y", "main\\'x\\\\y"}};
    for (const auto& c : cases) {
        ui::Pulldown& d = app->Pulldown();
        d.Show();
        entry(d, "A", "a.html");
        if (*c.typed) driver.type(d.Combo1, c.typed);
        pressDone(d.Command1, 1);
        // Index 7 is the line in JumpTo that names the frame, the eighth of the page.
        EXPECT_EQ(pageLines().at(7), std::string("     window.parent.frames['") + c.written +
                                         "'].location = document.forms[0].elements[0].options[i].value;") << c.typed;
        d.Unload();
    }
}

TEST_F(PulldownTest, ChecksAtNextPreviousAndDone) {
    ui::Pulldown& d = app->Pulldown();
    d.Show();
    struct Case { forms::CommandButton* button; const char* text; const char* url; const char* message; forms::Control* focus; };
    // Each row leaves one box empty, so one check is tried at a time: an empty text sends the
    // focus to Text1, an empty URL to Text2, and the label must still say item 1.
    const Case cases[] = {
        {&d.Command6, "", "a.html", NextText, &d.Text1},
        {&d.Command5, "", "a.html", NextText, &d.Text1},
        {&d.Command1, "", "a.html", DoneText, &d.Text1},
        {&d.Command6, "Kept", "", UrlMessage, &d.Text2},
        {&d.Command5, "Kept", "", UrlMessage, &d.Text2},
        {&d.Command1, "Kept", "", UrlMessage, &d.Text2},
    };
    for (const Case& c : cases) {
        entry(d, c.text, c.url);
        const std::size_t before = driver.messages().size();
        driver.answerMsgBox(forms::mb::OK);
        driver.click(*c.button);
        ASSERT_EQ(driver.messages().size(), before + 1) << c.message;
        EXPECT_EQ(driver.messages().back().prompt, c.message);
        EXPECT_TRUE(c.focus->hasFocus()) << c.message;
        EXPECT_EQ(d.Label6.caption(), "Menu item 1");
        EXPECT_TRUE(d.visible());
    }
    // The text was stored before the URL check stopped: the entry comes back with it.
    entry(d, "", "");
    driver.type(d.Text1, "Kept");
    driver.type(d.Text2, "k.html");
    driver.click(d.Command6);
    driver.answerMsgBox(forms::mb::OK);
    driver.click(d.Command5);                 // entry 2 empty: stops there
    // Both boxes of entry 2 are empty here and the text message wins, so the text is checked
    // before the URL.
    EXPECT_EQ(driver.messages().back().prompt, NextText);
    EXPECT_EQ(d.Label6.caption(), "Menu item 2");
    entry(d, "Two", "two.html");
    driver.click(d.Command5);
    EXPECT_EQ(d.Label6.caption(), "Menu item 1");
    EXPECT_EQ(d.Text1.text(), "Kept");
    driver.click(d.Command5);                 // the first entry: stays
    EXPECT_EQ(d.Label6.caption(), "Menu item 1");
    EXPECT_TRUE(d.Picture2.visible());
}

TEST_F(PulldownTest, TenEntriesAndEditingTheFirstAfterPagingBack) {
    ui::Pulldown& d = app->Pulldown();
    d.Show();
    std::vector<std::string> options;
    for (int k = 1; k <= 10; ++k) {
        entry(d, "e" + std::to_string(k), "p" + std::to_string(k) + ".html");
        options.push_back("\"p" + std::to_string(k) + ".html\">e" + std::to_string(k));
        driver.click(d.Command6);
    }
    EXPECT_FALSE(d.Command6.enabled());
    EXPECT_EQ(d.Label6.caption(), "Menu item 10");
    // Nine steps lead from entry 10 to entry 1. Each step runs the checks on the entry it leaves,
    // which pass because all ten are filled.
    for (int k = 0; k < 9; ++k) driver.click(d.Command5);
    EXPECT_TRUE(d.Command6.enabled());
    EXPECT_EQ(d.Label6.caption(), "Menu item 1");
    EXPECT_EQ(d.Text2.text(), "p1.html");
    entry(d, "first", "p1.html");
    options[0] = "\"p1.html\">first";
    pressDone(d.Command1, 1);
    EXPECT_EQ(pageLines(), page("self", options));
}

// A closed preview leaves the dialog on the entry it showed; opening it again from the main
// window, Done stores there. Another paged dialog used in between changes nothing of it.
TEST_F(PulldownTest, EachPagedDialogKeepsItsOwnItemAcrossClosedPreviews) {
    ui::FadeMsg& fade = app->FadeMsg();
    fade.Show();
    driver.type(fade.Text2, "300");
    driver.type(fade.Text3, "40");
    driver.click(fade.Command7);
    for (int k = 1; k <= 6; ++k) {
        driver.type(fade.Text5, "m" + std::to_string(k));
        if (k < 6) driver.click(fade.Command6);
    }
    pressDone(fade.Command1, 1);             // the preview closed by its close box

    ui::Pulldown& d = app->Pulldown();
    d.Show();
    entry(d, "One", "one.html");
    driver.click(d.Command6);
    entry(d, "Two", "two.html");
    pressDone(d.Command1, 1);
    d.Show();                                 // opened again from the main window
    EXPECT_EQ(d.Label6.caption(), "Menu item 2");
    // If the dialog had gone back to item 1, this would overwrite One and the page below would
    // differ.
    entry(d, "Second", "two.html");
    pressDone(d.Command1, 1);
    EXPECT_EQ(pageLines(), page("self", {"\"one.html\">One", "\"two.html\">Second"}));

    fade.Show();
    // The pulldown stopped at item 2 in between, so a current item shared by both dialogs would
    // not give 6 here.
    EXPECT_EQ(fade.Label6.caption(), "Message  6");
    fade.Text5.setText("");
    driver.type(fade.Text5, "six");
    pressDone(fade.Command1, 1);
    std::vector<std::string> desc;
    // The rfind from position 0 can match only at the start of a line, so this picks the lines
    // that begin with a desc parameter.
    for (const std::string& line : codeLines())
        if (line.rfind("<PARAM NAME=\"desc", 0) == 0) desc.push_back(line);
    // The parameters count from 0, so the sixth message is desc5; the size check must come first
    // or desc[5] could read past the end.
    ASSERT_EQ(desc.size(), 6u);
    EXPECT_EQ(desc[5], "<PARAM NAME=\"desc5\" VALUE=\"six\">");
}

} // namespace
} // namespace orvanta::testing
