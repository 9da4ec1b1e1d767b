/*
 * Cuts and joins path texts and asks the file system about them. The text half looks at characters
 * alone: extension searches for a dot only inside what fileName returns, and baseName and
 * replaceExtension cut off exactly what extension found, so a dot in a folder name does no harm.
 * The other half asks the system afresh on each call and keeps no state, so an answer can be out
 * of date once it is used. Failures come back as plain values such as false, -1 or an empty list.
 */
#include "base/paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>
#include "base/strings.h"

namespace fs = std::filesystem;

namespace base {

std::string joinPath(std::string_view folder, std::string_view name) {
    // No slash is added here, as "" joined with "b" would otherwise become the absolute "/b".
    if (folder.empty()) return std::string(name);
    if (!name.empty() && name.front() == '/') return std::string(name);
    std::string out(folder);
    if (out.back() != '/') out += '/';
    out += name;
    return out;
}

std::string parentFolder(std::string_view path) {
    auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return {};
    // The slash at position 0 is the root itself, and cutting before it would leave "".
    if (slash == 0) return "/";
    return std::string(path.substr(0, slash));
}

std::string fileName(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string extension(std::string_view path) {
    std::string name = fileName(path);
    auto dot = name.rfind('.');
    // A dot at position 0 marks a hidden name such as ".profile", not an extension.
    if (dot == std::string::npos || dot == 0) return {};
    return name.substr(dot);
}

std::string baseName(std::string_view path) {
    std::string name = fileName(path);
    std::string ext = extension(path);
    return name.substr(0, name.size() - ext.size());
}

std::string replaceExtension(std::string_view path, std::string_view newExt) {
    std::string ext = extension(path);
    return std::string(path.substr(0, path.size() - ext.size())) + std::string(newExt);
}

std::string addSlash(std::string_view path) {
    std::string out(path);
    if (out.empty() || out.back() != '/') out += '/';
    return out;
}

std::string removeTrailingSlash(std::string_view path) {
    std::string out(path);
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

bool isDriveRoot(std::string_view path) {
    // all_of is true for an empty range, so the empty path has to be ruled out first.
    return !path.empty() && std::all_of(path.begin(), path.end(), [](char c) { return c == '/'; });
}

bool isAbsolutePath(std::string_view path) { return !path.empty() && path.front() == '/'; }

std::string absoluteFromStartFolder(std::string_view path) {
    if (path.empty() || isAbsolutePath(path)) return std::string(path);
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    if (ec) return std::string(path);
    // Normalizing works on the text alone: "../x" started from "/a/b" gives "/a/x", without
    // resolving symbolic links.
    return (here / std::filesystem::path(std::string(path))).lexically_normal().string();
}

bool pathExists(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

bool isReadOnlyFile(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // The mode bits are tested as well because access reports success to the superuser even when
    // no write bit is set.
    return (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

FileStamp fileStamp(const std::string& path) {
    struct stat st;
    FileStamp f;
    // A missing file, a folder and an empty path all give the default stamp, so they compare
    // equal.
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return f;
    f.exists = true;
    f.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    f.size = static_cast<std::int64_t>(st.st_size);
    return f;
}

bool fileExists(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool folderExists(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::int64_t fileSize(const std::string& path) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<std::int64_t>(st.st_size);
}

bool fileModified(const std::string& path, DateTime& when) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return false;
    std::tm tm{};
    // when is written only after both calls succeed, so the caller's value survives a false
    // result.
    time_t t = st.st_mtime;
    if (!localtime_r(&t, &tm)) return false;
    when = DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    return true;
}

std::vector<std::string> listFolder(const std::string& folder, bool files, bool folders) {
    std::vector<std::string> out;
    std::error_code ec;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    if (ec) return out;
    for (const auto& entry : it) {
        // An entry whose type cannot be read counts as neither file nor folder and is left out.
        std::error_code e2;
        bool isDir = entry.is_directory(e2);
        bool isFile = entry.is_regular_file(e2);
        if ((files && isFile) || (folders && isDir)) out.push_back(entry.path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool wildcardMatch(std::string_view p, std::string_view s, bool noCase) {
    // Iterative match with back-tracking to the last "*".
    std::size_t pi = 0, si = 0, star = std::string_view::npos, mark = 0;
    auto same = [&](char a, char b) { return noCase ? toLowerAscii(a) == toLowerAscii(b) : a == b; };
    while (si < s.size()) {
        // A "*" in the pattern must not match a literal "*" in the name here, or it would lose its
        // wildcard meaning.
        if (pi < p.size() && (p[pi] == '?' || (p[pi] != '*' && same(p[pi], s[si])))) {
            ++pi;
            ++si;
        } else if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            mark = si;
        } else if (star != std::string_view::npos) {
            // Lets the last "*" take one more character and retries behind it. With "a*c" and
            // "abcc", the first "c" uses up the pattern too early, so the star grows to "bc" and
            // the last "c" matches.
            pi = star + 1;
            si = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}

std::string homeFolder() {
    const char* h = std::getenv("HOME");
    // An empty HOME counts as unset and falls through to the password database.
    if (h && *h) return removeTrailingSlash(h);
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return removeTrailingSlash(pw->pw_dir);
    return "/";
}

} // namespace base
