// Tag colouring: the exact runs of colour, italics and font that a pass leaves, by text and by
// setting; the quick pass of the skeletons; and what the pass gives back afterwards (caret, status
// text, modified flag).
#include "fixture.h"

#include <map>
#include "ardentine/editor/tagcolouring.h"

namespace ardentine::testing {
namespace {

// Colours HTML text in a rich text box and compares the resulting runs of format with expected
// ones. runsOf() reduces each span to a letter and show() turns the list into a string, so that a
// failed comparison can be read. The full pass is tested by text and by setting, then for the
// editor state around it and for opening a page. The quick pass is compared on raw colours
// instead, since it knows neither the tag font nor a colour for tables.
constexpr forms::Color Tag = 3277055, Table = 2793472, Quote = 16711680, CommentGrey = 10526880;
// Must differ from the editor's default font, because runsOf() uses the font as well as the colour
// to tell tags from plain text.
const std::string TagFont = "Tag Face";

// One run as a test writes it: from, length and its kind: '-' plain, 'T' tag, 'A' table tag,
// 'Q' quoted value, 'C' comment in italics, 'c' comment upright.
struct Painted {
    // Both count bytes, not characters: an accented letter of two bytes before a tag puts the tag
    // at 2.
    std::size_t start, length;
    char kind;
};

// The runs an editor holds, merged as the model merges them, in the letters above.
std::vector<Painted> runsOf(const forms::RichTextBox& box) {
    std::vector<Painted> out;
    const std::string plainFont = box.model().defaultFormat().fontName;
    for (const auto& span : box.model().spans()) {
        const forms::CharFormat& f = span.format;
        // Stays '?' for a mix that no kind allows, such as a tag in italics, so the comparison
        // fails visibly.
        char kind = '?';
        if (f.color == 0 && !f.italic && f.fontName == plainFont) kind = '-';
        else if (f.color == Tag && !f.italic && f.fontName == TagFont) kind = 'T';
        else if (f.color == Table && !f.italic && f.fontName == TagFont) kind = 'A';
        else if (f.color == Quote && !f.italic && f.fontName == TagFont) kind = 'Q';
        else if (f.color == CommentGrey && f.fontName == plainFont) kind = f.italic ? 'C' : 'c';
        out.push_back({span.start, span.length, kind});
    }
    return out;
}

// For example, a tag of nine bytes followed by a quoted value of eight gives "[0+9 T][9+8 Q]".
std::string show(const std::vector<Painted>& rs) {
    std::string s;
    for (const Painted& r : rs) s += "[" + std::to_string(r.start) + "+" + std::to_string(r.length) + " " + r.kind + "]";
    return s;
}

class ColouringTest : public ArdentineTest {
protected:
    // Both settings are stored before the application starts; the tests start it themselves.
    void SetUp() override {
        store("Miscellaneous", "BlankNewDoc", "1");
        store("Font", "HTMLTagFont", TagFont);
    }
    forms::RichTextBox& editor() { return doc(1).RichTextBox1; }
};

TEST_F(ColouringTest, TextsAndSettingsGiveTheseRuns) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> settings;   // ColoredTags keys
        std::string text;
        std::vector<Painted> runs;
    };
    // Neighbouring runs of the same format count as one. In the THEAD case the 7 bytes of the
    // first tag and the 14 up to the quote make one run of 21, the quoted value takes 3, and the
    // closing bracket joins the end tag in a run of 9.
    const Case cases[] = {
        {"attribute value", {}, "<P ALIGN=\"center\"> text", {{0, 9, 'T'}, {9, 8, 'Q'}, {17, 1, 'T'}, {18, 5, '-'}}},
        {"table tags", {}, "<TD>a</TR>", {{0, 4, 'A'}, {4, 1, '-'}, {5, 5, 'A'}}},
        {"table tags off", {{"TableColorTags", "off"}}, "<TD>a</TR>", {{0, 4, 'T'}, {4, 1, '-'}, {5, 5, 'T'}}},
        {"THEAD and TABLE forms", {}, "<thead><TABLE BORDER=\"1\"></table>",
         {{0, 21, 'A'}, {21, 3, 'Q'}, {24, 9, 'A'}}},
        {"not a table tag", {}, "<TITLE>", {{0, 7, 'T'}}},
        {"comment", {}, "a<!-- x > \"y\" -->b", {{0, 1, '-'}, {1, 16, 'C'}, {17, 1, '-'}}},
        {"comment upright", {{"CommentTagItalic", "off"}}, "a<!-- x -->b", {{0, 1, '-'}, {1, 10, 'c'}, {11, 1, '-'}}},
        {"comments off: a tag to its first >", {{"CommentColorTags", "off"}}, "a<!-- x > y -->b",
         {{0, 1, '-'}, {1, 8, 'T'}, {9, 7, '-'}}},
        {"unclosed comment is text; later tags coloured", {}, "<!-- <B>x", {{0, 5, '-'}, {5, 3, 'T'}, {8, 1, '-'}}},
        {"several unclosed comments, tags between them coloured", {}, "<!--<B><!--x<!--<I>",
         {{0, 4, '-'}, {4, 3, 'T'}, {7, 9, '-'}, {16, 3, 'T'}}},
        {"closed comment after unclosed ones is never searched past its end", {}, "<!-- a -->b<!--<B>",
         {{0, 10, 'C'}, {10, 5, '-'}, {15, 3, 'T'}}},
        {"trailing <B", {}, "<I>x<B", {{0, 3, 'T'}, {3, 3, '-'}}},
        {"open quote takes the > too", {}, "<A HREF=\"x.htm>y", {{0, 8, 'T'}, {8, 7, 'Q'}, {15, 1, '-'}}},
        {"empty quotes", {}, "<A B=\"\">", {{0, 5, 'T'}, {5, 2, 'Q'}, {7, 1, 'T'}}},
        {"quote open at the end", {}, "<A B=\"xy", {{0, 5, 'T'}, {5, 3, 'Q'}}},
        {"quotes off", {{"QuoteColorTags", "off"}}, "<A HREF=\"x\">", {{0, 12, 'T'}}},
        {"multi-byte text around tags", {}, "\xC3\xA9<B>\xC3\xBC", {{0, 2, '-'}, {2, 3, 'T'}, {5, 2, '-'}}},
        {"colouring off: plain", {{"ColorTags", "off"}}, "<B>x</B>", {{0, 8, '-'}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new session for each case, so that a setting stored for one case cannot reach the
        // next.
        Session s;
        s.store("Miscellaneous", "BlankNewDoc", "1");
        s.store("Font", "HTMLTagFont", TagFont);
        for (const auto& [key, value] : c.settings) s.store("ColoredTags", key, value);
        s.startQuiet();
        auto& box = s.doc(1).RichTextBox1;
        box.setText(c.text);
        // Earlier colours and italics do not survive a pass.
        box.model().changeFormat(0, box.text().size(), [](forms::CharFormat& f) {
            f.color = 255;
            f.italic = true;
        });
        // The pass clears old formats even with ColorTags off: the last case expects one plain run
        // although the text has just been made coloured and italic.
        ColorizeTags(*s.app);
        EXPECT_EQ(show(runsOf(box)), show(c.runs));
        EXPECT_EQ(box.text(), c.text);
    }
}

TEST_F(ColouringTest, AfterAPassTheCaretStatusAndModifiedFlagAreBack) {
    for (const char* on : {"on", "off"}) {
        SCOPED_TRACE(on);
        Session s;
        s.store("Miscellaneous", "BlankNewDoc", "1");
        s.store("ColoredTags", "ColorTags", on);
        // The unclosed tag in the middle gives the pass malformed text to work through. The page
        // opens as document 2, beside the blank one.
        const std::string path = s.file("page.htm", "<HTML><BODY>some text<B</BODY></HTML>");
        s.startQuiet({path});
        ui::Form2* page = s.active();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(s.modified(2), 0);
        auto& box = page->RichTextBox1;
        // Selects four characters from 14. The pass keeps the start and drops the length, so
        // afterwards only a caret at 14 is left.
        s.driver.selectText(box, 14, 4);
        // A text of the test's own, so that the later check can tell that the pass replaced it.
        s.mdi().Panel3D2.setCaption("hint");
        page->Activate();
        s.driver.key(box, forms::key::F2);   // Refresh Tag Colors
        EXPECT_EQ(box.selStart(), 14u);
        EXPECT_EQ(box.selLength(), 0u);       // never left with the whole text selected
        EXPECT_EQ(s.modified(2), 0);
        // The marker of a running pass must be back to 0, and likewise the box visible and both
        // mouse pointers at their default.
        EXPECT_EQ(s.app->documentWindows.ColorizingNow, 0);
        EXPECT_TRUE(box.visible());
        EXPECT_EQ(s.app->runtime->mousePointer(), 0);
        EXPECT_EQ(box.mousePointer(), 0);
        if (std::string(on) == "on") {
            EXPECT_EQ(s.mdi().Panel3D2.caption(), "Press F1 for help");
            EXPECT_EQ(box.model().formatAt(0).color, Tag);
        } else {
            EXPECT_EQ(box.model().formatAt(0).color, 0);
        }
        // A modified document stays modified.
        s.driver.type(box, "x");
        ASSERT_EQ(s.modified(2), True);
        s.driver.click(s.mdi().SSCommand38);   // the tool-bar button
        EXPECT_EQ(s.modified(2), True);
        // The caret was at 14 and the typed character moved it to 15; the second pass must leave
        // it there.
        EXPECT_EQ(box.selStart(), 15u);
    }
}

// Colouring on opening changes formats only, so the new page must not count as modified and its
// caret stays at the start.
TEST_F(ColouringTest, OpeningAPageColoursItWhenColouringIsOn) {
    const std::string path = file("page.htm", "<P>x</P>");
    startQuiet({path});
    EXPECT_EQ(show(runsOf(active()->RichTextBox1)), show({{0, 3, 'T'}, {3, 1, '-'}, {4, 4, 'T'}}));
    EXPECT_EQ(active()->RichTextBox1.selStart(), 0u);
    EXPECT_EQ(modified(2), 0);
}

TEST_F(ColouringTest, TheQuickPassPaintsFixedColoursAndPutsTheCaretAtTheStart) {
    startQuiet();
    struct Case { std::string text; std::vector<std::tuple<std::size_t, std::size_t, forms::Color>> runs; };
    // The same values as Tag and Quote above, which the quick pass uses without a separate table
    // or comment colour.
    const forms::Color Red = 3277055, Blue = 16711680;
    // Unlike the full pass, which leaves an unfinished tag at the end plain, this one paints it:
    // "x<B" gives one plain character and two red ones. A comment is painted as an ordinary tag.
    const Case cases[] = {
        {"<FRAME SRC=\"a.htm\">", {{0, 11, Red}, {11, 7, Blue}, {18, 1, Red}}},
        // The quoted value runs to its closing quote past any ">"; table tags are not apart.
        {"<A B=\"x>y\">z<TD>", {{0, 5, Red}, {5, 5, Blue}, {10, 1, Red}, {11, 1, 0}, {12, 4, Red}}},
        // A tag or quote open at the end is painted to the last character.
        {"x<B", {{0, 1, 0}, {1, 2, Red}}},
        {"<A B=\"xy", {{0, 5, Red}, {5, 3, Blue}}},
        {"<!-- c -->", {{0, 10, Red}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        editor().setText(c.text);
        // A selection away from the start, so that the checks for a caret at 0 can fail. The
        // shortest text has three characters, which is just enough for it.
        driver.selectText(editor(), 2, 1);
        ColorizeTagsQuick(*app);
        std::vector<std::tuple<std::size_t, std::size_t, forms::Color>> got;
        for (const auto& span : editor().model().spans()) {
            EXPECT_FALSE(span.format.italic);
            // The quick pass changes colour alone; the font must still be the default one.
            EXPECT_EQ(span.format.fontName, editor().model().defaultFormat().fontName);
            got.emplace_back(span.start, span.length, span.format.color);
        }
        EXPECT_EQ(got, c.runs);
        EXPECT_EQ(editor().selStart(), 0u);
        EXPECT_EQ(editor().selLength(), 0u);
        EXPECT_TRUE(editor().visible());
    }
}

} // namespace
} // namespace ardentine::testing
