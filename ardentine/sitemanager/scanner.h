#pragma once
// The page scanner of the site manager: a page is read whole into a hidden holder, its comments
// are removed, and the values of one attribute after another are found by plain text search,
// each value running from just after the attribute text to an end marker. No parser: the scan
// finds the texts anywhere in the page, visible text and scripts included.
#include <cstddef>
#include <string>
#include <string_view>
#include "base/textfile.h"

namespace ardentine {
class App;

// The attribute texts of the scans (found in any letter case) and their end markers.
inline constexpr const char* TitleAttribute = "<TITLE>";
inline constexpr const char* TitleEndMarker = "</TITLE>";
inline constexpr const char* FrameAttribute = "FRAME SRC=\"";
inline constexpr const char* LinkAttribute = "HREF=\"";
inline constexpr const char* BackgroundAttribute = "BACKGROUND=\"";
inline constexpr const char* ImageAttribute = "IMG SRC=\"";
inline constexpr const char* ValueEndMarker = "\"";
// Pages and linked pages larger than this are not read for their title.
inline constexpr long long QuickViewLimit = 64000;
inline constexpr const char* TooLargeMessage = "Ardentine cannot open documents larger than 64K.";

// Every "<!--" up to the first "-->" after its "<" is removed, markers included. A "<!--" with
// no "-->" after it ends the removal, and the rest of the page from it goes with it (a comment
// that never ends hides everything behind it, as a browser shows it).
std::string RemoveComments(std::string_view text);

// One step of a scan over `text` (and `upper`, the same text upper-cased) from the holder's
// caret. Keeps its place in FirstSearch and LastMatchStart, sets ScanEndPos and SearchNotFound
// as the find commands do. True with the value (as written, blanks kept) when the attribute was
// found with its end marker after it; a value without its end marker ends the scan unreported.
bool ScanStep(App& app, std::string_view text, std::string_view upper, std::size_t& caret,
              std::string_view attribute, std::string& value);

// A regular file that can be opened for reading.
bool FileExists(const std::string& path);
// The size in bytes, -1 when it cannot be read.
long long SafeFileLen(const std::string& path);
// The 14.4 and 28.8 minutes and seconds of a download time in seconds (the 28.8 time is half,
// rounded to even).
void SplitDownloadTimes(App& app, long long seconds);
// " 2m 1s": the form both statistics windows show a time in.
std::string DownloadTimeText(long long minutes, long long seconds);
// The file a value found in a page names, in `folder` (with its trailing "/"): a value that
// begins with "/" or "\" is taken from the folder too, never from the file system's root, and a
// "\" separates folders as "/" does.
std::string LookupPath(const std::string& folder, std::string_view value);

// A value that names another site or service ("mailto:", "ftp://", "http://", "https://", any
// case): listed, never looked up.
bool IsRemoteLink(std::string_view value);

// A value that names a script: the value up to and including its first ".cgi" or, without one,
// its first ".pl" (exact case); empty when it names none.
std::string ScriptPart(std::string_view value);

// Reads a file of at most 64000 bytes (a page whose title is read, a page measured, a file for
// Quick View). When it cannot: "Can't open file: " and the path, or the 64K message; false.
bool ReadSmallFile(App& app, const std::string& path, base::TextFile& file);

// --- the members that work on the link checker's holders (SiteMngr.text1 and Text2)
// Reads the page into text1 and removes its comments; "Can't open file: " when it cannot.
void LoadPageForCheck(App& app, const std::string& path);
void StripCommentsForCheck(App& app);
// One step of a scan of text1: sets SearchNotFound at the end, else checks the trimmed value.
void CheckNextLink(App& app, const std::string& attribute);
// Classifies ScannedLink found by the attribute: a result row, the image bytes or the title.
void CheckLink(App& app, const std::string& attribute);
// LinkedPageTitle for ScannedLink (a page of at most 64000 bytes).
void ReadLinkedTitle(App& app);

} // namespace ardentine
