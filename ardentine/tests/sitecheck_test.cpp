// The whole-site check from the site manager's "&Check Site" and the File Properties dialog from
// its two entries: the exact bytes of both reports, the rows, the end labels and message, and every
// label of File Properties for pages, images and other files.
#include "fixture.h"

#include "ardentine/sitemanager/fileprops.h"
#include "ardentine/sitemanager/scanner.h"
#include "ardentine/sitemanager/sitecheck.h"
#include "ardentine/sitemanager/sitemngr.h"
#include "base/strings.h"

namespace ardentine::testing {
namespace {

namespace fs = std::filesystem;
// The indent of ten spaces that both reports put before a link.
const std::string Ten(10, ' ');

// One line of the site manager's result list. The defaulted comparison lets a whole list be
// checked against the expected one in a single step.
struct Row {
    int icon;
    std::string link, status, where;
    bool operator==(const Row&) const = default;
};
// GoogleTest finds this operator by the argument's type and uses it to print the rows of a failed
// comparison readably.
std::ostream& operator<<(std::ostream& o, const Row& r) {
    return o << "{" << r.icon << ", \"" << r.link << "\", \"" << r.status << "\", \"" << r.where << "\"}";
}

// ResolveLinkPath works in place on shared state: it takes the link from ScannedLink and the
// page's folder from CurrentFolder, and leaves in them the rest of the link and the folder that
// rest belongs to.
TEST_F(ArdentineTest, LinksResolveAgainstTheirPageTheSitesMainFolderAndTheRoot) {
    startQuiet();
    struct Case { const char* link; const char* from; const char* value; const char* folder; };
    // A leading slash or backslash means the site's main folder, not the root of the disk. Each
    // leading "../" takes one folder off: from "/site/a/b/" two of them lead to "/site/", and four
    // from "/site/sub/" stop at "/". For "img/../a.gif" the first three characters go and the
    // folder rises from "/site/sub/" to "/site/". Backslashes become slashes, blanks stay, and an
    // address with a scheme is left alone, even in capitals and with ".." inside.
    const Case cases[] = {
        {"/a.htm", "/site/sub/", "a.htm", "/site/"},
        {"\\a.htm", "/site/sub/", "a.htm", "/site/"},
        {"/", "/site/sub/", "/", "/site"},                 // the folder rule then names "/site/index.html"
        {"../a.htm", "/site/sub/", "a.htm", "/site/"},
        {"../../a.htm", "/site/a/b/", "a.htm", "/site/"},
        {"../../../../a.htm", "/site/sub/", "a.htm", "/"},
        {"..\\img\\a.gif", "/site/sub/", "img/a.gif", "/site/"},
        {"img/../a.gif", "/site/sub/", "/../a.gif", "/site/"},   // a ".." inside: up one, three characters cut
        {"sub/", "/site/", "sub/", "/site/"},
        {" a.htm ", "/site/", " a.htm ", "/site/"},
        {"a.htm#part?x=1", "/site/", "a.htm#part?x=1", "/site/"},
        {"sub\\a.htm", "/site/", "sub/a.htm", "/site/"},
        {"HTTP://example.org/../a.htm", "/site/", "HTTP://example.org/../a.htm", "/site/"},
    };
    auto& st = app->siteManager;
    st.SiteRootFolder = "/site/";
    for (const Case& c : cases) {
        // Both inputs are set again for every case, since the call before has overwritten them.
        st.ScannedLink = c.link;
        app->findReplace.CurrentFolder = c.from;
        ResolveLinkPath(*app);
        EXPECT_EQ(st.ScannedLink, c.value) << c.link;
        EXPECT_EQ(app->findReplace.CurrentFolder, c.folder) << c.link;
    }
    // Dot parts are folded, so that two spellings of one path compare equal. Case and blanks are
    // kept, because they can name a different file.
    EXPECT_EQ(QueuedFileForm("/site/./a.htm"), "/site/a.htm");
    EXPECT_EQ(QueuedFileForm("/site/sub/../a.htm"), "/site/a.htm");
    EXPECT_EQ(QueuedFileForm("/site/A.htm"), "/site/A.htm");
    EXPECT_EQ(QueuedFileForm("/site/ a.htm "), "/site/ a.htm ");
}

// Drives the site manager as a user would: open it from document 1, pick a start page in its file
// list, click Command2, then compare the list and the report files.
class SiteCheckTest : public ArdentineTest {
protected:
    ui::SiteMngr& openFull() {
        choose(doc(1), "mnuSiteBrannock");
        return *app->SiteMngr.ifLoaded();
    }
    // The list is refreshed first, so that files the test has made are in it. A name that is not
    // found marks the test as failed but does not stop it.
    void pick(ui::SiteMngr& sm, const std::string& name) {
        sm.File1.refresh();
        for (int i = 0; i < sm.File1.listCount(); ++i)
            if (sm.File1.list(i) == name) {
                driver.select(sm.File1, i);
                return;
            }
        ADD_FAILURE() << name << " is not listed";
    }
    std::vector<Row> rows(ui::SiteMngr& sm) {
        std::vector<Row> out;
        // List items count from 1, so the last index is itemCount() itself. Column 1 holds the
        // status and column 2 the place of the error.
        for (int i = 1; i <= sm.ListView1.itemCount(); ++i)
            out.push_back({sm.ListView1.item(i).icon, sm.ListView1.item(i).text, sm.ListView1.subItem(i, 1),
                           sm.ListView1.subItem(i, 2)});
        return out;
    }
    // A queued file's block of the link report.
    static std::string block(const std::string& path, std::vector<std::string> frames, std::vector<std::string> links,
                             std::vector<std::string> backgrounds, std::vector<std::string> images) {
        // The blank lines belong to the front of a block, so the report does not end with them.
        std::string out = "\r\n\r\n" + path + "\r\n";
        // Every heading but the first has an empty line before it, and a heading is written even
        // when it has no values.
        auto lines = [&](const char* heading, const std::vector<std::string>& values, bool first) {
            if (!first) out += "\r\n";
            out += std::string(heading) + "\r\n";
            for (const auto& v : values) out += Ten + v + "\r\n";
        };
        lines("   Frame Source Links:", frames, true);
        lines("   Links:", links, false);
        lines("   Background Image:", backgrounds, false);
        lines("   Images:", images, false);
        return out;
    }
};

TEST_F(SiteCheckTest, TheCrawlVisitsEveryLocalFileOnceAndWritesBothReportsExactly) {
    startQuiet();
    const std::string d = docs + "/";
    // The start page holds one of each kind of link: a file named twice and once more in other
    // capitals, web and mail addresses, a link inside a comment, scripts with and without a query,
    // a link back to itself and one with blanks in its name. The commented link must appear in
    // neither report.
    file("index.htm",
         "<TITLE>Home</TITLE>\r\n<FRAME SRC=\"top.htm\">\r\n"
         "<A HREF=\"sub/page.htm\"><A HREF=\"about.htm\"><A HREF=\"About.htm\"><A HREF=\"about.htm\">\r\n"
         "<A HREF=\"http://example.org/\"><A HREF=\"HTTPS://example.org/x\"><A HREF=\"mailto:a@example.org\">\r\n"
         "<!-- <A HREF=\"commented.htm\"> -->\r\n"
         "<A HREF=\"join.cgi?x=1\"><A HREF=\"vote.cgi\"><A HREF=\"run.pl\"><A HREF=\"tool.pl?go\">\r\n"
         "<A HREF=\"notes.txt\"><A HREF=\"./index.htm\"><A HREF=\" gone.htm \">\r\n"
         "<BODY BACKGROUND=\"img/back.gif\">\r\n<IMG SRC=\"img/logo.gif\"><IMG SRC=\"img/none.jpg\">\r\n");
    file("top.htm", "<A HREF=\"data.bin\"><IMG SRC=\"pic.png\">");
    fs::create_directory(d + "sub");
    fs::create_directory(d + "img");
    // Links here resolve from "sub/": "./page.htm" is the page itself, and "/" leads to
    // "/index.html" in the main folder, which does not exist and so counts as broken.
    file("sub/page.htm", "<A HREF=\"../about.htm\"><A HREF=\"./page.htm\"><A HREF=\"/\">"
                         "<IMG SRC=\"../img/logo.gif\"><IMG SRC=\"..\\img\\missing.gif\">");
    file("about.htm", "<A HREF=\"index.htm\">");
    // Gives the second spelling a file of its own name, so both spellings exist and both are
    // visited. This needs a file system that tells capitals from small letters.
    fs::create_symlink(d + "about.htm", d + "About.htm");
    // These two exist, so "join.cgi?x=1" and "tool.pl?go" are not broken: the query is no part of
    // the file name. "vote.cgi" and "run.pl" are left out on purpose and are reported.
    file("join.cgi", "#!/bin/sh");
    file("tool.pl", "#!/usr/bin/perl");
    // A file that is no page is still searched for links; this one is the sole way to big.htm.
    file("notes.txt", "plain words, HREF=\"big.htm\" in them");
    // The length is given because the text starts with a NUL, at which a plain literal would end
    // and leave the file empty.
    file("data.bin", std::string("\0\1\2HREF=\"nothere.htm\"\0\0", 24));
    // Read just before the file that cannot be read, whose block must not repeat its link.
    file("pic.png", "\x89PNG\r\n HREF=\"pngtext.htm\"");
    file("img/back.gif", "GIF89a");
    file("img/logo.gif", "GIF89a");
    // Too large to be read: the check says so and goes on.
    file("big.htm", "");
    // Sets the size to 65 MB without writing the content.
    fs::resize_file(d + "big.htm", 65u * 1024u * 1024u);

    ui::SiteMngr& sm = openFull();
    pick(sm, "index.htm");   // a page check first: its title goes into the caption
    // The whole check runs inside the click, so the answers have to be queued before it, in the
    // order in which the boxes appear.
    driver.answerMsgBox(mb::OK);   // big.htm cannot be read
    driver.answerMsgBox(mb::OK);   // the end message
    driver.click(sm.Command2);

    // The start page's part is a flat list without headings, while later files get a block with
    // all four. Links stand as written in the page, and "about.htm" is listed twice although it is
    // visited once.
    const std::string linkReport =
        d + "index.htm\r\n" + Ten + "top.htm\r\n" + Ten + "sub/page.htm\r\n" + Ten + "about.htm\r\n" + Ten +
        "About.htm\r\n" + Ten + "about.htm\r\n" + Ten + "http://example.org/\r\n" + Ten + "HTTPS://example.org/x\r\n" +
        Ten + "mailto:a@example.org\r\n" + Ten + "join.cgi?x=1\r\n" + Ten + "vote.cgi\r\n" + Ten + "run.pl\r\n" + Ten + "tool.pl?go\r\n" + Ten +
        "notes.txt\r\n" + Ten + "./index.htm\r\n" + Ten + " gone.htm \r\n" + Ten + "img/back.gif\r\n" + Ten +
        "img/logo.gif\r\n" + Ten + "img/none.jpg\r\n" +
        block(d + "top.htm", {}, {"data.bin"}, {}, {"pic.png"}) +
        block(d + "sub/page.htm", {}, {"../about.htm", "./page.htm", "/"}, {}, {"../img/logo.gif", "..\\img\\missing.gif"}) +
        block(d + "about.htm", {}, {"index.htm"}, {}, {}) + block(d + "About.htm", {}, {"index.htm"}, {}, {}) +
        block(d + "notes.txt", {}, {"big.htm"}, {}, {}) + block(d + "data.bin", {}, {"nothere.htm"}, {}, {}) +
        block(d + "pic.png", {}, {"pngtext.htm"}, {}, {}) + block(d + "big.htm", {}, {}, {}, {});
    EXPECT_EQ(read(d + "LinkReport.txt"), linkReport);
    // Every visited file gets its path here, even without an error. Broken links are shown in
    // resolved form: "..\img\missing.gif" appears as "img/missing.gif", and "/" as "/index.html".
    const std::string brokenReport =
        d + "index.htm\r\n" + Ten + "vote.cgi\r\n" + Ten + "run.pl\r\n" + Ten + " gone.htm \r\n" + Ten + "img/none.jpg\r\n" +
        "\r\n\r\n" + d + "top.htm\r\n" + "\r\n\r\n" + d + "sub/page.htm\r\n" + Ten + "/index.html\r\n" + Ten +
        "img/missing.gif\r\n" + "\r\n\r\n" + d + "about.htm\r\n" + "\r\n\r\n" + d + "About.htm\r\n" + "\r\n\r\n" + d +
        "notes.txt\r\n" + "\r\n\r\n" + d + "data.bin\r\n" + Ten + "nothere.htm\r\n" + "\r\n\r\n" + d + "pic.png\r\n" + Ten +
        "pngtext.htm\r\n" +
        "\r\n\r\n" + d + "big.htm\r\n";
    EXPECT_EQ(read(d + "BrokenLinks.txt"), brokenReport);

    const std::string index = d + "index.htm", page = d + "sub/page.htm";
    // The rows come in the order of the visit and match the broken report: four from the start
    // page, two from sub/page.htm and one each from data.bin and pic.png, which makes the 8 errors
    // of the end label.
    EXPECT_EQ(rows(sm), (std::vector<Row>{
                            {7, "vote.cgi", "Broken CGI link", index},
                            {7, "run.pl", "Broken CGI link", index},
                            {2, " gone.htm ", "Broken Link", index},
                            {4, "img/none.jpg", "Missing Image", index},
                            {2, "/index.html", "Broken Link", page},
                            {4, "img/missing.gif", "Missing Image", page},
                            {2, "nothere.htm", "Broken Link", d + "data.bin"},
                            {2, "pngtext.htm", "Broken Link", d + "pic.png"},
                        }));
    EXPECT_EQ(sm.ListView1.columns().at(2).text, "Error Location");
    // The visit goes breadth first: the start page's own links come before data.bin and pic.png,
    // found in top.htm, and big.htm, found in notes.txt, comes last. The existing GIF images and
    // scripts are checked but not queued, whereas the PNG image is.
    const std::vector<std::string> queue = {index, d + "top.htm", page, d + "about.htm", d + "About.htm",
                                            d + "notes.txt", d + "data.bin", d + "pic.png", d + "big.htm"};
    EXPECT_EQ(sm.ParsedFilesList.items(), queue);
    EXPECT_EQ(sm.caption(), "Site Brannock - Home");
    // The number carries a leading space and equals the length of the queue, the start page
    // included.
    EXPECT_EQ(sm.Label6.caption(), " 9");
    EXPECT_EQ(sm.Label4.caption(), "Finished! 8 Errors in Site");
    EXPECT_EQ(sm.Label3.caption(), "");
    EXPECT_TRUE(sm.Label5.visible());
    EXPECT_EQ(sm.Label5.caption(), "Number of pages in site:");
    for (forms::Label* l : {&sm.Label7, &sm.Label9, &sm.Label12, &sm.Label13}) EXPECT_FALSE(l->visible()) << l->name();
    ASSERT_EQ(driver.messages().size(), 2u);
    EXPECT_EQ(driver.messages()[0].prompt, "Can't open file: " + d + "big.htm");
    EXPECT_EQ(driver.messages()[1].prompt,
              "Web site analysis is complete.  Refer to the following files\r\n in the Web site's main directory (" + d +
                  ")\r\nfor more information:\r\n\r\n-   BrokenLinks.txt\r\n-   LinkReport.txt");
    EXPECT_EQ(app->findReplace.SearchNotFound, 0);
}

TEST_F(SiteCheckTest, AStartPageWithoutLocalLinksAndTheRefusals) {
    startQuiet();
    file("lonely.htm", "<A HREF=\"http://example.org/\">out</A>");
    // An old report shows two things: a refused check leaves it as it was, and a real one replaces
    // it instead of adding to it.
    file("LinkReport.txt", "left from an earlier run");
    ui::SiteMngr& sm = openFull();
    // No start page chosen: asked for, nothing checked.
    driver.answerMsgBox(mb::OK);
    driver.click(sm.Command2);
    EXPECT_EQ(driver.messages().back().prompt,
              "Select the main page of the site in the file list, then click \"Check Site\" again.");
    EXPECT_EQ(read(docs + "/LinkReport.txt"), "left from an earlier run");
    pick(sm, "lonely.htm");
    driver.answerMsgBox(mb::OK);
    driver.click(sm.Command2);
    EXPECT_EQ(read(docs + "/LinkReport.txt"), docs + "/lonely.htm\r\n" + Ten + "http://example.org/\r\n");
    // The broken report is written even when nothing is broken, and then holds just the path of
    // the start page.
    EXPECT_EQ(read(docs + "/BrokenLinks.txt"), docs + "/lonely.htm\r\n");
    EXPECT_EQ(sm.Label4.caption(), "Finished! 0 Errors in Site");
    EXPECT_EQ(sm.Label6.caption(), " 1");
    EXPECT_EQ(sm.ListView1.itemCount(), 0);
}

// One failed report does not stop the other: BrokenLinks.txt is still complete, and the end
// message names the failed file with its error in place of the usual text.
TEST_F(SiteCheckTest, AReportThatCannotBeWrittenIsNamedInTheEndMessage) {
    startQuiet();
    file("index.htm", "<A HREF=\"gone.htm\">");
    // A folder where the report should be: it cannot be written (a read-only folder does the same
    // for an ordinary user; the tests may run with every permission).
    fs::create_directory(docs + "/LinkReport.txt");
    ui::SiteMngr& sm = openFull();
    pick(sm, "index.htm");
    driver.answerMsgBox(mb::OK);
    driver.click(sm.Command2);
    const auto& end = driver.messages().back();
    EXPECT_EQ(end.prompt, "Web site analysis is complete, but these reports could not be written:\r\n-   " + docs +
                              "/LinkReport.txt: Path/File access error");
    EXPECT_EQ(end.icon, mb::Exclamation);
    EXPECT_EQ(read(docs + "/BrokenLinks.txt"), docs + "/index.htm\r\n" + Ten + "gone.htm\r\n");
}

// --- File Properties

class FilePropsTest : public ArdentineTest {
protected:
    // The dialog's captions by meaning. The two switches tell whether Picture1, shown for pages,
    // and Picture2, shown for images, are visible.
    struct Labels { std::string type, name, title, date, size, withImages, at144, at288; bool page, image; };
    // "&Properties..." of the panel's pop-up on a file; the labels as the dialog shows them.
    Labels fromPanel(const std::string& name) {
        Labels seen;
        // The dialog is modal, so its handler is registered before the pop-up opens it. The labels
        // are copied before the click, because the dialog is unloaded once it closes.
        driver.onModal<ui::FileProps>([&](ui::FileProps& f) { seen = read(f); driver.click(f.Command1); });
        panelPopup(name, "mnuFileProps");
        EXPECT_FALSE(app->FileProps.loaded());
        return seen;
    }
    // The values fill Labels by position, so this order has to follow the order of its fields; the
    // label numbers themselves are in no order.
    static Labels read(ui::FileProps& f) {
        return {f.Label8.caption(), f.Label7.caption(), f.Label6.caption(), f.Label1.caption(), f.Label2.caption(),
                f.Label4.caption(), f.Label3.caption(), f.Label5.caption(), f.Picture1.visible(), f.Picture2.visible()};
    }
    // base::Str puts a space before a number that is not negative, which adds to the spaces in the
    // expected captions. A size of -1 has the minus sign there instead.
    static std::string bytes(long long n) { return base::Str(n) + " bytes"; }
};

TEST_F(FilePropsTest, APageShowsItsTitleAndItsSizeWithEveryImageItNames) {
    startQuiet();
    file("a.gif", std::string(1000, 'a'));
    file("back.gif", std::string(500, 'b'));
    const std::string text =
        "<HTML><HEAD><TITLE> Props </TITLE></HEAD><BODY BACKGROUND=\"back.gif\">\r\n"
        "<IMG SRC=\"a.gif\"><IMG SRC=\"b.gif\"><IMG SRC=\"a.gif\"><!-- <IMG SRC=\"a.gif\"> --><IMG ALT=\"x\" SRC=\"a.gif\">" +
        std::string(3600, ' ');
    const std::string path = file("p.htm", text);
    setFileDate(path);
    const long long size = static_cast<long long>(text.size());
    // The background adds 500 and a.gif adds 1000 twice: a repeated image counts again, but two of
    // its four mentions do not count. b.gif does not exist and adds nothing.
    const long long total = size + 500 + 2000;
    // A title left over from an earlier page has to be replaced by this page's own, which is shown
    // without the blanks around it.
    app->siteManager.ScannedPageTitle = "stale";
    const Labels l = fromPanel("p.htm");
    EXPECT_EQ(l.type, "File Type:     HTML Document");
    EXPECT_EQ(l.name, "File name:     p.htm");
    EXPECT_EQ(l.title, "Web Page Title:     Props");
    EXPECT_EQ(l.date, "Last Modified:     12/25/1998 7:05:09 PM");
    EXPECT_EQ(l.size, "File Size:    " + bytes(size));
    EXPECT_EQ(l.withImages, "File size including all images contained within it:    " + bytes(total));
    // The time follows from the total, not from the page alone: 6273 bytes at 1800 a second are
    // about 3.5 and show as 3 seconds, while the page's own 3773 would give about 2.
    EXPECT_EQ(l.at144, "Time to download using a 14.4 modem:    0m 3s");
    EXPECT_EQ(l.at288, "Time to download using a 28.8 modem:    0m 2s");
    EXPECT_TRUE(l.page);
    EXPECT_FALSE(l.image);
    EXPECT_EQ(app->findReplace.CurrentFolder, docs + "/");
}

// The type comes from the ending, whatever its capitals. "jpg" is known but "jpeg" is not, and a
// text file is not read for a title or images even if it contains them.
TEST_F(FilePropsTest, EachKindOfFileGetsItsTypeLineAndPicture) {
    startQuiet();
    file("b.gif", std::string(3600, 'g'));
    panelPopup("b.gif", "mnuAllFileview");   // every file listed
    struct Case { const char* name; std::string text; const char* type; bool page, image; };
    const Case cases[] = {
        {"A.HTM", "<TITLE>Capital</TITLE>", "File Type:     HTML Document", true, false},
        {"s.shtml", "<TITLE>Server side</TITLE>", "File Type:     HTML Document", true, false},
        {"pic.GIF", std::string(3600, 'x'), "File Type:     GIF Image", false, true},
        {"photo.jpg", std::string(1800, 'x'), "File Type:     JPG Image", false, true},
        {"photo.jpeg", std::string(1800, 'x'), "File Type:     Unknown", false, false},
        {"notes.txt", "<TITLE>not read</TITLE><IMG SRC=\"b.gif\">", "File Type:     Unknown", false, false},
        {"bg.htm", "<BODY BACKGROUND=\"b.gif\"><TITLE>Late</TITLE>", "File Type:     HTML Document", true, false},
        {"none.htm", "<P>no title</P>", "File Type:     HTML Document", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        file(c.name, c.text);
        const Labels l = fromPanel(c.name);
        EXPECT_EQ(l.type, c.type);
        EXPECT_EQ(l.name, std::string("File name:     ") + c.name);
        EXPECT_EQ(l.size, "File Size:    " + bytes(static_cast<long long>(c.text.size())));
        EXPECT_EQ(l.page, c.page);
        EXPECT_EQ(l.image, c.image);
        if (!c.page) {
            EXPECT_EQ(l.title, "");
            EXPECT_EQ(l.withImages, "");
            // Whole seconds at 1800 bytes each: 3600 bytes give 2, 1800 give 1, and the short
            // notes.txt gives 0.
            const long long s = static_cast<long long>(c.text.size()) / 1800;
            EXPECT_EQ(l.at144, "Time to download using a 14.4 modem:   " + DownloadTimeText(s / 60, s % 60));
        } else {
            // A background before "</TITLE>" is not counted: the scan starts past the title.
            EXPECT_EQ(l.withImages, "File size including all images contained within it:    " +
                                        bytes(static_cast<long long>(c.text.size())));
        }
    }
    EXPECT_EQ(fromPanel("none.htm").title, "Web Page Title:     ");
}

// The limit itself is still accepted. A refused page gets a message, and the dialog opens all the
// same with an empty title and the page's size without images.
TEST_F(FilePropsTest, PagesOver64000BytesAreRefusedAndSizesThatCannotBeReadShowMinusOne) {
    startQuiet();
    file("a.gif", "GIF89a");
    const std::string head = "<TITLE>Big</TITLE><IMG SRC=\"a.gif\">";
    // The filling makes up for the head, so the files have exactly 64000 and 64001 bytes. The
    // image adds the 6 bytes of "GIF89a", hence 64006 below.
    file("fits.htm", head + std::string(64000 - head.size(), ' '));
    file("over.htm", head + std::string(64001 - head.size(), ' '));
    Labels l = fromPanel("fits.htm");
    EXPECT_EQ(l.title, "Web Page Title:     Big");
    EXPECT_EQ(l.withImages, "File size including all images contained within it:    " + bytes(64006));
    driver.answerMsgBox(mb::OK);
    l = fromPanel("over.htm");
    EXPECT_EQ(driver.messages().back().prompt, "Ardentine cannot open documents larger than 64K.");
    EXPECT_EQ(l.title, "Web Page Title:     ");
    EXPECT_EQ(l.size, "File Size:    " + bytes(64001));
    EXPECT_EQ(l.withImages, "File size including all images contained within it:    " + bytes(64001));
    // A file gone between its choice and the dialog.
    file("gone.txt", "x");
    panelPopup("a.gif", "mnuAllFileview");
    mdi().File1.refresh();
    // The steps of fromPanel are spelled out here, because the file has to vanish after it is
    // selected and before the pop-up asks for its properties.
    for (int i = 0; i < mdi().File1.listCount(); ++i)
        if (mdi().File1.list(i) == "gone.txt") driver.select(mdi().File1, i);
    fs::remove(docs + "/gone.txt");
    Labels seen;
    driver.onModal<ui::FileProps>([&](ui::FileProps& f) { seen = read(f); driver.click(f.Command1); });
    driver.answerPopup("mnuFileProps");
    mdi().File1.onMouseDown(forms::mouse::Right, 0, 0, 0);
    // A size that cannot be read shows as -1, the date stays empty, and the download time is zero,
    // not negative.
    EXPECT_EQ(seen.size, "File Size:    -1 bytes");
    EXPECT_EQ(seen.date, "Last Modified:");
    EXPECT_EQ(seen.at144, "Time to download using a 14.4 modem:    0m 0s");
}

// An untitled document has no file to describe, so a message takes the dialog's place and the
// focus returns to the text.
TEST_F(FilePropsTest, TheDocumentWindowShowsItsCaptionAndRefusesAnUntitledDocument) {
    startQuiet();
    driver.answerMsgBox(mb::OK);
    choose(doc(1), "mnuViewFileProps");
    EXPECT_EQ(driver.messages().back().prompt, "Save this file before viewing file properties.");
    EXPECT_FALSE(app->FileProps.loaded());
    EXPECT_TRUE(doc(1).RichTextBox1.hasFocus());
    const std::string path = file("shown.htm", "<TITLE>Shown</TITLE>");
    OpenDocument(*app, path);
    Labels seen;
    int left = 0, top = 0;
    // The position is read inside the handler, while the dialog is still open; pressing Return on
    // its button then closes it.
    driver.onModal<ui::FileProps>([&](ui::FileProps& f) {
        seen = read(f);
        left = f.left();
        top = f.top();
        driver.key(f.Command1, forms::key::Return);
    });
    choose(*active(), "mnuViewFileProps");
    // From a document window the name is the full path, whereas the panel's entry shows the bare
    // file name.
    EXPECT_EQ(seen.name, "File name:     " + path);
    EXPECT_EQ(seen.title, "Web Page Title:     Shown");
    EXPECT_EQ(left, 2085);
    EXPECT_EQ(top, 2475);
    EXPECT_FALSE(app->FileProps.loaded());
}

} // namespace
} // namespace ardentine::testing
