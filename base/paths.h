#pragma once
// Path helpers with "/" separators. Paths are case-sensitive, as the file system is; a drive root
// of the original programs ("C:\") is "/".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include "base/format.h"

namespace base {

// joinPath("/a", "b") = "/a/b"; joinPath("/a/", "b") = "/a/b"; an absolute second part wins.
std::string joinPath(std::string_view folder, std::string_view name);
// Folder part without its trailing slash: "/a/b.htm" -> "/a"; "/b.htm" -> "/"; "b.htm" -> "".
std::string parentFolder(std::string_view path);
// "/a/b.htm" -> "b.htm"; "/a/" -> "".
std::string fileName(std::string_view path);
// Extension with its dot, of the file name only: "/a.b/c.htm" -> ".htm"; "/a/c" -> "";
// ".profile" -> "".
std::string extension(std::string_view path);
// File name without its extension: "/a/c.tar.gz" -> "c.tar".
std::string baseName(std::string_view path);
// Same path with the extension replaced (newExt with its dot, or "" to remove).
std::string replaceExtension(std::string_view path, std::string_view newExt);
// Adds a "/" unless the path already ends with one (AddBackslash of the originals).
std::string addSlash(std::string_view path);
std::string removeTrailingSlash(std::string_view path); // never empties "/"
bool isDriveRoot(std::string_view path);                // "/" (also "//")
bool isAbsolutePath(std::string_view path);
// A path given on the command line, made absolute against the current folder (the one the
// program was started in); "" and absolute paths stay as they are.
std::string absoluteFromStartFolder(std::string_view path);

// File system questions; none of them throws.
bool pathExists(const std::string& path);   // file or folder
bool fileExists(const std::string& path);   // a regular file (or a link to one)
// A regular file marked read-only (no write bit for anyone, which even the administrator's
// account respects here) or one we may not write: saving must refuse it rather than rename over it.
bool isReadOnlyFile(const std::string& path);
bool folderExists(const std::string& path);
// What a file on disk looks like now, to tell whether another program changed it since.
struct FileStamp {
    bool exists = false;
    std::int64_t modifiedNs = 0;
    std::int64_t size = 0;
    bool operator==(const FileStamp&) const = default;
};
FileStamp fileStamp(const std::string& path);
// Size in bytes; -1 when missing or not a regular file.
std::int64_t fileSize(const std::string& path);
// Local time of the last change; false when missing.
bool fileModified(const std::string& path, DateTime& when);
// Names (not paths) in a folder, sorted; filesOnly / foldersOnly as asked.
std::vector<std::string> listFolder(const std::string& folder, bool files = true,
                                    bool folders = false);
// Wildcard match of a name with "*" and "?" (case as given); used for file-list patterns.
bool wildcardMatch(std::string_view pattern, std::string_view name, bool noCase = false);
// The current user's home folder ($HOME, else the password database), without trailing slash.
std::string homeFolder();

} // namespace base
