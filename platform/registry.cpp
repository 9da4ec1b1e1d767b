/*
 * Offers registry-style calls on Linux over a text file of keys and values. Calls that open,
 * create, read or change a key turn the handle into a full path and reload the file first; changes
 * to stored keys then write it back whole. Some paths are answered from elsewhere: program
 * settings go to the settings store, while the browser command and the network state are computed
 * when no stored value exists. Handles stand for path strings, not nodes, so they outlive each
 * reload. Setting the default value of an htmlfile verb also produces a desktop entry.
 */
#include "platform/registry.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <QCoreApplication>
#include <QNetworkInformation>
#include "base/error.h"
#include "base/paths.h"
#include "base/strings.h"
#include "base/textfile.h"
#include "platform/launcher.h"
#include "platform/programfolder.h"
#include "platform/settings.h"
#include "platform/textquote.h"

namespace platform {

namespace {

using base::equalsNoCase;
using base::LCase;

constexpr std::size_t kMaxStoreFile = 8u * 1024u * 1024u;
// Written in lower case because settingsKey compares it with a lower-cased path.
const char* const kSettingsBase = "hkey_current_user\\software\\vb and vba program settings";

// The data holds raw bytes, including the closing NUL of a string. An empty name marks the key's
// default value.
struct Value {
    std::string name;
    unsigned long type = REG_SZ;
    std::string data;
};

struct KeyNode {
    std::string path;  // as first written, "HKEY_CLASSES_ROOT\\htmlfile\\shell"
    std::vector<Value> values;

    // Names match without regard to case. The pointer goes into the vector, so it must not be used
    // after a value is added or erased.
    Value* find(std::string_view name) {
        for (auto& v : values)
            if (equalsNoCase(v.name, name)) return &v;
        return nullptr;
    }
};

// A null result tells the predefined roots from handles given out by newHandle; pathOf and
// RegCloseKey depend on it.
const char* rootName(HKEY root) {
    switch (root) {
    case HKEY_CLASSES_ROOT: return "HKEY_CLASSES_ROOT";
    case HKEY_CURRENT_USER: return "HKEY_CURRENT_USER";
    case HKEY_LOCAL_MACHINE: return "HKEY_LOCAL_MACHINE";
    case HKEY_USERS: return "HKEY_USERS";
    default: return nullptr;
    }
}

// Empty pieces are dropped, so leading, doubled and trailing backslashes do not matter:
// "\\a\\\\b\\" gives "a" and "b".
std::vector<std::string> parts(std::string_view path) {
    std::vector<std::string> out;
    for (auto& p : base::split(path, "\\"))
        if (!p.empty()) out.push_back(p);
    return out;
}

// The closing NUL is part of the stored data, so "abc" takes 4 bytes.
std::string szData(std::string_view text) { return std::string(text) + '\0'; }

// Takes off every trailing NUL and also accepts data that has none.
std::string szText(const std::string& data) {
    std::string t = data;
    while (!t.empty() && t.back() == '\0') t.pop_back();
    return t;
}

// Lowest byte first, whatever the machine's order: 258 (0x102) becomes the bytes 02 01 00 00.
std::string dwordData(std::uint32_t v) {
    std::string d(4, '\0');
    for (int k = 0; k < 4; ++k) d[k] = static_cast<char>((v >> (8 * k)) & 0xFF);
    return d;
}

// Missing bytes count as zero and bytes after the fourth are ignored. Without the cast to unsigned
// char, a byte of 0x80 or more would be sign-extended and set all the higher bits.
std::uint32_t dwordOf(const std::string& d) {
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 4 && k < d.size(); ++k)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(d[k])) << (8 * k);
    return v;
}

// Exec= quoting of the desktop entry format, then its string escaping of backslashes.
std::string execArg(const std::string& a) {
    // A single "%" would begin a field code such as %f, so a literal one is doubled.
    std::string pct;
    for (char c : a) {
        if (c == '%') pct += "%%";
        else pct += c;
    }
    const std::string reserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string q = pct;
    // An empty argument needs the quotes too, or it would vanish from the command line.
    if (pct.find_first_of(reserved) != std::string::npos || pct.empty()) {
        q = "\"";
        for (char c : pct) {
            if (c == '"' || c == '`' || c == '$' || c == '\\') q += '\\';
            q += c;
        }
        q += "\"";
    }
    // This second pass covers the string escaping, on top of the quoting above: one backslash in
    // the argument is two after quoting and four in the file.
    std::string out;
    for (char c : q) {
        if (c == '\\') out += "\\\\";
        else out += c;
    }
    return out;
}

