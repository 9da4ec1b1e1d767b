/*
 * Drives the RichText model directly, with no form or box around it, through positions, selection,
 * search, undo and format runs. The tests build a model, give it text with setText, which also
 * clears caret, formats and undo, then edit it and compare the text, the caret or the runs with
 * values worked out by hand. Positions and lengths are bytes, so a CR LF pair or an accented
 * letter counts two. Two helpers serve the run tests: colours flattens the spans into a string
 * with one letter per byte, and expectRunsSound checks the shape of the run list, which that
 * string cannot show.
 */
#include <gtest/gtest.h>
#include "forms/error.h"
#include "forms/richtext.h"

namespace forms {
namespace {

// Red is the low byte and blue the high one, so 0xFF0000 is blue here, not red as in web notation.
constexpr Color Red = 255, Blue = 0xFF0000, Green = 0x00FF00;

// The run list's own rules: sorted, starting at 0, inside the text, no two neighbours alike.
void expectRunsSound(const RichText& rt) {
    const auto& runs = rt.runs();
    // front() below needs a run to exist. ASSERT leaves just this helper when it fails; the
    // calling test goes on.
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front().start, 0u);
    // Starting at 1 leaves the first run out of the length check. Emptied text still has one run
    // at 0, and 0 < length() would fail there.
    for (std::size_t i = 1; i < runs.size(); ++i) {
        EXPECT_LT(runs[i - 1].start, runs[i].start) << "run " << i;
        EXPECT_LT(runs[i].start, rt.length()) << "run " << i;
        EXPECT_NE(runs[i - 1].format, runs[i].format) << "runs " << i - 1 << " and " << i << " should have merged";
    }
}

// The colours of the text, one letter per byte: k black, r red, b blue, g green.
std::string colours(const RichText& rt) {
    // A colour other than the three named ones also shows as k, so k proves black only where a
    // test uses no further colours.
    std::string out;
    for (auto& s : rt.spans()) {
        char c = s.format.color == Red ? 'r' : s.format.color == Blue ? 'b' : s.format.color == Green ? 'g' : 'k';
        out.append(s.length, c);
    }
    return out;
}

TEST(RichTextPositions, CrLfCountsTwoAndUtf8CountsBytes) {
    RichText rt;
    // The literal is split after \xA9 because a hex escape takes as many hex digits as follow, and
    // the c would be read as one. The offsets are a 0, CR 1, LF 2, b 3, é 4 and 5, c 6, LF 7, d 8,
    // CR 9, e 10.
    rt.setText("a\r\nb\xC3\xA9" "c\nd\re");   // "a", CR LF, "béc", LF, "d", CR, "e"
    EXPECT_EQ(rt.length(), 11u);
    EXPECT_EQ(rt.lineCount(), 4);
    EXPECT_EQ(rt.lineIndex(0), 0);
    EXPECT_EQ(rt.lineIndex(1), 3);
    EXPECT_EQ(rt.lineIndex(2), 8);
    EXPECT_EQ(rt.lineIndex(3), 10);
    // There are four lines, 0 to 3, so index 4 has no start and gives -1 rather than the text
    // length.
    EXPECT_EQ(rt.lineIndex(4), -1);
    EXPECT_EQ(rt.lineFromChar(1), 0);   // the CR of the pair
    EXPECT_EQ(rt.lineFromChar(2), 0);   // its LF
    EXPECT_EQ(rt.lineFromChar(3), 1);
    // Offset 7 is the lone LF, which belongs to the line it ends. Offset 11 below is the length,
    // the caret place behind the last byte, and counts to the last line.
    EXPECT_EQ(rt.lineFromChar(7), 1);
    EXPECT_EQ(rt.lineFromChar(11), 3);
    rt.select(4, 2);
    EXPECT_EQ(rt.selText(), "\xC3\xA9");
    // Line ends stay as they were given.
    EXPECT_EQ(rt.text(), "a\r\nb\xC3\xA9" "c\nd\re");
}

TEST(RichTextSelection, SelStartClampsAndFailsBelowZero) {
    RichText rt;
    rt.setText("hello");
    rt.select(1, 3);
    rt.setSelStart(99);
    EXPECT_EQ(rt.selStart(), 5u);
    EXPECT_EQ(rt.selLength(), 0u);
    rt.select(1, 3);
    rt.setSelStart(2);
    EXPECT_EQ(rt.selLength(), 0u) << "setting SelStart empties the selection";
    try {
        rt.setSelStart(-1);
        FAIL() << "SelStart -1 must fail";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number, 380);
        EXPECT_EQ(e.description, "Invalid property value");
    }
    // The refused -1 must leave the caret at 2. The next step builds on that: 100 bytes from 2 are
    // cut to the 3 that remain of "hello".
    EXPECT_EQ(rt.selStart(), 2u);
    rt.setSelLength(100);
    EXPECT_EQ(rt.selLength(), 3u) << "SelLength clamps at the end";
    EXPECT_THROW(rt.setSelLength(-2), RuntimeError);
}

