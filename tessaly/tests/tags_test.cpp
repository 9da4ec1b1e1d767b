// The tag library: reading "TYWE1", the tag commands, the monikers that are no library entries,
// the badge and image sizes.
#include <gtest/gtest.h>
#include "base/strings.h"
#include "tessaly/core/modmain.h"
#include "tessaly/tags/modrtfmanipulate.h"
#include "tessaly/tags/clshtmltag.h"
#include "tessaly/tags/dialoghooks.h"
#include "tessaly/tags/modtags.h"
#include "tessaly/tests/documents_fixture.h"

namespace tessaly {
namespace {

using forms::testing::DialogAnswer;
using testing::DocumentsTest;
namespace mb = forms::mb;
// Colours hold blue in the high byte and red in the low one, so 0xFF0000 is blue and 0x0000FF,
// used further down, is red.
constexpr forms::Color Blue = 0xFF0000;

// Writes one letter per character by repeating it for the length of each span: 'b' for exactly
// Blue, 'k' for whatever else, not only black. "<I>word</I>" with coloured tags gives
// "bbbkkkkbbbb". Two neighbouring spans of one colour give the same string as a single long one.
std::string colours(const forms::RichTextBox& box) {
    std::string out;
    for (const auto& s : box.model().spans()) out.append(s.length, s.format.color == Blue ? 'b' : 'k');
    return out;
}

class TagsTest : public DocumentsTest {
protected:
    bar::Tool& tagsCombo() { return bar().tool("miTagsCombo"); }
    // Dereferences gScript on each call, so it may only be used once SetUp has started the
    // application.
    clsScript& library() { return *app->modTags.gScript; }
    // The font dialog's answer, until that dialog is built.
    void fontDialogAnswers(FontChoice choice) {
        // The choice is captured by value, so a test may change or drop its own copy afterwards.
        // The handler overwrites the whole structure, bCancel included, and a later call replaces
        // the earlier answer.
        app->modTags.fontDialog = [choice](App&, FontChoice& c, FontDialogUse) { c = choice; };
    }
    std::string libraryPath() { return programFolder() + "TYWE1"; }
};

// A library file of the test's own, in place before start-up.
class OwnLibraryTest : public TagsTest {
protected:
    // These members only record what the test wants; beforeStart turns them into the file on disk
    // and the queued answers, so they must be set before TagsTest::SetUp runs.
    std::string library_;
    bool remove_ = false;
    std::vector<int> answers_;
    // Empty on purpose: gtest calls SetUp before the test body, when the library is not chosen
    // yet. The start functions below call TagsTest::SetUp themselves, so a test of this class has
    // no application until it calls one of them.
    void SetUp() override {}
    // The answers are for message boxes shown while the application starts; they are used up in
    // the order given.
    void startWith(const std::string& bytes, std::vector<int> answers = {}) {
        library_ = bytes;
        answers_ = std::move(answers);
        TagsTest::SetUp();
    }
    void startWithout() {
        remove_ = true;
        TagsTest::SetUp();
    }
    // A folder under the library's name is there but cannot be read as a file, which sets this
    // case apart from a missing library.
    void startWithAFolder(std::vector<int> answers) {
        folder_ = true;
        answers_ = std::move(answers);
        TagsTest::SetUp();
    }
    bool folder_ = false;
    // Puts the library in its wanted state before the application reads it. The folder case comes
    // first and has to remove the existing file, as a directory cannot be created over it. The
    // answers are queued here because the boxes appear during start-up itself, before the test
    // body gets control back.
    void beforeStart() override {
        if (folder_) {
            std::filesystem::remove(libraryPath());
            std::filesystem::create_directory(libraryPath());
        } else if (remove_) std::filesystem::remove(libraryPath());
        else testing::writeFile(libraryPath(), library_);
        for (int a : answers_) user().answerMsgBox(a);
    }
};

TEST_F(TagsTest, TheShippedLibraryFillsTheComboInFileOrder) {
    bar::Tool& combo = tagsCombo();
    // This number belongs to the shipped file: adding or removing an entry there changes it here
    // and in the library count below. Equal counts also show that no key occurs twice, since a
    // repeated key would reach the combo but not the library.
    ASSERT_EQ(combo.listCount(), 97);
    EXPECT_EQ(combo.listItem(0), "Meta Name");
    EXPECT_EQ(combo.listIndex(), 0);
    EXPECT_EQ(library().count(), 97u);
    // Every moniker the tag keys hand over has its entry, found in any letter case.
    for (const char* key : {"Meta Name", "Meta Keyword", "Embed", "Pre", "Paragraph", "Break", "Align Left",
                            "Align Right", "Center", "Bold", "Italics", "U", "Strike", "Font Color", "Font Face",
                            "Head", "Title", "Mail To", "kbd", "Header 1", "Header 6", "Font Size 1", "Font Size 7",
                            "Comment", "hr", "href", "Image", "color"}) {
        SCOPED_TRACE(key);
        EXPECT_NE(library().find(key), nullptr);
        EXPECT_NE(library().find(base::UCase(key)), nullptr);
    }
    // Holds the shipped file to the two constants: editing either start tag in the file without
    // changing its constant fails here.
    EXPECT_EQ(library().HtmlTags("font color").StartTag(), FontColorStartTag);
    EXPECT_EQ(library().HtmlTags("FONT FACE").StartTag(), FontFaceStartTag);
    EXPECT_TRUE(user().messages().empty());
}

TEST_F(OwnLibraryTest, RecordsAreReadValueByValue) {
    // Six values make a record: key, start tag, end tag, value, colour, version. The four records
    // end in CR LF, LF, CR and nothing at all, and each must be accepted. Quotes keep a comma
    // inside a value, while bare values lose the blanks around them.
    startWith("\"Quoted, with comma\",\"<a href=>\",\"</a>\",\"v, w\",255,3\r\n"
              "bare key , <b> ,</b>,,-16,  7  \n"
              "\"Split\",\"<I>\",\"</I>\",\"\",0,1\r"
              "\"Last\",\"<HR>\",\"\",\"\",0,1");
    // The combo shows the keys as the file spells them; the upper-case form is kept only in the
    // entry's IndexKey.
    EXPECT_EQ(tagsCombo().list(), (std::vector<std::string>{"Quoted, with comma", "bare key", "Split", "Last"}));
    clsHtmlTag& a = library().HtmlTags("quoted, WITH comma");
    EXPECT_EQ(a.IndexKey(), "QUOTED, WITH COMMA");
    // Both tags are turned to upper case as they are read, here from "<a href=>", whereas Value
    // keeps its letters as written.
    EXPECT_EQ(a.StartTag(), "<A HREF=>");
    EXPECT_EQ(a.EndTag(), "</A>");
    EXPECT_EQ(a.Value, "v, w");
    EXPECT_EQ(a.Color, 255);
    EXPECT_EQ(a.Version, 3);
    clsHtmlTag& b = library().HtmlTags("Bare Key");
    EXPECT_EQ(b.StartTag(), "<B>");
    EXPECT_EQ(b.EndTag(), "</B>");
    EXPECT_EQ(b.Color, -16);
    EXPECT_EQ(b.Version, 7);
    EXPECT_EQ(library().HtmlTags("split").EndTag(), "</I>");
    EXPECT_EQ(library().HtmlTags("last").StartTag(), "<HR>");
    EXPECT_TRUE(user().messages().empty());
    // "<b>" in the file inserts "<B>".
    ui::frmEditor& doc = newDocument();
    InsertTag(*app, "bare key");
    EXPECT_EQ(doc.txtEditor.text(), "<B></B>");
}

TEST_F(OwnLibraryTest, AKeyReadTwiceStopsTheLoadingAsCorrupted) {
    // The keys differ only in case, which is enough to count as the same key. "Italics" follows
    // the repeated key to show that reading stops there.
    startWith("\"Bold\",\"<B>\",\"</B>\",\"\",0,1\r\n\"BOLD\",\"<STRONG>\",\"</STRONG>\",\"\",0,1\r\n"
              "\"Italics\",\"<I>\",\"</I>\",\"\",0,1\r\n",
              {mb::OK});
    ASSERT_EQ(user().messages().size(), 1u);
    EXPECT_EQ(user().messages()[0].prompt, "A critical file '" + libraryPath() + "' is corrupted.  Please reinstall.");
    EXPECT_EQ(user().messages()[0].title, "Critical Error");
    EXPECT_EQ(user().messages()[0].icon, mb::Critical);
    // The second copy stays in the combo, the library keeps the first; nothing after it is read.
    EXPECT_EQ(tagsCombo().list(), (std::vector<std::string>{"Bold", "BOLD"}));
    EXPECT_EQ(library().count(), 1u);
    EXPECT_EQ(tagsCombo().listIndex(), 0);
    // The pointer has to be back at its default even though loading broke off early.
    EXPECT_EQ(app->runtime->mousePointer(), 0);
    ui::frmEditor& doc = newDocument();
    main->ProcessCommand("miBold");
    EXPECT_EQ(doc.txtEditor.text(), "<B></B>");
    // Emptied so that the next check sees only what miItalic inserts. That entry was never read,
    // so the command leaves the document empty.
    doc.txtEditor.setText("");
    main->ProcessCommand("miItalic");
    EXPECT_EQ(doc.txtEditor.text(), "");
}

TEST_F(OwnLibraryTest, AMissingLibraryIsReportedAndInsertsNothing) {
    // Queued by hand because startWithout takes no answers; it must come before the start, which
    // shows the box.
    user().answerMsgBox(mb::OK);
    startWithout();
    ASSERT_EQ(user().messages().size(), 1u);
    EXPECT_EQ(user().messages()[0].prompt,
              "A critical file '" + libraryPath() + "' could not be found.  Please reinstall.");
    EXPECT_EQ(user().messages()[0].title, "Critical Error");
    EXPECT_EQ(tagsCombo().listCount(), 0);
    ui::frmEditor& doc = newDocument();
    main->ProcessCommand("miBold");
    EXPECT_EQ(doc.txtEditor.text(), "");
    // Raw tags need no library.
    main->ProcessCommand("<BR>");
    EXPECT_EQ(doc.txtEditor.text(), "<BR>");
    // Still the one message from start-up: a command whose entry is missing stays silent.
    EXPECT_EQ(user().messages().size(), 1u);
}

// A library that cannot be read as a file: the error report, and after Ignore the file that
// was never opened counts as corrupted.
TEST_F(OwnLibraryTest, AnUnreadableLibraryIsReportedThenCorrupted) {
    // Two boxes come up in turn: Ignore answers the error report, OK the message about the
    // corrupted file.
    startWithAFolder({mb::Ignore, mb::OK});
    ASSERT_EQ(user().messages().size(), 2u);
    EXPECT_EQ(user().messages()[0].buttons, mb::AbortRetryIgnore);
    // The text of the report is taken from the clipboard, where the procedure that failed is
    // named.
    EXPECT_NE(user().clipboard().find("clsCript.ReadScript"), std::string::npos);
    EXPECT_EQ(user().messages()[1].prompt, "A critical file '" + libraryPath() + "' is corrupted.  Please reinstall.");
    EXPECT_EQ(tagsCombo().listCount(), 0);
}

// A layout load reads the library again.
TEST_F(TagsTest, AShortOrBadRecordIsAnErrorReportAndIgnoreGoesOn) {
    // Each file breaks in a different value. The key reaches the combo before the rest of its
    // record is read, so "Cut" is listed although its record ends after the start tag. The value
    // that failed still stands at 0 in the report, as with "blue" for the colour or 40000 for the
    // version.
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> combo;
        std::string reported;   // in the report on the clipboard
    } cases[] = {
        {"a short record at the end", "\"Bold\",\"<B>\",\"</B>\",\"\",0,1\r\n\"Cut\",\"<X>\"\r\n",
         {"Bold", "Cut"}, "   sIndexKey:   Cut\r\n   sStartTag:   <X>\r\n"},
        {"a colour that is no number",
         "\"Bold\",\"<B>\",\"</B>\",\"\",blue,1\r\n\"Pre\",\"<PRE>\",\"</PRE>\",\"\",0,1\r\n", {"Bold", "Pre"},
         "   lColor:   0\r\n"},
        {"a version too big", "\"Bold\",\"<B>\",\"</B>\",\"\",0,40000\r\n", {"Bold"}, "   iVersion:   0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::writeFile(libraryPath(), c.file);
        // Messages pile up over the cases, so each round compares with the count before it instead
        // of a fixed number.
        const std::size_t shown = user().messages().size();
        user().answerMsgBox(mb::Ignore);
        // Reloading through this command spares a new start for each case. The combo must equal
        // the case's list exactly, so the entries of the previous case have to be gone.
        main->ProcessCommand("miToolbarConfig", std::string("Nowhere"));
        ASSERT_EQ(user().messages().size(), shown + 1);
        EXPECT_EQ(user().messages().back().buttons, mb::AbortRetryIgnore);
        const std::string report = user().clipboard();
        EXPECT_NE(report.find("   Procedure:   clsCript.ReadScript\r\n"), std::string::npos) << report;
        EXPECT_NE(report.find(c.reported), std::string::npos) << report;
        EXPECT_EQ(tagsCombo().list(), c.combo);
        // In the last two cases "Bold" is itself the bad record, so after Ignore an entry with a
        // failed colour or version is still kept.
        EXPECT_NE(library().find("Bold"), nullptr);
    }
    // Blank lines at the end are the end of the file, no short record.
    testing::writeFile(libraryPath(), "\"Bold\",\"<B>\",\"</B>\",\"\",0,1\r\n\r\n  \r\n");
    // No answer is queued this time, because no box may appear.
    const std::size_t shown = user().messages().size();
    main->ProcessCommand("miToolbarConfig", std::string("Nowhere"));
    EXPECT_EQ(user().messages().size(), shown);
    EXPECT_EQ(tagsCombo().list(), std::vector<std::string>{"Bold"});
}

TEST_F(TagsTest, ALibraryEntryWrapsTheSelection) {
    ui::frmEditor& doc = newDocument();
    forms::RichTextBox& box = doc.txtEditor;
    // Nothing selected: the caret between the tags.
    user().type(box, "one two");
    // Length 0 sets only the caret, between the blank and "two".
    user().selectText(box, 4, 0);
    bar().userChoose("tbTags", "miBold");
    EXPECT_EQ(box.text(), "one <B></B>two");
    // The caret was at 4 and "<B>" has 3 characters, hence 7.
    EXPECT_EQ(box.selStart(), 7u);
    EXPECT_EQ(box.selLength(), 0u);
    // A word selected: the tags and the word selected.
    user().selectText(box, 0, 3);
    bar().userChoose("tbTags", "miHeader3");
    EXPECT_EQ(box.text(), "<H3>one</H3> <B></B>two");
    EXPECT_EQ(box.selStart(), 0u);
    // 4 for "<H3>", 3 for "one" and 5 for "</H3>" make 12.
    EXPECT_EQ(box.selLength(), 12u);
    EXPECT_TRUE(doc.IsDirty);
    // With colouring on the tags come blue, the word black.
    app->modMain.gbHighlightTags = true;
    box.setText("word");
    HighlightTags(*app, box);
    user().selectText(box, 0, 4);
    main->ProcessCommand("miItalic");
    EXPECT_EQ(box.text(), "<I>word</I>");
    EXPECT_EQ(colours(box), "bbbkkkkbbbb");
    EXPECT_EQ(box.selLength(), 11u);
    // Nothing selected: what is typed between the tags is black.
    box.setText("");
    main->ProcessCommand("miBold");
    // The typed character takes the format at the caret, so the insertion must leave black there
    // and not the blue of the tag before it.
    user().type(box, "x");
    EXPECT_EQ(box.text(), "<B>x</B>");
    EXPECT_EQ(colours(box), "bbbkbbbb");
}

// Raw tags go in as given, without the change to upper case that library tags get, and replace the
// selected "b". The other monikers here must leave even the selection's text alone.
TEST_F(TagsTest, TheMonikersThatAreNoEntries) {
    struct Case {
        const char* moniker;
        std::string text;                    // the document after, from "ab" with "b" selected
        std::vector<std::string> calls;
    } cases[] = {
        {"<BR>", "a<BR>", {}},
        {"<p align=center>", "a<p align=center>", {}},
        {"form", "ab", {}},
        {"Form", "ab", {}},
        // "href", "quickstart", "Comment" and "hr" open their dialogs (dialogs_test.cpp,
        // tagdialogs_test.cpp), "table" the table builder (table_test.cpp); the snippet monikers
        // insert their samples (scripts tests).
        {"no such entry", "ab", {}},
    };
    ui::frmEditor& doc = newDocument();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moniker);
        doc.txtEditor.setText("ab");
        user().selectText(doc.txtEditor, 1, 1);
        // Cleared on each round so that calls recorded for one moniker cannot count for the next.
        pending().clear();
        main->ProcessCommand(c.moniker);
        EXPECT_EQ(doc.txtEditor.text(), c.text);
        EXPECT_EQ(pending(), c.calls);
    }
    EXPECT_TRUE(user().messages().empty());
}