// A line break in a verb's text would otherwise start a new line in the desktop entry. The
// unsigned comparison leaves the bytes of UTF-8 characters alone.
std::string oneLine(std::string_view s) {
    std::string out;
    for (char c : s) out += (static_cast<unsigned char>(c) < 0x20) ? ' ' : c;
    return out;
}

} // namespace

// The map mirrors the store file and is replaced by every reload, so KeyNode pointers and
// references hold only until the next one.
struct Registry::Impl {
    Options opt;
    std::map<std::string, KeyNode> keys;  // lower-cased path -> key
    std::map<HKEY, std::string> handles;  // open handle -> full path as given
    // Has to stay clear of the predefined roots, since pathOf tests for those first.
    HKEY nextHandle = 0x1000;
    std::string lastDesktopEntry;

    // ---- store file ----
    bool loadStore(bool& broken) {
        // Returns true when the store was loaded or does not exist yet. The broken flag is set for
        // contents that cannot be used, which makes saveStore move the file aside. Clearing first
        // means that no failure leaves old keys behind.
        keys.clear();
        broken = false;
        std::string bytes;
        try {
            bytes = base::readFileBytes(opt.storeFile, kMaxStoreFile);
        } catch (const base::RuntimeError& e) {
            if (e.number == base::errnum::FileNotFound) return true;
            broken = e.number == base::errnum::OutOfMemory;
            return false;
        }
        if (!parseStore(bytes)) {
            // Drops the keys read before the bad line, so a store is taken whole or not at all.
            keys.clear();
            broken = true;
            return false;
        }
        return true;
    }

    // One malformed line fails the entire store. Blank lines and those starting with ";" or "#"
    // are skipped and not remembered, so the next save writes the file without them.
    bool parseStore(const std::string& bytes) {
        if (bytes.empty()) return true;
        // Bytes that are not UTF-8 are taken as they stand: older runs wrote such values bare.
        if (base::looksBinary(bytes) || bytes.back() != '\n') return false;
        // Points to the key that the value lines belong to; a value before the first header is an
        // error. The pointer stays good while ensure() adds keys, because map nodes do not move.
        KeyNode* current = nullptr;
        for (const auto& raw : base::splitLines(bytes)) {
            std::string t = detail::trimBlanksTabs(raw);
            if (t.empty() || t[0] == ';' || t[0] == '#') continue;
            if (t[0] == '[') {
                if (t.back() != ']') return false;
                std::string path;
                // A lone "[" already failed the test for "]", so there are at least two characters
                // and size() - 2 cannot wrap round.
                if (!detail::readField(std::string_view(t).substr(1, t.size() - 2), path)) return false;
                current = &ensure(path);
                continue;
            }
            if (!current) return false;
            std::string name;
            std::size_t pos = 0;
            // "@" stands for the default value and leaves the name empty; any other name has to be
            // quoted.
            if (t[0] == '@') {
                pos = 1;
            } else if (!detail::unquote(t, pos, name)) {
                return false;
            }
            while (pos < t.size() && t[pos] == ' ') ++pos;
            // Blanks are allowed before the "=" but not after it, since the forms below are
            // matched from the very next character.
            if (pos >= t.size() || t[pos] != '=') return false;
            std::string_view rest = std::string_view(t).substr(pos + 1);
            Value v;
            v.name = name;
            if (!rest.empty() && rest[0] == '"') {
                std::string text;
                if (!detail::readField(rest, text)) return false;
                v.type = REG_SZ;
                v.data = szData(text);
            } else if (base::startsWith(rest, "dword:")) {
                std::string h(rest.substr(6));
                // Exactly eight hex digits are required, so strtoul cannot overflow 32 bits:
                // "dword:0000000A" is 10.
                if (h.size() != 8 || !base::IsNumeric("&H" + h)) return false;
                v.type = REG_DWORD;
                v.data = dwordData(static_cast<std::uint32_t>(std::strtoul(h.c_str(), nullptr, 16)));
            } else if (base::startsWith(rest, "hex(")) {
                auto close = rest.find("):");
                if (close == std::string_view::npos) return false;
                // The type in the brackets is decimal while the bytes are hex: "hex(3):01,FF" is
                // type 3 with two bytes.
                v.type = std::strtoul(std::string(rest.substr(4, close - 4)).c_str(), nullptr, 10);
                for (const auto& b : base::split(rest.substr(close + 2), ",")) {
                    if (b.size() != 2 || !base::IsNumeric("&H" + b)) return false;
                    v.data += static_cast<char>(std::strtoul(b.c_str(), nullptr, 16));
                }
            } else {
                return false;
            }
            // When a name occurs twice in a key, the later line wins but keeps the earlier one's
            // place.
            if (Value* old = current->find(name)) *old = v;
            else current->values.push_back(v);
        }
        return true;
    }

