/*
 * Small helpers for paths, texts and colours, plus the step that takes the link list over from a
 * list control. Paths are split and joined at "/", and ExtractPath and ExtractFileName divide a
 * path so that the two parts joined give it back. PathExists relies on both to look for a pattern
 * in a folder.
 */
#include "tessaly/core/utilities.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include "base/paths.h"
#include "base/strings.h"
#include "forms/controls.h"
#include "tessaly/app.h"

namespace tessaly {

// An empty path gives "/", the root, so callers test for empty first where that matters.
std::string AddBackslash(const std::string& path) {
    if (!path.empty() && path.back() == '/') return path;
    return path + "/";
}

// The design also cut at a drive's ":"; on Linux a colon is part of a name.
std::string ExtractPath(const std::string& path) {
    auto at = path.find_last_of('/');
    return at == std::string::npos ? std::string() : path.substr(0, at + 1);
}

std::string ExtractFileName(const std::string& path) {
    auto at = path.find_last_of('/');
    return at == std::string::npos ? path : path.substr(at + 1);
}

std::string GetExtension(const std::string& name) {
    // Expects a bare file name. "a.tar.GZ" gives "gz"; without a dot the whole name comes back in
    // lower case.
    auto at = name.find_last_of('.');
    return base::LCase(at == std::string::npos ? name : name.substr(at + 1));
}

bool PathExists(const std::string& path) {
    namespace fs = std::filesystem;
    const std::string p = base::Trim(path);
    if (p.empty()) return false;
    std::error_code ec;
    // Only regular files count; a folder gives false.
    if (p.find_first_of("*?") == std::string::npos) return fs::is_regular_file(p, ec);
    // A pattern: any file of its folder that matches.
    const std::string folder = ExtractPath(p);
    const std::string pattern = ExtractFileName(p);
    if (pattern.empty() || folder.find_first_of("*?") != std::string::npos) return false;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), ec);
    if (ec) return false;
    for (const auto& entry : it) {
        if (!entry.is_regular_file(ec)) continue;
        if (base::wildcardMatch(pattern, entry.path().filename().string())) return true;
    }
    return false;
}

std::string GetWindowsDir() { return "/usr/bin/"; }

std::string ReplaceString(const std::string& text, const std::string& find, const std::string& replacement) {
    // An empty search text would be found at the same place again and again, and the loop would
    // not end.
    if (find.empty()) return text;
    std::string out;
    std::size_t from = 0;
    for (;;) {
        std::size_t at = text.find(find, from);
        if (at == std::string::npos) break;
        out.append(text, from, at - from);
        out += replacement;
        // Goes on behind the match in the source text, so the replacement is not searched: "a" to
        // "aa" turns "aa" into "aaaa".
        from = at + find.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}

std::string ConvertColor(long color) {
    char buf[8];
    const unsigned long c = static_cast<unsigned long>(color);
    // Red is the lowest byte and is written first: 255 gives "FF0000". The masks keep each part to
    // two digits, so six and the end mark fit the buffer. The -1 of a cancelled BrowseForColor
    // would give "FFFFFF", so test for it beforehand.
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", static_cast<unsigned>(c & 0xFF),
                  static_cast<unsigned>((c >> 8) & 0xFF), static_cast<unsigned>((c >> 16) & 0xFF));
    return buf;
}

void StoreLinkList(App& app, const forms::ListControl& list) {
    // Replaces the list in memory only; SaveRegistry stores it. Blank rows are dropped, others
    // keep their outer spaces.
    app.modMain.gsLinks.clear();
    for (int i = 0; i < list.listCount(); ++i) {
        std::string row = list.list(i);
        if (!base::Trim(row).empty()) app.modMain.gsLinks.push_back(row);
    }
}

} // namespace tessaly
