// The link checker through its entries, as a user reaches it: a page opened and checked from its
// document window or from the file panel, the rows with their icons, statuses, titles and text
// locations, the status frame's labels, both layouts, the file list's clicks, the tips, the
// "&Functions" commands and Quick View; and the scanner's pieces on their own where a table of
// cases shows the rule best.
#include "fixture.h"

#include <sys/stat.h>
#include "ardentine/editor/findreplace.h"
#include "ardentine/editor/globalreplace.h"
#include "ardentine/sitemanager/scanner.h"
#include "ardentine/sitemanager/sitemngr.h"
#include "forms/testing/tempfolder.h"

namespace ardentine::testing {
namespace {

namespace fs = std::filesystem;

// One line of the result list as a test expects it: the icon's number and the text of the four
// columns. Comparing whole rows also catches a right status shown with a wrong icon or text
// location.
struct Row {
    int icon;
    std::string link, status, title, location;
    // Memberwise equality lets EXPECT_EQ compare whole vectors of rows, so their order and count
    // are checked along with their content.
    bool operator==(const Row&) const = default;
};

// GoogleTest finds this operator beside the type and prints rows with it, so a failed comparison
// shows readable fields rather than raw bytes.
std::ostream& operator<<(std::ostream& o, const Row& r) {
    return o << "{" << r.icon << ", \"" << r.link << "\", \"" << r.status << "\", \"" << r.title << "\", \""
             << r.location << "\"}";
}

// Helpers shared by the window tests. They drive the program through its menus and then read the
// results back from the link checker's own controls.
class SiteTest : public ArdentineTest {
protected:
    // Dereferences what ifLoaded() returns without a check, so the window must be loaded when this
    // is called.
    ui::SiteMngr& site() { return *app->SiteMngr.ifLoaded(); }