    // Keys come out in the order of their lower-cased paths and values in the order they were
    // added, so unchanged contents give the same text again.
    std::string renderStore() const {
        std::string out;
        char buf[16];
        for (const auto& [lc, node] : keys) {
            if (!out.empty()) out += "\n";
            out += "[" + detail::quoteIfNeeded(node.path, "[]") + "]\n";
            for (const auto& v : node.values) {
                out += v.name.empty() ? std::string("@") : detail::quote(v.name);
                out += "=";
                // The quoted form is used only for a string with exactly one NUL, at its end,
                // because parseStore adds just that one back. A string with no NUL or with one
                // inside goes out as hex bytes and so keeps its exact data.
                bool cleanSz = v.type == REG_SZ && !v.data.empty() && v.data.back() == '\0' &&
                               v.data.find('\0') == v.data.size() - 1;
                if (cleanSz) {
                    out += detail::quote(szText(v.data));
                } else if (v.type == REG_DWORD && v.data.size() == 4) {
                    std::snprintf(buf, sizeof buf, "%08X", dwordOf(v.data));
                    out += std::string("dword:") + buf;
                } else {
                    out += "hex(" + std::to_string(v.type) + "):";
                    for (std::size_t k = 0; k < v.data.size(); ++k) {
                        // The cast through unsigned char makes byte 0xFF print as FF rather than
                        // FFFFFFFF, which also keeps the text within buf.
                        std::snprintf(buf, sizeof buf, "%s%02X", k ? "," : "",
                                      static_cast<unsigned>(static_cast<unsigned char>(v.data[k])));
                        out += buf;
                    }
                }
                out += "\n";
            }
        }
        return out;
    }

    // Writes the store; a broken store is set aside first, never overwritten.
    bool saveStore() {
        if (detail::refuseReadOnlyStore(opt.storeFile)) return false;
        try {
            struct stat st;
            bool broken = false;
            {
                // The check loads into a separate object because loadStore clears the keys, and
                // those of this object are the ones about to be written.
                Impl probe;
                probe.opt = opt;
                probe.loadStore(broken);
            }
            if (broken && ::stat(opt.storeFile.c_str(), &st) == 0) {
                int n = 1;
                std::string aside;
                // Takes the first free name, ".broken-1", then ".broken-2" and so on. lstat also
                // counts a dangling link as taken.
                do aside = opt.storeFile + ".broken-" + std::to_string(n++);
                while (::lstat(aside.c_str(), &st) == 0);
                // If the old file cannot be moved away the save is given up, since writing would
                // destroy its contents.
                if (std::rename(opt.storeFile.c_str(), aside.c_str()) != 0) return false;
            }
            std::error_code ec;
            std::filesystem::create_directories(base::parentFolder(opt.storeFile), ec);
            base::writeFileBytesAtomic(opt.storeFile, renderStore());
            return true;
        } catch (const base::RuntimeError&) {
            return false;
        }
    }

    // The result is ignored on purpose of the callers' view: a store that cannot be loaded simply
    // reads as one without keys.
    void reload() {
        bool broken = false;
        loadStore(broken);
    }

    // "HKEY_CLASSES_ROOT\\A\\B" yields three nodes, one per level, and the last is returned. Nodes
    // already there keep their values and their first spelling; only new ones take the spelling
    // given here.
    KeyNode& ensure(const std::string& fullPath) {
        // Every key on the path exists as a key of its own.
        auto ps = parts(fullPath);
        if (ps.empty()) {
            // "[]": the key with an empty name.
            auto [it, inserted] = keys.try_emplace(std::string());
            return it->second;
        }
        std::string path;
        KeyNode* node = nullptr;
        for (const auto& p : ps) {
            path = path.empty() ? p : path + "\\" + p;
            auto [it, inserted] = keys.try_emplace(LCase(path));
            if (inserted) it->second.path = path;
            node = &it->second;
        }
        return *node;
    }

    // The path must have single backslashes and none at the end, as childPath builds it, because
    // it is compared as one string.
    KeyNode* findNode(const std::string& fullPath) {
        auto it = keys.find(LCase(fullPath));
        return it == keys.end() ? nullptr : &it->second;
    }

