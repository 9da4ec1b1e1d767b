#pragma once
// State of the file panel's commands and of the site manager's hand-off.
#include <cstdint>
#include <string>

namespace ardentine {

struct FilePanel {
    std::string FileOperation;      // "Copy", "Move" or "Rename"
    std::string SelectedFilePath;   // the file the next file command works on
    std::string SelectedFileName;
    std::string SiteCurrentFile;
    std::int16_t SiteManagerMode = 0;
    std::int16_t SkipPageCheck = 0;
};

} // namespace ardentine
