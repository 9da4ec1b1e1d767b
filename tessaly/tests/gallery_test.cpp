// The image gallery: paging over the folder's pictures, choosing one, the IMG tag it writes into
// a document or into the table builder's content box, the link list and the placeholder.
#include <gtest/gtest.h>
#include <filesystem>
#include <functional>
#include "base/strings.h"
#include "tessaly/gallery/frmgallery.h"
#include "tessaly/tests/documents_fixture.h"
#include "tessaly/tests/pictures.h"

namespace tessaly {
namespace {

using testing::DocumentsTest;
using testing::writeFile;
using testing::bitmapPicture;
using testing::gifPicture;
namespace mb = forms::mb;
namespace fs = std::filesystem;


// Runs the gallery modally with a scripted user and checks what it leaves behind in a document, a
// text box or the link list. A test first creates a picture folder, which becomes the gallery's
// start folder, and then passes its actions to open, which runs them while the window is showing.
// Pages are compared as short strings made from the first and last visible file names, so the
// expected paging can be written as plain number ranges.
class GalleryTest : public DocumentsTest {
protected:
    // A folder of pictures that the gallery starts in.
    std::string pictures(const std::string& name, int count) {
        const std::string dir = path(name);
        fs::create_directories(dir);
        for (int i = 1; i <= count; ++i) {
            char file[16];
            // Two-digit padding makes name order equal number order and fixes the first three
            // characters, which page compares. A count of zero leaves an empty folder for the test
            // to fill.
            std::snprintf(file, sizeof file, "p%02d.gif", i);
            writeFile(dir + "/" + file, gifPicture(4, 3));
        }
        app->modMain.gsStartUpFolder = dir;
        return dir;
    }
    // Opens the gallery; `act` plays the user while it is shown.
    void open(const std::function<void(ui::frmGallery&)>& act, const std::string& target = {},
              forms::TextBox* table = nullptr, const std::function<void()>& how = {}) {
        bool shown = false;
        // The script is registered before the gallery opens, since the opening call does not
        // return until the window has closed.
        user().onModal<ui::frmGallery>([&](ui::frmGallery& g) {
            shown = true;
            act(g);
            // Closes the gallery if the script left it open, so that the modal call can end.
            if (g.loaded() && g.visible()) user().click(g.cmdAction(1));
        });
        if (how) how();
        else ShowImageGallery(*app, target, table);
        // If the gallery never appeared, none of the script's expectations would have run, and the
        // test would otherwise pass.
        EXPECT_TRUE(shown);
    }
    static std::vector<std::string> shownNames(ui::frmGallery& g) {
        std::vector<std::string> names;
        for (int s = 0; s < ui::frmGallery::Slots; ++s)
            if (g.imgPic(s).visible()) names.push_back(g.lblFileName(s).caption());
        return names;
    }
    static std::string range(int from, int to) {
        char a[8], b[8];
        std::snprintf(a, sizeof a, "p%02d", from);
        std::snprintf(b, sizeof b, "p%02d", to);
        return std::string(a) + "-" + b;
    }
    static std::string page(ui::frmGallery& g) {
        std::vector<std::string> n = shownNames(g);
        if (n.empty()) return "none";
        // Slots showing p02.gif to p10.gif give "p02-p10", the same text as range(2, 10). Names in
        // between are not compared.
        return n.front().substr(0, 3) + "-" + n.back().substr(0, 3);
    }
};

TEST_F(GalleryTest, TheGalleryCommandAndTheImageMonikerOpenItOnADocument) {
    pictures("open", 1);
    newDocument();
    for (const char* key : {"miImageGallery", "image", "Image", "IMAGE"}) {
        SCOPED_TRACE(key);
        open([&](ui::frmGallery& g) { EXPECT_TRUE(g.m_target.empty()); }, {}, nullptr, [&] { main->ProcessCommand(key); });
    }
    EXPECT_TRUE(pending().empty());
}

TEST_F(GalleryTest, PagingShowsNineAtATimeAndTheLastPageEndsWithTheLastFile) {
    struct Case { int files; std::vector<std::pair<int, std::string>> steps; };   // button, page after it
    // Button 3 pages forward and button 2 back, nine files at a time, held within the folder. With
    // 25 files, forward from 10-18 would start at 19 and run out, so it stops at 17-25; back gives
    // 8-16, and back again stops at 1-9.
    const Case cases[] = {
        {0, {{3, "none"}, {2, "none"}}},
        {9, {{3, range(1, 9)}, {2, range(1, 9)}}},
        {10, {{3, range(2, 10)}, {3, range(2, 10)}, {2, range(1, 9)}}},
        {25, {{3, range(10, 18)}, {3, range(17, 25)}, {3, range(17, 25)}, {2, range(8, 16)}, {2, range(1, 9)},
              {2, range(1, 9)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files);
        // Each case has its own folder, so files from an earlier case cannot add to its count.
        pictures("pics" + std::to_string(c.files), c.files);
        open([&](ui::frmGallery& g) {
            EXPECT_EQ(g.caption(), "Image Gallery");
            EXPECT_EQ(page(g), c.files == 0 ? "none" : range(1, std::min(9, c.files)));
            EXPECT_FALSE(g.cmdAction(0).enabled());
            for (const auto& step : c.steps) {
                user().click(g.cmdAction(step.first));
                EXPECT_EQ(page(g), step.second);
            }
            // Empty slots have no name either.
            for (int s = std::min(9, c.files); s < 9; ++s) EXPECT_EQ(g.lblFileName(s).caption(), "");
            // Paging alone chooses nothing, so the insert button is still disabled.
            EXPECT_FALSE(g.cmdAction(0).enabled());
        });
    }
}

TEST_F(GalleryTest, TheChosenPictureGoesInAtTheCaretWithItsAttributes) {
    // The picture and the page share a folder, which is why the expected SRC is the bare file
    // name.
    const std::string dir = pictures("site", 0);
    writeFile(dir + "/dog.gif", gifPicture(32, 32));
    writeFile(dir + "/page.htm", "<P>one</P>");
    ui::frmEditor& doc = openDocument(dir + "/page.htm");
    struct Case { const char* alt; const char* border; const char* link; const char* tag; };
    const Case cases[] = {
        {"  Dog  ", "0", "", "<IMG SRC=\"dog.gif\" WIDTH=\"32\" HEIGHT=\"32\" ALT=\"Dog\" BORDER=0>"},
        {"", "", "   ", "<IMG SRC=\"dog.gif\" WIDTH=\"32\" HEIGHT=\"32\">"},   // a link of blanks writes no A
        {"a dog", "3", " http://example.org/ ",
         "<A HREF=\" http://example.org/ \"><IMG SRC=\"dog.gif\" WIDTH=\"32\" HEIGHT=\"32\" ALT=\"a dog\" BORDER=3></A>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        doc.txtEditor.setText("<P>one</P>");
        user().selectText(doc.txtEditor, 3, 3);   // a selection stays: the tag goes in before it
        open([&](ui::frmGallery& g) {
            EXPECT_EQ(g.spnBorder.Value(), "0");
            user().click(g.imgPic(0));
            EXPECT_EQ(g.lblInsert.caption(), "dog.gif");
            EXPECT_TRUE(g.picInsert.visible());
            EXPECT_TRUE(g.cmdAction(0).enabled());
            user().type(g.txtAltText, c.alt);
            g.spnBorder.setValue(c.border);
            g.cboLink.setText(c.link);
            user().click(g.cmdAction(0));
            EXPECT_FALSE(g.loaded());
            // The form object is still readable after it has unloaded, and the box then holds the
            // trimmed text: "  Dog  " has become "Dog".
            EXPECT_EQ(g.txtAltText.text(), base::Trim(c.alt));
        });
        EXPECT_EQ(doc.txtEditor.text(), std::string("<P>") + c.tag + "one</P>");
        // The caret ends just after the inserted tag, at the three characters of <P> plus the
        // tag's length, with nothing selected.
        EXPECT_EQ(doc.txtEditor.selStart(), 3 + std::string(c.tag).size());
        EXPECT_EQ(doc.txtEditor.selLength(), 0u);
    }
}

TEST_F(GalleryTest, InsertWithNothingChosenExplainsAndStaysOpen) {
    pictures("few", 2);
    open([&](ui::frmGallery& g) {
        g.lblInsert.setCaption("");
        user().answerMsgBox(mb::OK);
        // The handler is called directly because the button is disabled while no picture is
        // chosen. The answer is queued beforehand, as the message box appears during this call.
        g.cmdAction_Click(0);
        ASSERT_EQ(user().messages().size(), 1u);
        EXPECT_EQ(user().messages()[0].prompt,
                  "To insert an image into the current document,  \r\n simply double-click an image or single-click an "
                  "\r\n image and press OK.");
        EXPECT_EQ(user().messages()[0].title, "No Image Selected");
        EXPECT_EQ(user().messages()[0].icon, mb::Information);
        EXPECT_TRUE(g.visible());
    });
}

TEST_F(GalleryTest, TheTableTargetTakesTheTagAtItsCaretAndKeepsTheCaretBeforeIt) {
    const std::string dir = pictures("art", 1);
    fs::create_directories(path("pages"));
    // The page sits in a folder beside the pictures, so the tag's path has to climb one level:
    // ../art/p01.gif.
    writeFile(path("pages/index.htm"), "");
    openDocument(path("pages/index.htm"));
    // The table builder's content box, holding text with the caret in its middle.
    struct Holder : forms::Form {
        explicit Holder(forms::Runtime& rt) : forms::Form(rt, "frmTable") {}
        forms::TextBox txtText{this, "txtText"};
    };
    auto& table = app->runtime->newForm<Holder>(*app->runtime);
    table.txtText.setText("leftright");
    table.txtText.setSelStart(4);
    // The selection covers "ri" of "right". Those letters survive, because the tag goes in before
    // the selection instead of replacing it.
    table.txtText.setSelLength(2);
    open([&](ui::frmGallery& g) {
        user().click(g.imgPic(0));
        user().click(g.cmdAction(0));
    }, ui::frmGallery::TableTarget, &table.txtText);
    EXPECT_EQ(table.txtText.text(), "left<IMG SRC=\"../art/p01.gif\" WIDTH=\"4\" HEIGHT=\"3\" BORDER=0>right");
    // Unlike in a document, the caret stays at 4, in front of the new tag.
    EXPECT_EQ(table.txtText.selStart(), 4u);
    EXPECT_EQ(dir, path("art"));
}

TEST_F(GalleryTest, TheLinkListIsReadAtLoadAndItsRowsKeptAtUnload) {
    pictures("links", 1);
    app->modMain.gsLinks = {"http://a.example/", "   ", "http://b.example/"};
    open([&](ui::frmGallery& g) {
        // The blank entry is dropped when the list is loaded; the blank row added below is dropped
        // when the rows are stored again at unload.
        EXPECT_EQ(g.cboLink.items(), (std::vector<std::string>{"http://a.example/", "http://b.example/"}));
        g.cboLink.AddItem("http://c.example/");
        g.cboLink.AddItem("  ");
        user().click(g.cmdAction(1));
    });
    EXPECT_EQ(app->modMain.gsLinks,
              (std::vector<std::string>{"http://a.example/", "http://b.example/", "http://c.example/"}));
}

TEST_F(GalleryTest, APictureThatCannotBeShownGetsThePlaceholderAndTheRestFollow) {
    const std::string dir = pictures("mixed", 0);
    // The prefixes a, b and c fix the order, so the two unusable files take slots 0 and 1 and the
    // good one must still reach slot 2.
    writeFile(dir + "/a-broken.gif", "GIF89a but nothing after");
    writeFile(dir + "/b-huge.jpg", bitmapPicture(60000, 60000, true));
    writeFile(dir + "/c-good.gif", gifPicture(8, 8));
    open([&](ui::frmGallery& g) {
        EXPECT_TRUE(g.imgUnknown.visible());
        EXPECT_EQ(g.lblFileName(0).caption(), "a-broken.gif");
        EXPECT_EQ(g.lblFileName(1).caption(), "b-huge.jpg");
        EXPECT_FALSE(g.imgPic(0).visible());
        EXPECT_FALSE(g.imgPic(1).visible());
        EXPECT_TRUE(g.imgPic(2).visible());
        EXPECT_EQ(g.imgPic(2).picture(), dir + "/c-good.gif");
        // Only a picture can be chosen.
        user().failOnUnexpected = false;
        // The slot's picture is hidden, so its handler is called directly; the insert button
        // staying disabled shows that nothing was chosen.
        g.imgPic_Click(0);
        EXPECT_FALSE(g.cmdAction(0).enabled());
    });
}

} // namespace
} // namespace tessaly
