#pragma once
// The whole-site check: from the page chosen in the file list, every local frame source, link,
// background and image of it and of every local file it reaches, each file once, with the two
// reports "LinkReport.txt" and "BrokenLinks.txt" in the site's main folder.
#include <string>

namespace ardentine {
class App;

// Turns ScannedLink into a path under CurrentFolder, moving CurrentFolder up for each "..": a "\"
// becomes "/", a leading "/" names the site's main folder, and the base never goes above "/".
void ResolveLinkPath(App& app);
// CurrentFolder becomes the path up to and including its last "/".
void SetBaseFolder(App& app, const std::string& path);
// The form a queued file is compared and kept in: "./" dropped, "dir/../" resolved; nothing else
// changes (another case of letters is another file).
std::string QueuedFileForm(const std::string& path);

// The six lines of the message at the end of a check whose reports were both written.
std::string SiteCheckDoneMessage(const std::string& siteRoot);

} // namespace ardentine
