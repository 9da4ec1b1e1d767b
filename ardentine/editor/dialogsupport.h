#pragma once
// Small routines the dialogs share: Browse with the relative folder from the active document,
// the colour picker and its hexadecimal form, and the registry writes of start-up. Results go to
// the module variables of DialogSupport, as the dialogs expect.
#include <cstdint>
#include <string>
#include "ardentine/editor/shellregistry.h"
#include "forms/commondialog.h"

namespace ardentine {

struct DialogSupport {
    std::string BrowsedFileTitle;
    std::string BrowsedFileName;
    std::string BrowsedFolderSlash;
    std::string BrowsedFolder;
    std::string RelativePrefix;
    forms::Color PickedColor = 0;
    std::string PickedColorHex;
    std::string ColorPickCancelled;
    std::string RedValue, GreenValue, BlueValue;
    std::string PickedProgramFile;
    shellreg::RegistryVariant RegistryValue;
};

// Open dialog titled "Browse..."; a cancel leaves every result as it was.
void BrowseForFile(forms::CommonDialog& dialog, DialogSupport& results);
// The relative URL folder from the document whose caption is given to `browsedFolder`: empty,
// or folder steps each ending in "/". Names are compared without case.
std::string MakeRelativePath(const std::string& documentCaption, const std::string& browsedFolder);
// Colour dialog: PickedColor, PickedColorHex; on Cancel ColorPickCancelled = "true".
void PickColor(forms::CommonDialog& dialog, DialogSupport& results);
// Six hexadecimal digits, red first, upper case, of a colour value (red + 256 green + 65536 blue).
std::string ColorToHex(forms::Color color);
// RedValue, GreenValue, BlueValue from six hexadecimal digits, red first; empty gives 192 each.
void HexColorToRgb(const std::string& hex, DialogSupport& results);

// Registry writes used by start-up for the shell verb.
long WriteRegistryValue(platform::Registry& registry, platform::HKEY key, const std::string& valueName,
                        long valueType, const shellreg::RegistryVariant& value);
void CreateRegistryKey(platform::Registry& registry, const std::string& keyPath, platform::HKEY root);
void SetClassesRootValue(platform::Registry& registry, const std::string& keyPath, const std::string& valueName,
                         const shellreg::RegistryVariant& value, long valueType);

} // namespace ardentine
