#pragma once
// Path and text utilities (modFileManagement, modUtilities). Paths use "/" where the program's
// design used "\".
#include <string>

namespace forms { class ListControl; }

namespace tessaly {

class App;

// The path with "/" appended unless it already ends in one.
std::string AddBackslash(const std::string& path);
// The text up to and including the last "/"; "" when there is none.
std::string ExtractPath(const std::string& path);
// The text after the last "/"; the whole text when there is none.
std::string ExtractFileName(const std::string& path);
// The text after the last "." in lower case; the whole name in lower case when it has none.
std::string GetExtension(const std::string& name);
// True when the trimmed path names a file (wildcards allowed); folders alone are not found.
bool PathExists(const std::string& path);
// The folder of the system's programs, with a trailing "/".
std::string GetWindowsDir();
// Every occurrence of `find` (case counts), left to right without overlaps.
std::string ReplaceString(const std::string& text, const std::string& find, const std::string& replacement);
// Six upper-case hexadecimal digits, red first.
std::string ConvertColor(long color);
// gsLinks becomes the non-blank rows of the list, in order.
void StoreLinkList(App& app, const forms::ListControl& list);

} // namespace tessaly
