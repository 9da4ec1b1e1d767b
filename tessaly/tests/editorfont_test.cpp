// The editor font: chosen in the font dialog, written as the template every document box takes
// its font from.
#include <gtest/gtest.h>
#include "tessaly/tags/dialoghooks.h"
#include "tessaly/tags/modrtfmanipulate.h"
#include "tessaly/tests/documents_fixture.h"

namespace tessaly {
namespace {

using testing::DocumentsTest;
// The red part is in the lowest byte of these colour values and the blue part in the highest, so
// this is pure blue.
constexpr forms::Color Blue = 0xFF0000;

// Puts a prepared answer in place of the font dialog, so a test can run miEditorFont through to
// the template file and the open documents without a window to click in.
class EditorFontTest : public DocumentsTest {
protected:
    // Records what the dialog was opened for, in order of the calls.
    std::vector<FontDialogUse> uses;
    // The face, size and cancel flag are captured by copy because the hook runs later, when the
    // command is processed and these parameters are gone.
    void chooses(const std::string& face, int size, bool cancel = false) {
        app->modTags.fontDialog = [this, face, size, cancel](App&, FontChoice& c, FontDialogUse use) {
            uses.push_back(use);
            c.pFontName = face;
            c.pFontSize = size;
            c.bCancel = cancel;
        };
    }
    // Gives face and size as one string, taking the box's own font where the character's format
    // leaves either unset. The size is cut to three characters, so 8.000000 reads "8.0".
    static std::string fontOf(const forms::RichTextBox& box, std::size_t pos) {
        const forms::CharFormat f = box.model().formatAt(pos);
        return (f.fontName.empty() ? box.font().name : f.fontName) + " " +
               std::to_string(f.fontSize == 0 ? box.font().size : f.fontSize).substr(0, 3);
    }
};

// Follows one choice through the settings, the template, both open documents and a later one.
TEST_F(EditorFontTest, TheChosenFontBecomesTheTemplateAndEveryDocumentTakesIt) {
    // Set before the files are opened, so that their tags are coloured and the reload has colours
    // to restore.
    app->modMain.gbHighlightTags = true;
    ui::frmEditor& first = openDocument(file("a.htm", "<P>one"));
    ui::frmEditor& second = openDocument(file("b.htm", "two"));
    ASSERT_FALSE(first.IsDirty);
    // The size "(None)" gives 8.
    chooses("Lucida Console", 0);
    main->ProcessCommand("miEditorFont");
    EXPECT_EQ(uses, std::vector<FontDialogUse>{FontDialogUse::EditorFont});
    EXPECT_EQ(app->modMain.giEditorFontSize, 8);
    // The setting numbers the font f2, while the template below lists the same face as f4 and
    // selects it with that number.
    EXPECT_EQ(app->modMain.gsEditorFont, "{\\f2\\fnil Lucida Console;}");
    const std::string templ = testing::readFile(app->modMain.gsRtfFontFile);
    EXPECT_NE(templ.find("{\\f4\\fnil Lucida Console;}"), std::string::npos) << templ;
    // The size is written in half points: 8 points become \fs16.
    EXPECT_NE(templ.find("\\deflang1033\\pard\\plain\\f4\\fs16 "), std::string::npos) << templ;
    // Every open document is reloaded in it, keeps its text, colours again and counts as changed.
    for (ui::frmEditor* doc : {&first, &second}) {
        EXPECT_TRUE(doc->IsDirty);
        EXPECT_EQ(fontOf(doc->txtEditor, 0), "Lucida Console 8.0");
    }
    EXPECT_EQ(first.txtEditor.text(), "<P>one");
    EXPECT_EQ(first.txtEditor.model().formatAt(0).color, Blue);
    // A document made later starts in it.
    ui::frmEditor& later = newDocument();
    // A character is typed first, so that the format of real text is looked at.
    user().type(later.txtEditor, "x");
    EXPECT_EQ(fontOf(later.txtEditor, 0), "Lucida Console 8.0");
    // No leftover dummy window.
    for (forms::Form* f : app->runtime->forms()) EXPECT_NE(f->name(), "frmRTFDummy");
}

// Courier New is written with the family \fmodern, where Lucida Console in the test above gets
// \fnil. Its 12 points appear as \fs24.
TEST_F(EditorFontTest, TheDesignedFaceIsFoundAmongTheTemplatesFonts) {
    chooses("Courier New", 12);
    main->ProcessCommand("miEditorFont");
    EXPECT_EQ(app->modMain.giEditorFontSize, 12);
    EXPECT_EQ(app->modMain.gsEditorFont, "{\\f2\\fmodern Courier New;}");
    EXPECT_NE(testing::readFile(app->modMain.gsRtfFontFile).find("\\fs24 "), std::string::npos);
}

TEST_F(EditorFontTest, CancelledOrWithoutAFaceNothingChanges) {
    ui::frmEditor& doc = openDocument(file("a.htm", "text"));
    // Both settings are remembered first, since neither a cancel nor an empty face may touch them.
    const std::string font = app->modMain.gsEditorFont;
    const int size = app->modMain.giEditorFontSize;
    struct Case {
        const char* name;
        std::string face;
        bool cancel;
    } cases[] = {{"cancelled", "Lucida Console", true}, {"no face", "", false}};
    // Both cases hand back size 14, which must be dropped along with the face.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chooses(c.face, 14, c.cancel);
        main->ProcessCommand("miEditorFont");
        EXPECT_EQ(app->modMain.gsEditorFont, font);
        EXPECT_EQ(app->modMain.giEditorFontSize, size);
        // The template must not even be created, and no open document may be reloaded or marked as
        // changed.
        EXPECT_FALSE(std::filesystem::exists(app->modMain.gsRtfFontFile));
        EXPECT_FALSE(doc.IsDirty);
    }
    EXPECT_TRUE(user().messages().empty());
}

} // namespace
} // namespace tessaly
