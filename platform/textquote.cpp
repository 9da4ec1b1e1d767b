/*
 * Turns text into a form that fits on one line of a settings file and reads it back. On the way
 * out needsQuotes decides whether quote has to wrap and escape the text; on the way in readField
 * trims the field and hands it to unquote only when it starts with a double quote. The two sides
 * must agree: what needsQuotes lets through bare has to come back from readField unchanged. A
 * separate check tells callers when a file is read-only.
 */
#include "platform/textquote.h"

#include <cstdio>
#include <mutex>
#include <set>
#include "base/paths.h"
#include "base/strings.h"
#include "base/textfile.h"

namespace platform::detail {

namespace {
bool isBlankOrTab(char c) { return c == ' ' || c == '\t'; }
} // namespace

std::string trimBlanksTabs(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && isBlankOrTab(s[b])) ++b;
    while (e > b && isBlankOrTab(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

bool needsQuotes(std::string_view text, std::string_view special) {
    // Empty text stays bare, since readField turns an empty field back into an empty string. A
    // backslash alone does not call for quotes either, because a bare field is not unescaped.
    if (text.empty()) return false;
    if (isBlankOrTab(text.front()) || isBlankOrTab(text.back()) || text.front() == '"') return true;
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters without the cast.
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) return true;
        if (special.find(c) != std::string_view::npos) return true;
    }
    // Bytes that are not UTF-8 (a Latin-1 file name) are escaped so the file stays UTF-8 text.
    return !base::isValidUtf8(text);
}

std::string quote(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out = "\"";
    auto escapeByte = [&](unsigned char u) {
        out += "\\x";
        out += hex[u >> 4];
        out += hex[u & 15];
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        unsigned char u = static_cast<unsigned char>(c);
        if (u >= 0x80) {
            // A whole UTF-8 character is kept as it is; a byte that starts none is escaped.
            std::size_t next = i;
            char32_t cp = base::utf8Next(text, next);
            // U+FFFD after a single byte means a malformed byte; a genuine U+FFFD in the text
            // takes three bytes and is copied.
            if (cp == 0xFFFD && next - i == 1) escapeByte(u);
            else out.append(text.substr(i, next - i));
            i = next - 1;
            continue;
        }
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (u < 0x20 || u == 0x7F) {
                escapeByte(u);
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string quoteIfNeeded(std::string_view text, std::string_view special) {
    return needsQuotes(text, special) ? quote(text) : std::string(text);
}

bool unquote(std::string_view text, std::size_t& pos, std::string& out) {
    if (pos >= text.size() || text[pos] != '"') return false;
    // On failure pos is left alone, but out may already hold part of the text.
    out.clear();
    auto hexVal = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    for (std::size_t i = pos + 1; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            pos = i + 1;
            return true;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i >= text.size()) return false;
        switch (text[i]) {
        case '\\': out += '\\'; break;
        case '"': out += '"'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'x': {
            // Both hex digits must lie inside the text; the digits E9 give 14 * 16 + 9 = 233.
            if (i + 2 >= text.size()) return false;
            int h = hexVal(text[i + 1]), l = hexVal(text[i + 2]);
            if (h < 0 || l < 0) return false;
            out += static_cast<char>(h * 16 + l);
            i += 2;
            break;
        }
        default: return false;
        }
    }
    return false;
}

bool refuseReadOnlyStore(const std::string& file) {
    if (!base::isReadOnlyFile(file)) return false;
    static std::mutex lock;
    static std::set<std::string> told;
    // The guard covers the set, which lasts as long as the program; insert reports true only for a
    // file's first refusal.
    std::lock_guard<std::mutex> guard(lock);
    if (told.insert(file).second)
        std::fprintf(stderr, "%s is read-only: changed settings are not saved to it.\n", file.c_str());
    return true;
}

bool readField(std::string_view field, std::string& out) {
    std::string t = trimBlanksTabs(field);
    if (t.empty() || t.front() != '"') {
        out = t;
        return true;
    }
    std::size_t pos = 0;
    if (!unquote(t, pos, out)) return false;
    // Text after the closing quote fails the field: with "a" b the quote ends at 3 but the size is
    // 5.
    return pos == t.size();
}

} // namespace platform::detail
