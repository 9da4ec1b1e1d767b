/*
 * Keeps the settings of each application in a text file of sections and key=value lines, and
 * answers reads, saves and deletes from it. Nothing is cached: each call loads the file into an
 * Ini, and a change rewrites the file whole from that copy. Section and key names match without
 * case. Reads fall back to the default or an empty result when the file is missing, broken or
 * unreadable, while saves and deletes let errors through, and a save first moves a broken file
 * aside.
 */
#include "platform/settings.h"

#include <sys/stat.h>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include "base/error.h"
#include "base/paths.h"
#include "base/strings.h"
#include "base/textfile.h"
#include "platform/programfolder.h"
#include "platform/textquote.h"

namespace platform {

namespace {

using base::RuntimeError;
namespace errnum = base::errnum;

// Settings files are small; anything this big is not ours.
constexpr std::size_t kMaxSettingsFile = 4u * 1024u * 1024u;

struct Entry {
    std::string key, value;
};
struct Section {
    std::string name;
    std::vector<Entry> entries;
};
// The file in memory, in file order, so a rewrite keeps the order of sections and keys. Comment
// lines are not held here and therefore vanish at the next write.
struct Ini {
    std::vector<Section> sections;

    // The pointer leads into the vector and goes stale as soon as a section is added or erased.
    Section* find(std::string_view name) {
        for (auto& s : sections)
            if (base::equalsNoCase(s.name, name)) return &s;
        return nullptr;
    }
};

// Parses the file; nullopt when it cannot be trusted (see the header for what that means).
std::optional<Ini> parse(const std::string& bytes) {
    Ini ini;
    if (bytes.empty()) return ini;
    // Bytes that are not UTF-8 are taken as they stand: older runs wrote such values bare.
    if (base::looksBinary(bytes)) return std::nullopt;
    // render ends each line with a newline, so a missing last one means an incomplete file. The
    // check also guarantees that the search for the line end below always succeeds.
    if (bytes.back() != '\n') return std::nullopt;  // cut off in the middle of a line
    Section* current = nullptr;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        std::string_view line(bytes.data() + start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string t = detail::trimBlanksTabs(line);
        if (t.empty() || t[0] == ';' || t[0] == '#') continue;
        if (t[0] == '[') {
            // A lone "[" fails here too, since its last character is not "]", so the length minus
            // 2 below cannot wrap around.
            if (t.back() != ']') return std::nullopt;
            std::string name;
            if (!detail::readField(std::string_view(t).substr(1, t.size() - 2), name)) return std::nullopt;
            // A header that appears twice continues the earlier section instead of starting a
            // second one of the same name.
            current = ini.find(name);
            if (!current) {
                ini.sections.push_back(Section{name, {}});
                // Taken after push_back, because growing the vector may move the sections and
                // invalidate older pointers.
                current = &ini.sections.back();
            }
            continue;
        }
        // An entry ahead of the first header belongs to no section, which makes the whole file
        // count as broken.
        if (!current) return std::nullopt;
        // The key may be quoted and hold "=".
        std::string key;
        std::size_t eq;
        std::string_view tv(t);
        // A quoted key is read first, so that an "=" inside it does not split the line. For
        // "a=b"=c with the quotes in the file, the key is a=b and eq becomes 5, the position of
        // the second "=".
        if (tv[0] == '"') {
            std::size_t pos = 0;
            if (!detail::unquote(tv, pos, key)) return std::nullopt;
            while (pos < tv.size() && (tv[pos] == ' ' || tv[pos] == '\t')) ++pos;
            if (pos >= tv.size() || tv[pos] != '=') return std::nullopt;
            eq = pos;
        } else {
            // Without quotes the first "=" splits: a=b=c gives the key a and leaves b=c as the
            // value field.
            eq = tv.find('=');
            if (eq == std::string_view::npos) return std::nullopt;
            key = detail::trimBlanksTabs(tv.substr(0, eq));
        }
        if (key.empty()) return std::nullopt;
        std::string value;
        if (!detail::readField(tv.substr(eq + 1), value)) return std::nullopt;
        // For a repeated key the last value wins but the first position stays, so a section never
        // holds two entries whose keys differ only in case.
        bool replaced = false;
        for (auto& e : current->entries)
            if (base::equalsNoCase(e.key, key)) {
                e.value = value;
                replaced = true;
            }
        if (!replaced) current->entries.push_back(Entry{key, value});
    }
    return ini;
}

// The counterpart of parse: what it writes must read back the same. An Ini without sections gives
// empty text, which parse accepts as an empty store.
std::string render(const Ini& ini) {
    std::string out;
    for (const auto& s : ini.sections) {
        if (!out.empty()) out += "\n";
        out += "[" + detail::quoteIfNeeded(s.name, "[]") + "]\n";
        // A key is given the characters that would mislead parse: "=" would split it early, and a
        // leading "[", ";" or "#" would turn the line into a header or comment. A value follows
        // the first "=", so it needs no such list.
        for (const auto& e : s.entries)
            out += detail::quoteIfNeeded(e.key, "=[;#") + "=" + detail::quoteIfNeeded(e.value) + "\n";
    }
    return out;
}

// Turns an application name into a single file name, so the path cannot leave the settings folder:
// "a/b" becomes "a_b", ".." becomes "_.." and an empty name becomes "_".
std::string safeFileStem(std::string_view app) {
    std::string s(app);
    for (char& c : s)
        if (c == '/' || c == '\0') c = '_';
    if (s.empty() || s == "." || s == "..") s = "_" + s;
    return s;
}

// Missing lets a save start from nothing, whereas Broken means there is content that must be kept
// before anything is written.
enum class Load { Missing, Ok, Broken };

// Reads the file of an application. Unreadable (other than missing) raises its RuntimeError.
Load load(const std::string& file, Ini& ini) {
    std::string bytes;
    try {
        bytes = base::readFileBytes(file, kMaxSettingsFile);
    } catch (const RuntimeError& e) {
        if (e.number == errnum::FileNotFound) return Load::Missing;
        // Handled like a file that does not parse, so a save sets it aside instead of failing. In
        // this and the other cases short of Ok, ini is left untouched.
        if (e.number == errnum::OutOfMemory) return Load::Broken;
        throw;
    }
    auto parsed = parse(bytes);
    if (!parsed) return Load::Broken;
    ini = std::move(*parsed);
    return Load::Ok;
}

void checkName(std::string_view name) {
    if (name.empty()) throw RuntimeError(errnum::InvalidCall);
}

// A store file the user has made read-only is never written (nor set aside).
void refuseIfReadOnly(const std::string& file) {
    if (!detail::refuseReadOnlyStore(file)) return;
    RuntimeError error(errnum::PermissionDenied);
    error.cause = "the settings file is read-only";
    throw error;
}

// The check is repeated here because the deletes reach this point without having made it
// themselves.
void writeStore(const std::string& file, const Ini& ini) {
    refuseIfReadOnly(file);
    base::writeFileBytesAtomic(file, render(ini));
}

} // namespace

SettingsStore::SettingsStore(std::string folder)
    : folder_(folder.empty() ? defaultFolder() : base::removeTrailingSlash(folder)) {}

std::string SettingsStore::defaultFolder() { return configHome(); }

std::string SettingsStore::fileFor(std::string_view app) const {
    return base::joinPath(folder_, safeFileStem(app) + ".ini");
}

// The default covers each way of not finding the key, but a key stored with an empty value returns
// that empty text.
std::string SettingsStore::GetSetting(std::string_view app, std::string_view section,
                                      std::string_view key, std::string_view defaultValue) const {
    Ini ini;
    try {
        if (load(fileFor(app), ini) != Load::Ok) return std::string(defaultValue);
    } catch (const RuntimeError&) {
        return std::string(defaultValue);
    }
    if (Section* s = ini.find(section))
        for (const auto& e : s->entries)
            if (base::equalsNoCase(e.key, key)) return e.value;
    return std::string(defaultValue);
}

std::vector<std::pair<std::string, std::string>> SettingsStore::GetAllSettings(
    std::string_view app, std::string_view section) const {
    std::vector<std::pair<std::string, std::string>> out;
    Ini ini;
    try {
        if (load(fileFor(app), ini) != Load::Ok) return out;
    } catch (const RuntimeError&) {
        return out;
    }
    if (Section* s = ini.find(section))
        for (const auto& e : s->entries) out.emplace_back(e.key, e.value);
    return out;
}

std::vector<std::string> SettingsStore::sections(std::string_view app) const {
    std::vector<std::string> out;
    Ini ini;
    try {
        if (load(fileFor(app), ini) != Load::Ok) return out;
    } catch (const RuntimeError&) {
        return out;
    }
    for (const auto& s : ini.sections) out.push_back(s.name);
    return out;
}

bool SettingsStore::isBroken(std::string_view app) const {
    Ini ini;
    try {
        return load(fileFor(app), ini) == Load::Broken;
    } catch (const RuntimeError&) {
        // A file that cannot be read is not reported as broken, since its content is unknown.
        return false;
    }
}

namespace {

// Loads for a change: a broken file is moved aside first so it is never lost.
Ini loadForChange(const std::string& folder, const std::string& file, std::string& setAside) {
    Ini ini;
    Load state = load(file, ini);
    if (state == Load::Broken) {
        // Takes the first free number, so with ".broken-1" present the file becomes ".broken-2".
        // rename would replace an existing target, and lstat also sees a symbolic link that points
        // nowhere.
        for (int n = 1; n < 10000; ++n) {
            std::string aside = file + ".broken-" + std::to_string(n);
            struct stat st;
            if (::lstat(aside.c_str(), &st) == 0) continue;
            if (std::rename(file.c_str(), aside.c_str()) != 0) throw RuntimeError(errnum::PathFileAccess);
            // Recorded only once the rename has succeeded; the caller then goes on with an empty
            // Ini and writes a new file.
            setAside = aside;
            return Ini{};
        }
        throw RuntimeError(errnum::PathFileAccess);
    }
    if (state == Load::Missing) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        // The error code is ignored because only the outcome matters: the folder has to exist
        // before the store can be written.
        if (!base::folderExists(folder)) throw RuntimeError(errnum::PathNotFound);
    }
    return ini;
}

} // namespace

