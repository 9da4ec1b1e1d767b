/*
 * Finds values in a page by plain text search and sorts them into existing files, remote
 * addresses, scripts and missing files. LoadPageForCheck puts the page into text1 without its
 * comments; CheckNextLink then takes one value a call through ScanStep and hands it to CheckLink
 * in ScannedLink. The steps share the caret of text1 and the search fields of the App's state, so
 * a caller sets ScanEndMarker, puts the caret at 0 and clears SearchNotFound before it loops. The
 * path, script and time helpers also serve the callers outside this chain.
 */
#include "ardentine/sitemanager/scanner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include "ardentine/app.h"
#include "ardentine/sitemanager/sitemngr.h"
#include "base/error.h"
#include "base/paths.h"
#include "base/strings.h"
#include "base/textfile.h"

namespace ardentine {

using base::tryStep;

namespace {

// The two groups decide what CheckLink does with a file that exists: a link may get a page title
// in its row, an image adds its bytes to the download total.
bool isLinkAttribute(std::string_view a) { return a == FrameAttribute || a == LinkAttribute; }
bool isImageAttribute(std::string_view a) { return a == BackgroundAttribute || a == ImageAttribute; }

// The page's title between "<TITLE>" and "</TITLE>" (any case), trimmed; empty without both.
std::string titleOf(std::string_view text) {
    // The tags are searched in the upper-cased copy, but the title is cut from the original text,
    // so its own letter case survives.
    const std::string upper = base::UCase(text);
    const std::size_t open = upper.find(TitleAttribute);
    if (open == std::string::npos) return {};
    const std::size_t start = open + std::string_view(TitleAttribute).size();
    const std::size_t close = upper.find(TitleEndMarker, start);
    if (close == std::string::npos) return {};
    return base::Trim(text.substr(start, close - start));
}

} // namespace

std::string RemoveComments(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    // Here "from" is the first character not yet handled: the stretch before a comment is copied
    // and the comment is stepped over.
    while (from < text.size()) {
        const std::size_t open = text.find("<!--", from);
        if (open == std::string_view::npos) {
            out.append(text.substr(from));
            break;
        }
        out.append(text.substr(from, open - from));
        // The end is looked for right after the "<": "<!-->" is a whole comment.
        const std::size_t close = text.find("-->", open + 1);
        if (close == std::string_view::npos) break;   // unclosed: the rest goes
        from = close + 3;
    }
    return out;
}

bool ScanStep(App& app, std::string_view text, std::string_view upper, std::size_t& caret,
              std::string_view attribute, std::string& value) {
    auto& fr = app.findReplace;
    auto& sm = app.siteManager;
    fr.SearchNotFound = 0;
    const long long c = static_cast<long long>(caret);
    // When the caret still stands where the last step left it, the search moves on by one
    // character. LastMatchStart is at least 1 after a step, so a caret put back to 0 does not
    // match it and a new scan starts at the very first character.
    const long long offset = (fr.FirstSearch == 0 && fr.LastMatchStart == c) ? 1 : 0;
    const std::string needle = base::UCase(attribute);
    const std::string marker = base::UCase(sm.ScanEndMarker);
    // Positions from here on are counted from 1, as the search counts them.
    const std::size_t from = static_cast<std::size_t>(c + offset);   // 0-based start of the search
    // Positions found in the upper-cased text are used to cut from the original, so both must have
    // the same length.
    const std::size_t found = from <= upper.size() ? upper.find(needle, from) : std::string_view::npos;
    std::size_t start = 0;   // 1-based start of the value
    if (found == std::string_view::npos) {
        fr.SearchNotFound = 1;
        start = needle.size();
    } else {
        // In A HREF="a.htm" the attribute is found at 0, counted from 0, as position 2; with its 6
        // characters the value starts at 9, counted from 1. The closing quote is at 14, so 14 - 9
        // = 5 characters are cut: a.htm.
        start = found + 1 + needle.size();
    }
    std::size_t end = marker.empty() || start == 0 ? std::string_view::npos : upper.find(marker, start - 1);
    sm.ScanEndPos = end == std::string_view::npos ? 0 : static_cast<long long>(end) + 1;
    bool got = false;
    if (found != std::string_view::npos) {
        if (sm.ScanEndPos == 0) {
            // No end marker after the last value: the scan ends here instead of starting over
            // near the top of the page.
            fr.SearchNotFound = 1;
            caret = text.size();
            fr.LastMatchStart = static_cast<long long>(text.size()) + 1;
            fr.FirstSearch = 0;
            return false;
        }
        value = std::string(text.substr(start - 1, static_cast<std::size_t>(sm.ScanEndPos) - start));
        got = true;
    }
    // When the attribute was not found, this place comes from an unrelated marker and not from a
    // match. The loops therefore stop on SearchNotFound, and the next scan has to set the caret
    // itself.
    caret = std::min<std::size_t>(static_cast<std::size_t>(sm.ScanEndPos) + 1, text.size());
    fr.LastMatchStart = sm.ScanEndPos + 1;
    fr.FirstSearch = 0;
    return got;
}

bool FileExists(const std::string& path) {
    if (path.empty()) return false;
    // O_NONBLOCK keeps the open from waiting on a named pipe that has no writer. A folder can be
    // opened this way too, so the type is checked on the open descriptor.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return regular;
}

long long SafeFileLen(const std::string& path) { return static_cast<long long>(base::fileSize(path)); }

void SplitDownloadTimes(App& app, long long s) {
    auto& sm = app.siteManager;
    sm.Modem14Minutes = s / 60;
    sm.Modem14Seconds = s % 60;
    // Half the time, a half going to the even number.
    long long h = s / 2;
    // 123 seconds halve to 61.5: the division gives 61, which is odd, so it becomes 62. 121
    // seconds halve to 60.5 and stay at 60.
    if (s % 2 != 0 && h % 2 != 0) h += s > 0 ? 1 : -1;
    sm.Modem28Minutes = h / 60;
    sm.Modem28Seconds = h % 60;
}

std::string DownloadTimeText(long long minutes, long long seconds) {
    return base::Str(minutes) + "m" + base::Str(seconds) + "s";
}

std::string ScriptPart(std::string_view value) {
    // "cgi-bin/form.pl?x=1" gives "cgi-bin/form.pl", so the query text does not spoil the search
    // for the script's file.
    for (std::string_view script : {".cgi", ".pl"})
        if (const std::size_t at = value.find(script); at != std::string_view::npos)
            return std::string(value.substr(0, at + script.size()));
    return {};
}

bool ReadSmallFile(App& app, const std::string& path, base::TextFile& file) {
    base::RuntimeError failure(0);
    if (tryStep([&] { file = base::readTextFile(path, static_cast<std::size_t>(QuickViewLimit)); }, failure)) return true;
    // The out-of-memory number is taken to mean that the file is over the limit; other failures
    // name the path.
    app.MsgBox(failure.number == forms::err::OutOfMemory ? std::string(TooLargeMessage) : "Can't open file: " + path);
    return false;
}

bool IsRemoteLink(std::string_view value) {
    const std::string lower = base::LCase(value.substr(0, 8));
    return base::startsWith(lower, "mailto:") || base::startsWith(lower, "ftp://") ||
           base::startsWith(lower, "http://") || base::startsWith(lower, "https://");
}

std::string LookupPath(const std::string& folder, std::string_view value) {
    std::string v(value);
    // With the folder "/w/site/", both "/img/a.gif" and "img\a.gif" give "/w/site/img/a.gif". One
    // leading separator is dropped, because the folder already ends in one.
    if (!v.empty() && (v[0] == '/' || v[0] == '\\')) v.erase(0, 1);
    for (char& ch : v)
        if (ch == '\\') ch = '/';
    return folder + v;
}

void StripCommentsForCheck(App& app) {
    auto& fr = app.findReplace;
    if (ui::SiteMngr* sm = app.SiteMngr.ifLoaded()) {
        const std::string& text = sm->text1.text();
        if (text.find("<!--") != std::string::npos) tryStep([&] { sm->text1.setText(RemoveComments(text)); });
    }
    // Starts the search state afresh for the new text. SearchNotFound is left at 1, so a loop over
    // the page must clear it first or it will not run at all.
    fr.LastMatchStart = 0;
    fr.FirstSearch = 1;
    fr.SearchNotFound = 1;
}

void LoadPageForCheck(App& app, const std::string& path) {
    ui::SiteMngr* sm = app.SiteMngr.ifLoaded();
    if (!sm) return;
    base::TextFile file;
    // No limit but the one that keeps memory safe: the whole page is scanned.
    if (!tryStep([&] { file = base::readTextFile(path); })) {
        app.MsgBox("Can't open file: " + path);
        // Scanned as empty: the page read before must not be reported under this one's name.
        tryStep([&] { sm->text1.setText(""); });
        return;
    }
    tryStep([&] { sm->text1.setText(file.text); });
    app.findReplace.FirstSearch = 1;
    tryStep([&] { sm->text1.setSelStart(0); });
    StripCommentsForCheck(app);
    tryStep([&] { sm->text1.setSelStart(0); });
}

void CheckNextLink(App& app, const std::string& attribute) {
    ui::SiteMngr* sm = app.SiteMngr.ifLoaded();
    if (!sm) {
        app.findReplace.SearchNotFound = 1;
        return;
    }
    std::size_t caret = sm->text1.selStart();
    std::string value;
    const bool got = ScanStep(app, sm->text1.text(), sm->text1Upper(), caret, attribute, value);
    // The caret is stored even when nothing was found, because it is the scan's place in the page
    // between two calls.
    tryStep([&] { sm->text1.setSelStart(static_cast<long long>(caret)); });
    if (!got) return;
    app.siteManager.ScannedLink = base::Trim(value);
    CheckLink(app, attribute);
}

void CheckLink(App& app, const std::string& attribute) {
    ui::SiteMngr* sm = app.SiteMngr.ifLoaded();
    if (!sm) return;
    auto& st = app.siteManager;
    auto& folder = app.findReplace.CurrentFolder;
    // The folder is taken from the list again for each value, so values are looked up beside the
    // page as long as the folder list stands on the page's folder.
    sm->takeFolderFromList();
    std::string& v = st.ScannedLink;
    if (!v.empty() && v[0] == '\\') v[0] = '/';
    // A value that is a folder names its "index.html".
    if (!v.empty() && (v.back() == '/' || v.back() == '\\')) v += "index.html";
    if (FileExists(LookupPath(folder, v))) {
        if (isLinkAttribute(attribute)) {
            ReadLinkedTitle(app);
            const std::string ending = base::LCase(base::Right(v, 3));
            const bool image = ending == "jpg" || ending == "gif";
            sm->AddResultRow(image ? 3 : 1, v, "OK", image ? "Image" : st.LinkedPageTitle, base::CStr(st.ScanEndPos));
        } else if (isImageAttribute(attribute)) {
            const long long size = SafeFileLen(LookupPath(folder, v));
            // A size of -1 or 0 adds nothing. An image named twice on the page is counted twice.
            if (size > 0) st.LinkedBytesTotal += size;
            sm->AddResultRow(3, v, "OK", "Image");
        }
        return;
    }
    if (IsRemoteLink(v)) {
        sm->AddResultRow(5, v, "Unverified remote link");
        return;
    }
    // The end marker, not the attribute, tells that this value is the page's title. CheckPage must
    // therefore set it before the title step and change it before the link scans.
    if (st.ScanEndMarker == TitleEndMarker) {
        st.ScannedPageTitle = v;
        return;
    }
    if (const std::string part = ScriptPart(v); !part.empty()) {
        if (FileExists(LookupPath(folder, part)))
            sm->AddResultRow(5, v, "Unverified CGI script");
        else
            sm->AddResultRow(7, v, "Broken CGI link");
        return;
    }
    if (isLinkAttribute(attribute))
        sm->AddResultRow(2, v, "Broken Link");
    else if (isImageAttribute(attribute))
        sm->AddResultRow(4, v, "Missing Image");
}

void ReadLinkedTitle(App& app) {
    auto& st = app.siteManager;
    // Cleared first, so that a link that is no page, or cannot be read, does not show the title of
    // the link before it.
    st.LinkedPageTitle.clear();
    const std::string& link = st.ScannedLink;
    if (base::Right(link, 3) != "htm" && base::Right(link, 4) != "html") return;
    base::TextFile file;
    if (!ReadSmallFile(app, LookupPath(app.findReplace.CurrentFolder, link), file)) return;
    if (ui::SiteMngr* sm = app.SiteMngr.ifLoaded()) {
        tryStep([&] { sm->Text2.setText(file.text); });
        tryStep([&] { sm->Text2.setSelStart(0); });
    }
    st.LinkedPageTitle = titleOf(file.text);
}

} // namespace ardentine