TEST_F(TagsTest, TheColourMonikerInsertsTheChosenValue) {
    ui::frmEditor& doc = newDocument();
    user().answerDialog(DialogAnswer::pickColor(0x3366FF));   // red FF, green 66, blue 33
    main->ProcessCommand("miColor");
    // The digits run red, green, blue, the reverse of the byte order in the colour value, and no
    // "#" is put before them.
    EXPECT_EQ(doc.txtEditor.text(), "FF6633");
    user().answerDialog(DialogAnswer::cancelled(forms::DialogKind::Color));
    main->ProcessCommand("miColor");
    // A cancelled dialog adds nothing; a second insertion would have made the text longer.
    EXPECT_EQ(doc.txtEditor.text(), "FF6633");
    EXPECT_TRUE(user().messages().empty());
}

TEST_F(TagsTest, WithoutADocumentNoMonikerDoesAnything) {
    // No document is opened and no dialog answer queued, so each command has to give up before it
    // asks the user for something.
    for (const char* key : {"miBold", "miColor", "miImageGallery", "miHorizontalRule", "miFontColor", "<BR>", "form",
                            "miQuickStart"}) {
        SCOPED_TRACE(key);
        main->ProcessCommand(key);
    }
    EXPECT_TRUE(pending().empty());
    EXPECT_TRUE(user().dialogsShown().empty());
    EXPECT_TRUE(user().messages().empty());
}