    // ---- keys with a Linux meaning ----
    std::string env(const char* name, const std::string& given) const {
        // With the process environment switched off the value from the options is used; an unset
        // variable reads as empty.
        if (!opt.useProcessEnvironment) return given;
        const char* v = std::getenv(name);
        return v ? v : "";
    }

    std::string findOnPath(const std::string& program) const {
        if (program.empty()) return {};
        // Folders usually carry the execute permission as well, hence the test for a regular file.
        // stat follows links, so a link to a program counts.
        auto runnable = [](const std::string& p) {
            struct stat st;
            return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(p.c_str(), X_OK) == 0;
        };
        // A name with a slash is taken as a path and not searched for.
        if (program.find('/') != std::string::npos) return runnable(program) ? program : "";
        std::string path = env("PATH", opt.searchPath);
        if (path.empty()) path = "/usr/local/bin:/usr/bin:/bin";
        for (const auto& dir : base::split(path, ":")) {
            // An empty entry, which a shell would take as the current folder, is passed over.
            if (dir.empty()) continue;
            std::string c = base::joinPath(dir, program);
            if (runnable(c)) return c;
        }
        return {};
    }

    // Gives a Windows-style command line with "%1" for the URL, from the first candidate whose
    // program can be found. With "web --tab %s" and the program in /usr/bin, the result is
    // "/usr/bin/web" "--tab" "%1", each word in quotes. An empty result means that no browser was
    // found.
    std::string browserCommand() const {
        auto quoted = [](const std::string& s) { return "\"" + s + "\""; };
        // $BROWSER may list several commands, separated by ":", each with "%s" for the URL.
        for (const auto& entry : base::split(env("BROWSER", opt.browserVariable), ":")) {
            auto words = splitCommandLine(entry);
            if (words.empty()) continue;
            std::string program = findOnPath(words[0]);
            if (program.empty()) continue;
            std::string cmd = quoted(program);
            bool placed = false;
            for (std::size_t k = 1; k < words.size(); ++k) {
                std::string w = words[k];
                // The mark may be part of a word: "--url=%s" becomes "--url=%1".
                if (w.find("%s") != std::string::npos) {
                    w = base::Replace(w, "%s", "%1");
                    placed = true;
                }
                cmd += " " + quoted(w);
            }
            if (!placed) cmd += " \"%1\"";
            return cmd;
        }
        for (const char* name : {"x-www-browser", "sensible-browser", "xdg-open"}) {
            std::string program = findOnPath(name);
            if (!program.empty()) return quoted(program) + " \"%1\"";
        }
        return {};
    }

    // The dial-up key: whether the machine is online, as the system's network information says.
    static constexpr const char* kRemoteAccess =
        "hkey_local_machine\\system\\currentcontrolset\\services\\remoteaccess";
    // The parents of the key count as well, so it can be reached level by level. The added
    // backslash limits the match to whole names: "hkey_local_machine\\system" fits,
    // "hkey_local_machine\\sys" does not.
    static bool isRemoteAccessPrefix(const std::string& lc) {
        const std::string full = kRemoteAccess;
        return full == lc || base::startsWith(full, lc + "\\");
    }
    static bool online() {
        // Without an application object, or when no network backend can be loaded, the answer is
        // "not online".
        if (!QCoreApplication::instance()) return false;
        if (!QNetworkInformation::instance() &&
            !QNetworkInformation::load(QNetworkInformation::Feature::Reachability))
            return false;
        QNetworkInformation* info = QNetworkInformation::instance();
        return info && info->reachability() == QNetworkInformation::Reachability::Online;
    }

    static bool isBrowserKey(const std::string& lc) {
        return lc == "hkey_classes_root\\http\\shell\\open\\command" ||
               lc == "hkey_classes_root\\https\\shell\\open\\command";
    }
    // Accepts the command key and each level above it up to the scheme; the path has to be
    // lower-cased already.
    static bool isBrowserPrefix(const std::string& lc) {
        for (const char* scheme : {"http", "https"}) {
            std::string base = std::string("hkey_classes_root\\") + scheme;
            if (lc == base || lc == base + "\\shell" || lc == base + "\\shell\\open" ||
                lc == base + "\\shell\\open\\command")
                return true;
        }
        return false;
    }

