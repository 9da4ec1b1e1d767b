// The tag-dialog kit: the attribute reader shared with Edit Tag, the attribute pieces in both tag
// cases, the "http://" rule, the URL lists and the browse buttons' folder rules, driven through
// the Insert Image dialog where a user meets them.
#include "tagdialog_fixture.h"

#include "ardentine/tagdialogs/tagkit.h"

namespace ardentine::testing {
namespace {

using tagkit::GetTagAttribute;

TEST(GetTagAttributeTest, ReadsOneAttributeOutOfATagsText) {
    struct Case {
        const char* tag;
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {"IMG SRC=\"my pic.gif\" ALT=x>", "SRC=", "my pic.gif"},        // quoted, with a blank
        {"IMG SRC=a.gif>", "SRC=", "a.gif"},                            // unquoted at the tag's end
        {"IMG SRC=a.gif WIDTH=20>", "SRC=", "a.gif"},                   // unquoted before a blank
        {"IMG WIDTH=20>", "width=", "20"},                              // without case
        {"IMG SRC=a.gif\tWIDTH=20\r\nHEIGHT=10>", "SRC=", "a.gif"},     // tab ends a value
        {"IMG SRC=a.gif\tWIDTH=20\r\nHEIGHT=10>", "WIDTH=", "20"},      // CR ends a value
        {"IMG SRC=a.gif\nHEIGHT=10>", "HEIGHT=", "10"},                 // a name after a line end
        {"IMG SRC=a.gif>rest", "SRC=", "a.gif"},                        // ">" ends a bare value
        {"IMG ALT= SRC=b.gif>", "ALT=", ""},                            // "=" then a blank
        {"IMG SRC=a.gif>", "ALT=", ""},                                 // absent
        {"BODY VLINK=\"#ff0000\" LINK=\"#00ff00\">", "LINK=", "#00ff00"},
        {"BODY VLINK=\"#ff0000\" LINK=\"#00ff00\">", " LINK=", "#00ff00"},
        {"BODY VLINK=\"#ff0000\" ALINK=\"#0000ff\">", "LINK=", ""},      // never inside VLINK or ALINK
        {"IMG LOWSRC=lo.gif SRC=hi.gif>", "SRC=", "hi.gif"},            // never inside LOWSRC
        {"IMG LOWSRC=lo.gif>", "SRC=", ""},
        {"SRC=first.gif>", "SRC=", "first.gif"},                        // at the start of the text
        {"IMG SRC=\"open.gif WIDTH=20>", "SRC=", "open.gif"},           // no closing quote
        {"IMG SRC=\"\" ALT=x>", "SRC=", ""},                            // empty quotes
        {"IMG SRC=", "SRC=", ""},                                       // nothing after the "="
        {"IMG SRC=\"", "SRC=", ""},                                     // a lone quote at the end
        {"IMG SRC=a.gif", "SRC=", "a.gif"},                             // no ">" at all
        {"", "SRC=", ""},
        {"IMG SRC=a.gif>", "", ""},
        {"IMG ALT=\"see SRC=x.gif\" SRC=a.gif>", "SRC=", "a.gif"},    // never inside a quoted value
        {"IMG ALT=\"see SRC=x.gif SRC=a.gif>", "SRC=", "x.gif"},       // an unclosed quote opens no value
        {"IMG ALT=a\"b SRC=c\" WIDTH=1>", "SRC=", "c\""},              // a quote inside a word opens none
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetTagAttribute(c.tag, c.name), c.value) << "[" << c.tag << "] " << c.name;
    struct Word {
        const char* tag;
        const char* word;
        bool holds;
    };
    const Word words[] = {
        {"IMG SRC=a.gif CONTROLS>", "CONTROLS", true},        // before the ">"
        {"img src=a.gif controls", "CONTROLS", true},          // at the text's end, any case
        {"IMG CONTROLS SRC=a.gif>", "CONTROLS", true},         // before a blank
        {"IMG\r\nISMAP/>", "ISMAP", true},                    // after a line end, before "/"
        {"HR NOSHADE=1>", "NOSHADE", true},                    // with a value
        {"IMG SRC=controls.gif>", "CONTROLS", false},          // inside a file name
        {"IMG SRC=a.gif ALT=\"no ismap here\">", "ISMAP", false},  // inside a quoted text
        {"IMG SRC=a.gif ISMAPS>", "ISMAP", false},             // the start of a longer word
        {"IMG SRC=a.gif>", "", false},
    };
    for (const Word& w : words) EXPECT_EQ(tagkit::HasTagWord(w.tag, w.word), w.holds) << "[" << w.tag << "] " << w.word;
    EXPECT_EQ(tagkit::WithoutHash("#ffffff"), "ffffff");
    EXPECT_EQ(tagkit::WithoutHash("##1"), "#1");
    EXPECT_EQ(tagkit::WithoutHash(""), "");
}

class TagKitTest : public TagDialogTest {};

TEST_F(TagKitTest, PiecesLeaveOutEmptyValuesAndFollowTheTagCase) {
    struct Case {
        const char* tagCase;
        std::string quoted, quotedEmpty, colour, bare, flagOn, flagOff, words;
    };
    const Case cases[] = {
        {"upper", " SRC=\"My Pic.GIF\"", "", " BGCOLOR=\"#FFffFF\"", " WIDTH=50%", " ISMAP", "", "<IMG SRC="},
        {"lower", " src=\"My Pic.GIF\"", "", " bgcolor=\"#FFffFF\"", " width=50%", " ismap", "", "<img src="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tagCase);
        Session s;
        s.quiet();
        s.store("Miscellaneous", "TagCase", c.tagCase);
        App& a = s.start();
        EXPECT_EQ(tagkit::QuotedPiece(a, " SRC=", "My Pic.GIF"), c.quoted);
        EXPECT_EQ(tagkit::QuotedPiece(a, " SRC=", ""), c.quotedEmpty);
        EXPECT_EQ(tagkit::QuotedPiece(a, " BGCOLOR=", "FFffFF", "#"), c.colour);
        EXPECT_EQ(tagkit::BarePiece(a, " WIDTH=", "50%"), c.bare);
        EXPECT_EQ(tagkit::BarePiece(a, " WIDTH=", ""), "");
        EXPECT_EQ(tagkit::FlagPiece(a, " ISMAP", true), c.flagOn);
        EXPECT_EQ(tagkit::FlagPiece(a, " ISMAP", false), c.flagOff);
        EXPECT_EQ(tagkit::TagWords(a, "<IMG SRC="), c.words);
    }
}

TEST_F(TagKitTest, HttpAloneInAnyCaseIsAnEmptyUrlAndNeverAFavourite) {
    for (const char* empty : {"", "http://", "HTTP://", "Http://"}) EXPECT_TRUE(tagkit::IsEmptyUrl(empty)) << empty;
    for (const char* url : {"http://a", " http://", "http:/", "next.htm"}) EXPECT_FALSE(tagkit::IsEmptyUrl(url)) << url;
    startQuiet();
    AddToFavoriteUrls(*app, "HTTP://");
    AddToFavoriteUrls(*app, "hTTp://");
    EXPECT_EQ(stored("Favorite URLs", "URL1"), "<missing>");
    AddToFavoriteUrls(*app, "http://example.org/");
    EXPECT_EQ(stored("Favorite URLs", "URL1"), "http://example.org/");
}

TEST_F(TagKitTest, TheUrlBoxListsHttpThenTheFifteenFavouritesAndTheSelectionFillsItsBox) {
    for (int n = 1; n <= 15; ++n)
        if (n != 4) store("Favorite URLs", "URL" + std::to_string(n), "http://example.org/" + std::to_string(n));
    startQuiet();
    give("see logo.gif here", 4, 8);
    insertImage([&](ui::LinkGraph& d) {
        ASSERT_EQ(d.XimageLink.listCount(), 16);
        EXPECT_EQ(d.XimageLink.list(0), "http://");
        EXPECT_EQ(d.XimageLink.list(1), "http://example.org/1");
        EXPECT_EQ(d.XimageLink.list(4), "");   // an empty favourite keeps its place
        EXPECT_EQ(d.XimageLink.list(15), "http://example.org/15");
        EXPECT_EQ(d.XimageLink.text(), "");
        EXPECT_EQ(d.GraphText.text(), "logo.gif");
        driver.click(d.CANCELBUT);
    });
    // Without a selection the box stays empty.
    give("no selection", 3);
    insertImage([&](ui::LinkGraph& d) {
        EXPECT_EQ(d.GraphText.text(), "");
        driver.key(d.GraphText, forms::key::Escape);   // Escape is Cancel
    });
    EXPECT_FALSE(app->LinkGraph.loaded());
    EXPECT_EQ(editor().text(), "no selection");
}

// Each browse button: its filter and index, its start folder, what its box receives and how the
// folder variables move; a cancelled file dialog changes nothing.
TEST_F(TagKitTest, BrowseButtonsFollowTheirFolderRulesAndCancelChangesNothing) {
    startQuiet();
    const std::string site = docs + "/site";
    std::filesystem::create_directories(site + "/images");
    std::filesystem::create_directories(site + "/media");
    const std::string page = file("site/index.htm", "<P>x</P>");
    OpenDocument(*app, page);
    ui::Form2& pageWindow = *active();
    auto& cd = mdi().CommonDialog1;
    auto& s = app->settings;
    s.ImageFolder = docs + "/";
    s.WorkingFolder = site + "/";

    struct Case {
        const char* button;
        std::string chosen;
        int index;
        std::string startFolder;
        std::string boxGets;
        std::string imageFolderAfter;
    };
    const Case cases[] = {
        {"SSCommand2", site + "/images/Logo.GIF", 2, docs + "/", "images/logo.gif", site + "/images/"},
        {"SSCommand3", site + "/images/Low.gif", 2, site + "/images/", "images/low.gif", site + "/images/"},
        {"SSCommand4", site + "/media/Next.HTM", 7, site + "/", "next.htm", site + "/"},
    };
    driver.onModal<ui::LinkGraph>([&](ui::LinkGraph& d) {
        driver.click(d.SSCheck1);   // the link's browse button is enabled with the link
        forms::Control* boxes[] = {&d.GraphText, &d.Text8, &d.XimageLink};
        int i = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.button);
            auto& button = *dynamic_cast<forms::CommandButton*>(d.findControl(c.button));
            auto boxText = [&] {
                forms::Control* b = boxes[i];
                if (auto* t = dynamic_cast<forms::TextBox*>(b)) return t->text();
                return dynamic_cast<forms::ComboBox*>(b)->text();
            };
            // Cancel first: nothing changes.
            driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Open));
            const std::string folderBefore = s.ImageFolder;
            driver.click(button);
            EXPECT_EQ(boxText(), "");
            EXPECT_EQ(s.ImageFolder, folderBefore);
            EXPECT_EQ(cd.InitDir, c.startFolder);
            EXPECT_EQ(cd.FilterIndex, c.index);
            driver.answerDialog(DialogAnswer::open(c.chosen));
            driver.click(button);
            EXPECT_EQ(boxText(), c.boxGets);
            EXPECT_EQ(s.ImageFolder, c.imageFolderAfter);
            EXPECT_EQ(cd.Filter, i == 2 ? tagkit::LinkFilter : tagkit::GraphicsFilter);
            ++i;
        }
        driver.click(d.CANCELBUT);
    });
    pageWindow.Activate();
    driver.chooseMenu(pageWindow, "Graphics");
    EXPECT_EQ(cd.DialogTitle, "Browse...");
}

