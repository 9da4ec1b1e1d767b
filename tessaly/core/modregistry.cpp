/*
 * Finds the executables of three other programs through the registry, and names and clears
 * registry keys. Each search reads a text with readValue, cuts a folder out of it and passes the
 * finished file name to existing, so the caller gets a path whose file was found, or an empty
 * text. GetRegistry uses these results as defaults for its settings.
 */
#include "tessaly/core/modregistry.h"

#include "base/error.h"
#include "base/strings.h"
#include "tessaly/app.h"
#include "tessaly/core/utilities.h"

namespace tessaly {

namespace {
// The text of a named value of a key given by its full path; "" on any failure.
std::string readValue(App& app, const std::string& keyPath, const std::string& name) {
    if (!app.services->registry) return {};
    std::string text;
    base::tryStep([&] {
        platform::HKEY root = 0;
        std::string sub;
        if (platform::Registry::splitFullPath(keyPath, root, sub))
            text = app.services->registry->readString(root, sub, name);
    });
    return text;
}

std::string existing(const std::string& path) { return PathExists(path) ? path : std::string(); }
}

std::string GetNetscapePath(App& app) {
    std::string dir = readValue(app, "\\HKEY_CURRENT_USER\\Software\\Netscape\\Netscape Navigator\\Main",
                                "Install Directory");
    // AddBackslash turns an empty text into "/", so without this test the search would go on from
    // the root folder.
    if (dir.empty()) return {};
    return existing(AddBackslash(dir) + "Program/netscape.exe");
}

std::string GetSorvelPath(App& app) {
    std::string value = readValue(
        app, "\\HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tessaly",
        "UninstallString");
    if (value.empty()) return {};
    std::string folder = value;
    if (value.size() >= 3) {
        auto at = value.find(":\\", 2);
        if (at != std::string::npos && at >= 1) folder = value.substr(at - 1);
    }
    return existing(AddBackslash(folder) + "Sorvel.exe");
}

std::string GetPennickPath(App& app) {
    std::string value = readValue(
        app, "\\HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tessaly Pennick",
        "UninstallString");
    if (value.size() < 3) return {};
    auto at = value.find(" -f", 2);
    if (at == std::string::npos) return {};
    std::string rest = value.substr(at + 3);
    if (rest.size() < 2) return {};
    // Drops the opening quote. From un.exe -f"/opt/p/a.isu" -x the text is cut at the closing
    // quote to /opt/p/a.isu, and the result is /opt/p/pennick.exe.
    rest = rest.substr(1);
    auto quote = rest.find('"');
    std::string file = quote == std::string::npos ? rest : rest.substr(0, quote);
    return existing(ExtractPath(file) + "pennick.exe");
}

bool ClearRegistryKey(App& app, const std::string& keyPath) {
    if (!app.services->registry) return false;
    bool ok = false;
    base::tryStep([&] { ok = app.services->registry->clearKey(keyPath); });
    return ok;
}

std::string SettingsKeyPath(const std::string& section) {
    // The leading backslash and root name give the full form that ClearRegistryKey takes.
    return std::string("\\HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\") + AppName + "\\" + section;
}

} // namespace tessaly