    // "VB and VBA Program Settings" keys: app (and section) of the settings store.
    bool settingsKey(const std::string& fullPath, std::string& app, std::string& section,
                     bool& isBase) const {
        // Without a settings store these paths are ordinary keys of the file.
        if (!opt.settings) return false;
        std::string lc = LCase(fullPath);
        std::string base = kSettingsBase;
        // The backslash keeps a longer name that merely starts the same from matching.
        if (lc != base && !base::startsWith(lc, base + "\\")) return false;
        // Cut from the path as given, not the lower-cased copy, so app and section keep their
        // spelling. A rest of "Editor\\Window" gives app "Editor" and section "Window"; anything
        // deeper is treated as an ordinary key.
        auto rest = parts(fullPath.substr(std::min(fullPath.size(), base.size())));
        if (rest.size() > 2) return false;
        isBase = rest.empty();
        app = rest.size() > 0 ? rest[0] : "";
        section = rest.size() > 1 ? rest[1] : "";
        return true;
    }

    // The settings base exists whenever a settings store is set, an app once it has a section, and
    // a section when the store lists it. For the other paths the file is asked first; the browser
    // keys exist without being stored only if a browser is found.
    bool keyExists(const std::string& fullPath) {
        std::string app, section;
        bool isBase = false;
        if (settingsKey(fullPath, app, section, isBase)) {
            if (isBase) return true;
            auto secs = opt.settings->sections(app);
            if (section.empty()) return !secs.empty();
            for (const auto& s : secs)
                if (equalsNoCase(s, section)) return true;
            return false;
        }
        if (findNode(fullPath)) return true;
        if (isRemoteAccessPrefix(LCase(fullPath))) return true;
        return isBrowserPrefix(LCase(fullPath)) && !browserCommand().empty();
    }

    // Returns copies of the stored values together with the computed ones. Both lookup by name and
    // the indexes of RegEnumValue work on this list, so its order matters.
    std::vector<Value> valuesOf(const std::string& fullPath) {
        std::vector<Value> out;
        std::string app, section;
        bool isBase = false;
        if (settingsKey(fullPath, app, section, isBase)) {
            if (!section.empty())
                for (auto& [k, v] : opt.settings->GetAllSettings(app, section))
                    out.push_back(Value{k, REG_SZ, szData(v)});
            return out;
        }
        if (KeyNode* n = findNode(fullPath)) out = n->values;
        if (LCase(fullPath) == kRemoteAccess) {
            // A stored value takes precedence over the state of the network. With askNetworkState
            // off, online() is not called and the computed value is 0.
            bool stored = false;
            for (auto& v : out)
                if (equalsNoCase(v.name, "Remote Connection")) stored = true;
            const bool up = opt.askNetworkState && online();
            if (!stored) out.push_back(Value{"Remote Connection", REG_DWORD, dwordData(up ? 1u : 0u)});
        }
        if (isBrowserKey(LCase(fullPath))) {
            bool hasDefault = false;
            for (auto& v : out)
                if (v.name.empty()) hasDefault = true;
            // The search for a browser is made only when no default value is stored. The computed
            // one goes to the front of the list.
            std::string cmd = hasDefault ? "" : browserCommand();
            if (!cmd.empty()) out.insert(out.begin(), Value{"", REG_SZ, szData(cmd)});
        }
        return out;
    }

    // ---- the desktop entry of the "Edit with" verb ----
    void afterSet(const std::string& fullPath, std::string_view name) {
        // Only default values matter here, either that of htmlfile\\shell\\<verb> (the label) or
        // that of its command subkey. Both lead to the same writer, so the two can be set in
        // either order and the entry ends up with both.
        if (!name.empty()) return;
        auto ps = parts(fullPath);
        if (ps.size() < 4 || !equalsNoCase(ps[0], "HKEY_CLASSES_ROOT") ||
            !equalsNoCase(ps[1], "htmlfile") || !equalsNoCase(ps[2], "shell"))
            return;
        if (ps.size() == 5 && equalsNoCase(ps[4], "command")) writeDesktopEntry(ps[3]);
        else if (ps.size() == 4) writeDesktopEntry(ps[3]);
    }