    // Copies the result list into plain values, which stay usable after the window is unloaded or
    // checks another page. Items count from 1; the first column is the item's own text, and the
    // other three are its sub-items 1 to 3.
    std::vector<Row> rows() {
        std::vector<Row> out;
        forms::ListView& list = site().ListView1;
        for (int i = 1; i <= list.itemCount(); ++i)
            out.push_back({list.item(i).icon, list.item(i).text, list.subItem(i, 1), list.subItem(i, 2), list.subItem(i, 3)});
        return out;
    }
    // Gives the prompts of the message boxes recorded so far in the test, oldest first. The record
    // keeps growing, so a later step compares just the last entries.
    std::vector<std::string> prompts() {
        std::vector<std::string> out;
        for (auto& m : driver.messages()) out.push_back(m.prompt);
        return out;
    }
    // Opens the page with "&Open..." and chooses "&Check Links..." in its window.
    ui::SiteMngr& checkDocument(const std::string& path) {
        // The answer is queued before the command that asks for it, because the dialog takes it
        // while choose() is still running. Message boxes, pop-ups and modal windows in the tests
        // below are prepared the same way.
        driver.answerDialog(DialogAnswer::open(path));
        choose(*active(), "FileOpen");
        choose(*active(), "mnuVerifyLinks");
        EXPECT_TRUE(app->SiteMngr.loaded());
        return site();
    }
    // The 1-based position of the quote that ends the value written right after `before` (which
    // ends in the value's opening quote or inside the value).
    static std::string endOf(const std::string& page, const std::string& before) {
        // The first match counts, so `before` has to be long enough to single out the link that is
        // meant, or that link must be the first of its kind.
        const std::size_t at = page.find(before);
        EXPECT_NE(at, std::string::npos) << before;
        const std::size_t quote = page.find('"', at + before.size());
        // find() counts from 0 and the Text Location column from 1. For the page HREF="a.htm" the
        // closing quote has index 11, so the result is "12".
        return std::to_string(quote + 1);
    }
};

// --- the scanner's pieces

TEST(PageScannerTest, CommentsAreRemovedUpToTheFirstEndAfterTheirStart) {
    struct Case { const char* text; const char* left; };
    const Case cases[] = {
        {"a<!-- x -->b", "ab"},
        {"<!-->x", "x"},                          // the end is looked for right after the "<"
        {"x<!--->y", "xy"},
        {"a<!--x-->b<!--y-->c", "abc"},
        {"a<!-- <!-- x -->b-->c", "ab-->c"},      // comments do not nest
        {"<!--x-->end.", "end."},                 // the text after the last one, to its last character
        {"a<!-- never ends <A HREF=\"b.htm\">", "a"},
        {"no comment at all", "no comment at all"},
        {"", ""},
    };
    // The input text labels a failure, as the cases have no names of their own.
    for (const Case& c : cases) EXPECT_EQ(RemoveComments(c.text), c.left) << c.text;
}

// The name must lead to a regular file: folders, pipes, missing files and the empty name all count
// as absent.
TEST(PageScannerTest, FileExistsOnlyForARegularFileThatCanBeRead) {
    forms::testing::TempFolder tmp;
    const std::string file = tmp.path + "/a.htm";
    forms::testing::writeFile(file, "x");
    fs::create_directory(tmp.path + "/folder");
    // The link points to a regular file and is expected to count as one, so the check follows
    // links instead of looking at the link itself.
    fs::create_symlink(file, tmp.path + "/link.htm");
    ::mkfifo((tmp.path + "/pipe").c_str(), 0600);
    EXPECT_TRUE(FileExists(file));
    EXPECT_TRUE(FileExists(tmp.path + "/link.htm"));
    EXPECT_FALSE(FileExists(tmp.path + "/folder"));
    // Opening a pipe for reading normally waits for a writer, and none exists here. A check that
    // simply tried to open the name could hang the test.
    EXPECT_FALSE(FileExists(tmp.path + "/pipe"));
    EXPECT_FALSE(FileExists(tmp.path + "/missing.htm"));
    EXPECT_FALSE(FileExists(""));
    EXPECT_EQ(SafeFileLen(file), 1);
    // A missing file gives -1, which no real file can have as its length.
    EXPECT_EQ(SafeFileLen(tmp.path + "/missing.htm"), -1);
}

// The seconds given are those for the slower modem; the faster one takes half, and an exact half
// goes to the even neighbour. So 1 gives 0.5 and then 0, 3 gives 1.5 and then 2, 5 gives 2.5 and
// then 2, and 7 gives 3.5 and then 4. For 121 the half is 60.5, which becomes 60 and shows as 1
// minute 0 seconds.
TEST_F(SiteTest, DownloadTimesSplitIntoMinutesAndSecondsTheHalfRoundedToEven) {
    startQuiet();
    struct Case { long long seconds; const char* at144; const char* at288; };
    const Case cases[] = {
        {0, " 0m 0s", " 0m 0s"}, {1, " 0m 1s", " 0m 0s"}, {3, " 0m 3s", " 0m 2s"},
        {5, " 0m 5s", " 0m 2s"}, {7, " 0m 7s", " 0m 4s"}, {121, " 2m 1s", " 1m 0s"},
    };
    auto& st = app->siteManager;
    for (const Case& c : cases) {
        // Returns nothing to compare: the minutes and seconds for both speeds are left in the
        // application's siteManager state, where the next two lines read them.
        SplitDownloadTimes(*app, c.seconds);
        EXPECT_EQ(DownloadTimeText(st.Modem14Minutes, st.Modem14Seconds), c.at144) << c.seconds;
        EXPECT_EQ(DownloadTimeText(st.Modem28Minutes, st.Modem28Seconds), c.at288) << c.seconds;
    }
}

// --- one scan step: what is found, where it ends, where the next search starts

TEST_F(SiteTest, TheScanFindsAttributesInAnyCaseAndSkipsThreeCharactersAfterEachValue) {
    // The next search starts three characters on from the closing quote, the quote itself
    // included. With one blank between two attributes these are the quote, the blank and the H, so
    // the second HREF is missed; with two blanks the search starts right on the H and finds it.
    // Between separate tags nothing is lost, as the skipped characters are the quote, ">" and the
    // next one.
    startQuiet();
    file("a.htm", "<TITLE>A</TITLE>");
    file("b.htm", "<TITLE>B</TITLE>");
    struct Case { const char* name; std::string page; std::vector<std::string> links; };
    const Case cases[] = {
        {"at the very start", "HREF=\"a.htm\"", {"a.htm"}},
        {"small letters", "<a href=\"a.htm\">", {"a.htm"}},
        {"mixed letters", "<A hReF=\"a.htm\">", {"a.htm"}},
        {"blanks around the value", "<A HREF=\"  a.htm \">", {"a.htm"}},
        {"single quotes", "<A HREF='a.htm'>", {}},
        {"a blank before =", "<A HREF =\"a.htm\">", {}},
        {"unquoted", "<A HREF=a.htm>", {}},
        {"in text order, once each", "<A HREF=\"b.htm\">x</A><A HREF=\"a.htm\">", {"b.htm", "a.htm"}},
        {"a value right after the last", "<A HREF=\"a.htm\"HREF=\"b.htm\">", {"a.htm"}},
        {"one blank between", "<A HREF=\"a.htm\" HREF=\"b.htm\">", {"a.htm"}},
        {"two blanks between", "<A HREF=\"a.htm\"  HREF=\"b.htm\">", {"a.htm", "b.htm"}},
        {"in a comment", "<!-- <A HREF=\"a.htm\"> --><A HREF=\"b.htm\">", {"b.htm"}},
        {"AREA, LINK and BASE too", "<LINK HREF=\"a.htm\"><AREA HREF=\"b.htm\">", {"a.htm", "b.htm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string page = file("page.htm", c.page);
        // An open checker keeps the page it was loaded with, so it has to go before the next case
        // can be checked.
        if (ui::SiteMngr* open = app->SiteMngr.ifLoaded()) open->Unload();
        checkDocument(page);
        std::vector<std::string> links;
        for (const Row& r : rows()) links.push_back(r.link);
        EXPECT_EQ(links, c.links);
        // Closes the active document window too, since the next case writes and opens a different
        // page under the same file name.
        active()->Unload();
    }
}

// The first two tags match, as the letters' case does not matter. Two blanks after IMG, or ALT
// standing before SRC, hide the image from the scan. With the BACKGROUND that makes three rows.
TEST_F(SiteTest, ImagesAreFoundOnlyAsImgWithOneBlankAndSrcFirst) {
    startQuiet();
    file("p.gif", "GIF89a");
    const std::string page = file("page.htm",
        "<IMG SRC=\"p.gif\"><img src=\"p.gif\"><IMG  SRC=\"p.gif\"><IMG ALT=\"x\" SRC=\"p.gif\">"
        "<TD BACKGROUND=\"p.gif\">");
    checkDocument(page);
    const Row image{3, "p.gif", "OK", "Image", ""};
    EXPECT_EQ(rows(), (std::vector<Row>{image, image, image}));   // the background comes first
    // The same image named three times counts three times.
    EXPECT_EQ(app->siteManager.LinkedBytesTotal, 18);
}

// --- classifying one link, each branch in its order

TEST_F(SiteTest, EveryKindOfLinkGetsItsIconStatusTitleAndPlace) {
    // One page holds the whole set of cases, because the order of the rows matters as well: frames
    // come first, then the HREF values, then backgrounds, then images, each group in text order.
    startQuiet();
    file("about.htm", "<html><title>  About us </title></html>");
    file("pic.gif", std::string(100, 'g'));
    file("PHOTO.JPG", "jpg");
    file("photo.jpeg", "jpeg");
    file("back.gif", std::string(250, 'b'));
    file("form.cgi", "#!/bin/sh");
    file("script.pl", "#!/usr/bin/perl");
    fs::create_directory(docs + "/sub");
    file("sub/index.html", "<TITLE>Sub page</TITLE>");
    const std::string text =
        "<HTML><HEAD><TITLE> Links of all kinds </TITLE></HEAD>\r\n"
        "<FRAMESET><FRAME SRC=\"about.htm\"><FRAME SRC=\"nowhere.htm\"></FRAMESET>\r\n"
        "<BODY BACKGROUND=\"back.gif\">\r\n"
        "<A HREF=\"about.htm\">1</A>\r\n"
        "<A HREF=\"pic.gif\">2</A>\r\n"
        "<A HREF=\"PHOTO.JPG\">3</A>\r\n"
        "<A HREF=\"photo.jpeg\">4</A>\r\n"
        "<A HREF=\"http://example.org/\">5</A>\r\n"
        "<A HREF=\"HTTP://EXAMPLE.ORG/\">6</A>\r\n"
        "<A HREF=\"https://example.org/\">7</A>\r\n"
        "<A HREF=\"HTTPS://example.org/\">8</A>\r\n"
        "<A HREF=\"mailto:someone@example.org\">9</A>\r\n"
        "<A HREF=\"ftp://example.org/file\">10</A>\r\n"
        "<A HREF=\"news:comp.infosystems\">11</A>\r\n"
        "<A HREF=\"form.cgi?name=x\">12</A>\r\n"
        "<A HREF=\"gone.cgi\">13</A>\r\n"
        "<A HREF=\"FORM.CGI\">14</A>\r\n"
        "<A HREF=\"script.pl?x=1\">15</A>\r\n"
        "<A HREF=\"missing.pl\">16</A>\r\n"
        "<A HREF=\"sub/\">17</A>\r\n"
        "<A HREF=\"/about.htm\">18</A>\r\n"
        "<A HREF=\"\\about.htm\">19</A>\r\n"
        "<A HREF=\"nope.htm\">20</A>\r\n"
        "<A HREF=\"about.htm#part\">21</A>\r\n"
        "<A HREF=\"#top\">22</A>\r\n"
        "<IMG SRC=\"pic.gif\"><IMG SRC=\"none.gif\">\r\n"
        "</BODY></HTML>";
    // The lines end in CR LF and both characters count, in the text locations as well as in the
    // file size.
    const std::string page = file("kinds.htm", text);
    ui::SiteMngr& sm = checkDocument(page);
    // The branches look at the spelling of the link. Remote prefixes match in capitals too, but
    // .cgi does not: FORM.CGI is looked up as a plain file and is broken, while gone.cgi gets the
    // CGI icon and wording. A .jpeg counts as a page without a title, unlike a .JPG. A "#part"
    // stays in the name that is looked up, so even a link to an existing page is reported as
    // broken.
    const std::vector<Row> expected = {
        {1, "about.htm", "OK", "About us", endOf(text, "FRAME SRC=\"")},
        {2, "nowhere.htm", "Broken Link", "", ""},
        {1, "about.htm", "OK", "About us", endOf(text, "<A HREF=\"")},
        {3, "pic.gif", "OK", "Image", endOf(text, "HREF=\"pic.gif")},
        {3, "PHOTO.JPG", "OK", "Image", endOf(text, "HREF=\"PHOTO.JPG")},
        {1, "photo.jpeg", "OK", "", endOf(text, "HREF=\"photo.jpeg")},
        // A value ending in "/" names the folder's page before it is looked at further.
        {5, "http://example.org/index.html", "Unverified remote link", "", ""},
        {5, "HTTP://EXAMPLE.ORG/index.html", "Unverified remote link", "", ""},
        {5, "https://example.org/index.html", "Unverified remote link", "", ""},
        {5, "HTTPS://example.org/index.html", "Unverified remote link", "", ""},
        {5, "mailto:someone@example.org", "Unverified remote link", "", ""},
        {5, "ftp://example.org/file", "Unverified remote link", "", ""},
        {2, "news:comp.infosystems", "Broken Link", "", ""},
        {5, "form.cgi?name=x", "Unverified CGI script", "", ""},
        {7, "gone.cgi", "Broken CGI link", "", ""},
        {2, "FORM.CGI", "Broken Link", "", ""},
        {5, "script.pl?x=1", "Unverified CGI script", "", ""},
        {7, "missing.pl", "Broken CGI link", "", ""},
        {1, "sub/index.html", "OK", "Sub page", endOf(text, "HREF=\"sub/")},
        {1, "/about.htm", "OK", "About us", endOf(text, "HREF=\"/about")},
        {1, "/about.htm", "OK", "About us", endOf(text, "HREF=\"\\about")},
        {2, "nope.htm", "Broken Link", "", ""},
        {2, "about.htm#part", "Broken Link", "", ""},
        {2, "#top", "Broken Link", "", ""},
        {3, "back.gif", "OK", "Image", ""},
        {3, "pic.gif", "OK", "Image", ""},
        {4, "none.gif", "Missing Image", "", ""},
    };
    EXPECT_EQ(rows(), expected);
    // Broken links are reported in the list alone, without a message box.
    EXPECT_TRUE(driver.messages().empty());
    // The status frame after the check.
    const long long size = static_cast<long long>(text.size());
    EXPECT_EQ(sm.Label3.caption(), page);
    EXPECT_EQ(sm.Label2.caption(), "File Title:");
    EXPECT_EQ(sm.Label4.caption(), "Links of all kinds");
    EXPECT_EQ(sm.Label9.caption(), " " + std::to_string(size) + " bytes");
    // The background's 250 bytes plus the 100 of pic.gif as an image. The same picture behind an
    // HREF adds nothing, as following a link is not part of loading the page.
    EXPECT_EQ(app->siteManager.LinkedBytesTotal, 350);
    // 14,400 bits a second are 1800 bytes, and the whole-number division drops the rest.
    EXPECT_EQ(app->siteManager.DownloadSeconds, (350 + size) / 1800);
    EXPECT_EQ(sm.ListView1.columns().at(2).text, "Title");
    // The scan shares the find state with the editor's search and has to leave it cleared, or a
    // later search would start from the scanner's result.
    EXPECT_EQ(app->findReplace.SearchNotFound, 0);
    EXPECT_EQ(app->findReplace.CurrentFolder, docs + "/");
}

// A title that is itself a remote address is listed as a link, and the title label stays empty.
// One that names a file beside the page gives neither a title nor a row. A title without its end
// tag also leaves the label empty.
TEST_F(SiteTest, ThePageTitleIsTheTextBetweenItsTagsUnlessItNamesARemoteLinkOrAFile) {
    startQuiet();
    file("Home.htm", "x");
    struct Case { const char* page; const char* title; std::vector<Row> rows; };
    const Case cases[] = {
        {"<title>  Spaced out  </TITLE>", "Spaced out", {}},
        {"<TITLE>http://example.org</TITLE>", "", {{5, "http://example.org", "Unverified remote link", "", ""}}},
        {"<TITLE>Home.htm</TITLE>", "", {}},
        {"<FRAME SRC=\"missing.htm\">", "", {{2, "missing.htm", "Broken Link", "", ""}}},
        {"<TITLE>never closed", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // Without this the second case would still see the first page, because choosing the
        // command again only brings the open window forward.
        if (ui::SiteMngr* open = app->SiteMngr.ifLoaded()) open->Unload();
        checkDocument(file("t.htm", c.page));
        EXPECT_EQ(site().Label4.caption(), c.title);
        EXPECT_EQ(site().Label2.caption(), "File Title:");
        EXPECT_EQ(rows(), c.rows);
        active()->Unload();
    }
}

// The limit concerns reading the linked page for its title. A page above it still exists, so its
// row stays OK with an empty title, and the user gets one message about the size.
TEST_F(SiteTest, ALinkedPagesTitleIsReadUpTo64000Bytes) {
    startQuiet();
    const std::string head = "<TITLE>Big</TITLE>";
    // The 18 characters of the head are taken off the filler, so this file has exactly 64000 bytes
    // and the next one 64001.
    file("fits.htm", head + std::string(64000 - head.size(), 'x'));
    file("over.htm", head + std::string(64001 - head.size(), 'x'));
    file("open.htm", "<TITLE>No end" + std::string(100, ' '));
    const std::string page = file("page.htm", "<A HREF=\"fits.htm\"><A HREF=\"over.htm\"><A HREF=\"open.htm\">");
    driver.answerMsgBox(mb::OK);
    checkDocument(page);
    // Stops the test here if a row is missing, since the lines below index the vector without a
    // check.
    ASSERT_EQ(rows().size(), 3u);
    EXPECT_EQ(rows()[0].title, "Big");
    EXPECT_EQ(rows()[1].title, "");
    EXPECT_EQ(rows()[1].status, "OK");
    EXPECT_EQ(rows()[2].title, "");
    // One prompt for three links: the page without an end tag loses its title silently.
    EXPECT_EQ(prompts(), std::vector<std::string>{"Ardentine cannot open documents larger than 64K."});
}

// --- every scan ends, whatever the page

TEST_F(SiteTest, ScansEndOnUnclosedValuesCommentsLongPagesAndBinaryFiles) {
    startQuiet();
    file("a.htm", "a");
    // 40000 is more than 32767, the largest signed 16-bit number. With a second filler the last
    // link stands beyond 80000, which is past the unsigned limit of 65535 too.
    const std::string filler(40000, '.');
    std::string binary = "\x89PNG\r\n\x1a\n";
    // 37 is odd, so i * 37 % 256 runs through all 256 byte values before it repeats, zero and the
    // quote among them. The link comes after these bytes, so a scan that stopped at the first zero
    // would miss it.
    for (int i = 0; i < 3000; ++i) binary += static_cast<char>(i * 37 % 256);
    binary += "<A HREF=\"a.htm\">";
    binary += std::string(10, '\0');
    struct Case { const char* name; std::string page; std::vector<std::string> links; };
    const Case cases[] = {
        {"an unclosed quote at the end", "<A HREF=\"a.htm\">x<A HREF=\"b.htm", {"a.htm"}},
        {"only an unclosed quote", "<A HREF=\"a.htm", {}},
        {"an unclosed comment", "<A HREF=\"a.htm\"><!-- <A HREF=\"b.htm\">", {"a.htm"}},
        {"links past position 40000", filler + "<A HREF=\"a.htm\">" + filler + "<A HREF=\"gone.htm\">", {"a.htm", "gone.htm"}},
        {"a binary file", binary, {"a.htm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string page = file("page.htm", c.page);
        if (ui::SiteMngr* open = app->SiteMngr.ifLoaded()) open->Unload();
        panelPopup("page.htm", "mnuVerify");
        std::vector<std::string> links;
        for (const Row& r : rows()) links.push_back(r.link);
        EXPECT_EQ(links, c.links);
        // Even a scan that ran off the end of an unclosed value leaves the shared find state
        // cleared.
        EXPECT_EQ(app->findReplace.SearchNotFound, 0);
    }
    // The text location of a link far into the page is its full position.
    EXPECT_EQ(rows().size(), 1u);
    if (ui::SiteMngr* open = app->SiteMngr.ifLoaded()) open->Unload();
    file("page.htm", filler + "<A HREF=\"a.htm\">");
    panelPopup("page.htm", "mnuVerify");
    ASSERT_EQ(rows().size(), 1u);
    // In <A HREF="a.htm" the closing quote is the 15th character, so behind the filler it stands
    // at 40015.
    EXPECT_EQ(rows()[0].location, std::to_string(40000 + 15));
}

// The 64000-byte limit on titles and Quick View does not hold for the page being checked. Both
// references stand at the very end, so they are found only if the whole text is scanned.
TEST_F(SiteTest, APageOfFiftyMegabytesIsCheckedToItsEnd) {
    startQuiet();
    file("a.htm", "a");
    std::string big(50u * 1024u * 1024u, 'x');
    big += "<IMG SRC=\"a.htm\"><A HREF=\"a.htm\">";
    file("big.htm", big);
    panelPopup("big.htm", "mnuVerify");
    ASSERT_EQ(rows().size(), 2u);
    // The HREF row comes before the image row although the image stands first in the text; both
    // name a.htm.
    EXPECT_EQ(rows()[0].link, "a.htm");
    EXPECT_EQ(rows()[1].status, "OK");
    EXPECT_EQ(site().Label9.caption(), " " + std::to_string(big.size()) + " bytes");
    // The one byte added is a.htm loaded as an image. The page has 52,428,833 bytes, so 52,428,834
    // / 1800 gives 29127 seconds, or 485 minutes and 27 seconds.
    EXPECT_EQ(site().Label12.caption(), DownloadTimeText((static_cast<long long>(big.size()) + 1) / 1800 / 60,
                                                        (static_cast<long long>(big.size()) + 1) / 1800 % 60));
}

// --- the window: its entries, layouts and labels

TEST_F(SiteTest, TheEntriesRefuseAnUntitledDocumentAndAPanelFileThatIsNoPage) {
    startQuiet();
    file("PAGE.HTM", "<A HREF=\"x.htm\">");
    file("pic.gif", "GIF89a");
    // One answer for each of the three refusals that follow.
    for (int i = 0; i < 3; ++i) driver.answerMsgBox(mb::OK);
    choose(doc(1), "mnuVerifyLinks");
    panelPopup("PAGE.HTM", "mnuVerify");
    panelPopup("pic.gif", "mnuVerify");
    EXPECT_EQ(prompts(), (std::vector<std::string>{"File must be saved before verifying links.",
                                                   "Ardentine can't verify this type of file.",
                                                   "Ardentine can't verify this type of file."}));
    EXPECT_EQ(driver.messages()[0].title, "Ardentine 97");
    // A refusal comes before the window is loaded, so no empty checker is left behind.
    EXPECT_FALSE(app->SiteMngr.loaded());
    // The same page opened in its window can be checked.
    checkDocument(docs + "/PAGE.HTM");
    EXPECT_EQ(rows(), (std::vector<Row>{{2, "x.htm", "Broken Link", "", ""}}));
}

TEST_F(SiteTest, SinglePageModeShowsTheResultsAndTheStatusFrameOnly) {
    startQuiet();
    // The picture takes 120 seconds at 1800 bytes a second. The tags of the page below have 40
    // characters and are filled up to 1800, which adds one more second. The 121 seconds show as 2m
    // 1s, and their half, 60.5, rounds to 60 and shows as 1m 0s.
    file("logo.gif", std::string(1800 * 120, 'g'));
    const std::string text = "<TITLE>Front</TITLE><IMG SRC=\"logo.gif\">" + std::string(1800 - 40, ' ');
    const std::string page = file("front.htm", text);
    // Gives the page a fixed time stamp, so that the file date label below can be compared as
    // text.
    setFileDate(page);
    ui::SiteMngr& sm = checkDocument(page);
    EXPECT_TRUE(sm.visible());
    EXPECT_FALSE(sm.isModal());
    EXPECT_EQ(sm.caption(), "Site Brannock");
    EXPECT_EQ(sm.width(), 7415);
    EXPECT_EQ(sm.ListView1.left(), 120);
    EXPECT_EQ(sm.Frame1.left(), 120);
    // The list fills the window from its left edge at 120 up to 200 short of the window's width.
    EXPECT_EQ(sm.ListView1.width(), 7415 - 120 - 200);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&sm.Picture2, &sm.Drive1, &sm.Dir1, &sm.File1,
                                                                    &sm.Picture1, &sm.Command2, &sm.Label5, &sm.Label6})
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_FALSE(sm.mnuEdit.visible());
    EXPECT_FALSE(sm.mnuFunctions.visible());
    EXPECT_TRUE(sm.mnuFile.visible());
    // The hidden lists are still set up: they stand on the page's folder with the pattern for
    // pages and pictures.
    EXPECT_EQ(sm.Dir1.path(), docs);
    EXPECT_EQ(sm.File1.pattern(), "*.jpg;*.html;*.htm;*.gif");
    EXPECT_EQ(sm.ListView1.smallIcons(), &sm.ImageList1);
    EXPECT_EQ(sm.ImageList1.count(), 8);
    struct Label { forms::Label* l; std::string text; };
    const Label labels[] = {
        {&sm.Label1, "Current File:"}, {&sm.Label3, page}, {&sm.Label2, "File Title:"}, {&sm.Label4, "Front"},
        {&sm.Label7, "File Size:"}, {&sm.Label9, " " + std::to_string(text.size()) + " bytes"},
        {&sm.Label11, "File Date:"}, {&sm.Label10, "12/25/1998 7:05:09 PM"},
        {&sm.Label8, "Time to download page on 14.4 modem:"}, {&sm.Label12, " 2m 1s"},
        {&sm.Label14, "28.8:"}, {&sm.Label13, " 1m 0s"},
    };
    for (const Label& l : labels) {
        EXPECT_EQ(l.l->caption(), l.text) << l.l->name();
        EXPECT_TRUE(l.l->visible()) << l.l->name();
    }
    const auto& cols = sm.ListView1.columns();
    ASSERT_EQ(cols.size(), 4u);
    EXPECT_EQ(cols[0].text, "Links");
    EXPECT_EQ(cols[1].text, "Status");
    EXPECT_EQ(cols[3].text, "Text Location");
    // The first three columns fill the list's width exactly, so the text location starts at its
    // right edge and is reached by scrolling or by changing a column's width.
    EXPECT_EQ(cols[2].width, sm.ListView1.width() - cols[0].width - cols[1].width);
    // Resizing widens the list only.
    sm.setWidth(9000);
    EXPECT_EQ(sm.ListView1.width(), 9000 - 120 - 200);
    EXPECT_EQ(sm.Frame1.width(), 6975);
}

// Neither the check of another page nor the full-mode entry reloads the window. It remains the
// same object, with the first page's label and rows.
TEST_F(SiteTest, ASecondEntryOnlyBringsTheOpenWindowToTheFront) {
    startQuiet();
    const std::string first = file("first.htm", "<A HREF=\"one.htm\">");
    const std::string second = file("second.htm", "<A HREF=\"two.htm\">");
    ui::SiteMngr& sm = checkDocument(first);
    checkDocument(second);
    EXPECT_EQ(&site(), &sm);
    EXPECT_EQ(sm.Label3.caption(), first);
    EXPECT_EQ(rows(), (std::vector<Row>{{2, "one.htm", "Broken Link", "", ""}}));
    ShowSiteManagerFull(*app);
    EXPECT_EQ(sm.width(), 7415);   // the mode stays that of its loading
}

// Starts the checker without a page, with the folder and file lists in view. The tests then choose
// files in those lists as a user would.
class FullModeTest : public SiteTest {
protected:
    // Starts the program itself, so settings a test needs must be stored before this call. The two
    // logo files differ only in the case of their names and hold different content, which needs a
    // file system that tells them apart.
    ui::SiteMngr& openFull() {
        startQuiet();
        file("index.htm", "<TITLE>Index</TITLE><A HREF=\"sub/index.html\"><IMG SRC=\"logo.gif\">");
        file("logo.gif", "GIF89a");
        file("LOGO.GIF", "GIF89a <A HREF=\"index.htm\">");
        file("photo.jpeg", "jpeg");
        file("notes.txt", "text");
        fs::create_directory(docs + "/sub");
        file("sub/index.html", "<TITLE>Sub</TITLE>In the sub folder");
        choose(doc(1), "mnuSiteBrannock");
        return site();
    }
    // The file list counts from 0, while the result list counts from 1. An unknown name is
    // recorded as a failure, and 0 is returned so that the test can run on.
    int indexOf(const std::string& name) {
        for (int i = 0; i < site().File1.listCount(); ++i)
            if (site().File1.list(i) == name) return i;
        ADD_FAILURE() << name << " is not listed";
        return 0;
    }
};

TEST_F(FullModeTest, TheSiteManagerShowsItsListsToolBarAndMenusAndChecksNothing) {
    ui::SiteMngr& sm = openFull();
    EXPECT_EQ(sm.width(), 9615);
    EXPECT_EQ(sm.ListView1.left(), 2400);
    EXPECT_EQ(sm.Frame1.left(), 2400);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&sm.Picture2, &sm.Drive1, &sm.Dir1, &sm.File1,
                                                                    &sm.Picture1, &sm.Command2})
        EXPECT_TRUE(c->visible()) << c->name();
    for (forms::Menu* m : {&sm.mnuEdit, &sm.mnuOptions, &sm.mnuFunctions}) EXPECT_TRUE(m->visible()) << m->name();
    EXPECT_EQ(sm.mnuOptions.caption(), "&View");
    EXPECT_EQ(sm.ListView1.itemCount(), 0);
    EXPECT_FALSE(sm.Label3.visible());
    // With no page checked yet, the labels still carry their starting texts.
    EXPECT_EQ(sm.Label4.caption(), "Operation");
    EXPECT_EQ(sm.Label9.caption(), "---");
    // The lists start on the program's folder, showing every file until the folder changes.
    EXPECT_EQ(sm.Dir1.path(), docs);
    EXPECT_EQ(sm.File1.pattern(), "*.*");
    EXPECT_EQ(sm.Command2.caption(), "&Check Site");
}

// Here .jpeg counts as a picture, though a link to such a file is listed as a page. The test for
// pictures minds the case of the ending, which is why LOGO.GIF goes through the scanner.
TEST_F(FullModeTest, AFileClickChecksAPageButNoPictureNamedInSmallLetters) {
    ui::SiteMngr& sm = openFull();
    driver.select(sm.File1, indexOf("index.htm"));
    EXPECT_EQ(app->filePanel.SiteCurrentFile, docs + "/index.htm");
    EXPECT_EQ(sm.Label3.caption(), docs + "/index.htm");
    EXPECT_EQ(sm.Label4.caption(), "Index");
    // The title takes 20 characters, <A HREF=" another 9 and the link 14, so the closing quote is
    // character 44.
    EXPECT_EQ(rows(), (std::vector<Row>{{1, "sub/index.html", "OK", "Sub", "44"}, {3, "logo.gif", "OK", "Image", ""}}));
    for (const char* picture : {"logo.gif", "photo.jpeg"}) {
        driver.select(sm.File1, indexOf(picture));
        // Choosing a picture must also clear the rows of the page checked before it.
        EXPECT_EQ(sm.ListView1.itemCount(), 0) << picture;
        EXPECT_EQ(sm.Label2.caption(), "File Operation:") << picture;
        EXPECT_EQ(app->filePanel.SiteCurrentFile, docs + "/" + picture);
    }
    // In capitals the picture is read and scanned as a page.
    driver.select(sm.File1, indexOf("LOGO.GIF"));
    // "GIF89a " has 7 characters, the tag up to the quote 9 and index.htm 9, which puts the
    // closing quote at 26.
    EXPECT_EQ(rows(), (std::vector<Row>{{1, "index.htm", "OK", "Index", "26"}}));
    EXPECT_EQ(sm.Label3.caption(), docs + "/LOGO.GIF");
    // A new folder shows only pages and pictures.
    driver.select(sm.Dir1, 0);
    driver.dblClick(sm.Dir1);
    EXPECT_EQ(sm.Dir1.path(), docs + "/sub");
    EXPECT_EQ(sm.File1.pattern(), "*.jpg;*.html;*.htm;*.gif");
    // The pattern also matches .html, so the sub folder's one page stays listed.
    EXPECT_EQ(sm.File1.items(), std::vector<std::string>{"index.html"});
}

TEST_F(FullModeTest, MouseDownsRowClicksAndTheFunctionsPopUp) {
    ui::SiteMngr& sm = openFull();
    // Nothing chosen yet: the pop-up first, then the message.
    driver.answerPopup(std::nullopt);
    // The pop-up was dismissed without a choice, yet the message still comes, so it needs an
    // answer as well.
    driver.answerMsgBox(mb::OK);
    driver.press(sm.File1, forms::mouse::Right, 100, 3000);
    EXPECT_EQ(prompts(), std::vector<std::string>{"Select a file in order to view it with browser."});
    driver.select(sm.File1, indexOf("index.htm"));
    // A click on a row names the linked file; Quick View shows it.
    sm.ListView1.userClickItem(1);
    // The row shows "sub/index.html"; the click turns it into a full path from the folder of the
    // checked page.
    EXPECT_EQ(app->filePanel.SiteCurrentFile, docs + "/sub/index.html");
    std::string shown, caption;
    // Quick View is modal, so the command does not return until it closes. The handler has to copy
    // what it needs and then press the closing button.
    driver.onModal<ui::QuickView>([&](ui::QuickView& q) {
        shown = q.Text1.text();
        caption = q.caption();
        driver.click(q.Command1);
    });
    driver.answerPopup("mnuQuickView");
    driver.press(sm.ListView1, forms::mouse::Right);
    EXPECT_EQ(shown, "<TITLE>Sub</TITLE>In the sub folder");
    EXPECT_EQ(caption, "Quick View  - " + docs + "/sub/index.html");
    EXPECT_FALSE(app->QuickView.loaded());
    // The file list's pop-up acts on the file chosen before the right button went down, which
    // then becomes the current file.
    driver.answerPopup("mnuOpenEditor");
    driver.press(sm.File1, forms::mouse::Right);
    // The row click had made sub/index.html the current file, but the list's own choice is still
    // index.htm, and that is what opens.
    EXPECT_EQ(active()->caption(), docs + "/index.htm");
    EXPECT_EQ(app->filePanel.SiteCurrentFile, docs + "/index.htm");
}

TEST_F(FullModeTest, TheBrowserTheGraphicsProgramAndThePreferences) {
    store("Apps", "Browser", "/opt/web/browser");
    store("Apps", "ImageMapper", "/opt/tools/paint");
    ui::SiteMngr& sm = openFull();
    // Records the command lines instead of starting programs, so the test can compare program and
    // arguments.
    auto& launcher = *app->services->recordingLauncher();
    // The button wants a file chosen in the list.
    driver.answerMsgBox(mb::OK);
    driver.click(sm.SSCommand1);
    EXPECT_EQ(prompts(), std::vector<std::string>{"Select a file in order to view it with browser."});
    // The message replaces the start of the browser; it does not just come before it.
    EXPECT_TRUE(launcher.started.empty());
    driver.select(sm.File1, indexOf("index.htm"));
    driver.click(sm.SSCommand1);
    // The menu shows the current file: here the linked page of a clicked row.
    sm.ListView1.userClickItem(1);
    driver.chooseMenu(sm, "mnuBrowser");
    driver.chooseMenu(sm, "mnuOpenGraphics");
    // Three starts in the order of the commands: the button passes the list's choice, the menu the
    // current file, and the graphics program gets no file at all.
    EXPECT_EQ(launcher.started, (std::vector<std::vector<std::string>>{{"/opt/web/browser", docs + "/index.htm"},
                                                                        {"/opt/web/browser", docs + "/sub/index.html"},
                                                                        {"/opt/tools/paint"}}));
    bool shown = false;
    // The flag shows that the window really opened, as a handler that is never called would fail
    // nothing by itself.
    driver.onModalNamed("OptionsFrm", [&](forms::Form& f) { shown = true; f.Unload(); });
    driver.chooseMenu(sm, "mnuPreferences");
    EXPECT_TRUE(shown);
}

TEST_F(FullModeTest, TheEditorAndGlobalReplaceCommandsAndExit) {
    ui::SiteMngr& sm = openFull();
    // No file chosen: said plainly, nothing opens.
    driver.answerMsgBox(mb::OK);
    driver.click(sm.SSCommand27);
    EXPECT_EQ(prompts(), std::vector<std::string>{"No file is selected."});
    // The one window is the untitled document from the start of the program.
    EXPECT_EQ(openWindows(), 1);
    driver.select(sm.File1, indexOf("notes.txt"));
    driver.chooseMenu(sm, "mnuOpenEditor");
    EXPECT_EQ(openWindows(), 2);
    EXPECT_EQ(active()->caption(), docs + "/notes.txt");
    EXPECT_EQ(active()->RichTextBox1.text(), "text");
    int shown = 0;
    // Registered twice because the window opens twice, first from the tool bar and then from the
    // menu; each handler serves one opening.
    driver.onModal<ui::GlobalReplace>([&](ui::GlobalReplace& g) { ++shown; g.Unload(); });
    driver.onModal<ui::GlobalReplace>([&](ui::GlobalReplace& g) { ++shown; g.Unload(); });
    driver.click(sm.SSCommand2);
    driver.chooseMenu(sm, "mnuGlobalReplace");
    EXPECT_EQ(shown, 2);
    driver.chooseMenu(sm, "mnuExit");
    EXPECT_FALSE(app->SiteMngr.loaded());
}

// Hovering starts a timer, and the tip is shown when it fires. Each way of hiding the tip is
// followed by more time passing, to prove that the timer no longer brings it back.
TEST_F(FullModeTest, TipsShowAfterTheTimerAndHideAsTheMouseMovesOn) {
    ui::SiteMngr& sm = openFull();
    struct Tip { forms::Control* button; forms::TextBox* box; const char* text; int width, left, top; };
    // The expected places are written as sums. The tool-bar tips start at 560, 1040 and 1610. For
    // the last tip 1215 / 2 is a whole-number division giving 607, so it starts at 1447, with its
    // top at 5690.
    const Tip tips[] = {
        {&sm.SSCommand1, &sm.txtToolTip2, "View Web page with Browser ", 2200, 30 + 495 + 35, 0},
        {&sm.SSCommand27, &sm.txtToolTip2, "Open Web page with Ardentine ", 2600, 510 + 495 + 35, 0},
        {&sm.SSCommand2, &sm.txtToolTip2, "Global Replace", 1200, 1080 + 495 + 35, 0},
        {&sm.Command2, &sm.txtToolTip, "Select main page of site and click here to check entire Web site", 4750,
         840 + 1215 / 2, 6075 - 350 - 35},
    };
    for (const Tip& t : tips) {
        SCOPED_TRACE(t.text);
        driver.hover(*t.button);
        // The tip must wait for the timer and not show on the first mouse move.
        EXPECT_FALSE(t.box->visible());
        driver.advance(400);
        EXPECT_TRUE(t.box->visible());
        EXPECT_EQ(t.box->text(), t.text);
        EXPECT_EQ(t.box->width(), t.width);
        EXPECT_EQ(t.box->left(), t.left);
        EXPECT_EQ(t.box->top(), t.top);
        // Over the window's own surface both go and the timer stops.
        driver.hover(sm);
        EXPECT_FALSE(sm.txtToolTip.visible());
        EXPECT_FALSE(sm.txtToolTip2.visible());
        // Twice the time that was enough to show the tip, so a timer still running would be
        // noticed.
        driver.advance(800);
        EXPECT_FALSE(t.box->visible());
    }
    // Over a list, over the tip itself, and a click on a tool-bar button hide the tool-bar tip.
    struct Hide { const char* how; std::function<void()> act; };
    // Each entry pairs a name for the failure trace with one action. The click needs a queued
    // answer because no file is chosen and the button therefore shows its message.
    const Hide hides[] = {
        {"file list", [&] { driver.hover(sm.File1); }},
        {"folder list", [&] { driver.hover(sm.Dir1); }},
        {"result list", [&] { driver.hover(sm.ListView1); }},
        {"the tip", [&] { driver.hover(sm.txtToolTip2); }},
        {"a click", [&] { driver.answerMsgBox(mb::OK); driver.click(sm.SSCommand27); }},
    };
    for (const Hide& h : hides) {
        SCOPED_TRACE(h.how);
        driver.hover(sm.SSCommand2);
        driver.advance(400);
        // Without a visible tip to begin with, the checks that it is hidden would pass without
        // proving anything.
        ASSERT_TRUE(sm.txtToolTip2.visible());
        h.act();
        EXPECT_FALSE(sm.txtToolTip2.visible());
        driver.advance(800);
        EXPECT_FALSE(sm.txtToolTip2.visible());
    }
    // The tip of "&Check Site" goes when the mouse moves over it.
    driver.hover(sm.Command2);
    driver.advance(400);
    driver.hover(sm.txtToolTip);
    EXPECT_FALSE(sm.txtToolTip.visible());
}

// --- Quick View

TEST_F(FullModeTest, QuickViewShowsUpTo64KAndSavesInTheFilesOwnEncoding) {
    ui::SiteMngr& sm = openFull();
    file("fits.htm", std::string(64000, 'a'));
    file("over.htm", std::string(64001, 'a'));
    file("latin.htm", "caf\xE9\r\nline");
    // The list was filled when the window opened, so the three files written since then must be
    // read in before indexOf can find them.
    sm.File1.refresh();
    // Selecting the file also runs the click's check of the page. An empty fn stands for a case
    // where a message appears and no Quick View window opens, so no handler is registered.
    auto quickView = [&](const std::string& name, std::function<void(ui::QuickView&)> fn) {
        driver.select(sm.File1, indexOf(name));
        if (fn) driver.onModal<ui::QuickView>(std::move(fn));
        driver.chooseMenu(sm, "mnuQuickView");
    };
    // Kept outside the handler, so that the comparison after it fails if the window never opened.
    std::size_t shown = 0;
    quickView("fits.htm", [&](ui::QuickView& q) {
        shown = q.Text1.text().size();
        EXPECT_EQ(q.left(), 2145);
        EXPECT_EQ(q.top(), 1650);
        EXPECT_FALSE(q.maxButton);
        q.Unload();
    });
    EXPECT_EQ(shown, 64000u);
    driver.answerMsgBox(mb::OK);
    quickView("over.htm", nullptr);
    // One message, although the file was both clicked and viewed: the size limit applies to Quick
    // View, not to the check.
    EXPECT_EQ(prompts(), std::vector<std::string>{"Ardentine cannot open documents larger than 64K."});
    // An edit saved: the text and one CR LF, back in Windows-1252.
    quickView("latin.htm", [&](ui::QuickView& q) {
        // The file's single byte E9 is shown as the UTF-8 pair C3 A9; on saving, the typed letters
        // go back to one byte each.
        EXPECT_EQ(q.Text1.text(), "caf\xC3\xA9\r\nline");
        q.Text1.setSelStart(static_cast<long long>(q.Text1.text().size()));
        driver.type(q.Text1, " \xC3\xA9t\xC3\xA9");
        driver.click(q.Command2);
        EXPECT_TRUE(q.loaded());   // the window stays open
        driver.click(q.Command1);
    });
    // The text had no line end after its last line, and the save adds one.
    EXPECT_EQ(read(docs + "/latin.htm"), "caf\xE9\r\nline \xE9t\xE9\r\n");
    // A file that vanished or cannot be written.
    // A file gone since it was listed: its click and Quick View both say so.
    fs::remove(docs + "/fits.htm");
    // The list has not been refreshed, so the removed file can still be selected. One answer is
    // for the click's message and one for Quick View's.
    driver.answerMsgBox(mb::OK);
    driver.answerMsgBox(mb::OK);
    quickView("fits.htm", nullptr);
    // The size message from earlier is still in the record, so only the last two prompts are
    // compared.
    const std::vector<std::string> all = prompts();
    EXPECT_EQ(std::vector<std::string>(all.end() - 2, all.end()),
              std::vector<std::string>(2, "Can't open file: " + docs + "/fits.htm"));
    ::chmod((docs + "/latin.htm").c_str(), 0444);
    // Read after the earlier save, so the comparison at the end shows that the failed save left
    // even that content untouched.
    std::string before = read(docs + "/latin.htm");
    quickView("latin.htm", [&](ui::QuickView& q) {
        driver.type(q.Text1, "lost?");
        // Queued inside the handler just before the save button, whose failure brings up the
        // message. The window stays open after it and has to be closed by its own button.
        driver.answerMsgBox(mb::OK);
        driver.click(q.Command2);
        driver.click(q.Command1);
    });
    EXPECT_EQ(prompts().back(), "Error#  75: Path/File access error\r\nRead-only file.  File not saved.");
    EXPECT_EQ(driver.messages().back().icon, mb::Exclamation);
    EXPECT_EQ(read(docs + "/latin.htm"), before);
}

} // namespace
} // namespace ardentine::testing