TEST(RichTextSelection, SetTextResetsCaretFormatsAndUndo) {
    RichText rt;
    rt.setText("abcdef");
    rt.setColor(1, 2, Red);
    rt.select(2, 0);
    rt.replaceSelection("X", true);
    // Makes sure there is an undo record first; otherwise canUndo() being false after setText
    // would prove nothing.
    ASSERT_TRUE(rt.canUndo());
    rt.setText("new text");
    EXPECT_EQ(rt.selStart(), 0u);
    EXPECT_EQ(rt.selLength(), 0u);
    EXPECT_FALSE(rt.canUndo());
    EXPECT_EQ(rt.runs().size(), 1u);
    EXPECT_EQ(colours(rt), "kkkkkkkk");
}

TEST(RichTextSelection, ReplaceSelectionLeavesCaretAfterNewText) {
    RichText rt;
    rt.setText("one two three");
    rt.select(4, 3);
    rt.replaceSelection("2\r\n");
    EXPECT_EQ(rt.text(), "one 2\r\n three");
    // The new text starts at 4 and is 3 bytes long with its CR LF, so the caret lands at 7.
    EXPECT_EQ(rt.selStart(), 7u);
    EXPECT_EQ(rt.selLength(), 0u);
}

TEST(RichTextFind, Options) {
    RichText rt;
    rt.setText("Table table tables");
    struct Case { const char* what; long long start; int options; long long expected; };
    // The three words start at 0, 6 and 12. From 7 a plain search for "table" finds the front of
    // "tables" at 12, while WholeWord rejects it because an s follows. Looking for an empty string
    // finds nothing, not position 0.
    const Case cases[] = {
        {"table", 0, 0, 0},
        {"table", 0, rtf::MatchCase, 6},
        {"table", 7, 0, 12},
        {"table", 7, rtf::WholeWord, -1},
        {"tables", 0, rtf::WholeWord, 12},
        {"TABLE", 1, rtf::MatchCase, -1},
        {"", 0, 0, -1},
    };
    for (const Case& c : cases) {
        // The selection is emptied before each search, so a length above 0 afterwards can come
        // only from find itself.
        rt.select(0, 0);
        EXPECT_EQ(rt.find(c.what, c.start, -1, c.options | rtf::NoHighlight), c.expected) << c.what << " from " << c.start;
        EXPECT_EQ(rt.selLength(), 0u) << "NoHighlight leaves the selection";
    }
    // "tables" takes up bytes 12 to 17 and so ends at 18, one past the limit of 17. Without that
    // limit, and without NoHighlight, the next call finds the word and selects it.
    EXPECT_EQ(rt.find("tables", 0, 17), -1) << "the match must end before the end position";
    EXPECT_EQ(rt.find("tables"), 12);
    EXPECT_EQ(rt.selStart(), 12u);
    EXPECT_EQ(rt.selLength(), 6u);
}

