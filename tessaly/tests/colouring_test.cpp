// Tag colouring by rebuilding a document as RTF, and coloured insertion.
#include <gtest/gtest.h>
#include "tessaly/core/modmain.h"
#include "tessaly/tags/modrtfmanipulate.h"
#include "tessaly/tests/documents_fixture.h"

namespace tessaly {
namespace {

using testing::DocumentsTest;

// Checks tag colouring in a rich text box: markup comes out blue, plain text black, while text,
// selection, font and changed flag survive. Tests switch gbHighlightTags, then open, type, rebuild
// with HighlightTags or insert with InsertHighlightedText, and read the colours back through one
// helper. It gives one letter per byte, b for blue and k for black, so a colour string lines up
// with text(). The last test checks the RTF fragments on their own.
std::string colours(const forms::RichTextBox& box) { return testing::TagColours(box); }

TEST_F(DocumentsTest, ARebuildGivesBackTheTextByteForByteWithItsTagsBlue) {
    app->modMain.gbHighlightTags = true;
    struct Case {
        const char* name;
        std::string text;
        // One letter per byte, not per character: the two-byte and three-byte characters of the
        // non-Latin case give kk and kkk around the bbb of the tag.
        std::string colours;
    } cases[] = {
        {"CR LF", "<P>a\r\n", "bbbkkk"},
        {"LF alone", "<P>a\nb\n", "bbbkkkk"},
        {"CR alone", "a\r<B>", "kkbbb"},
        {"no line end at the end", "x\r\n<I>y", "kkkbbbk"},
        {"braces and backslash", "{ \\ } <A>", "kkkkkkbbb"},
        {"accented and non-Latin", "\xC3\xA9<B>\xE4\xBD\xA0", "kkbbbkkk"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::frmEditor& doc = openDocument(file("page.htm", c.text));
        EXPECT_EQ(doc.txtEditor.text(), c.text);
        EXPECT_EQ(colours(doc.txtEditor), c.colours);
        EXPECT_FALSE(doc.IsDirty);
        user().close(doc);
    }
}

TEST_F(DocumentsTest, ARebuildKeepsTheSelectionAndTheChangedFlag) {
    ui::frmEditor& doc = newDocument();
    user().type(doc.txtEditor, "<B>bold</B> words");
    user().selectText(doc.txtEditor, 3, 4);
    app->modMain.gbHighlightTags = true;
    HighlightTags(*app, doc.txtEditor);
    // Offset 3, length 4 is the word bold between its tags; a rebuild that left the caret
    // elsewhere would lose the user's place.
    EXPECT_EQ(doc.txtEditor.selStart(), 3u);
    EXPECT_EQ(doc.txtEditor.selLength(), 4u);
    EXPECT_TRUE(doc.IsDirty);
    EXPECT_EQ(colours(doc.txtEditor), "bbbkkkkbbbbkkkkkk");
    EXPECT_EQ(doc.txtEditor.model().formatAt(0).fontName, "Courier New");
    EXPECT_DOUBLE_EQ(doc.txtEditor.model().formatAt(0).fontSize, 8);
    // The same rebuild runs again with the flag cleared, which shows that it keeps either value
    // rather than setting one.
    doc.IsDirty = false;
    HighlightTags(*app, doc.txtEditor);
    EXPECT_FALSE(doc.IsDirty);
}

TEST_F(DocumentsTest, TurningColouringOffBlackensOnlyTheActiveDocument) {
    app->modMain.gbHighlightTags = true;
    ui::frmEditor& other = openDocument(file("a.htm", "<P>a"));
    ui::frmEditor& active = openDocument(file("b.htm", "<P>b"));
    ASSERT_EQ(colours(other.txtEditor), "bbbk");
    main->ProcessCommand("miToggleHighlight");
    EXPECT_FALSE(app->modMain.gbHighlightTags);
    EXPECT_EQ(colours(active.txtEditor), "kkkk");
    EXPECT_EQ(colours(other.txtEditor), "bbbk");
    // On again: every document is coloured.
    main->ProcessCommand("miToggleHighlight");
    EXPECT_EQ(colours(active.txtEditor), "bbbk");
}

TEST_F(DocumentsTest, ColouredInsertionSharesTheDocumentsTables) {
    ui::frmEditor& doc = newDocument();
    user().type(doc.txtEditor, "word");
    user().selectText(doc.txtEditor, 0, 4);
    // Off: the text as it is, no RTF.
    InsertHighlightedText(*app, doc.txtEditor, "<B>word</B>", false);
    EXPECT_EQ(doc.txtEditor.text(), "<B>word</B>");
    EXPECT_EQ(colours(doc.txtEditor), std::string(11, 'k'));
    // On, once the document was rebuilt with colouring: the tags blue, the word black.
    app->modMain.gbHighlightTags = true;
    HighlightTags(*app, doc.txtEditor);
    // Offset 11 with length 0 is a caret at the end, so the next insertion appends its 11 bytes
    // instead of replacing anything.
    user().selectText(doc.txtEditor, 11, 0);
    InsertHighlightedText(*app, doc.txtEditor, " <I>x</I>\r\n", true);
    EXPECT_EQ(doc.txtEditor.text(), "<B>word</B> <I>x</I>\r\n");
    EXPECT_EQ(colours(doc.txtEditor), "bbbkkkkbbbbkbbbkbbbbkk");
    EXPECT_EQ(doc.txtEditor.selStart(), doc.txtEditor.text().size());
    // Offset 11 is the inserted blank and 12 the opening bracket, so 13 lies inside the inserted
    // tag, whose font must be the document's own.
    EXPECT_EQ(doc.txtEditor.model().formatAt(13).fontName, "Courier New");
}

TEST_F(DocumentsTest, TypingATagColoursItAndTheNextCharacterIsBlack) {
    app->modMain.gbHighlightTags = true;
    ui::frmEditor& doc = newDocument();
    user().type(doc.txtEditor, "a<B>x</B>y");
    EXPECT_EQ(doc.txtEditor.text(), "a<B>x</B>y");
    EXPECT_EQ(colours(doc.txtEditor), "kbbbkbbbbk");
    EXPECT_TRUE(doc.IsDirty);
    // "<" over a selection replaces it.
    user().selectText(doc.txtEditor, 4, 1);
    user().type(doc.txtEditor, "<");
    EXPECT_EQ(doc.txtEditor.text(), "a<B><</B>y");
    // The bracket typed in place of x sits at offset 4 and is blue though nothing closes it, so
    // offsets 1 to 8 form one blue run.
    EXPECT_EQ(colours(doc.txtEditor), "kbbbbbbbbk");
    // Off: typed as it is.
    app->modMain.gbHighlightTags = false;
    doc.txtEditor.setText("");
    user().type(doc.txtEditor, "<P>");
    EXPECT_EQ(colours(doc.txtEditor), "kkk");
}

TEST_F(DocumentsTest, FontEntriesAndTheirNames) {
    const std::string rtf = "{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f3\\fmodern Lucida Console;}}";
    // The search text ends in a backslash, so it finds font 3 and could not match a font 30; the
    // entry runs from there through its closing brace.
    EXPECT_EQ(ExtractFontEntry(rtf, "{\\f3\\"), "{\\f3\\fmodern Lucida Console;}");
    EXPECT_EQ(FontNameFromEntry(ExtractFontEntry(rtf, "{\\f3\\")), "Lucida Console");
    EXPECT_EQ(ExtractFontEntry(rtf, "{\\f4\\"), "");
    EXPECT_EQ(FontNameFromEntry(""), "");
    EXPECT_EQ(TagColorEntry(), "\\red0\\green0\\blue255;}");
    // The outermost brace stays open, so a body and a final brace must follow before this is a
    // complete RTF document.
    EXPECT_EQ(RtfHeader(*app),
              "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman\\fcharset2 "
              "Symbol;}{\\f2\\fmodern Courier New;}}");
}

} // namespace
} // namespace tessaly
