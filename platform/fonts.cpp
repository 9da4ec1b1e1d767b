/*
 * Lists the font families fontconfig knows, sorted and freed of duplicates without regard to case.
 * Fonts reads the list at the first question and keeps it, unless setFamilies() has put another in
 * its place; has() searches the same list.
 */
#include "platform/fonts.h"

#include <fontconfig/fontconfig.h>
#include <algorithm>
#include "base/strings.h"

namespace platform {

std::vector<std::string> installedFontFamilies() {
    std::vector<std::string> out;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return out;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* set = FcFontList(config, pattern, objects);
    if (set) {
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* family = nullptr;
            // Only a font's first family name is taken. The string belongs to the pattern, so it
            // is copied before the set is destroyed.
            if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch && family)
                out.emplace_back(reinterpret_cast<const char*>(family));
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    std::sort(out.begin(), out.end(),
              [](const std::string& a, const std::string& b) { return base::compareNoCase(a, b) < 0; });
    // unique() drops only neighbours, so it relies on the sort above ignoring case too.
    out.erase(std::unique(out.begin(), out.end(),
                          [](const std::string& a, const std::string& b) { return base::equalsNoCase(a, b); }),
              out.end());
    return out;
}

const std::vector<std::string>& Fonts::families() {
    if (!loaded_) {
        families_ = installedFontFamilies();
        // A flag of its own, so an empty list also counts as read.
        loaded_ = true;
    }
    return families_;
}

bool Fonts::has(std::string_view family) {
    for (const auto& f : families())
        if (base::equalsNoCase(f, family)) return true;
    return false;
}

void Fonts::setFamilies(std::vector<std::string> families) {
    families_ = std::move(families);
    loaded_ = true;
}

} // namespace platform
