#pragma once
// Per-user settings store: text values by application name, section and key, one INI file per
// application ("<folder>/<app>.ini"). Sections and keys are compared without case and stored
// with the case first written. Every save rewrites the file atomically.
//
// A file that cannot be trusted (a NUL or invalid UTF-8, a line that is neither "[section]",
// "key=value", a "; comment"/"# comment" nor blank, a value before any section, an unfinished
// quoted value, or no line end after its last line, the sign of a cut-off write) reads as
// empty, so every read gives its default; the first save then renames it aside to
// "<app>.ini.broken-<n>" and starts a fresh file. It is never silently overwritten.
//
// Values that would not survive a plain "key=value" line (line ends, tabs, control characters,
// leading or trailing blanks, a leading double quote) are written in double quotes with
// backslash escapes (\\ \" \n \r \t \xHH); every other value is written as it stands, so
// Windows-style paths such as c:\ stay readable.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class SettingsStore {
public:
    // folder: where the INI files live; empty means defaultFolder().
    explicit SettingsStore(std::string folder = {});

    // $XDG_CONFIG_HOME, else ~/.config.
    static std::string defaultFolder();
    const std::string& folder() const { return folder_; }
    std::string fileFor(std::string_view app) const;

    // Missing key (or section, or file, or a broken file) -> defaultValue; a present empty
    // value -> "". Never throws.
    std::string GetSetting(std::string_view app, std::string_view section, std::string_view key,
                           std::string_view defaultValue = {}) const;
    // Writes at once. Failures raise RuntimeError (75 / 70 / 76 / 61), the file unchanged.
    void SaveSetting(std::string_view app, std::string_view section, std::string_view key,
                     std::string_view value);
    // Removes a key, or a whole section. A missing one is no failure (nothing is written).
    void DeleteSetting(std::string_view app, std::string_view section);
    void DeleteSetting(std::string_view app, std::string_view section, std::string_view key);
    // Key/value pairs of a section in file order; empty when missing.
    std::vector<std::pair<std::string, std::string>> GetAllSettings(std::string_view app,
                                                                    std::string_view section) const;
    // Section names of an application in file order.
    std::vector<std::string> sections(std::string_view app) const;

    // True when the application's file exists but is broken (reads as defaults).
    bool isBroken(std::string_view app) const;
    // Path the last broken file was moved to, or "" (for messages and tests).
    std::string lastSetAside() const { return lastSetAside_; }

private:
    std::string folder_;
    std::string lastSetAside_;
};

} // namespace platform