void SettingsStore::SaveSetting(std::string_view app, std::string_view section,
                                std::string_view key, std::string_view value) {
    checkName(app);
    checkName(section);
    checkName(key);
    const std::string file = fileFor(app);
    // Must come before loadForChange, which may already rename the file.
    refuseIfReadOnly(file);
    Ini ini = loadForChange(folder_, file, lastSetAside_);
    Section* s = ini.find(section);
    if (!s) {
        ini.sections.push_back(Section{std::string(section), {}});
        s = &ini.sections.back();
    }
    bool found = false;
    for (auto& e : s->entries)
        if (base::equalsNoCase(e.key, key)) {
            e.value = std::string(value);
            found = true;
        }
    if (!found) s->entries.push_back(Entry{std::string(key), std::string(value)});
    writeStore(file, ini);
}

// A missing or broken file is left as it is, and the file is rewritten only if a section was
// really removed.
void SettingsStore::DeleteSetting(std::string_view app, std::string_view section) {
    const std::string file = fileFor(app);
    Ini ini;
    try {
        if (load(file, ini) != Load::Ok) return;  // nothing of ours to delete
    } catch (const RuntimeError&) {
        throw;
    }
    std::size_t before = ini.sections.size();
    std::erase_if(ini.sections, [&](const Section& s) { return base::equalsNoCase(s.name, section); });
    if (ini.sections.size() != before) writeStore(file, ini);
}

void SettingsStore::DeleteSetting(std::string_view app, std::string_view section,
                                  std::string_view key) {
    const std::string file = fileFor(app);
    Ini ini;
    if (load(file, ini) != Load::Ok) return;
    Section* s = ini.find(section);
    if (!s) return;
    std::size_t before = s->entries.size();
    std::erase_if(s->entries, [&](const Entry& e) { return base::equalsNoCase(e.key, key); });
    // Removing the last key leaves an empty section behind, and its header is still written.
    if (s->entries.size() != before) writeStore(file, ini);
}

} // namespace platform