    void writeDesktopEntry(const std::string& verb) {
        std::string verbPath = "HKEY_CLASSES_ROOT\\htmlfile\\shell\\" + verb;
        KeyNode* cmdNode = findNode(verbPath + "\\command");
        Value* cmdValue = cmdNode ? cmdNode->find("") : nullptr;
        // Until a command is stored there is nothing to run, so setting the label first writes no
        // entry.
        if (!cmdValue || cmdValue->type != REG_SZ) return;
        auto argv = splitCommandLine(szText(cmdValue->data));
        if (argv.empty() || argv[0].empty()) return;
        std::string text;
        if (KeyNode* v = findNode(verbPath))
            if (Value* d = v->find(""); d && d->type == REG_SZ) text = szText(d->data);
        // With no label stored, the verb itself serves: "Edit_page" shows as "Edit page".
        if (text.empty()) text = base::Replace(verb, "_", " ");

        std::string exec = execArg(argv[0]);
        bool placed = false;
        for (std::size_t k = 1; k < argv.size(); ++k) {
            // The file mark becomes %f and must stay outside execArg, which would double its
            // percent sign. The command "/opt/ed" -n "%1" turns into /opt/ed -n %f.
            if (argv[k] == "%1" || argv[k] == "%L") {
                exec += " %f";
                placed = true;
            } else {
                exec += " " + execArg(argv[k]);
            }
        }
        if (!placed) exec += " %f";

        // Backslashes are turned first so that a Windows-style path also loses its folders. The
        // stem names both the file and the icon: "/opt/My Ed" gives "my_ed" and
        // my_ed-edit.desktop. Two verbs that run the same program share one file, and the later
        // write replaces the earlier.
        std::string stem = LCase(base::baseName(base::Replace(argv[0], "\\", "/")));
        for (char& c : stem)
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.')) c = '_';
        if (stem.empty()) stem = "program";
        std::string file = base::joinPath(opt.desktopFolder, stem + "-edit.desktop");
        // Offered under "Open With" only, never as a second launcher in the application menu; the
        // icon is the program's own from the icon theme.
        std::string content = "[Desktop Entry]\nType=Application\nName=" + oneLine(text) +
                              "\nExec=" + exec + "\nIcon=" + stem + "\nMimeType=text/html;\nNoDisplay=true\nTerminal=false\n";
        try {
            // An entry with the same contents is not written again, but its path is still reported
            // through lastDesktopEntry.
            if (base::fileExists(file) && base::readFileBytes(file, 1 << 20) == content) {
                lastDesktopEntry = file;
                return;
            }
            std::error_code ec;
            std::filesystem::create_directories(opt.desktopFolder, ec);
            base::writeFileBytesAtomic(file, content);
            lastDesktopEntry = file;
        } catch (const base::RuntimeError&) {
            // The verb is stored either way; the file manager entry is a convenience.
        }
    }

    // ---- handles ----
    std::optional<std::string> pathOf(HKEY key) const {
        // Roots are usable without being opened; a handle that was closed or not given out yields
        // nullopt.
        if (const char* r = rootName(key)) return std::string(r);
        auto it = handles.find(key);
        if (it == handles.end()) return std::nullopt;
        return it->second;
    }

    // Every call takes a new number, even for a path already open. Numbers are not reused after
    // closing, so an old handle is reported as invalid instead of reaching another key.
    HKEY newHandle(const std::string& fullPath) {
        HKEY h = nextHandle++;
        handles[h] = fullPath;
        return h;
    }
};

Registry::Registry(Options options) : impl_(std::make_unique<Impl>()) {
    // Empty paths are replaced before the options are stored, so the rest of the class can rely on
    // both being filled in.
    if (options.storeFile.empty()) options.storeFile = defaultStoreFile();
    if (options.desktopFolder.empty()) options.desktopFolder = defaultDesktopFolder();
    impl_->opt = std::move(options);
}

// Defined here because the unique_ptr needs the complete Impl type to delete it.
Registry::~Registry() = default;

std::string Registry::defaultStoreFile() { return base::joinPath(configHome(), "htmlsuite-registry.ini"); }
std::string Registry::defaultDesktopFolder() { return base::joinPath(dataHome(), "applications"); }
std::string Registry::lastDesktopEntry() const { return impl_->lastDesktopEntry; }
std::string Registry::browserCommand() const { return impl_->browserCommand(); }

namespace {
// Only the part below the parent is cleaned of stray backslashes, as the parent was built the same
// way. An empty sub-key gives the parent itself.
std::string childPath(const std::string& parent, std::string_view sub) {
    std::string out = parent;
    for (const auto& p : parts(sub)) out += "\\" + p;
    return out;
}
} // namespace

long Registry::RegOpenKeyEx(HKEY root, std::string_view subKey, unsigned long, HKEY& result) {
    auto parent = impl_->pathOf(root);
    if (!parent) return ERROR_INVALID_HANDLE;
    impl_->reload();
    std::string full = childPath(*parent, subKey);
    // A bare root opens even when the store has no node for it. On failure the caller's handle is
    // left untouched.
    if (parts(full).size() > 1 && !impl_->keyExists(full)) return ERROR_FILE_NOT_FOUND;
    result = impl_->newHandle(full);
    return ERROR_SUCCESS;
}

