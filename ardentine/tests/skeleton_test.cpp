// The new-page and frames skeletons, in both tag cases, with the test clock (25 December 1998,
// 7:05:09 PM).
#include "fixture.h"

#include "ardentine/editor/mainwindow.h"

namespace ardentine::testing {
namespace {

// Upper-case form with its own CRLF, so the expected texts go straight on with the HTML tag. The
// lower-case test writes its line out, because that mode lowers this one too.
const std::string Doctype = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n";

class SkeletonTest : public ArdentineTest {
protected:
    void SetUp() override { store("Miscellaneous", "ShowPageProps", "0"); }
};

TEST_F(SkeletonTest, NewWritesThePageSkeletonWithTheCaretInsideTheBody) {
    startQuiet();
    driver.click(mdi().SSCommand13);
    ASSERT_EQ(active(), &doc(2));
    const std::string expected = Doctype +
        "<HTML>\r\n<HEAD>\r\n\r\n<TITLE></TITLE>\r\n</HEAD>\r\n\r\n\r\n"
        "<!-- Created on December 25, 1998  at 07:05 PM -->\r\n\r\n<BODY>\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>";
    auto& editor = doc(2).RichTextBox1;
    EXPECT_EQ(editor.text(), expected);
    // The eight characters are the BODY tag (6) and its CRLF (2), which puts the caret at the
    // start of the first empty line inside the body.
    EXPECT_EQ(editor.selStart(), expected.find("<BODY>\r\n") + 8);
    EXPECT_EQ(editor.selLength(), 0u);
    EXPECT_EQ(modified(2), 0);
    EXPECT_EQ(doc(2).windowState(), 2);
    EXPECT_EQ(app->pageStrings.NewPageInProgress, 0);
}

TEST_F(SkeletonTest, LowerCaseModeLowersTheTagsTheTitleAndTheDateWords) {
    store("Miscellaneous", "TagCase", "lower");
    startQuiet();
    app->pageStrings.PageTitle = "My Page";
    // Both meta strings bring their own CRLF and go in as they are, while the title is lowered to
    // "my page".
    app->pageStrings.MetaDescription = "<META NAME=\"description\" CONTENT=\"A\">\r\n";
    app->pageStrings.MetaRefresh = "<META HTTP-EQUIV=\"Refresh\" CONTENT=\"5\">\r\n";
    driver.click(mdi().SSCommand13);
    EXPECT_EQ(doc(2).RichTextBox1.text(),
              "<!doctype html public \"-//w3c//dtd html 3.2//en\">\r\n<html>\r\n<head>\r\n"
              "<META NAME=\"description\" CONTENT=\"A\">\r\n<META HTTP-EQUIV=\"Refresh\" CONTENT=\"5\">\r\n\r\n"
              "<title>my page</title>\r\n</head>\r\n\r\n\r\n"
              "<!-- created on december 25, 1998  at 07:05 pm -->\r\n\r\n<body>\r\n\r\n\r\n\r\n</body>\r\n</html>");
    // The page strings are not cleared: the next New writes them again.
    EXPECT_EQ(app->pageStrings.PageTitle, "My Page");
}

TEST_F(SkeletonTest, ABlankNewDocumentIsEmptyAndUnmodified) {
    store("Miscellaneous", "BlankNewDoc", "1");
    // Overrides the 0 from SetUp. No dialog handler is registered, so a blank document has to come
    // up without asking for page properties.
    store("Miscellaneous", "ShowPageProps", "1");
    startQuiet();
    driver.click(mdi().SSCommand13);
    EXPECT_EQ(doc(2).RichTextBox1.text(), "");
    EXPECT_EQ(doc(2).RichTextBox1.selStart(), 0u);
    EXPECT_EQ(modified(2), 0);
}

TEST_F(SkeletonTest, TheFramesSkeletonIsUpperCaseInBothModesAndHasNoBody) {
    for (const char* tagCase : {"upper", "lower"}) {
        SCOPED_TRACE(tagCase);
        // Each tag case gets a session of its own, so stored settings and open windows of the
        // first pass cannot reach the second.
        Session s;
        s.quiet();
        s.store("Miscellaneous", "TagCase", tagCase);
        // Blank documents are switched on to show that the frames skeleton is written all the
        // same.
        s.store("Miscellaneous", "BlankNewDoc", "1");
        s.start();
        s.app->pageStrings.PageTitle = "Frames";
        bool chooser = false;
        // Registered before the call below, since the chooser is modal and has to be answered
        // while WriteFramesSkeleton is still running.
        s.driver.onModal<ui::Frames>([&](ui::Frames& f) {
            chooser = true;
            s.driver.close(f);
        });
        WriteFramesSkeleton(*s.app, true);
        EXPECT_TRUE(chooser) << "the frames chooser follows the skeleton";
        const std::string expected = Doctype +
            "<HTML>\r\n<HEAD>\r\n<TITLE>Frames</TITLE>\r\n</HEAD>\r\n\r\n"
            "<!-- Created on December 25, 1998  at 07:05 PM -->\r\n\r\n\r\n\r\n\r\n</HTML>";
        auto& editor = s.doc(2).RichTextBox1;
        EXPECT_EQ(editor.text(), expected);
        // Five characters, the comment's end (3) and its CRLF (2), put the caret on the line after
        // the creation comment.
        EXPECT_EQ(editor.selStart(), expected.find("-->\r\n") + 5);
        EXPECT_EQ(s.modified(2), 0);
        EXPECT_TRUE(s.mdi().SSCommand39.enabled());
        EXPECT_TRUE(s.doc(2).mnuFrameMaker.enabled());
    }
}

TEST_F(SkeletonTest, NewColoursTheSkeletonWhenColouringIsOn) {
    startQuiet();
    driver.click(mdi().SSCommand13);
    auto& editor = doc(2).RichTextBox1;
    // Read at the first character of the HTML tag; any colour but 0 passes, so the test does not
    // depend on the shade chosen.
    EXPECT_NE(editor.model().formatAt(editor.text().find("<HTML>")).color, 0);
}

} // namespace
} // namespace ardentine::testing
