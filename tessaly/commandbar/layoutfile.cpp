// The ".tb" layout files: a readable text of blocks, one per tool of the bar and one per band,
// each property on its own line. Example:
//
//   tessaly-layout 1
//   tool "miBold"
//     caption "&Bold"
//     tooltip "Bold <B>"
//   end
//   band "tbTags"
//     caption "Tags"
//     kind toolbar
//     tool "miBold"
//     entry "miRecentFiles"      <- a tool of the band's own, with its properties up to "end"
//       caption "/home/me/page.htm"
//     end
//   end
//
// Texts are in double quotes with \" \\ \n \r \t and \xHH escapes. Unknown properties are
// skipped so that a newer file still loads; anything else that does not fit fails the whole load
// and the bar keeps its layout.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include "base/paths.h"
#include "base/textfile.h"
#include "forms/error.h"
#include "tessaly/commandbar/commandbar.h"

namespace tessaly::bar {

namespace {

constexpr const char* kHeader = "tessaly-layout";
constexpr int kVersion = 1;
// 8 MiB. LoadLayout checks the size against this before it allocates the buffer for the text.
constexpr std::uintmax_t kMaxFileSize = 8u * 1024 * 1024;

// Makes a text fit on one line, as the loader cuts the input at each newline before it looks at
// quotes. splitLine undoes exactly these escapes, so a new one has to be added in both places.
std::string quote(const std::string& s) {
    std::string out = "\"";
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, do not turn negative and fall under
    // the c < 0x20 test; they are written unchanged.
    for (unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7f) {
                // Four characters and the terminator: byte 0x1B becomes \x1B.
                char buf[5];
                std::snprintf(buf, sizeof buf, "\\x%02X", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

const char* kindWord(BandKind k) {
    switch (k) {
    case BandKind::MenuBar: return "menubar";
    case BandKind::Popup: return "popup";
    case BandKind::ToolBar: return "toolbar";
    }
    // Reached only for a value outside the enumeration; the word is still one the loader accepts.
    return "toolbar";
}

// Writes only what differs from the defaults given here. For a property left out, the loader keeps
// what a newly built Tool has, so these defaults and those of Tool must agree. The indent is for
// the reader alone; splitLine skips it.
void writeToolBody(std::ostringstream& out, const Tool& t, const char* indent) {
    auto text = [&](const char* key, const std::string& v) {
        if (!v.empty()) out << indent << key << ' ' << quote(v) << '\n';
    };
    auto flag = [&](const char* key, bool v, bool def) {
        if (v != def) out << indent << key << ' ' << (v ? "yes" : "no") << '\n';
    };
    if (t.id() != 0) out << indent << "id " << t.id() << '\n';
    if (t.kind() == ToolKind::Combo) out << indent << "kind combo\n";
    text("caption", t.caption());
    text("tooltip", t.toolTipText());
    text("description", t.description());
    text("category", t.category());
    text("opens", t.subBand());
    text("glyph", t.glyph());
    text("shortcut", t.shortcut());
    flag("enabled", t.enabled(), true);
    flag("visible", t.visible(), true);
    flag("checked", t.checked(), false);
    flag("group", t.beginGroup(), false);
    // These properties are written for combos only, so a button's list or text would not survive
    // saving.
    if (t.kind() == ToolKind::Combo) {
        flag("editable", t.editable(), false);
        out << indent << "width " << t.comboWidth() << '\n';
        text("text", t.text());
        for (const auto& item : t.list()) out << indent << "item " << quote(item) << '\n';
        if (t.listIndex() >= 0) out << indent << "index " << t.listIndex() << '\n';
    }
}

// One Line is reused for the whole load; nameOf hands out a reference into it that holds only
// until the next splitLine.
struct Line {
    int number = 0;
    std::string keyword;
    std::string value;
    bool quoted = false;
};

// Does not return, which lets the parsing functions end in a call to it without a value. Since it
// raises, a load stops at its first error.
[[noreturn]] void bad(int line, const std::string& why) {
    forms::raise(err::InvalidFileFormat,
                 "Invalid file format (line " + std::to_string(line) + ": " + why + ")");
}

// Splits one line into its keyword and value; false for a blank or comment line.
bool splitLine(std::string_view s, int number, Line& out) {
    // Accepts files with CR LF line ends; the newline itself was cut off by the caller.
    if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
    std::size_t i = s.find_first_not_of(" \t");
    if (i == std::string::npos || s[i] == '#') return false;
    std::size_t k = i;
    while (k < s.size() && s[k] != ' ' && s[k] != '\t') ++k;
    out.number = number;
    out.keyword.assign(s.substr(i, k - i));
    // Cleared first, because a keyword alone on its line, such as "end", returns early and would
    // otherwise keep the value of the line before.
    out.value.clear();
    out.quoted = false;
    std::size_t v = s.find_first_not_of(" \t", k);
    if (v == std::string::npos) return true;
    // An unquoted value runs to the last character that is not a blank and may contain blanks;
    // backslashes in it are taken as they stand.
    if (s[v] != '"') {
        std::size_t e = s.find_last_not_of(" \t");
        out.value.assign(s.substr(v, e - v + 1));
        return true;
    }
    out.quoted = true;
    std::string& value = out.value;
    std::size_t p = v + 1;
    for (;;) {
        // Checked before each character, and again after a backslash, so a line ending in a lone
        // backslash is reported as unclosed and not read past its end.
        if (p >= s.size()) bad(number, "text without its closing quote");
        char c = s[p++];
        if (c == '"') break;
        if (c != '\\') { value += c; continue; }
        if (p >= s.size()) bad(number, "text without its closing quote");
        char e = s[p++];
        switch (e) {
        case 'n': value += '\n'; break;
        case 'r': value += '\r'; break;
        case 't': value += '\t'; break;
        case '"': value += '"'; break;
        case '\\': value += '\\'; break;
        case 'x': {
            // Both digits must lie within the line. \x1B gives 1 * 16 + 11 = 27.
            if (p + 2 > s.size()) bad(number, "bad \\x escape");
            auto hex = [&](char h) -> int {
                if (h >= '0' && h <= '9') return h - '0';
                if (h >= 'a' && h <= 'f') return h - 'a' + 10;
                if (h >= 'A' && h <= 'F') return h - 'A' + 10;
                bad(number, "bad \\x escape");
            };
            value += static_cast<char>(hex(s[p]) * 16 + hex(s[p + 1]));
            p += 2;
            break;
        }
        default: bad(number, std::string("unknown escape \\") + e);
        }
    }
    // Only blanks may follow the closing quote, so a quote left unescaped inside a text is mostly
    // caught here instead of cutting the text short.
    if (s.find_first_not_of(" \t", p) != std::string::npos) bad(number, "text after the closing quote");
    return true;
}

// Takes a whole decimal number, signed or not. std::stol throws for text that does not start with
// a number and for values out of range; both end up as a format error with the line.
long number(const Line& l) {
    if (l.value.empty()) bad(l.number, "a number is missing");
    std::size_t used = 0;
    long n = 0;
    try {
        n = std::stol(l.value, &used);
    } catch (...) {
        bad(l.number, "not a number: " + l.value);
    }
    // std::stol stops at the first character that does not fit: for "12px" it returns 12 with used
    // at 2, while the value has 4 characters, so the line is refused.
    if (used != l.value.size()) bad(l.number, "not a number: " + l.value);
    return n;
}

bool yesNo(const Line& l) {
    if (l.value == "yes") return true;
    if (l.value == "no") return false;
    bad(l.number, "expected yes or no: " + l.value);
}

// Quotes are required for names, so a bare word is refused even where it would read the same.
const std::string& nameOf(const Line& l) {
    if (!l.quoted || l.value.empty()) bad(l.number, l.keyword + " needs a name in quotes");
    return l.value;
}

} // namespace

// Tools come before bands because the loader resolves a band's "tool" lines against the tools it
// has read so far. The same order has to be kept in files written by hand.
std::string CommandBar::layoutText() const {
    std::ostringstream out;
    out << "# Tessaly command-bar layout\n" << kHeader << ' ' << kVersion << "\n";
    for (auto& t : tools_) {
        out << "\ntool " << quote(t->name()) << '\n';
        writeToolBody(out, *t, "  ");
        out << "end\n";
    }
    for (auto& b : bands_) {
        out << "\nband " << quote(b->name()) << '\n';
        if (!b->caption().empty()) out << "  caption " << quote(b->caption()) << '\n';
        out << "  kind " << kindWord(b->kind()) << '\n';
        if (!b->visible()) out << "  visible no\n";
        for (Tool* t : b->tools_) {
            // A tool the band owns is not among the bar's tools, so it is written out in full
            // here. A shared one is only named: placed on two bands, it has one block above and a
            // line in each band.
            if (b->owns(*t)) {
                out << "  entry " << quote(t->name()) << '\n';
                writeToolBody(out, *t, "    ");
                out << "  end\n";
            } else {
                out << "  tool " << quote(t->name()) << '\n';
            }
        }
        out << "end\n";
    }
    return out.str();
}

// Reads into local lists and touches the bar only after the last check, so an error raised on the
// way leaves the present layout as it was. The text goes line by line through a small state
// machine: Top opens a tool or band, Band opens an entry, and "end" leads back one level.
void CommandBar::loadLayoutText(const std::string& text) {
    std::vector<std::unique_ptr<Tool>> tools;
    std::vector<std::unique_ptr<Band>> bands;
    // By name, so a layout of many tools reads in one pass.
    std::unordered_map<std::string, Tool*> toolsByName;
    std::unordered_set<std::string> bandNames;
    // The pointers stay valid while the list grows, since each tool is held by its own unique_ptr.
    // Entries are not registered here, so a "tool" line cannot name one, and two entries may share
    // a name.
    auto findNew = [&](const std::string& n) -> Tool* {
        auto it = toolsByName.find(n);
        return it == toolsByName.end() ? nullptr : it->second;
    };

    // Reads one property of a tool; false when the keyword is not a tool property.
    auto toolProperty = [&](Tool& t, const Line& l) -> bool {
        const std::string& k = l.keyword;
        // A property that is repeated replaces the earlier value, except "item", which appends.
        if (k == "id") t.id_ = number(l);
        else if (k == "kind") {
            if (l.value == "combo") t.kind_ = ToolKind::Combo;
            else if (l.value == "button") t.kind_ = ToolKind::Button;
            else bad(l.number, "unknown tool kind: " + l.value);
        }
        else if (k == "caption") t.caption_ = l.value;
        else if (k == "tooltip") t.toolTip_ = l.value;
        else if (k == "description") t.description_ = l.value;
        else if (k == "category") t.category_ = l.value;
        else if (k == "opens") t.subBand_ = l.value;
        else if (k == "glyph") t.glyph_ = l.value;
        else if (k == "shortcut") {
            // A key the bar cannot press is refused here, not met later by the key handler.
            int code = 0, shift = 0;
            // An empty shortcut is accepted as none; code and shift serve only the check, as the
            // text itself is stored.
            if (!l.value.empty() && !parseShortcut(l.value, code, shift)) bad(l.number, "unknown shortcut: " + l.value);
            t.shortcut_ = l.value;
        }
        else if (k == "enabled") t.enabled_ = yesNo(l);
        else if (k == "visible") t.visible_ = yesNo(l);
        else if (k == "checked") t.checked_ = yesNo(l);
        else if (k == "group") t.beginGroup_ = yesNo(l);
        else if (k == "editable") t.editable_ = yesNo(l);
        else if (k == "width") t.comboWidth_ = static_cast<int>(number(l));
        else if (k == "text") t.text_ = l.value;
        else if (k == "item") t.list_.push_back(l.value);
        else if (k == "index") t.listIndex_ = static_cast<int>(number(l));
        else return false;
        return true;
    };
    // Runs at "end", not at "index", so the items may come after it. With three items, -1 (nothing
    // chosen) to 2 pass and 3 fails.
    auto checkTool = [&](const Tool& t, int line) {
        if (t.listIndex_ < -1 || t.listIndex_ >= static_cast<int>(t.list_.size()))
            bad(line, "list index outside the list of " + t.name_);
    };

    std::size_t next = 0;
    int lineNo = 0;
    bool headerSeen = false;
    // tool is set only in Tool and Entry, band only in Band and Entry. During an entry band stays
    // set, since its "end" returns to that band.
    enum class In { Top, Tool, Band, Entry } where = In::Top;
    Tool* tool = nullptr;
    Band* band = nullptr;
    int blockStart = 0;
    Line l;
    while (next < text.size()) {
        std::size_t end = text.find('\n', next);
        if (end == std::string::npos) end = text.size();
        const std::string_view raw(text.data() + next, end - next);
        // When the last line has no newline, end is the size of the text, so next passes it and
        // the loop stops.
        next = end + 1;
        ++lineNo;
        if (!splitLine(raw, lineNo, l)) continue;
        // The first line that is neither blank nor a comment must be the header. Versions up to
        // kVersion are accepted.
        if (!headerSeen) {
            if (l.keyword != kHeader) bad(lineNo, "not a Tessaly command-bar layout");
            if (number(l) > kVersion) bad(lineNo, "made by a newer version");
            headerSeen = true;
            continue;
        }
        switch (where) {
        case In::Top:
            if (l.keyword == "tool") {
                if (findNew(nameOf(l))) bad(lineNo, "two tools named " + l.value);
                tools.push_back(std::make_unique<Tool>(*this, 0, nameOf(l)));
                tool = tools.back().get();
                toolsByName.emplace(l.value, tool);
                where = In::Tool;
            } else if (l.keyword == "band") {
                // insert() reports in second whether the name was new, so one call both tests for
                // a duplicate and records the name.
                if (!bandNames.insert(nameOf(l)).second) bad(lineNo, "two bands named " + l.value);
                bands.push_back(std::make_unique<Band>(*this, nameOf(l), BandKind::ToolBar));
                band = bands.back().get();
                where = In::Band;
            } else {
                bad(lineNo, "expected tool or band, found " + l.keyword);
            }
            // Kept for the message about an unclosed block. An entry does not set it, so an
            // unclosed entry is reported at the line of its band.
            blockStart = lineNo;
            break;
        case In::Tool:
        case In::Entry:
            if (l.keyword == "end") {
                checkTool(*tool, lineNo);
                where = where == In::Tool ? In::Top : In::Band;
                tool = nullptr;
            } else if (l.keyword == "tool" || l.keyword == "band" || l.keyword == "entry") {
                bad(lineNo, "\"end\" missing before " + l.keyword);
            } else {
                toolProperty(*tool, l);   // unknown properties are skipped
            }
            break;
        case In::Band:
            if (l.keyword == "end") { where = In::Top; band = nullptr; }
            else if (l.keyword == "caption") band->caption_ = l.value;
            else if (l.keyword == "kind") {
                if (l.value == "menubar") band->kind_ = BandKind::MenuBar;
                else if (l.value == "popup") band->kind_ = BandKind::Popup;
                else if (l.value == "toolbar") band->kind_ = BandKind::ToolBar;
                else bad(lineNo, "unknown band kind: " + l.value);
            }
            else if (l.keyword == "visible") band->visible_ = yesNo(l);
            else if (l.keyword == "tool") {
                Tool* t = findNew(nameOf(l));
                if (!t) bad(lineNo, "no tool named " + l.value);
                // Holds a plain pointer; the tool itself belongs to the bar's list.
                band->tools_.push_back(t);
            } else if (l.keyword == "entry") {
                // The band owns the entry through own_, while tools_ gives its place among the
                // other tools, so it has to be in both.
                band->own_.push_back(std::make_unique<Tool>(*this, 0, nameOf(l)));
                tool = band->own_.back().get();
                band->tools_.push_back(tool);
                where = In::Entry;
            } else if (l.keyword == "band") {
                bad(lineNo, "\"end\" missing before band");
            }
            break;
        }
    }
    // Also catches an empty text or one with nothing but comments, which passes through the loop
    // without a header.
    if (!headerSeen) bad(lineNo, "not a Tessaly command-bar layout");
    if (where != In::Top) bad(blockStart, "block not closed with \"end\"");

    // Nothing below refuses the input any more. The active band would belong to the old layout, so
    // it is dropped before the lists change.
    activeBand_ = nullptr;
    // The old bands and tools are kept alive in the retired lists, because a load may be started
    // from an event whose callers still hold pointers to them.
    for (auto& b : bands_) retiredBands_.push_back(std::move(b));
    for (auto& t : tools_) retired_.push_back(std::move(t));
    bands_ = std::move(bands);
    tools_ = std::move(tools);
    // Skipped while an event is still being handled, so that the retired objects outlast it.
    if (eventDepth_ == 0) collect();
    layoutChanged();
}

void CommandBar::SaveLayout(const std::string& path, const std::string&) {
    // A read-only layout is the user's choice to keep it: refused, never renamed over.
    if (base::isReadOnlyFile(path)) forms::raise(forms::err::PermissionDenied, "Permission denied: " + path);
    // A unique temporary beside it, flushed and renamed over; the file's mode and a symlink kept.
    try {
        base::writeFileBytesAtomic(path, layoutText());
    } catch (const base::RuntimeError& e) {
        // Raised again as a forms error under the same number, with the path and, if known, the
        // cause added for the user.
        std::string why = e.description + ": " + path;
        if (!e.cause.empty()) why += " (" + e.cause + ")";
        forms::raise(e.number, why);
    }
}

void CommandBar::LoadLayout(const std::string& path, const std::string&) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // With an error code given, a missing file, a directory or a failed query yields false instead
    // of an exception, so all of them end in the same message.
    if (!fs::is_regular_file(path, ec)) forms::raise(forms::err::FileNotFound, "File not found: " + path);
    auto size = fs::file_size(path, ec);
    if (ec || size > kMaxFileSize) forms::raise(err::InvalidFileFormat, "Invalid file format: " + path);
    std::ifstream in(path, std::ios::binary);
    if (!in) forms::raise(forms::err::PermissionDenied, "Permission denied: " + path);
    // The buffer starts out as zero bytes, so a read that brings fewer than size bytes leaves some
    // at the end, and the test below refuses the file. A saved layout has no raw zero byte, as
    // quote() writes it as \x00.
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    if (text.find('\0') != std::string::npos)
        forms::raise(err::InvalidFileFormat, "Invalid file format: " + path);
    loadLayoutText(text);
}

} // namespace tessaly::bar
