// The fading message and the paged item editor it shares: paging, stored defaults, the code.
#include "orvanta/effects/credits.h"
#include "orvanta/tests/effects_fixture.h"

namespace orvanta::testing {
namespace {

// Drives the fading message dialog as a user would and compares the applet code it hands over. The
// dialog has a settings page (Picture1) and an item page (Picture2) that shows one message at a
// time. Command7 goes from settings to items, Command6 and Command5 page forward and back, and
// Command1 is Done, which builds the code from the stored messages. Most tests start from open(),
// page around, press Done and then pick out the numbered PARAM lines, where message 1 has number
// 0.
const char* const SizeMessage = "Applet width and height properties are required.  Please enter them.";
const char* const TextMessage = "You must enter text for your message.";

class FadeMsgTest : public EffectTest {
protected:
    // Leaves the dialog on the item page at the first message. An empty width or height would
    // bring up the size message instead, so the test for that case does these steps itself.
    ui::FadeMsg& open(const char* width = "300", const char* height = "40") {
        ui::FadeMsg& d = app->FadeMsg();
        d.Show();
        driver.type(d.Text2, width);
        driver.type(d.Text3, height);
        driver.click(d.Command7);
        return d;
    }
    // Replaces what a box holds, as selecting all of it and typing.
    void retype(forms::Control& box, const std::string& text) {
        // Typing adds to what a box already holds, so the box is emptied first. The cast that does
        // not fit the control gives null and is skipped. With an empty text the box simply stays
        // empty.
        if (auto* t = dynamic_cast<forms::TextBox*>(&box)) t->setText("");
        if (auto* c = dynamic_cast<forms::ComboBox*>(&box)) c->setText("");
        if (!text.empty()) driver.type(box, text);
    }
    // The PARAM lines named `name` followed by a number, in order.
    std::vector<std::string> numbered(const std::string& name) {
        std::vector<std::string> out;
        // The text in front of the name, up to and including the quote, is 13 characters long, so
        // for "desc" the character at index 17 must be a digit. The length is tested before that
        // character is read, and the cast to unsigned char keeps isdigit defined for bytes above
        // 127.
        for (const std::string& line : codeLines())
            if (line.rfind("<PARAM NAME=\"" + name, 0) == 0 && line.size() > 13 + name.size() &&
                std::isdigit(static_cast<unsigned char>(line[13 + name.size()])))
                out.push_back(line);
        return out;
    }
};

TEST_F(FadeMsgTest, OneMessageWithEveryDefault) {
    ui::FadeMsg& d = app->FadeMsg();
    d.Show();
    EXPECT_EQ(d.caption(), "Fading Message");
    EXPECT_TRUE(d.Picture1.visible());
    EXPECT_FALSE(d.Picture2.visible());
    // A colour entry is a padded name followed by its three numbers. Only the numbers reach the
    // code: this default entry ends up as 255,255,255 in bgcolor0.
    EXPECT_EQ(d.Combo5.list(7), "White                 255,255,255");
    driver.type(d.Text2, "300");
    driver.type(d.Text3, "40");
    driver.click(d.Command7);
    EXPECT_FALSE(d.Picture1.visible());
    EXPECT_TRUE(d.Picture2.visible());
    EXPECT_EQ(d.Label6.caption(), "Message  1");
    driver.type(d.Text5, "Hello");
    pressDone(d.Command1, 1);
    // Compared as one whole string, so the order of the lines and the line ends count too. Only
    // the size and the message were typed; the font, text size 12, offset 10, colours and delay
    // 2000 are defaults. The empty link is still written as a line of its own.
    EXPECT_EQ(app->handoff.AppletCode,
              std::string("<APPLET CODE=FadeText.class WIDTH=300 HEIGHT=40>\r\n") +
              "<PARAM NAME=\"Notice\" VALUE=\"" + effects::FadeNotice + "\">\r\n"
              "<PARAM NAME=\"desc0\" VALUE=\"Hello\">\r\n"
              "<PARAM NAME=\"font\" VALUE=\"Arial\">\r\n"
              "<PARAM NAME=\"size0\" VALUE=\"12\">\r\n"
              "<PARAM NAME=\"xoffset\"VALUE=\"10\">\r\n"
              "<PARAM NAME=\"bgcolor0\" VALUE=\"255,255,255\">\r\n"
              "<PARAM NAME=\"textcolor0\" VALUE=\"0,0,0\">\r\n"
              "<PARAM NAME=\"delay0\" VALUE=\"2000\">\r\n"
              "<PARAM NAME=\"desturl0\" VALUE=\"\">\r\n"
              "</APPLET>\r\n");
    EXPECT_EQ(prompts, (std::vector<std::string>{
        "You will need to include the FadeText.class file with your Web page in order for this applet to run.\r\n\r\n"
        "The HTML file with the FadeText HTML code and the FadeText.class file MUST reside in the same directory!"}));
    EXPECT_EQ(app->handoff.ClassFiles[0], "FadeText.class");
    EXPECT_EQ(app->handoff.AppletKind, kind::FadeMsg);
    // The comparison is exact: the banner has "Class" with a capital C, while the slot above holds
    // "FadeText.class".
    EXPECT_EQ(banner, " Required Java class files:  FadeText.Class");
}

TEST_F(FadeMsgTest, SettingsAndItemDefaultsAndQuotesInTheCode) {
    ui::FadeMsg& d = app->FadeMsg();
    d.Show();
    // What is set on this page gives the starting values for each message. The first message below
    // overrides some of them and the second overrides none, so number 0 shows the override and
    // number 1 the setting.
    driver.type(d.Text2, "320");
    driver.type(d.Text3, "50");
    driver.select(d.Combo2, 1);          // Middle
    driver.select(d.Combo5, 1);          // Blue
    driver.select(d.Combo3, 6);          // Yellow
    driver.type(d.Text7, "18");
    driver.type(d.Text1, "4");
    driver.click(d.Command7);
    driver.type(d.Text5, "Say \"hi\"");
    driver.select(d.Combo6, 2);          // Red
    driver.type(d.Text19, "9");
    driver.type(d.Text4, "500");
    driver.type(d.Text6, "a.html");
    // Next stores the first message and opens a page filled from the settings again, not from the
    // message just left: size1 is 18 and not 9, and delay1 is 2000 and not 500.
    driver.click(d.Command6);
    driver.type(d.Text5, "Two");
    pressDone(d.Command1, 1);
    const auto lines = codeLines();
    EXPECT_EQ(lines[0], "<APPLET CODE=FadeText.class WIDTH=320 HEIGHT=50 ALIGN=Middle>");
    // A quote inside the text must become &quot;, or it would end the VALUE attribute early.
    EXPECT_EQ(numbered("desc"), (std::vector<std::string>{"<PARAM NAME=\"desc0\" VALUE=\"Say &quot;hi&quot;\">",
                                                           "<PARAM NAME=\"desc1\" VALUE=\"Two\">"}));
    EXPECT_EQ(numbered("size"), (std::vector<std::string>{"<PARAM NAME=\"size0\" VALUE=\"9\">",
                                                           "<PARAM NAME=\"size1\" VALUE=\"18\">"}));
    // The index depends on the number of messages. With two, the lines are the applet tag, the
    // notice, two desc, the font and two size, which puts xoffset at 7; with one message it is at
    // 5.
    EXPECT_EQ(lines[7], "<PARAM NAME=\"xoffset\"VALUE=\"4\">");
    EXPECT_EQ(numbered("bgcolor"), (std::vector<std::string>{"<PARAM NAME=\"bgcolor0\" VALUE=\"0,0,255\">",
                                                              "<PARAM NAME=\"bgcolor1\" VALUE=\"0,0,255\">"}));
    EXPECT_EQ(numbered("textcolor"), (std::vector<std::string>{"<PARAM NAME=\"textcolor0\" VALUE=\"255,0,0\">",
                                                                "<PARAM NAME=\"textcolor1\" VALUE=\"255,255,0\">"}));
    EXPECT_EQ(numbered("delay"), (std::vector<std::string>{"<PARAM NAME=\"delay0\" VALUE=\"500\">",
                                                            "<PARAM NAME=\"delay1\" VALUE=\"2000\">"}));
    EXPECT_EQ(numbered("desturl"), (std::vector<std::string>{"<PARAM NAME=\"desturl0\" VALUE=\"a.html\">",
                                                              "<PARAM NAME=\"desturl1\" VALUE=\"\">"}));
}

TEST_F(FadeMsgTest, SettingsPageNeedsWidthAndHeight) {
    // Each pair leaves out one of the two sizes, to show that either one alone is not enough.
    for (auto [w, h] : {std::pair{"", "40"}, std::pair{"300", ""}}) {
        ui::FadeMsg& d = app->FadeMsg();
        d.Show();
        driver.type(d.Text2, w);
        driver.type(d.Text3, h);
        // Queued before the click, because the message box opens while the click is being handled
        // and needs its answer then.
        driver.answerMsgBox(forms::mb::OK);
        driver.click(d.Command7);
        ASSERT_FALSE(driver.messages().empty());
        EXPECT_EQ(driver.messages().back().prompt, SizeMessage);
        EXPECT_TRUE(d.Picture1.visible()) << w << h;
        EXPECT_FALSE(d.Picture2.visible()) << w << h;
        EXPECT_TRUE(d.Text2.hasFocus()) << w << h;
        // Drops the typed values. Otherwise the height 40 from the first round would still be
        // there in the second, which types no height and expects the message.
        d.Unload();
    }
}

// The paged editor as a sequence of user steps, each with what must be on screen after it.
TEST_F(FadeMsgTest, PagingTransitions) {
    ui::FadeMsg& d = open();
    enum Act { Type, Next, Prev };
    // One user action and the state expected after it: the item caption, whether the settings page
    // is the visible one, the message box text or nullptr for none, and the content of the text
    // box. The text field is used by Type steps only.
    struct Step { Act act; const char* text; const char* caption; bool settings; const char* message; const char* shown; };
    const Step steps[] = {
        {Next, "", "Message  1", false, TextMessage, ""},       // nothing typed: message, no move
        {Type, "one", "Message  1", false, nullptr, "one"},
        {Next, "", "Message  2", false, nullptr, ""},           // a new, empty page
        {Type, "two", "Message  2", false, nullptr, "two"},
        {Prev, "", "Message  1", false, nullptr, "one"},        // back shows what was stored
        {Prev, "", "Message  1", true, nullptr, "one"},         // first item: the settings page
    };
    for (const Step& s : steps) {
        // Counted before each step, so a message that appears where none is expected fails the
        // step just as a missing one does.
        const std::size_t before = driver.messages().size();
        if (s.message) driver.answerMsgBox(forms::mb::OK);
        if (s.act == Type) driver.type(d.Text5, s.text);
        if (s.act == Next) driver.click(d.Command6);
        if (s.act == Prev) driver.click(d.Command5);
        const std::string what = std::string("after ") + (s.act == Type ? "type " : s.act == Next ? "next " : "prev ") + s.caption;
        EXPECT_EQ(d.Label6.caption(), s.caption) << what;
        EXPECT_EQ(d.Picture1.visible(), s.settings) << what;
        EXPECT_EQ(d.Picture2.visible(), !s.settings) << what;
        EXPECT_EQ(d.Text5.text(), s.shown) << what;
        if (s.message) {
            ASSERT_EQ(driver.messages().size(), before + 1) << what;
            EXPECT_EQ(driver.messages().back().prompt, s.message) << what;
            EXPECT_TRUE(d.Text5.hasFocus()) << what;
        } else {
            EXPECT_EQ(driver.messages().size(), before) << what;
        }
    }
    // The last step ended on the settings page, so this returns to the items. It comes back to
    // message 1 with its text, and message 2 survives the round trip, as the two desc lines show.
    driver.click(d.Command7);
    EXPECT_EQ(d.Label6.caption(), "Message  1");
    EXPECT_EQ(d.Text5.text(), "one");            // the item page keeps its boxes
    pressDone(d.Command1, 1);
    EXPECT_EQ(numbered("desc"), (std::vector<std::string>{"<PARAM NAME=\"desc0\" VALUE=\"one\">",
                                                           "<PARAM NAME=\"desc1\" VALUE=\"two\">"}));
}

TEST_F(FadeMsgTest, TenMessagesThenNextStaysOnTheTenth) {
    ui::FadeMsg& d = open();
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(d.Label6.caption(), "Message  " + std::to_string(k));
        driver.type(d.Text5, "m" + std::to_string(k));
        // The tenth click is made on message 10, where there is no further page to open; the
        // checks after the loop show that it neither moves on nor clears the box.
        driver.click(d.Command6);
    }
    EXPECT_FALSE(d.Command6.enabled());
    EXPECT_EQ(d.Label6.caption(), "Message  10");
    EXPECT_EQ(d.Text5.text(), "m10");
    // Going back one page must enable Next again, since message 10 can then be reached once more.
    driver.click(d.Command5);
    EXPECT_TRUE(d.Command6.enabled());
    EXPECT_EQ(d.Label6.caption(), "Message  9");
    driver.click(d.Command6);
    EXPECT_EQ(d.Text5.text(), "m10");
    retype(d.Text5, "last");
    pressDone(d.Command1, 1);
    const auto desc = numbered("desc");
    ASSERT_EQ(desc.size(), 10u);
    EXPECT_EQ(desc[0], "<PARAM NAME=\"desc0\" VALUE=\"m1\">");
    // Captions count from 1 and PARAM names from 0, so message 10 is desc9. The new text was never
    // paged away from, so Done itself has to store it.
    EXPECT_EQ(desc[9], "<PARAM NAME=\"desc9\" VALUE=\"last\">");
    EXPECT_EQ(numbered("delay").size(), 10u);
}

TEST_F(FadeMsgTest, DoneAfterPagingBackWritesTheEditedItemAndKeepsTheLaterOnes) {
    ui::FadeMsg& d = open();
    driver.type(d.Text5, "first");
    driver.click(d.Command6);
    driver.type(d.Text5, "second");
    driver.type(d.Text4, "700");
    driver.click(d.Command6);
    driver.click(d.Command5);                  // third page opened, left without text
    // The first click goes from page 3 to page 2 and this one to page 1. Leaving the empty third
    // page backwards brings up no message, unlike Next on an empty page.
    driver.click(d.Command5);
    EXPECT_EQ(d.Label6.caption(), "Message  1");
    EXPECT_EQ(d.Combo4.text(), "255,255,255");  // stored defaults shown back
    EXPECT_EQ(d.Combo6.text(), "0,0,0");
    EXPECT_EQ(d.Text19.text(), "12");
    retype(d.Text5, "edited");
    retype(d.Combo4, "");
    // The choice comes from the list as a name with numbers, but the code gets only 0,255,0.
    driver.select(d.Combo4, 3);                // Green
    pressDone(d.Command1, 1);
    // Done is pressed on message 1, yet all three opened pages are written. The third has an empty
    // text but still carries its defaults, such as the delay of 2000.
    EXPECT_EQ(numbered("desc"), (std::vector<std::string>{"<PARAM NAME=\"desc0\" VALUE=\"edited\">",
                                                           "<PARAM NAME=\"desc1\" VALUE=\"second\">",
                                                           "<PARAM NAME=\"desc2\" VALUE=\"\">"}));
    EXPECT_EQ(numbered("bgcolor")[0], "<PARAM NAME=\"bgcolor0\" VALUE=\"0,255,0\">");
    EXPECT_EQ(numbered("delay"), (std::vector<std::string>{"<PARAM NAME=\"delay0\" VALUE=\"2000\">",
                                                            "<PARAM NAME=\"delay1\" VALUE=\"700\">",
                                                            "<PARAM NAME=\"delay2\" VALUE=\"2000\">"}));
}

TEST_F(FadeMsgTest, PreviousKeepsTheOldTextOfAnEmptiedBox) {
    ui::FadeMsg& d = open();
    driver.type(d.Text5, "one");
    driver.click(d.Command6);
    driver.type(d.Text5, "two");
    driver.click(d.Command6);
    driver.click(d.Command5);
    retype(d.Text5, "");                       // emptied, then left by Previous: no check
    driver.type(d.Text6, "u.html");
    // Taken after the typing, so that only a message caused by Previous itself would change the
    // count.
    const std::size_t before = driver.messages().size();
    driver.click(d.Command5);
    EXPECT_EQ(driver.messages().size(), before);
    EXPECT_EQ(d.Label6.caption(), "Message  1");
    // Next is allowed because message 1 still has its text. It shows what was stored for message
    // 2: the old text, since an empty box does not overwrite it, along with the new link.
    driver.click(d.Command6);
    EXPECT_EQ(d.Text5.text(), "two");
    EXPECT_EQ(d.Text6.text(), "u.html");       // the other fields were stored
    pressDone(d.Command1, 1);
    EXPECT_EQ(numbered("desc")[1], "<PARAM NAME=\"desc1\" VALUE=\"two\">");
    EXPECT_EQ(numbered("desturl")[1], "<PARAM NAME=\"desturl1\" VALUE=\"u.html\">");
}

TEST_F(FadeMsgTest, FontAndMarginFromTheSettingsPage) {
    ui::FadeMsg& d = open();
    driver.type(d.Text5, "Hi");
    driver.click(d.Command5);                  // back to the settings page
    // The list choice is then replaced by typed text, which shows that the font box also accepts a
    // name of the user's own.
    driver.select(d.Combo1, 4);                // TimesRoman
    retype(d.Combo1, "  Courier ");            // typed with blanks: trimmed
    driver.type(d.Text1, "99");
    driver.click(d.Command7);
    pressDone(d.Command1, 1);
    const auto lines = codeLines();
    EXPECT_EQ(lines[3], "<PARAM NAME=\"font\" VALUE=\"Courier\">");
    EXPECT_EQ(lines[5], "<PARAM NAME=\"xoffset\"VALUE=\"99\">");
}

// A closed preview leaves the dialog hidden on the message it showed; opening it again, Done
// stores there and writes nothing past the pages opened.
TEST_F(FadeMsgTest, DoneAgainAfterAClosedPreviewStoresTheMessageOnScreen) {
    ui::FadeMsg& d = open();
    for (int k = 1; k <= 6; ++k) {
        driver.type(d.Text5, "m" + std::to_string(k));
        // No Next after the sixth text, so message 6 is still on screen when Done is pressed and
        // no seventh page has been opened.
        if (k < 6) driver.click(d.Command6);
    }
    pressDone(d.Command1, 1);
    EXPECT_FALSE(d.visible());
    d.Show();
    EXPECT_EQ(d.Label6.caption(), "Message  6");
    retype(d.Text5, "six");
    pressDone(d.Command1, 1);
    const auto desc = numbered("desc");
    // Still six after the second Done: the sixth message is replaced in place and not added again.
    // The size is asserted first because the lines below index up to 5.
    ASSERT_EQ(desc.size(), 6u);
    EXPECT_EQ(desc[5], "<PARAM NAME=\"desc5\" VALUE=\"six\">");
    EXPECT_EQ(desc[4], "<PARAM NAME=\"desc4\" VALUE=\"m5\">");
}

} // namespace
} // namespace orvanta::testing