TEST_F(TagsTest, TheFontColourEntryAsksForTheColour) {
    ui::frmEditor& doc = newDocument();
    forms::RichTextBox& box = doc.txtEditor;
    user().type(box, "see");
    user().answerDialog(DialogAnswer::pickColor(0x0000FF));
    main->ProcessCommand("miFontColor");
    EXPECT_EQ(box.text(), "see<FONT COLOR=FF0000></FONT>");
    // "see" is 3 characters and "<FONT COLOR=FF0000>" 19, so the caret stands at 22, between the
    // two tags.
    EXPECT_EQ(box.selStart(), 22u);
    ASSERT_FALSE(user().dialogRecords().empty());
    EXPECT_EQ(user().dialogRecords().back().title, "Choose a Color for the Font");
    EXPECT_EQ(user().dialogRecords().back().flags, 3);
    // A selection: the insertion stays selected.
    user().selectText(box, 0, 3);
    user().answerDialog(DialogAnswer::pickColor(0x00FF00));
    main->ProcessCommand("miFontColor");
    // Only the first 29 characters are compared (19 + 3 + 7), because the empty pair from the
    // first insertion still follows them.
    EXPECT_EQ(box.text().substr(0, 29), "<FONT COLOR=00FF00>see</FONT>");
    EXPECT_EQ(box.selStart(), 0u);
    EXPECT_EQ(box.selLength(), 29u);
    // Cancelled: nothing changes and nothing is said.
    const std::string before = box.text();
    user().answerDialog(DialogAnswer::cancelled(forms::DialogKind::Color));
    main->ProcessCommand("miFontColor");
    EXPECT_EQ(box.text(), before);
    EXPECT_TRUE(user().messages().empty());
}

