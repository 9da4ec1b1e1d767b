/*
 * Crawls a site from the page selected in the file list and writes two reports into its main
 * folder. Command2_Click loads a page into text1 and lets SiteCrawl scan it for four attributes in
 * turn; nextLink resolves each value against the page's folder, checks it and queues local files
 * not met before. The click handler walks that same queue until no page is left, which ends
 * because a file's queued form is entered once. CurrentFolder is the working base and is moved by
 * ResolveLinkPath, so SetBaseFolder must run before each step.
 */
#include "ardentine/sitemanager/sitecheck.h"

#include <filesystem>
#include <unordered_set>
#include "ardentine/app.h"
#include "ardentine/sitemanager/scanner.h"
#include "ardentine/sitemanager/sitemngr.h"
#include "base/error.h"
#include "base/paths.h"
#include "base/strings.h"
#include "base/textfile.h"

namespace ardentine {

using base::tryStep;

namespace {
constexpr int Hourglass = 11;
const std::string Indent(10, ' ');
constexpr const char* CRLF = "\r\n";


// The crawl of one check: the reports kept whole in memory and written once at the end (the
// bytes are those of a line-by-line append), and the queue with a set for its membership test.
struct SiteCrawl {
    App& app;
    ui::SiteMngr& window;
    std::string linkReport, brokenReport;
    std::vector<std::string> queue;
    std::unordered_set<std::string> queued;

    void add(const std::string& file) {
        // Entries are not taken out again, so the queue's length is also the page count shown at
        // the end. The hidden list box is a copy, and a failure to fill it does not stop the
        // crawl.
        queue.push_back(file);
        queued.insert(file);
        tryStep([&] { window.ParsedFilesList.AddItem(file); });
    }

    void broken(int icon, const std::string& value, const char* status) {
        auto& st = app.siteManager;
        // The value here is the resolved one, without its leading "..", while the link report
        // holds it as the page wrote it. The row's third column names the page that holds the
        // link.
        brokenReport += Indent + value + CRLF;
        window.AddResultRow(icon, value, status, st.SitePagePath);
        ++st.SiteErrorCount;
    }

    // One step: the next value reported, resolved, checked and, when it is a local file that
    // exists and is not queued yet, queued.
    void nextLink(const char* attribute) {
        auto& st = app.siteManager;
        auto& fr = app.findReplace;
        std::size_t caret = window.text1.selStart();
        std::string value;
        const bool got = ScanStep(app, window.text1.text(), window.text1Upper(), caret, attribute, value);
        tryStep([&] { window.text1.setSelStart(static_cast<long long>(caret)); });
        if (!got) return;
        st.ScannedLink = value;   // blanks kept: reported and looked up as written
        linkReport += Indent + value + CRLF;
        // Must come before the file tests below: it may change both the value and CurrentFolder,
        // and these two are joined to make the path.
        ResolveLinkPath(app);
        std::string& v = st.ScannedLink;
        if (!v.empty() && v.back() == '/') v += "index.html";
        const std::string lower = base::LCase(v);
        // Remote addresses are left before the script test, so a ".cgi" on another site is not
        // looked for on the disk.
        if (IsRemoteLink(v)) return;
        if (const std::string part = ScriptPart(v); !part.empty()) {
            if (!FileExists(fr.CurrentFolder + part)) broken(7, v, "Broken CGI link");
            return;
        }
        const std::string file = fr.CurrentFolder + v;
        const std::string end3 = base::Right(lower, 3);
        // Images are checked but not queued, since there is nothing in them to scan.
        if (end3 == "gif" || end3 == "jpg" || base::Right(lower, 4) == "jpeg") {
            if (!FileExists(file)) broken(4, v, "Missing Image");
            return;
        }
        if (!FileExists(file)) {
            broken(2, v, "Broken Link");
            return;
        }
        // Without one common form, "/w/a/../b.htm" and "/w/b.htm" would be two entries and the
        // page would be scanned and reported twice.
        const std::string entry = QueuedFileForm(file);
        if (!queued.count(entry)) add(entry);
    }