TEST_F(TagKitTest, AnUntitledDocumentGetsTheFileTitleWithoutAFolder) {
    startQuiet();
    std::filesystem::create_directories(docs + "/pics");
    insertImage([&](ui::LinkGraph& d) {
        driver.answerDialog(DialogAnswer::open(docs + "/pics/Photo.JPG"));
        driver.click(d.SSCommand2);
        EXPECT_EQ(d.GraphText.text(), "photo.jpg");
        EXPECT_TRUE(d.GraphText.hasFocus());
        driver.click(d.CANCELBUT);
    });
}

TEST_F(TagKitTest, TheHelpButtonAsksForTheDialogsTopicAndUnloadClearsEditTagMode) {
    startQuiet();
    app->tagCommands.EditTagMode = 1;
    insertImage([&](ui::LinkGraph& d) {
        EXPECT_EQ(d.helpContextID(), 50);
        driver.click(d.SSCommand1);
        driver.close(d);
    });
    EXPECT_EQ(app->tagCommands.EditTagMode, 0);
    const auto& calls = app->services->help->calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].topic, 50);
    EXPECT_EQ(calls[0].result, platform::HelpResult::Shown);   // our page of the dialog is installed
}

} // namespace
} // namespace ardentine::testing

namespace ardentine::testing {
namespace {

// The video clip's and the page background's browse buttons.
TEST_F(TagKitTest, TheVideoAndBackgroundBrowseButtonsFollowTheirRules) {
    startQuiet();
    const std::string site = docs + "/site";
    std::filesystem::create_directories(site + "/media");
    OpenDocument(*app, file("site/index.htm", "<BODY>x</BODY>"));
    ui::Form2& pageWindow = *active();
    auto& cd = mdi().CommonDialog1;
    auto& s = app->settings;
    s.ImageFolder = docs + "/";
    driver.onModal<ui::LinkGraph>([&](ui::LinkGraph& d) {
        driver.onModal<ui::Video>([&](ui::Video& v) {
            driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Open));
            driver.click(v.Command3);
            EXPECT_EQ(v.Text1.text(), "");
            driver.answerDialog(DialogAnswer::open(site + "/media/Intro.AVI"));
            driver.click(v.Command3);
            EXPECT_EQ(v.Text1.text(), "media/intro.avi");
            EXPECT_EQ(cd.Filter, tagkit::VideoFilter);
            EXPECT_EQ(cd.FilterIndex, 2);
            EXPECT_EQ(cd.InitDir, docs + "/");
            EXPECT_EQ(s.ImageFolder, docs + "/");   // the video leaves the image folder alone
            driver.click(v.Command1);
        });
        driver.click(d.Command4);
        driver.click(d.CANCELBUT);
    });
    driver.chooseMenu(pageWindow, "Graphics");
    driver.onModal<ui::BGCOLOR>([&](ui::BGCOLOR& d) {
        driver.answerDialog(DialogAnswer::cancelled(forms::DialogKind::Open));
        driver.click(d.SSCommand2);
        EXPECT_EQ(d.Text9.text(), "");
        EXPECT_EQ(s.ImageFolder, docs + "/");
        driver.answerDialog(DialogAnswer::open(docs + "/Paper.GIF"));
        driver.click(d.SSCommand2);
        EXPECT_EQ(d.Text9.text(), "../paper.gif");
        EXPECT_EQ(cd.Filter, tagkit::GraphicsFilter);
        EXPECT_EQ(cd.FilterIndex, 2);
        driver.answerDialog(DialogAnswer::open(site + "/media/Tile.gif"));
        driver.click(d.SSCommand2);
        EXPECT_EQ(d.Text9.text(), "media/tile.gif");
        EXPECT_EQ(s.ImageFolder, site + "/media/");
        driver.click(d.Command1);
    });
    driver.chooseMenu(pageWindow, "mnuPageProps");
}

} // namespace
} // namespace ardentine::testing