// ---------------------------------------------------------------------------------------------
// undo

TEST(RichTextUndo, TypingRunUndoesAsOneAndUndoAgainRedoes) {
    RichText rt;
    rt.setText("ab");
    rt.setSelStart(1);
    // The true marks the insertion as typing. Each letter goes in where the last one ended, which
    // lets the three share one undo record.
    for (const char* ch : {"x", "y", "z"}) rt.replaceSelection(ch, true);
    EXPECT_EQ(rt.text(), "axyzb");
    rt.undo();
    EXPECT_EQ(rt.text(), "ab");
    EXPECT_EQ(rt.selStart(), 1u);
    rt.undo();
    EXPECT_EQ(rt.text(), "axyzb") << "undoing again redoes";
    rt.undo();
    EXPECT_EQ(rt.text(), "ab");
}

TEST(RichTextUndo, TypingAfterTheCaretMovedStartsANewRun) {
    RichText rt;
    rt.setText("ab");
    rt.setSelStart(0);
    rt.replaceSelection("1", true);
    rt.replaceSelection("2", true);
    // The typing left the caret at 2. Moving it to 4, the end of "12ab", breaks the run, so undo
    // takes back the 3 and keeps "12".
    rt.setSelStart(4);
    rt.replaceSelection("3", true);
    EXPECT_EQ(rt.text(), "12ab3");
    rt.undo();
    EXPECT_EQ(rt.text(), "12ab");
}

TEST(RichTextUndo, CodeReplacementIsItsOwnRecord) {
    RichText rt;
    rt.setText("<b>bold</b>");
    rt.setSelStart(3);
    rt.replaceSelection("x", true);                 // typing
    rt.select(0, 3);
    rt.replaceSelection("<strong>");                // the program's SelText
    // Moves the caret away from the replacement, so that the selection checked after undo must
    // come from the undo record and not from where the caret happened to be.
    rt.setSelStart(rt.length());
    EXPECT_EQ(rt.text(), "<strong>xbold</b>");
    rt.undo();
    EXPECT_EQ(rt.text(), "<b>xbold</b>") << "only the code replacement is undone";
    EXPECT_EQ(rt.selStart(), 0u);
    EXPECT_EQ(rt.selLength(), 3u) << "the restored text is selected";
    // A second undo puts "<strong>" back instead of going on to the typed x: undo swaps between
    // two states and does not walk back through older records.
    rt.undo();
    EXPECT_EQ(rt.text(), "<strong>xbold</b>");
}

TEST(RichTextUndo, CodeReplacementsDoNotMergeWithEachOther) {
    RichText rt;
    rt.setText("");
    // Without the typing flag these two insertions stay apart, although the second starts right
    // where the first ended, which typed ones would merge on.
    rt.replaceSelection("a");
    rt.replaceSelection("b");
    rt.undo();
    EXPECT_EQ(rt.text(), "a");
}

TEST(RichTextUndo, BackspacesMergeIntoOneRecord) {
    RichText rt;
    rt.setText("abcdef");
    rt.setSelStart(5);
    // Two backspaces from caret 5: the e at 4 goes, then the d at 3. Each deletion ends where the
    // one before began, and that is how they join.
    rt.replaceRange(4, 1, "", true);
    rt.replaceRange(3, 1, "", true);
    EXPECT_EQ(rt.text(), "abcf");
    rt.undo();
    EXPECT_EQ(rt.text(), "abcdef");
}

TEST(RichTextUndo, FormattingIsNotRecorded) {
    RichText rt;
    rt.setText("abc");
    rt.setSelStart(3);
    rt.replaceSelection("d", true);
    rt.setColor(0, 4, Red);
    // The colouring came after the typed d, yet undo takes back the d. The three bytes left keep
    // their red, since undo does not restore formats.
    rt.undo();
    EXPECT_EQ(rt.text(), "abc");
    EXPECT_EQ(colours(rt), "rrr");
}

