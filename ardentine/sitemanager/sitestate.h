#pragma once
// State of the site manager: what its page scanner found last, the download times of the page,
// the tip code and the text Quick View shows. The entry state (SiteCurrentFile, SiteManagerMode,
// SkipPageCheck) lives in FilePanel, the base folder and scan position in FindReplace.
#include <cstdint>
#include <string>
#include "base/textfile.h"
#include "forms/form.h"

namespace ardentine {
class App;

namespace ui {
class SiteMngr;
class QuickView;
class FileProps;
// The App's loading accessors, made where the forms are defined.
forms::FormRef<SiteMngr> SiteMngrRef(App& app);
forms::FormRef<QuickView> QuickViewRef(App& app);
forms::FormRef<FileProps> FilePropsRef(App& app);
} // namespace ui

struct SiteManager {
    std::string ScanEndMarker;
    std::string ScannedLink;
    // Positions are full width: pages are not limited to 32767 characters.
    long long ScanEndPos = 0;
    std::string ScannedPageTitle;
    std::string LinkedPageTitle;
    long long LinkedBytesTotal = 0;
    long long DownloadSeconds = 0;
    long long Modem14Minutes = 0, Modem14Seconds = 0;
    long long Modem28Minutes = 0, Modem28Seconds = 0;
    // The button the mouse last moved over: 1 browser, 2 editor, 3 global replace, 10 "&Check Site".
    std::int16_t SiteHoverCode = 0;
    std::string QuickViewText;
    // The whole-site check: the site's main folder (with its "/"), the page whose links are being
    // checked, the broken values found.
    std::string SiteRootFolder;
    std::string SitePagePath;
    long long SiteErrorCount = 0;
    // The encoding of the file Quick View shows, so Save writes it back the same way.
    base::Encoding QuickViewEncoding = base::Encoding::Utf8;
};

} // namespace ardentine