    void scan(const char* attribute, const std::string& page, const char* operation) {
        auto& fr = app.findReplace;
        tryStep([&] { window.text1.setSelStart(0); });
        fr.SearchNotFound = 0;
        while (fr.SearchNotFound != 1) {
            if (operation) window.Label4.setCaption(operation);
            // Set again for each value, because a ".." or a leading "/" in the value before may
            // have moved CurrentFolder away from the page's folder.
            SetBaseFolder(app, page);
            app.siteManager.ScanEndMarker = ValueEndMarker;
            nextLink(attribute);
        }
    }

    // Writes one report; the failure's words when it could not be written.
    std::string write(const char* name, const std::string& bytes) {
        const std::string path = app.siteManager.SiteRootFolder + name;
        base::RuntimeError failure(0);
        // The failure is returned as text rather than shown, so the second report is still tried
        // when the first one fails.
        if (tryStep([&] { base::writeFileBytesAtomic(path, bytes); }, failure)) return {};
        return "-   " + path + ": " + failure.description;
    }
};
} // namespace

void SetBaseFolder(App& app, const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // "/w/site/a.htm" gives "/w/site/"; a path without a "/" gives an empty folder.
    app.findReplace.CurrentFolder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void ResolveLinkPath(App& app) {
    auto& st = app.siteManager;
    auto& folder = app.findReplace.CurrentFolder;
    std::string& v = st.ScannedLink;
    // A remote address is listed, never resolved: a ".." inside it must not cut it.
    if (IsRemoteLink(v)) return;
    for (char& ch : v)
        if (ch == '\\') ch = '/';
    if (!v.empty() && v[0] == '/') {
        if (v == "/") {
            // The folder rule then names the main folder's "index.html".
            folder = base::removeTrailingSlash(st.SiteRootFolder);
            // The value "/" is kept and later becomes "/index.html", so the folder must not end in
            // "/" as well: "/w/site" and "/index.html" join correctly. For a site at "/" the
            // folder becomes empty for the same reason.
            if (folder == "/") folder.clear();
        } else {
            v.erase(0, 1);
            folder = st.SiteRootFolder;
        }
    }
    std::size_t n = 0;
    for (std::size_t at = v.find(".."); at != std::string::npos; at = v.find("..", at + 1)) ++n;
    if (n == 0) return;
    // Three characters go for each "..", counting its "/". With the folder "/w/site/a/b/" and the
    // value "../../x.gif", n is 2 and the value becomes "x.gif".
    v.erase(0, std::min(v.size(), 3 * n));
    // Up n folders, never above the root.
    std::size_t end = folder.size() >= 2 ? folder.size() - 2 : 0;
    std::size_t found = 0;
    while (found < n) {
        const std::size_t slash = folder.empty() ? std::string::npos : folder.rfind('/', end);
        if (slash == std::string::npos || slash == 0) {
            folder = "/";
            return;
        }
        ++found;
        if (found == n) {
            folder.erase(slash + 1);
            return;
        }
        end = slash - 1;
    }
}

std::string QueuedFileForm(const std::string& path) {
    // Most paths hold neither pattern and are kept as they are. "../" contains "./", so the first
    // test covers it too.
    if (path.find("./") == std::string::npos && path.find("/.") == std::string::npos) return path;
    std::string normal = std::filesystem::path(path).lexically_normal().string();
    return normal.empty() ? path : normal;
}

std::string SiteCheckDoneMessage(const std::string& siteRoot) {
    return std::string("Web site analysis is complete.  Refer to the following files") + CRLF +
           " in the Web site's main directory (" + siteRoot + ")" + CRLF + "for more information:" + CRLF + CRLF +
           "-   BrokenLinks.txt" + CRLF + "-   LinkReport.txt";
}

namespace ui {

void SiteMngr::Command2_Click() {
    auto& st = app.siteManager;
    auto& fr = app.findReplace;
    tryStep([&] { txtToolTip.setVisible(false); });
    Timer1.setEnabled(false);
    // The check needs its start page.
    if (File1.listIndex() < 0) {
        app.MsgBox("Select the main page of the site in the file list, then click \"Check Site\" again.");
        return;
    }
    app.runtime->setMousePointer(Hourglass);
    st.SiteErrorCount = 0;
    Label5.setVisible(true);
    Label6.setVisible(true);
    for (forms::Label* l : {&Label7, &Label8, &Label9, &Label10, &Label11, &Label12, &Label13, &Label14})
        l->setVisible(false);
    takeFolderFromList();
    // Fixed here for the whole check, because CurrentFolder changes with nearly every link while
    // root-relative links and the report files need the main folder.
    st.SiteRootFolder = fr.CurrentFolder;
    Label2.setCaption("File Operation:");
    setCaption("Site Brannock - " + st.ScannedPageTitle);
    tryStep([&] { ParsedFilesList.Clear(); });
    resetResults("Error Location");
    Label4.setVisible(true);
    Label6.setCaption("---");
    SiteCrawl crawl{app, *this, {}, {}, {}, {}};
    const std::string start = fr.CurrentFolder + File1.fileName();
    ListView1.beginUpdate();
    LoadPageForCheck(app, start);
    crawl.add(start);
    crawl.linkReport = start + CRLF;
    crawl.brokenReport = start + CRLF;
    // Phase 1: the start page.
    for (const char* attribute : {FrameAttribute, LinkAttribute, BackgroundAttribute, ImageAttribute}) {
        // The start page comes first in both reports and its links follow without the section
        // headings that further pages get.
        st.SitePagePath = start;
        crawl.scan(attribute, start, nullptr);
    }
    tryStep([&] { text1.setSelStart(0); });
    fr.SearchNotFound = 0;
    // Phase 2: every further file, those queued meanwhile too.
    struct Section { const char* attribute; const char* heading; const char* operation; };
    const Section sections[] = {
        {FrameAttribute, "   Frame Source Links:", "Extracting Frame source links..."},
        {LinkAttribute, "   Links:", "Extracting local links..."},
        {BackgroundAttribute, "   Background Image:", "Extracting background image filenames..."},
        {ImageAttribute, "   Images:", "Extracting image filenames..."},
    };
    // The size is read anew on each turn because the scans below add to the queue. Entry 0 is the
    // start page, done in phase 1.
    for (std::size_t i = 1; i < crawl.queue.size(); ++i) {
        // A copy, not a reference: a page queued during the scan can make the vector move its
        // strings.
        const std::string page = crawl.queue[i];
        Label3.setCaption(page);
        st.SitePagePath = page;
        Label4.setCaption("Opening file for parsing...");
        // A page that cannot be read is scanned as empty, so it gets its headings in the report
        // but no links.
        LoadPageForCheck(app, page);
        crawl.linkReport += std::string(CRLF) + CRLF + page + CRLF;
        crawl.brokenReport += std::string(CRLF) + CRLF + page + CRLF;
        bool first = true;
        for (const Section& s : sections) {
            if (!first) crawl.linkReport += CRLF;
            first = false;
            crawl.linkReport += std::string(s.heading) + CRLF;
            crawl.scan(s.attribute, page, s.operation);
        }
        tryStep([&] { text1.setSelStart(0); });
        fr.SearchNotFound = 0;
    }
    ListView1.endUpdate();
    std::vector<std::string> failures;
    for (auto [name, bytes] : {std::pair<const char*, const std::string*>{"LinkReport.txt", &crawl.linkReport},
                               {"BrokenLinks.txt", &crawl.brokenReport}})
        if (std::string failure = crawl.write(name, *bytes); !failure.empty()) failures.push_back(failure);
    app.runtime->setMousePointer(0);
    Label3.setCaption("");
    Label4.setCaption("Finished!" + base::Str(st.SiteErrorCount) + " Errors in Site");
    Label6.setCaption(base::Str(static_cast<long long>(crawl.queue.size())));
    if (failures.empty()) {
        app.MsgBox(SiteCheckDoneMessage(st.SiteRootFolder));
    } else {
        std::string message = "Web site analysis is complete, but these reports could not be written:";
        for (const std::string& f : failures) message += CRLF + f;
        app.MsgBox(message, forms::mb::Exclamation);
    }
}

} // namespace ui
} // namespace ardentine