// ---------------------------------------------------------------------------------------------
// runs

TEST(RichTextRuns, InsertTakesFormatOfReplacedOrPrecedingCharacter) {
    // When bytes are replaced, the first of them gives the format. Replacing 3 to 5 starts on red,
    // so XY turns red and "kkrrrk" remains; replacing 1 and 2 starts on black, so XYZ is black.
    struct Case { const char* name; std::size_t pos, len; const char* insert; const char* expected; };
    // Before every case: "kkrrrkk" (red at 2..4).
    const Case cases[] = {
        {"after a red char", 5, 0, "XY", "kkrrrrrkk"},
        {"after a black char", 2, 0, "XY", "kkkkrrrkk"},
        {"at the very start", 0, 0, "X", "kkkrrrkk"},
        {"replacing from a red char", 3, 3, "XY", "kkrrrk"},
        {"replacing from a black char", 1, 2, "XYZ", "kkkkrrkk"},
        {"deleting across the run", 1, 5, "", "kk"},
        {"deleting the whole run", 2, 3, "", "kkkk"},
        {"appending after black", 7, 0, "X", "kkrrrkkk"},
    };
    for (const Case& c : cases) {
        RichText rt;
        rt.setText("0123456");
        rt.setColor(2, 3, Red);
        rt.replaceRange(c.pos, c.len, c.insert);
        EXPECT_EQ(colours(rt), c.expected) << c.name;
        // The colour string looks the same whether equal neighbours were joined or not. After a
        // deletion that brings black next to black, this check is what finds a missing merge.
        expectRunsSound(rt);
    }
}

TEST(RichTextRuns, AdjacentEqualRunsMergeAndFormatsAreInterned) {
    RichText rt;
    rt.setText("0123456789");
    rt.setColor(0, 3, Red);
    rt.setColor(3, 3, Red);
    EXPECT_EQ(rt.runs().size(), 2u);
    rt.setColor(6, 2, Blue);
    rt.setColor(8, 2, Red);
    EXPECT_EQ(colours(rt), "rrrrrrbbrr");
    // Filling the blue gap at 6 and 7 with red makes three runs equal at once, so the change has
    // to join on both sides to leave a single run.
    rt.setColor(6, 2, Red);
    EXPECT_EQ(rt.runs().size(), 1u);
    EXPECT_LE(rt.formats().size(), 3u) << "each distinct format is kept once";
    expectRunsSound(rt);
}

TEST(RichTextRuns, FormattingNeverChangesText) {
    RichText rt;
    rt.setText("abc\r\ndef");
    rt.select(1, 2);
    // The text is 8 bytes long, so a length of 100 has to stop at the end. Byte 7, looked at
    // below, is the last one.
    rt.changeFormat(0, 100, [](CharFormat& f) { f.bold = true; f.color = Green; });
    EXPECT_EQ(rt.text(), "abc\r\ndef");
    EXPECT_EQ(rt.selStart(), 1u);
    EXPECT_EQ(rt.selLength(), 2u);
    EXPECT_TRUE(rt.formatAt(7).bold);
}

TEST(RichTextRuns, EmptyTextKeepsOneRun) {
    RichText rt;
    rt.setText("abc");
    rt.setColor(0, 3, Red);
    rt.select(0, 3);
    rt.replaceSelection("");
    EXPECT_EQ(rt.length(), 0u);
    // The run left covers no bytes but still holds the red, and the typing below takes its format
    // from it.
    ASSERT_EQ(rt.runs().size(), 1u);
    rt.replaceSelection("new", true);
    EXPECT_EQ(colours(rt), "rrr") << "text typed into emptied text takes the format that was there";
    expectRunsSound(rt);
}