long Registry::RegOpenKey(HKEY root, std::string_view subKey, HKEY& result) {
    return RegOpenKeyEx(root, subKey, KEY_ALL_USED, result);
}

long Registry::RegCreateKeyEx(HKEY root, std::string_view subKey, HKEY& result,
                              unsigned long* disposition) {
    auto parent = impl_->pathOf(root);
    if (!parent) return ERROR_INVALID_HANDLE;
    impl_->reload();
    std::string full = childPath(*parent, subKey);
    std::string app, section;
    bool isBase = false;
    // Asked before ensure() adds the key, or the disposition would come out as "opened existing"
    // each time.
    bool existed = impl_->keyExists(full);
    // A missing settings key is not created in the file. It gets a handle all the same, and
    // RegSetValueEx later passes its values to the settings store.
    if (!existed && !impl_->settingsKey(full, app, section, isBase)) {
        impl_->ensure(full);
        if (!impl_->saveStore()) return ERROR_ACCESS_DENIED;
    }
    if (disposition) *disposition = existed ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    result = impl_->newHandle(full);
    return ERROR_SUCCESS;
}

long Registry::RegQueryValueEx(HKEY key, std::string_view name, unsigned long& type,
                               std::string& data) {
    auto path = impl_->pathOf(key);
    if (!path) return ERROR_INVALID_HANDLE;
    impl_->reload();
    // Going through valuesOf makes computed values readable like stored ones. Type and data are
    // set only on success.
    for (const auto& v : impl_->valuesOf(*path))
        if (equalsNoCase(v.name, name)) {
            type = v.type;
            data = v.data;
            return ERROR_SUCCESS;
        }
    return ERROR_FILE_NOT_FOUND;
}

long Registry::RegQueryValueEx(HKEY key, std::string_view name, unsigned long& type,
                               unsigned long& size) {
    std::string data;
    long r = RegQueryValueEx(key, name, type, data);
    // Counts the stored bytes including the closing NUL, so the string "abc" reports 4.
    if (r == ERROR_SUCCESS) size = static_cast<unsigned long>(data.size());
    return r;
}

long Registry::RegQueryValueEx(HKEY key, std::string_view name, std::string& data) {
    unsigned long type = 0;
    return RegQueryValueEx(key, name, type, data);
}

long Registry::RegSetValueEx(HKEY key, std::string_view name, unsigned long type,
                             std::string_view data) {
    auto path = impl_->pathOf(key);
    if (!path) return ERROR_INVALID_HANDLE;
    if (parts(*path).size() < 2) return ERROR_ACCESS_DENIED;  // values belong in a key, not a root
    impl_->reload();
    std::string app, section;
    bool isBase = false;
    if (impl_->settingsKey(*path, app, section, isBase)) {
        // A setting needs an app, a section and a name, so the default value and the levels above
        // a section are refused.
        if (section.empty() || name.empty()) return ERROR_ACCESS_DENIED;
        // The settings store takes text only: a number 5 is saved as "5" and reads back as a
        // REG_SZ string.
        std::string text = type == REG_DWORD ? std::to_string(dwordOf(std::string(data)))
                                             : szText(std::string(data));
        try {
            impl_->opt.settings->SaveSetting(app, section, name, text);
        } catch (const base::RuntimeError&) {
            return ERROR_ACCESS_DENIED;
        }
        return ERROR_SUCCESS;
    }
    // The key may be missing from the file, for instance when the handle belongs to a computed
    // key, so it is created as needed.
    KeyNode& node = impl_->ensure(*path);
    Value v{std::string(name), type, std::string(data)};
    // Overwriting keeps the first spelling of the name and its place in the order.
    if (Value* old = node.find(name)) *old = Value{old->name, type, std::string(data)};
    else node.values.push_back(v);
    if (!impl_->saveStore()) return ERROR_ACCESS_DENIED;
    // Follows the save, so no desktop entry appears for a value that could not be stored.
    impl_->afterSet(*path, name);
    return ERROR_SUCCESS;
}

