#pragma once
// Installed font families (fontconfig), for the font lists of the programs. Works without a
// display.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Fonts {
public:
    // Sorted family names without duplicates; read once and kept.
    const std::vector<std::string>& families();
    // Compared without case.
    bool has(std::string_view family);
    // For tests: a fixed list instead of the system's.
    void setFamilies(std::vector<std::string> families);

private:
    bool loaded_ = false;
    std::vector<std::string> families_;
};

std::vector<std::string> installedFontFamilies();

} // namespace platform
