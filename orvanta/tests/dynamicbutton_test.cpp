// The dynamic button and its properties dialog: the three shared texts, the state lines, the link
// for browsers without Java and the five file slots.
#include "orvanta/effects/credits.h"
#include "orvanta/tests/effects_fixture.h"

namespace orvanta::testing {
namespace {

// The value goes in as given, so a double quote must already be written as &quot;, by hand or
// through escaped(). The result carries no line end.
std::string upperParam(const std::string& name, const std::string& value) {
    return "<PARAM NAME=" + name + " VALUE=\"" + value + "\">";
}

// A typed double quote as a PARAM value carries it.
std::string escaped(std::string text) {
    // The search starts again from the front after a replacement and still ends, because &quot;
    // itself holds no double quote. An ampersand in the text stays as it is.
    for (std::size_t at; (at = text.find('"')) != std::string::npos;) text.replace(at, 1, "&quot;");
    return text;
}

// Filled by position, width first: {"120", "40", "Courier"} sets width, height and font and leaves
// the rest empty. setProps types nothing for an empty field.
struct Props {
    std::string width, height, font, size, textColour, hAlign, vAlign, buttonColour, highlight;
};

class DynaButTest : public EffectTest {
protected:
    ui::DynaBut& open() {
        ui::DynaBut& d = app->DynaBut();
        d.Show();
        return d;
    }
    // Opens the properties from the dynamic button, fills them in and presses OK (or Cancel).
    void setProps(ui::DynaBut& d, const Props& p, bool ok = true) {
        bool shown = false;
        // The handler must be in place before Command6 is clicked, because the modal dialog runs
        // inside that click and has to be closed from here.
        driver.onModal<ui::AppletProps>([&](ui::AppletProps& f) {
            shown = true;
            EXPECT_EQ(f.caption(), "Applet Properties");
            // The first entry names std::pair so that the list's element type can be deduced; the
            // bare braces after it convert to that type. Width belongs to Text26 and height to
            // Text25.
            for (auto [box, text] : {std::pair{&f.Text26, p.width}, {&f.Text25, p.height}, {&f.Text3, p.size},
                                     {&f.Text30, p.highlight}})
                if (!text.empty()) driver.type(*box, text);
            // These boxes are typed into, not picked from, so a case can use a text outside the
            // list, such as the colour 10,20,30.
            for (auto [box, text] : {std::pair{&f.Combo5, p.font}, {&f.Combo2, p.textColour}, {&f.Combo1, p.buttonColour}})
                if (!text.empty()) driver.type(*box, text);
            // A text that matches no list entry selects nothing and reports nothing here; it would
            // show up later as a missing TEXTALIGN or VTEXTALIGN line.
            for (auto [box, text] : {std::pair{&f.Combo3, p.hAlign}, {&f.Combo4, p.vAlign}})
                for (int i = 0; i < box->listCount(); ++i)
                    if (box->list(i) == text) driver.select(*box, i);
            driver.click(ok ? f.Command1 : f.Command2);
        });
        driver.click(d.Command6);
        // Without this check a Command6 that opens nothing would go unnoticed, because the caption
        // check inside the handler would simply not run.
        EXPECT_TRUE(shown);
    }
};

// Height stands before width here, the reverse of Props: {"120", "40"} expects " HEIGHT=40" and "
// WIDTH=120". The leading blank lets both be appended straight to the start tag.
struct PropsCase {
    Props props;
    const char *height, *width;
    std::vector<std::string> lines;
};

class AppletPropsOk : public DynaButTest, public ::testing::WithParamInterface<PropsCase> {};

TEST_P(AppletPropsOk, BuildsTheThreeSharedTexts) {
    const PropsCase& c = GetParam();
    ui::DynaBut& d = open();
    setProps(d, c.props);
    EXPECT_EQ(app->handoff.ButtonHeightAttr, c.height);
    EXPECT_EQ(app->handoff.ButtonWidthAttr, c.width);
    // The hand-off keeps one string with CR LF after the last line too. With no expected lines
    // this stays empty, so properties confirmed without input must add no parameters.
    std::string lines;
    for (const std::string& l : c.lines) lines += l + "\r\n";
    EXPECT_EQ(app->handoff.ButtonParamLines, lines);
    EXPECT_FALSE(d.Props.loaded());
}

// Untouched boxes give 100 by 100. The full case fixes the order of the lines, with BGCOLOR before
// TEXTCOLOR although Props lists them the other way round, and shows a colour entry cut to its
// numbers. The third case shows that an empty field writes no line, the last that a quote in the
// font name is escaped.
INSTANTIATE_TEST_SUITE_P(DynaBut, AppletPropsOk, ::testing::Values(
    PropsCase{{}, " HEIGHT=100", " WIDTH=100", {}},
    PropsCase{{"120", "40", "Courier", "14", "Blue  -                0,0,255", "center", "bottom",
               "Yellow  -              255,255,0", "3"},
              " HEIGHT=40", " WIDTH=120",
              {upperParam("FONTNAME", "Courier"), upperParam("FONTSIZE", "14"), upperParam("BGCOLOR", "255,255,0"),
               upperParam("TEXTCOLOR", "0,0,255"), upperParam("TEXTALIGN", "center"),
               upperParam("VTEXTALIGN", "bottom"), upperParam("HIGHLIGHT", "3")}},
    PropsCase{{"", "", "Arial", "", "Red  -                 255,0,0", "", "", "10,20,30", ""},
              " HEIGHT=100", " WIDTH=100",
              {upperParam("FONTNAME", "Arial"), upperParam("BGCOLOR", "10,20,30"), upperParam("TEXTCOLOR", "255,0,0")}},
    PropsCase{{"", "", "My \"Font\"", "", "", "", "", "", ""}, " HEIGHT=100", " WIDTH=100",
              {upperParam("FONTNAME", "My &quot;Font&quot;")}}));

TEST_F(DynaButTest, CancelKeepsTheTextsReopenedShowsEmptyBoxesReloadKeepsTheLines) {
    ui::DynaBut& d = open();
    setProps(d, {"120", "40", "Courier"});
    // This must be a copy: a reference would follow the hand-off, and the checks below would
    // compare the string with itself.
    const std::string lines = app->handoff.ButtonParamLines;
    setProps(d, {"999", "999", "Arial"}, false);   // Cancel
    EXPECT_EQ(app->handoff.ButtonHeightAttr, " HEIGHT=40");
    EXPECT_EQ(app->handoff.ButtonWidthAttr, " WIDTH=120");
    EXPECT_EQ(app->handoff.ButtonParamLines, lines);

    bool shown = false;
    driver.onModal<ui::AppletProps>([&](ui::AppletProps& f) {
        shown = true;
        EXPECT_TRUE(f.isModal());
        for (const forms::TextBox* b : {&f.Text25, &f.Text26, &f.Text3, &f.Text30}) EXPECT_EQ(b->text(), "") << b->name();
        EXPECT_EQ(f.Combo5.text(), "");
        EXPECT_EQ(f.Combo3.listCount(), 3);
        EXPECT_EQ(f.Combo4.list(2), "bottom");
        EXPECT_EQ(f.Combo1.listCount(), 8);
        driver.close(f);                             // the close box is Cancel
    });
    driver.click(d.Command6);
    EXPECT_TRUE(shown);
    EXPECT_EQ(app->handoff.ButtonHeightAttr, " HEIGHT=40");

    driver.click(d.Command1);                        // Cancel of the dynamic button
    // Loading the dialog again clears both size texts but keeps the parameter lines. Done will
    // therefore refuse until the properties have been confirmed again.
    open();
    EXPECT_EQ(app->handoff.ButtonHeightAttr, "");
    EXPECT_EQ(app->handoff.ButtonWidthAttr, "");
    EXPECT_EQ(app->handoff.ButtonParamLines, lines);
}

TEST_F(DynaButTest, PropertiesPickColoursOnTheMainWindowsDialog) {
    ui::DynaBut& d = open();
    driver.onModal<ui::AppletProps>([&](ui::AppletProps& f) {
        // Red sits in the lowest byte and green in the next: 255 + 128 * 256 = 33023 means red
        // 255, green 128, blue 0.
        driver.answerDialog(DialogAnswer::pickColor(forms::Color(255 + 128 * 256)));
        driver.click(f.Label5);
        EXPECT_EQ(f.Combo1.text(), "255,128,0");
        EXPECT_EQ(f.Label5.caption(), "");
        driver.answerDialog(DialogAnswer::acceptColor());   // OK again: the shared dialog's last colour
        driver.click(f.Label3);
        EXPECT_EQ(f.Combo2.text(), "255,128,0");
        driver.click(f.Command1);
    });
    driver.click(d.Command6);
    EXPECT_EQ(app->handoff.ButtonParamLines,
              upperParam("BGCOLOR", "255,128,0") + "\r\n" + upperParam("TEXTCOLOR", "255,128,0") + "\r\n");
}

TEST_F(DynaButTest, DoneRefusesWithoutPropertiesAndWithoutImageOrText) {
    ui::DynaBut& d = open();
    EXPECT_EQ(d.caption(), "Dynamic Button");
    EXPECT_EQ(d.Combo1.listCount(), 4);
    driver.type(d.Text5, "Go");
    pressDone(d.Command18, 1, false);
    EXPECT_EQ(prompts, std::vector<std::string>{"Be sure to set the applet height and width in the applet properties."});
    // Confirming empty properties sets both sizes to 100, which takes Done past its first check
    // and on to the one for image and text.
    setProps(d, {});
    d.Text5.setText("");
    // The mouse-over text does not count as button text, so Done still refuses while Text5 is
    // empty.
    driver.type(d.Text22, "over");
    pressDone(d.Command18, 1, false);
    EXPECT_EQ(prompts, std::vector<std::string>{"You must enter a button image and/or button text."});
    EXPECT_EQ(app->handoff.AppletCode, "");
    EXPECT_TRUE(d.visible());
}

// Controls are given by name because the cases are built before a form exists. The url and middle
// texts stand as they appear in the code, already escaped.
struct ButtonCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> boxes;   // control name, text
    std::vector<std::string> middle;                           // the lines after URL, before the link
    const char* url;
    const char* link;
};

class DynaButDone : public DynaButTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(DynaButDone, LinesForTheStatesAndTheLink) {
    const ButtonCase& c = GetParam();
    ui::DynaBut& d = open();
    setProps(d, {});
    for (const auto& [name, text] : c.boxes) {
        if (name == "Combo1") {
            driver.type(d.Combo1, text);
            continue;
        }
        // A name that is neither Combo1 nor in this table is passed over without a failure, so a
        // box used in a new case has to be added here first.
        const std::pair<const char*, forms::TextBox*> boxes[] = {
            {"Text2", &d.Text2}, {"Text5", &d.Text5}, {"Text6", &d.Text6}, {"Text22", &d.Text22},
            {"Text23", &d.Text23}, {"Text24", &d.Text24}, {"Text27", &d.Text27}, {"Text28", &d.Text28},
            {"Text29", &d.Text29}};
        for (const auto& [boxName, box] : boxes)
            if (name == boxName) driver.type(*box, text);
    }
    pressDone(d.Command18, 1);
    EXPECT_EQ(prompts, std::vector<std::string>{
                           "You will need to include the RizivoZIZI3.class file with your HTML document in order for "
                           "this applet to run.\r\n\r\nAll images, sound files, the HTML file with the dynamic button "
                           "applet HTML code and the RizivoZIZI3.class file MUST reside in the same directory!"});
    // The TEXT line joins the three states with bars, and a state without text keeps its place:
    // "Go" alone gives Go||, while Over and Hit without a normal text give |Over|Hit.
    std::string text5, text22, text24;
    for (const auto& [name, text] : c.boxes) {
        if (name == "Text5") text5 = text;
        if (name == "Text22") text22 = text;
        if (name == "Text24") text24 = text;
    }
    std::vector<std::string> expected = {"<APPLET CODE=RizivoZIZI3.class HEIGHT=100 WIDTH=100>",
                                         upperParam("TEXT", escaped(text5 + "|" + text22 + "|" + text24)),
                                         upperParam("URL", c.url)};
    expected.insert(expected.end(), c.middle.begin(), c.middle.end());
    expected.push_back(c.link);
    expected.push_back("</APPLET>");
    EXPECT_EQ(codeLines(), expected) << c.name;
    EXPECT_EQ(banner, " Required Java class files:  RizivoZIZI3.class");
    EXPECT_EQ(app->handoff.ClassFiles[0], "RizivoZIZI3.class");
    EXPECT_EQ(app->handoff.AppletKind, kind::DynaBut);
}

// IMAGE has three places, so a mouse-over image alone is |over.gif|; SOUND has two, so a clicked
// sound alone is |click.au. Without an address the URL line falls back to ButtonDefaultUrl, but
// the link keeps an empty HREF.
INSTANTIATE_TEST_SUITE_P(DynaBut, DynaButDone, ::testing::Values(
    ButtonCase{"text only", {{"Text5", "Go"}}, {}, effects::ButtonDefaultUrl,
               "<A HREF=\"\" ><IMG SRC=\"\" border=0></A>"},
    ButtonCase{"mouse-over image", {{"Text5", "Go"}, {"Text6", "over.gif"}}, {upperParam("IMAGE", "|over.gif|")},
               effects::ButtonDefaultUrl, "<A HREF=\"\" ><IMG SRC=\"\" border=0></A>"},
    ButtonCase{"clicked sound", {{"Text5", "Go"}, {"Text29", "click.au"}}, {upperParam("SOUND", "|click.au")},
               effects::ButtonDefaultUrl, "<A HREF=\"\" ><IMG SRC=\"\" border=0></A>"},
    ButtonCase{"link with target",
               {{"Text2", "b1.gif"}, {"Text27", "next.html"}, {"Combo1", "_top"}, {"Text22", "Over"}, {"Text24", "Hit"}},
               {upperParam("TARGET", "_top"), upperParam("IMAGE", "b1.gif||")}, "next.html",
               "<A HREF=\"next.html\"  TARGET=\"_top\"><IMG SRC=\"b1.gif\" border=0></A>"},
    ButtonCase{"link without target", {{"Text2", "b1.gif"}, {"Text27", "next.html"}},
               {upperParam("IMAGE", "b1.gif||")}, "next.html",
               "<A HREF=\"next.html\" ><IMG SRC=\"b1.gif\" border=0></A>"},
    ButtonCase{"quote in a text", {{"Text5", "Say \"go\""}, {"Text27", "a\"b.html"}}, {}, "a&quot;b.html",
               "<A HREF=\"a&quot;b.html\" ><IMG SRC=\"\" border=0></A>"}));

TEST_F(DynaButTest, PropertyLinesStandBeforeTheLink) {
    ui::DynaBut& d = open();
    setProps(d, {"80", "30", "Arial"});
    driver.type(d.Text5, "Go");
    pressDone(d.Command18, 1);
    EXPECT_EQ(codeLines(), (std::vector<std::string>{
                               "<APPLET CODE=RizivoZIZI3.class HEIGHT=30 WIDTH=80>", upperParam("TEXT", "Go||"),
                               upperParam("URL", effects::ButtonDefaultUrl), upperParam("FONTNAME", "Arial"),
                               "<A HREF=\"\" ><IMG SRC=\"\" border=0></A>", "</APPLET>"}));
    // Edit Applet: the size texts are still set, so Done works at once.
    d.Show();
    pressDone(d.Command18, 1);
}

TEST_F(DynaButTest, FiveSlotsEmptiedBoxesEmptyTheirPaths) {
    ui::DynaBut& d = open();
    setProps(d, {});
    struct SlotCase { forms::CommandButton& browse; forms::TextBox& box; const char* path; const char* name; };
    const SlotCase slots[] = {{d.Command5, d.Text2, "/f/normal.gif", "normal.gif"},
                              {d.Command9, d.Text6, "/f/over.gif", "over.gif"},
                              {d.Command16, d.Text28, "/f/over.au", "over.au"},
                              {d.Command14, d.Text23, "/f/down.gif", "down.gif"},
                              {d.Command15, d.Text29, "/f/down.au", "down.au"}};
    for (const SlotCase& s : slots) {
        // The answer is queued first because the file dialog opens during the click. The box
        // receives just the file name; the folder is kept in the path slot.
        driver.answerDialog(DialogAnswer::open(s.path));
        driver.click(s.browse);
        EXPECT_EQ(s.box.text(), s.name);
    }
    d.Text6.setText("");
    d.Text29.setText("");
    pressDone(d.Command18, 1);
    const char* names[] = {"normal.gif", "", "over.au", "down.gif", ""};
    const char* paths[] = {"/f/normal.gif", "", "/f/over.au", "/f/down.gif", ""};
    // Slots have fixed positions: emptying 1 and 4 leaves 0, 2 and 3 where they were, with nothing
    // moved up.
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(app->handoff.UserFileNames[slot], names[slot]) << slot;
        EXPECT_EQ(app->handoff.UserFilePaths[slot], paths[slot]) << slot;
    }
}

} // namespace
} // namespace orvanta::testing