TEST_F(TagsTest, TheFontFaceEntryBuildsItsTagsFromTheFontDialog) {
    FontChoice arial;
    arial.pFontName = "Arial";
    arial.pFontSize = 14;
    arial.pFontBold = true;
    arial.pFontUnderLine = true;
    arial.bCancel = false;
    fontDialogAnswers(arial);
    ui::frmEditor& doc = newDocument();
    forms::RichTextBox& box = doc.txtEditor;
    user().type(box, "word");
    user().selectText(box, 0, 4);
    main->ProcessCommand("miFontFace");
    // Size 14 becomes SIZE=4. The style tags open after FONT and close in reverse order, so they
    // nest properly.
    const std::string tagged = "<FONT FACE=\"Arial\" SIZE=4><B><U>word</U></B></FONT>";
    EXPECT_EQ(box.text(), tagged);
    EXPECT_EQ(box.selStart(), 0u);
    EXPECT_EQ(box.selLength(), tagged.size());
    // Nothing selected: the caret right after "<U>".
    box.setText("");
    main->ProcessCommand("miFontFace");
    EXPECT_EQ(box.text(), "<FONT FACE=\"Arial\" SIZE=4><B><U></U></B></FONT>");
    // The FONT tag takes 26 characters, "<B>" and "<U>" 3 each: 32.
    EXPECT_EQ(box.selStart(), 32u);

    struct Case {
        const char* name;
        FontChoice choice;
        std::string text;
    };
    FontChoice none;
    none.bCancel = false;
    // Copied from none to take over bCancel = false; otherwise only the fields set below differ.
    FontChoice coloured = none;
    // A face of blanks alone counts as no face, and size 9 yields no SIZE, so COLOR is the one
    // attribute left.
    coloured.pFontName = "  ";
    coloured.pFontSize = 9;
    coloured.pFontColor = 0x0000FF;
    coloured.pFontItalic = true;
    coloured.pFontStrikeThru = true;
    // The same choice that produced tags above, so an empty document can only come from bCancel.
    FontChoice cancelled = arial;
    cancelled.bCancel = true;
    const Case cases[] = {
        {"nothing chosen", none, "<FONT></FONT>"},
        {"a blank face, an odd size, a colour, italic and strike", coloured,
         "<FONT COLOR=FF0000><I><STRIKE></STRIKE></I></FONT>"},
        {"cancelled", cancelled, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box.setText("");
        fontDialogAnswers(c.choice);
        main->ProcessCommand("miFontFace");
        EXPECT_EQ(box.text(), c.text);
    }
}

TEST_F(TagsTest, TheTagsComboInsertsItsEntry) {
    ui::frmEditor& doc = newDocument();
    bar::Tool& combo = tagsCombo();
    // Looked up by name so that the test does not depend on the entry's place in the shipped file.
    const int center = static_cast<int>(std::find(combo.list().begin(), combo.list().end(), "Center") - combo.list().begin());
    bar().userSelectCombo(combo, center);
    EXPECT_EQ(doc.txtEditor.text(), "<CENTER></CENTER>");
    // Enter runs the entry itself: "Image" is the library's IMG tag there, not the gallery.
    doc.txtEditor.setText("");
    // Typed in lower case, while the entry is "Image": the combo's text is matched without regard
    // to case.
    bar().userTypeCombo(combo, "image");
    bar().userComboKey(combo, bar().band("tbTags"), forms::key::Return);
    EXPECT_EQ(doc.txtEditor.text(), "<IMG SRC=>");
    EXPECT_TRUE(pending().empty());
    // Stepping with Down inserts nothing; Enter then inserts the entry shown.
    doc.txtEditor.setText("");
    bar().userSelectCombo(combo, 0);   // "Meta Name"
    // Choosing an item inserts its entry at once, so that text is removed before the Down key is
    // tried.
    doc.txtEditor.setText("");
    bar().userComboKey(combo, bar().band("tbTags"), forms::key::Down);
    EXPECT_EQ(combo.text(), "Meta Keyword");
    EXPECT_EQ(doc.txtEditor.text(), "");
    bar().userComboKey(combo, bar().band("tbTags"), forms::key::Return);
    EXPECT_EQ(doc.txtEditor.text(), "<META NAME=KEYWORDS CONTENT=>");
}

TEST_F(TagsTest, TheBadge) {
    ui::frmEditor& doc = newDocument();
    user().type(doc.txtEditor, "<BODY>\r\nold");
    app->modMain.gbHighlightTags = true;
    // "<BODY>" and its line end fill positions 0 to 7, so this selects "old", which the badge then
    // replaces.
    user().selectText(doc.txtEditor, 8, 3);
    bar().userChoose("tbTags", "miTessaly");
    EXPECT_EQ(doc.txtEditor.text(),
              "<BODY>\r\n<CENTER><A HREF=https://tessaly.example.org/editor/>\r\n"
              "<IMG SRC=https://tessaly.example.org/images/made-with-tessaly.gif BORDER=0><BR>\r\n"
              "<FONT SIZE=1>Created with the Tessaly HTML Editor</A></FONT>\r\n"
              "</CENTER>\r\n\r\n\r\n");
    // Not coloured.
    EXPECT_EQ(colours(doc.txtEditor).find('b'), std::string::npos);
    // In the document's own font.
    EXPECT_EQ(doc.txtEditor.model().formatAt(10).fontName, doc.txtEditor.model().formatAt(0).fontName);
    // Position 10 lies inside the badge, which starts at 8; position 0 is text typed before it.
    EXPECT_EQ(doc.txtEditor.model().formatAt(10).fontSize, doc.txtEditor.model().formatAt(0).fontSize);
}

TEST_F(TagsTest, ImageSizesAreReadFromTheirUsualPlaces) {
    // Builds a file of zero bytes with four chosen ones from offset at, counted from 0. The size
    // must be at least at + 4, as nothing checks the writes.
    auto bytes = [](std::size_t size, std::size_t at, std::initializer_list<unsigned char> four) {
        std::string b(size, '\0');
        std::size_t i = at;
        for (unsigned char c : four) b[i++] = static_cast<char>(c);
        return b;
    };
    // A GIF has its width first, low byte first, from offset 6: 0x2C, 0x01 is 44 + 256 = 300. The
    // other files are read from offset 163, height first and high byte first: 1, 2 is 258 and 3, 4
    // is 772. A file of 165 bytes ends before the fourth byte, and one of 9 bytes falls one short
    // for a GIF; both give zeros. 0x8000 comes out as 0, while 0x7FFF is still read as 32767.
    struct Case {
        const char* name;
        std::string file;     // "" for a missing file
        std::string bytes;
        std::string result;
    } cases[] = {
        {"a GIF", "a.gif", bytes(20, 6, {100, 0, 50, 0}), "WIDTH=\"100\" HEIGHT=\"50\""},
        {"a Gif in mixed case", "b.Gif", bytes(20, 6, {0x2C, 0x01, 0x02, 0x01}), "WIDTH=\"300\" HEIGHT=\"258\""},
        {"a JPEG at byte 164", "c.jpg", bytes(200, 163, {0, 50, 0, 100}), "WIDTH=\"100\" HEIGHT=\"50\""},
        {"a PNG is read as a JPEG", "d.png", bytes(200, 163, {1, 2, 3, 4}), "WIDTH=\"772\" HEIGHT=\"258\""},
        {"a file too short", "e.jpg", std::string(165, 'x'), "WIDTH=\"0\" HEIGHT=\"0\""},
        {"a GIF too short", "f.gif", std::string(9, 'x'), "WIDTH=\"0\" HEIGHT=\"0\""},
        {"a missing file", "", "", "WIDTH=\"0\" HEIGHT=\"0\""},
        {"a value of 32768", "g.gif", bytes(20, 6, {0x00, 0x80, 0xFF, 0x7F}), "WIDTH=\"0\" HEIGHT=\"32767\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty name stands for a path at which no file was written, so the function has to
        // cope with a failed open.
        const std::string p = c.file.empty() ? path("missing.gif") : file(c.file, c.bytes);
        EXPECT_EQ(GetImageSizeAttributes(p), c.result);
    }
}

} // namespace
} // namespace tessaly