long Registry::RegDeleteValue(HKEY key, std::string_view name) {
    auto path = impl_->pathOf(key);
    if (!path) return ERROR_INVALID_HANDLE;
    impl_->reload();
    std::string app, section;
    bool isBase = false;
    if (impl_->settingsKey(*path, app, section, isBase)) {
        if (section.empty()) return ERROR_FILE_NOT_FOUND;
        bool present = false;
        // Looked up first so that a missing name is reported as not found rather than passed on to
        // DeleteSetting.
        for (auto& [k, v] : impl_->opt.settings->GetAllSettings(app, section))
            if (equalsNoCase(k, name)) present = true;
        if (!present) return ERROR_FILE_NOT_FOUND;
        try {
            impl_->opt.settings->DeleteSetting(app, section, name);
        } catch (const base::RuntimeError&) {
            return ERROR_ACCESS_DENIED;
        }
        return ERROR_SUCCESS;
    }
    // Only stored values can be deleted; a computed one is not in the node and gives "not found".
    KeyNode* node = impl_->findNode(*path);
    if (!node || !node->find(name)) return ERROR_FILE_NOT_FOUND;
    std::erase_if(node->values, [&](const Value& v) { return equalsNoCase(v.name, name); });
    return impl_->saveStore() ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

long Registry::RegEnumValue(HKEY key, unsigned long index, std::string& name) {
    auto path = impl_->pathOf(key);
    if (!path) return ERROR_INVALID_HANDLE;
    impl_->reload();
    // The list is built anew on each call, so deleting a value during an enumeration shifts the
    // later indexes down by one.
    auto values = impl_->valuesOf(*path);
    if (index >= values.size()) return ERROR_NO_MORE_ITEMS;
    name = values[index].name;
    return ERROR_SUCCESS;
}

long Registry::RegCloseKey(HKEY key) {
    // The roots are not in the handle map; closing one succeeds and changes nothing.
    if (rootName(key)) return ERROR_SUCCESS;
    return impl_->handles.erase(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

std::string Registry::readString(HKEY root, std::string_view subKey, std::string_view name) {
    HKEY k = 0;
    if (RegOpenKeyEx(root, subKey, KEY_ALL_USED, k) != ERROR_SUCCESS) return {};
    unsigned long type = 0;
    std::string data;
    long r = RegQueryValueEx(k, name, type, data);
    RegCloseKey(k);
    // A missing key, a missing value and a value of another type all give an empty string, just as
    // an empty stored text does.
    if (r != ERROR_SUCCESS || type != REG_SZ) return {};
    return szText(data);
}

void Registry::writeString(HKEY root, std::string_view subKey, std::string_view name,
                           std::string_view text) {
    HKEY k = 0;
    // Creates the key if needed; neither this step nor the next reports a failure to the caller.
    if (RegCreateKeyEx(root, subKey, k) != ERROR_SUCCESS) return;
    RegSetValueEx(k, name, REG_SZ, szData(text));
    RegCloseKey(k);
}

// "HKCU\\Software\\X" gives HKEY_CURRENT_USER and "Software\\X", and a bare root gives an empty
// sub-key. When the first part is no known root, both results stay as they were.
bool Registry::splitFullPath(std::string_view fullPath, HKEY& root, std::string& subKey) {
    auto ps = parts(fullPath);
    if (ps.empty()) return false;
    struct Name { const char* longName; const char* shortName; HKEY key; };
    static const Name names[] = {{"HKEY_CLASSES_ROOT", "HKCR", HKEY_CLASSES_ROOT},
                                 {"HKEY_CURRENT_USER", "HKCU", HKEY_CURRENT_USER},
                                 {"HKEY_LOCAL_MACHINE", "HKLM", HKEY_LOCAL_MACHINE},
                                 {"HKEY_USERS", "HKU", HKEY_USERS}};
    for (const auto& n : names)
        if (equalsNoCase(ps[0], n.longName) || equalsNoCase(ps[0], n.shortName)) {
            root = n.key;
            ps.erase(ps.begin());
            subKey = base::join(ps, "\\");
            return true;
        }
    return false;
}

// Removes the values of a key but leaves the key and its subkeys in place. A value that cannot be
// deleted makes the result false without stopping the others.
bool Registry::clearKey(std::string_view fullPath) {
    HKEY root = 0;
    std::string sub;
    if (!splitFullPath(fullPath, root, sub)) return false;
    HKEY k = 0;
    if (RegOpenKeyEx(root, sub, KEY_ALL_USED, k) != ERROR_SUCCESS) return false;
    bool ok = true;
    std::vector<std::string> names;
    std::string n;
    // All names are gathered before the first deletion, because deleting while enumerating would
    // skip values as the indexes move.
    for (unsigned long i = 0; RegEnumValue(k, i, n) == ERROR_SUCCESS; ++i) names.push_back(n);
    for (auto it = names.rbegin(); it != names.rend(); ++it)
        if (RegDeleteValue(k, *it) != ERROR_SUCCESS) ok = false;
    RegCloseKey(k);
    return ok;
}

} // namespace platform
