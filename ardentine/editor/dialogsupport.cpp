/*
 * Helpers for the dialogs and for start-up: they split a browsed file into its folder parts, work
 * out relative URL folders, turn colour numbers into hexadecimal text and that text into red,
 * green and blue, and write registry values. The browse and colour dialogs leave their results in
 * the DialogSupport the caller passes in, while the routines that return text keep no state. The
 * registry routines work through the Registry they are handed and close the keys they open
 * themselves.
 */
#include "ardentine/editor/dialogsupport.h"

#include "base/error.h"
#include "base/strings.h"
#include "forms/error.h"

namespace ardentine {

void BrowseForFile(forms::CommonDialog& dialog, DialogSupport& r) {
    dialog.CancelError = true;
    dialog.DialogTitle = "Browse...";
    dialog.FileName.clear();
    try {
        dialog.ShowOpen();
    } catch (const forms::RuntimeError&) {
        return;   // Cancel (or a failing dialog): the results stay as they were
    }
    r.BrowsedFileTitle = dialog.FileTitle;
    r.BrowsedFileName = dialog.FileName;
    const std::string& full = r.BrowsedFileName;
    // Cutting the title's length off the end keeps the slash: "/w/img/a.gif" with the title
    // "a.gif" gives "/w/img/" here and "/w/img" in BrowsedFolder.
    r.BrowsedFolderSlash = full.size() >= r.BrowsedFileTitle.size()
        ? full.substr(0, full.size() - r.BrowsedFileTitle.size()) : std::string();
    auto slash = full.rfind('/');
    r.BrowsedFolder = slash == std::string::npos ? std::string() : full.substr(0, slash);
}

std::string MakeRelativePath(const std::string& caption, const std::string& browsedFolder) {
    auto lastSlash = caption.rfind('/');
    if (lastSlash == std::string::npos) return {};      // untitled document
    const std::string D = caption.substr(0, lastSlash + 1);
    std::string T = browsedFolder;
    if (T.empty() || T.back() != '/') T += '/';
    if (base::equalsNoCase(T, D)) return {};

    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    std::size_t k = 0;   // 0-based first differing position
    while (k < D.size() && k < T.size() && lower(D[k]) == lower(T[k])) ++k;

    // Each slash left in D is one folder to climb. From "/w/site/pages/" to "/w/site/pics/" the
    // match runs through the "p", so k is 9 and the remaining "ages/" holds one slash.
    std::size_t up = 0;
    for (std::size_t i = k; i < D.size(); ++i)
        if (D[i] == '/') ++up;

    std::string result;
    if (up == 0) {
        // T lies inside D's folder: the rest of T without its final "/", then "/".
        result = T.substr(k, T.size() - 1 - k) + "/";
    } else {
        for (std::size_t i = 0; i < up; ++i) result += "../";
        // The folder of T in which the two paths part.
        std::size_t j = std::string::npos;
        // The match can end inside a name, so j goes back to just after the last shared slash: 8
        // in that example, which leaves "pics" and gives "../pics/". When T is a parent of D
        // nothing is left to add, and the steps up are the whole result.
        for (std::size_t i = 0; i < k && i < T.size(); ++i)
            if (T[i] == '/') j = i + 1;
        if (j == std::string::npos) return {};          // no common folder
        if (j < T.size() - 1) result += T.substr(j, T.size() - 1 - j) + "/";
    }
    return result;
}

std::string ColorToHex(forms::Color color) {
    // The mask keeps the 24 colour bits. Pure red, 255, is "FF", padded to "0000FF" and turned
    // round to "FF0000".
    std::string h = base::Hex(static_cast<long>(static_cast<std::uint32_t>(color) & 0xFFFFFFu));
    while (h.size() < 6) h.insert(h.begin(), '0');
    // The digits are blue, green, red; the page wants red first.
    return h.substr(4, 2) + h.substr(2, 2) + h.substr(0, 2);
}

void PickColor(forms::CommonDialog& dialog, DialogSupport& r) {
    dialog.CancelError = true;
    // Cleared before the dialog opens, so after a cancel the caller finds no colour left over from
    // an earlier pick.
    r.PickedColorHex.clear();
    r.PickedColor = 0;
    try {
        dialog.ShowColor();
    } catch (const forms::RuntimeError& e) {
        if (e.number == forms::err::Cancelled) {
            r.ColorPickCancelled = "true";
            return;
        }
    }
    r.PickedColor = dialog.color;
    r.PickedColorHex = ColorToHex(r.PickedColor);
}

void HexColorToRgb(const std::string& hex, DialogSupport& r) {
    if (hex.empty()) {
        r.RedValue = r.GreenValue = r.BlueValue = "192";
        return;
    }
    // Positions past the end count as 0, so a short text still gives three numbers: "FF8" gives
    // 255, 128 and 0.
    auto digit = [&](std::size_t i) -> int {
        if (i >= hex.size()) return 0;
        char c = hex[i];
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return static_cast<int>(base::Val(std::string(1, c)));
    };
    r.RedValue = std::to_string(16 * digit(0) + digit(1));
    r.GreenValue = std::to_string(16 * digit(2) + digit(3));
    r.BlueValue = std::to_string(16 * digit(4) + digit(5));
}

} // namespace ardentine

namespace ardentine {

long WriteRegistryValue(platform::Registry& registry, platform::HKEY key, const std::string& valueName,
                        long valueType, const shellreg::RegistryVariant& value) {
    long rc = 0;
    base::tryStep([&] {
        if (valueType == static_cast<long>(platform::REG_SZ)) {
            // Registry text is stored with its terminating zero byte as part of the data.
            std::string data = shellreg::variantText(value);
            data.push_back('\0');
            rc = registry.RegSetValueEx(key, valueName, platform::REG_SZ, data);
        } else if (valueType == static_cast<long>(platform::REG_DWORD)) {
            std::uint32_t n = 0;
            if (auto p = std::get_if<std::int32_t>(&value)) n = static_cast<std::uint32_t>(*p);
            else n = static_cast<std::uint32_t>(base::Val(shellreg::variantText(value)));
            std::string data(4, '\0');
            // The lowest byte goes first, whatever the machine's own order: 258 is stored as 2, 1,
            // 0, 0.
            for (int i = 0; i < 4; ++i) data[i] = static_cast<char>((n >> (8 * i)) & 0xFF);
            rc = registry.RegSetValueEx(key, valueName, platform::REG_DWORD, data);
        }
    });
    return rc;
}

void CreateRegistryKey(platform::Registry& registry, const std::string& keyPath, platform::HKEY root) {
    platform::HKEY key = 0;
    // Only the key's existence matters here, so the handle is closed at once; a key that already
    // exists is merely opened.
    if (registry.RegCreateKeyEx(root, keyPath, key) == platform::ERROR_SUCCESS) registry.RegCloseKey(key);
}

void SetClassesRootValue(platform::Registry& registry, const std::string& keyPath, const std::string& valueName,
                         const shellreg::RegistryVariant& value, long valueType) {
    platform::HKEY key = 0;
    const bool opened = registry.RegOpenKeyEx(platform::HKEY_CLASSES_ROOT, keyPath, platform::KEY_ALL_USED, key)
                        == platform::ERROR_SUCCESS;
    if (opened) WriteRegistryValue(registry, key, valueName, valueType, value);
    if (opened) registry.RegCloseKey(key);
}

} // namespace ardentine
