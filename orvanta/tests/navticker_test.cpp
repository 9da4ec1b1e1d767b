// The navigator ticker: its settings, the packed message lines and the paging it shares.
#include "orvanta/effects/credits.h"
#include "orvanta/tests/effects_fixture.h"

namespace orvanta::testing {
namespace {

// Drives the ticker dialog across its two pages and compares the applet code it leaves in the
// hand-off. The settings page takes size, colours, border, speed and alignment. Command2 leads on
// to the message page, where Command6 and Command5 step through the stored messages and Command1
// finishes. The order matters: the width is checked before the messages open, and a message needs
// text before Command6 or Command1 accepts it. Messages are kept in the dialog between steps, so
// tests go back and forth to see what was stored.
const char* const SizeMessage = "Applet width and height properties are required.  Please enter them.";
const char* const TextMessage = "You must enter text for your message.";

class NavTickerTest : public EffectTest {
protected:
    // Both sizes are typed before Command2, because the dialog stays on its settings page while
    // the width is missing. The caller gets the dialog at its first message.
    ui::NavTicker& open() {
        ui::NavTicker& d = app->NavTicker();
        d.Show();
        driver.type(d.Text5, "400");
        driver.type(d.Text4, "24");
        driver.click(d.Command2);
        return d;
    }
    // An empty url or target leaves its box untouched instead of clearing it. On a message that
    // already shows stored text, the boxes must be emptied first.
    void add(ui::NavTicker& d, const std::string& text, const std::string& url = "", const std::string& target = "") {
        driver.type(d.Text1, text);
        if (!url.empty()) driver.type(d.Text2, url);
        if (!target.empty()) driver.type(d.Combo1, target);
    }
};

TEST_F(NavTickerTest, ThreeMessagesWithEveryDefault) {
    ui::NavTicker& d = app->NavTicker();
    d.Show();
    EXPECT_EQ(d.caption(), "Navigator Ticker");
    EXPECT_EQ(d.Combo1.items(), (std::vector<std::string>{"_blank", "_parent", "_self", "_top"}));
    EXPECT_EQ(d.Slider1.value(), 3);
    EXPECT_EQ(d.Check1.value(), 0);
    driver.type(d.Text5, "400");
    driver.type(d.Text4, "24");
    driver.click(d.Command2);
    EXPECT_EQ(d.Label6.caption(), "Message  1");
    add(d, "Hot news", "news.html");
    driver.click(d.Command6);
    // The next message starts with a blank URL box, so news.html is not carried over from the
    // first.
    EXPECT_EQ(d.Text2.text(), "");
    add(d, "Sale", "sale.html", "_top");
    driver.click(d.Command6);
    add(d, "Plain");
    // The third message never passes through Command6, yet the count below is 3: Done stores the
    // message on screen by itself.
    pressDone(d.Command1, 1);
    // Each msg value is text, four spaces, URL, target and a full stop, parted by double
    // backslashes, with NULL for a box left empty. The missing blank before VALUE in border and
    // count belongs to the exact text expected.
    EXPECT_EQ(app->handoff.AppletCode,
              std::string("<APPLET CODE=NavigatorTicker20.class WIDTH=400 HEIGHT=24>\r\n") +
              "<PARAM NAME=\"Courtesy\" VALUE=\"" + effects::TickerCourtesy + "\">\r\n"
              "<PARAM NAME=\"speed\" VALUE=\"3\">\r\n"
              "<PARAM NAME=\"bgco\" VALUE=\"255,255,255\">\r\n"
              "<PARAM NAME=\"txtco\" VALUE=\"0,0,0\">\r\n"
              "<PARAM NAME=\"linkco\" VALUE=\"0,0,255\">\r\n"
              "<PARAM NAME=\"border\"VALUE=\"no\">\r\n"
              "<PARAM NAME=\"count\"VALUE=\"3\">\r\n"
              "<PARAM NAME=\"msg0\" VALUE=\"Hot news    \\\\news.html\\\\NULL\\\\.\">\r\n"
              "<PARAM NAME=\"msg1\" VALUE=\"Sale    \\\\sale.html\\\\_top\\\\.\">\r\n"
              "<PARAM NAME=\"msg2\" VALUE=\"Plain    \\\\NULL\\\\NULL\\\\.\">\r\n"
              "</APPLET>\r\n");
    // The adjacent literals join into one string, so this expects exactly one message box.
    EXPECT_EQ(prompts, (std::vector<std::string>{
        "You will need to include the NavigatorTicker20.class file with your Web page in order for this applet to run.\r\n\r\n"
        "The HTML file with the NavigatorTicker HTML code and the NavigatorTicker20.class file MUST reside in the same directory!"}));
    EXPECT_EQ(app->handoff.ClassFiles[0], "NavigatorTicker20.class");
    EXPECT_EQ(app->handoff.AppletKind, kind::NavTicker);
    EXPECT_EQ(banner, " Required Java class files:  NavigatorTicker20.Class");
}

TEST_F(NavTickerTest, ColoursBorderSpeedAndAlignment) {
    ui::NavTicker& d = app->NavTicker();
    d.Show();
    driver.type(d.Text5, "400");
    driver.type(d.Text4, "24");
    driver.select(d.Combo2, 4);          // Right
    // Combo5 feeds bgco, Combo3 txtco and Combo4 linkco, which is why black, yellow and red come
    // back as 0,0,0, then 255,255,0, then 255,0,0.
    driver.select(d.Combo5, 0);          // Black
    driver.select(d.Combo3, 6);          // Yellow
    driver.select(d.Combo4, 2);          // Red
    driver.click(d.Check1);
    d.Slider1.setValue(10);              // Fast
    driver.click(d.Command2);
    add(d, "Say \"hi\"", "a.html?x=\"1\"");
    pressDone(d.Command1, 1);
    const auto lines = codeLines();
    // The opening tag, seven parameters, one message and the closing tag make ten lines.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "<APPLET CODE=NavigatorTicker20.class WIDTH=400 HEIGHT=24 ALIGN=Right>");
    EXPECT_EQ(lines[2], "<PARAM NAME=\"speed\" VALUE=\"10\">");
    EXPECT_EQ(lines[3], "<PARAM NAME=\"bgco\" VALUE=\"0,0,0\">");
    EXPECT_EQ(lines[4], "<PARAM NAME=\"txtco\" VALUE=\"255,255,0\">");
    EXPECT_EQ(lines[5], "<PARAM NAME=\"linkco\" VALUE=\"255,0,0\">");
    EXPECT_EQ(lines[6], "<PARAM NAME=\"border\"VALUE=\"yes\">");
    EXPECT_EQ(lines[7], "<PARAM NAME=\"count\"VALUE=\"1\">");
    // Quotes become &quot; in the text and in the URL, since a bare quote would end the VALUE
    // attribute early.
    EXPECT_EQ(lines[8], "<PARAM NAME=\"msg0\" VALUE=\"Say &quot;hi&quot;    \\\\a.html?x=&quot;1&quot;\\\\NULL\\\\.\">");
}

TEST_F(NavTickerTest, ChecksOfBothPages) {
    ui::NavTicker& d = app->NavTicker();
    d.Show();
    driver.type(d.Text4, "24");
    driver.answerMsgBox(forms::mb::OK);
    driver.click(d.Command2);
    EXPECT_EQ(driver.messages().back().prompt, SizeMessage);
    EXPECT_TRUE(d.Picture1.visible());
    EXPECT_TRUE(d.Text5.hasFocus());
    driver.type(d.Text5, "400");
    driver.click(d.Command2);
    driver.type(d.Text2, "x.html");
    // A URL alone is not enough: both buttons refuse a message without text, and the caption shows
    // that the page did not move.
    for (forms::CommandButton* b : {&d.Command6, &d.Command1}) {
        const std::size_t before = driver.messages().size();
        driver.answerMsgBox(forms::mb::OK);
        driver.click(*b);
        ASSERT_EQ(driver.messages().size(), before + 1);
        EXPECT_EQ(driver.messages().back().prompt, TextMessage);
        EXPECT_TRUE(d.Text1.hasFocus());
        EXPECT_EQ(d.Label6.caption(), "Message  1");
        EXPECT_TRUE(d.visible());
    }
    // Previous stores without a check: back on the settings page, the stored URL comes back.
    driver.click(d.Command5);
    EXPECT_TRUE(d.Picture1.visible());
    driver.click(d.Command2);
    add(d, "Now");
    driver.click(d.Command6);
    driver.click(d.Command5);
    // x.html was typed once, before the refusals, and has since been stored and shown again twice.
    EXPECT_EQ(d.Text2.text(), "x.html");
    EXPECT_EQ(d.Combo1.text(), "NULL");          // the stored default shown back
}

TEST_F(NavTickerTest, TenMessagesAndDoneFromAnEarlierOne) {
    ui::NavTicker& d = open();
    for (int k = 1; k <= 10; ++k) {
        add(d, "m" + std::to_string(k));
        driver.click(d.Command6);
    }
    // Nine clicks lead from message 1 to message 10. The tenth has nowhere to go, so the caption
    // stays at 10.
    EXPECT_FALSE(d.Command6.enabled());
    EXPECT_EQ(d.Label6.caption(), "Message  10");
    for (int k = 0; k < 7; ++k) driver.click(d.Command5);
    EXPECT_TRUE(d.Command6.enabled());
    EXPECT_EQ(d.Label6.caption(), "Message  3");
    EXPECT_EQ(d.Text2.text(), "NULL");           // the stored defaults shown back, cleared by hand
    d.Text1.setText("");
    d.Text2.setText("");
    d.Combo1.setText("");
    add(d, "third", "t.html", "_self");
    pressDone(d.Command1, 1);
    const auto lines = codeLines();
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[7], "<PARAM NAME=\"count\"VALUE=\"10\">");
    EXPECT_EQ(lines[10], "<PARAM NAME=\"msg2\" VALUE=\"third    \\\\t.html\\\\_self\\\\.\">");
    EXPECT_EQ(lines[17], "<PARAM NAME=\"msg9\" VALUE=\"m10    \\\\NULL\\\\NULL\\\\.\">");
}

} // namespace
} // namespace orvanta::testing
