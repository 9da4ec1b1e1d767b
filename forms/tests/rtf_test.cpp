// The RTF the rich-text box gives and takes: the text and its runs come back as they went out,
// the header rule of an empty selection, and RTF written by other programs read as far as the
// subset goes.
#include <gtest/gtest.h>
#include <filesystem>
#include "forms/rtf.h"
#include "forms/testing/driver.h"
#include "forms/testing/tempfolder.h"
#include "testform.h"

namespace forms::test {
namespace {

using forms::testing::Driver;
// Blue is the high byte, so this value corresponds to \red0\green0\blue255 in a colour table.
constexpr Color Blue = 0xFF0000;

// Gives the tests a shown form whose box has a known font, on which the expected font numbers and
// sizes rest. The member order matters: form is created through driver, and box refers into form,
// so each must be declared after the one it uses.
class RtfTest : public ::testing::Test {
protected:
    Driver driver;
    TestForm& form = driver.runtime().newForm<TestForm>(driver.runtime());
    RichTextBox& box = form.Rich;
    void SetUp() override {
        form.Show();
        Font f;
        f.name = "Courier New";
        // RTF counts font sizes in half points, so 8.5 appears as \fs17 in the expected strings.
        f.size = 8.5;
        box.setFont(f);
    }
};

// A run without a font name or size is in the box's font.
CharFormat effective(CharFormat f, const CharFormat& base) {
    // Lets a run that names no font compare equal to one that names the box's own font, since both
    // look the same on screen.
    if (f.fontName.empty()) f.fontName = base.fontName;
    if (f.fontSize == 0) f.fontSize = base.fontSize;
    return f;
}

CharFormat coloured(Color c) {
    CharFormat f;
    f.color = c;
    return f;
}

TEST_F(RtfTest, TextAndRunsComeBackAsTheyWentOut) {
    CharFormat arial;
    arial.fontName = "Arial";
    arial.fontSize = 12;
    arial.bold = true;
    CharFormat underlined;
    underlined.underline = true;
    underlined.italic = true;
    struct Case {
        const char* name;
        std::string text;
        std::vector<RichText::Span> spans;   // empty: plain
    } cases[] = {
        {"plain text", "<P>Hello</P>", {}},
        {"CR LF", "a\r\nb\r\n", {}},
        {"LF alone", "a\nb\n", {}},
        {"CR alone", "a\rb", {}},
        {"no line end at the end", "line one\r\nline two", {}},
        {"braces and backslash on one line", "{ \\ } \\par {\\b}", {}},
        {"accented text", "caf\xC3\xA9 na\xC3\xAFve \xE2\x82\xAC 5", {}},
        {"non-Latin text", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xE4\xBD\xA0\xE5\xA5\xBD \xF0\x9F\x98\x80", {}},
        {"tabs", "\tx\ty", {}},
        {"colour runs", "<B>bold</B>", {{0, 3, coloured(Blue)}, {3, 4, CharFormat{}}, {7, 4, coloured(Blue)}}},
        {"font runs", "ab cd ef", {{0, 2, CharFormat{}}, {2, 3, arial}, {5, 3, underlined}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box.setText(c.text);
        if (!c.spans.empty()) box.model().setSpans(c.spans);
        // Taken from the model after the spans are set, so the comparison is with the runs as the
        // model holds them, not as the table lists them.
        const std::vector<RichText::Span> before = box.model().spans();
        const std::string rtf = box.textRTF();
        // Emptied first, so that text or runs left from before cannot pass for a successful read.
        box.setText("");
        box.setTextRTF(rtf);
        EXPECT_EQ(box.text(), c.text);
        const auto after = box.model().spans();
        // The loop indexes after by the size of before, so a difference in count has to stop the
        // test here.
        ASSERT_EQ(after.size(), before.size()) << rtf;
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(after[i].start, before[i].start);
            EXPECT_EQ(after[i].length, before[i].length);
            const CharFormat& base = box.model().defaultFormat();
            EXPECT_TRUE(effective(after[i].format, base) == effective(before[i].format, base)) << "run " << i << " of " << rtf;
        }
    }
}

TEST_F(RtfTest, AnEmptySelectionGivesTheHeaderLinesAndAnEmptyParagraph) {
    box.setText("x");
    box.setSelStart(1);
    const std::string rtf = box.selRTF();
    EXPECT_EQ(rtf,
              "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman\\fcharset2 Symbol;}"
              "{\\f2\\fmodern Courier New;}}\r\n"
              "{\\colortbl\\red0\\green0\\blue0;}\r\n"
              "\\deflang1033\\pard\\plain\\f2\\fs17 \r\n"
              "}");
    // The header cut of the colouring: the lines before "\deflang", then the rest less its
    // last three characters; inserted text in its place takes the box's font.
    const std::size_t at = rtf.find("\r\n\\deflang") + 2;
    // The three characters cut off are CR, LF and the closing brace. The header thus ends with its
    // group still open, and the text appended below has to bring its own brace.
    const std::string header = rtf.substr(0, at) + rtf.substr(at, rtf.size() - at - 3);
    box.setSelRTF(header + "\\pard <B>}");
    EXPECT_EQ(box.text(), "x<B>");
    // The x stays in front and the three inserted bytes take 1 to 3, which puts the caret at 4.
    // Byte 2, checked next, is the inserted B.
    EXPECT_EQ(box.selStart(), 4u);
    EXPECT_TRUE(effective(box.model().formatAt(2), box.model().defaultFormat()) == box.model().defaultFormat());
}

TEST_F(RtfTest, TheBoxKeepsTheTablesItLastReadAndWritesThemFirst) {
    // The font table has no \f1 on purpose: the output must keep the numbers 0 and 2 as read,
    // without closing the gap or adding the box's usual Symbol entry.
    const std::string theirs =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f2\\fmodern Courier New;}}\r\n"
        "{\\colortbl\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
        "\\deflang1033\\pard\\plain\\f2\\fs17 <\\cf1 B\\cf0 >\\par }";
    box.setTextRTF(theirs);
    EXPECT_EQ(box.text(), "<B>\r\n");
    EXPECT_EQ(box.model().formatAt(1).color, Blue);
    const std::string out = box.textRTF();
    // The part before the first CR LF holds the font table. \deftab720 was not in the input, so
    // the box writes that word itself and takes over just the tables.
    EXPECT_EQ(out.substr(0, out.find("\r\n")),
              "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss Arial;}{\\f2\\fmodern Courier New;}}");
    EXPECT_NE(out.find("{\\colortbl\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"), std::string::npos);
    EXPECT_NE(out.find("\\cf1 B"), std::string::npos);
}

TEST_F(RtfTest, ForeignRtfIsReadAsFarAsTheSubsetGoes) {
    struct Case {
        const char* name;
        std::string rtf;
        std::string text;
    } cases[] = {
        {"escapes", "{\\rtf1\\ansi caf\\'e9 \\\\ \\{x\\} \\u8364? \\u-3913?}", "caf\xC3\xA9 \\ {x} \xE2\x82\xAC \xEF\x82\xB7"},
        {"skipped destinations and words", "{\\rtf1{\\*\\generator Other 1.0;}{\\stylesheet{\\s0 Normal;}}\\viewkind4\\uc1 A}", "A"},
        {"a surplus closing brace", "{\\rtf1 a}}b", "a"},
        {"no closing brace", "{\\rtf1 a\\par b", "a\r\nb"},
        {"line and tab words", "{\\rtf1 a\\line b\\tab c}", "a\nb\tc"},
        {"raw line ends are no text", "{\\rtf1 a\r\nb\n}", "ab"},
        {"not RTF at all", "plain words", "plain words"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one box, so each call must also replace all the text of the case before.
        box.setTextRTF(c.rtf);
        EXPECT_EQ(box.text(), c.text);
    }
}

TEST_F(RtfTest, AnEmptyParagraphGivesTheBoxItsFont) {
    // There is no text here to carry the format, so \f2\fs24 goes to the box itself: Lucida
    // Console at 24 half points, which is 12.
    box.setTextRTF("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f2\\fmodern Lucida Console;}}\r\n"
                   "\\deflang1033\\pard\\plain\\f2\\fs24 \r\n}");
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(box.font().name, "Lucida Console");
    EXPECT_DOUBLE_EQ(box.font().size, 12);
    box.setSelText("typed");
    // Text set later must take the new font too, not the Courier New from SetUp.
    EXPECT_EQ(box.model().formatAt(0).fontName, "Lucida Console");
}

TEST_F(RtfTest, FilesAreReadAndWrittenAsRtf) {
    forms::testing::TempFolder tmp("forms-rtf");
    const std::string file = tmp.path + "/template.dat";
    box.setText("tag <B>");
    box.model().setSpans({{0, 4, CharFormat{}}, {4, 3, coloured(Blue)}});
    box.SaveFile(file);
    box.setText("");
    box.LoadFile(file);
    EXPECT_EQ(box.text(), "tag <B>");
    // Byte 5 is the B inside the blue span 4 to 6. A file holding plain text would bring back the
    // letters but not this colour.
    EXPECT_EQ(box.model().formatAt(5).color, Blue);
    try {
        box.LoadFile(tmp.path + "/missing.dat");
        // ADD_FAILURE records the error and goes on, where FAIL would leave the test before the
        // last check.
        ADD_FAILURE() << "a missing file loaded";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number, 53);
    }
    // A load that fails must leave the box's text as it was, so the file has to be found missing
    // before anything is cleared.
    EXPECT_EQ(box.text(), "tag <B>");
}

} // namespace
} // namespace forms::test