TEST(RichTextRuns, InsertionFormatAppliesToTheNextTypingAtTheCaret) {
    RichText rt;
    rt.setText("<b>");
    rt.setColor(0, 3, Blue);
    rt.setSelStart(3);
    rt.changeInsertionFormat([](CharFormat& f) { f.color = 0; });
    rt.replaceSelection("x", true);
    EXPECT_EQ(colours(rt), "bbbk");
    rt.setSelStart(1);
    rt.changeInsertionFormat([](CharFormat& f) { f.color = Red; });
    // The red was set for caret 1. At 4 the y follows the black x and takes its format instead.
    rt.setSelStart(4);
    rt.replaceSelection("y", true);
    EXPECT_EQ(colours(rt), "bbbkk") << "moving the caret forgets the insertion format";
}

TEST(RichTextRuns, ManyEditsKeepRunsSound) {
    RichText rt;
    std::string text(200, 'a');
    rt.setText(text);
    for (std::size_t i = 0; i < 200; i += 7) rt.setColor(i, 3, (i / 7) % 2 ? Red : Blue);
    for (std::size_t i = 0; i < 60; ++i) {
        // The 60 edits delete at most 90 of the 200 bytes, so length() cannot reach zero and the
        // modulo stays valid.
        std::size_t pos = (i * 37) % rt.length();
        rt.replaceRange(pos, i % 4, i % 3 ? "xyz" : "");
        expectRunsSound(rt);
    }
    std::size_t total = 0;
    for (auto& s : rt.spans()) total += s.length;
    EXPECT_EQ(total, rt.length());
}

// Runs written in one step by index: the runs kept are the ones that make sense for the text, in
// order from 0, neighbours of one format joined, and the colours land on the right bytes.
TEST(RichTextRuns, SetRunsKeepsOrderedKnownRunsAndJoinsEqualNeighbours) {
    RichText rt;
    rt.setText("<b>x</b>\r\ny");
    CharFormat blue;
    blue.color = 0xFF0000;
    const std::uint32_t b = rt.formatIndex(blue);
    EXPECT_EQ(rt.formatIndex(blue), b);      // interned once
    struct Case { const char* name; std::vector<FormatRun> in; std::vector<std::pair<std::size_t, Color>> want; };
    // The text has 11 bytes, 0 to 10. In the last case {4, 99} names an unknown format, {2, b}
    // starts before the 3 already taken and {50, 0} lies past the end; {0, 0} and {3, b} remain.
    // In the third, the blue run at 2 is pulled back to 0 so that the start of the text is
    // covered.
    const std::vector<Case> cases = {
        {"plain split", {{0, b}, {3, 0}, {4, b}}, {{0, 0xFF0000}, {3, 0}, {4, 0xFF0000}, {8, 0xFF0000}, {10, 0xFF0000}}},
        {"neighbours of one format join", {{0, b}, {2, b}, {5, 0}}, {{0, 0xFF0000}, {4, 0xFF0000}, {5, 0}, {10, 0}}},
        {"first run moved to 0", {{2, b}, {6, 0}}, {{0, 0xFF0000}, {5, 0xFF0000}, {6, 0}}},
        {"past the end, backwards and unknown formats dropped", {{0, 0}, {4, 99}, {3, b}, {2, b}, {50, 0}},
         {{0, 0}, {2, 0}, {3, 0xFF0000}, {10, 0xFF0000}}},
    };
    for (const Case& c : cases) {
        rt.setRuns(c.in);
        for (auto [pos, colour] : c.want) EXPECT_EQ(rt.formatAt(pos).color, colour) << c.name << " at " << pos;
        for (std::size_t k = 1; k < rt.runs().size(); ++k) {
            EXPECT_LT(rt.runs()[k - 1].start, rt.runs()[k].start) << c.name;
            EXPECT_NE(rt.runs()[k - 1].format, rt.runs()[k].format) << c.name;
        }
        EXPECT_EQ(rt.text(), "<b>x</b>\r\ny") << c.name;
    }
}

} // namespace
} // namespace forms
