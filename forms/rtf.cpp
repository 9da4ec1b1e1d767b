/*
 * Turns RTF into UTF-8 text with format spans, and such text and spans back into RTF. Reading runs
 * one loop over the bytes that sends groups, control words and literal characters through a State
 * saved at each nested "{" and restored at its "}". Text ends up in emit(), which looks up the
 * font and colour at that moment, so the tables must come before the text that uses them. Writing
 * adds missing fonts and colours to the caller's Tables, both to the parsed lists and to the raw
 * RTF strings, and puts the header together last.
 */
#include "forms/rtf.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include "base/strings.h"
#include "base/textfile.h"

namespace forms::rtfio {

namespace {

// Decides what literal characters mean in the current group. Nested groups inherit it through the
// copied State.
enum class Dest { Text, FontTable, ColorTable, Skip };

// Settings that end with their group. Counters that span several tokens, such as skipping_, live
// in Reader instead.
struct State {
    Dest dest = Dest::Text;
    int font = -1;   // -1: the default font (\deff)
    // In half-points, as \fs counts: 24 is 12 points.
    int fs = 24;
    int cf = 0;
    bool b = false, i = false, ul = false;
    int uc = 1;
    std::size_t groupStart = 0;   // where this group's "{" stands
};

// Skipped words silence the rest of their group; Other words are ignored while the text around
// them is kept.
enum class Word { Other, FontTable, ColorTable, Skipped, F, Red, Green, Blue, U, Deff, Plain, Par, Line, Tab, Fs, Cf, B, I, Ul, UlNone, Uc };

// One look-up per control word: a long document holds hundreds of thousands of them.
Word wordOf(std::string_view w) {
    // Built once, on the first call. The string_view keys are sound because they refer to string
    // literals, which live as long as the program.
    static const std::unordered_map<std::string_view, Word> words = [] {
        std::unordered_map<std::string_view, Word> m = {
            {"fonttbl", Word::FontTable}, {"colortbl", Word::ColorTable}, {"f", Word::F}, {"red", Word::Red},
            {"green", Word::Green}, {"blue", Word::Blue}, {"u", Word::U}, {"deff", Word::Deff},
            {"plain", Word::Plain}, {"par", Word::Par}, {"line", Word::Line}, {"tab", Word::Tab}, {"fs", Word::Fs},
            {"cf", Word::Cf}, {"b", Word::B}, {"i", Word::I}, {"ul", Word::Ul}, {"ulnone", Word::UlNone},
            {"uc", Word::Uc}};
        for (const char* d : {"stylesheet", "info", "pict", "header", "footer", "headerl", "headerr", "footerl",
                              "footerr", "object", "filetbl", "listtable", "listoverridetable", "revtbl", "rsidtbl",
                              "generator", "xmlnstbl", "themedata", "colorschememapping", "datastore",
                              "latentstyles", "fldinst"})
            m.emplace(d, Word::Skipped);
        return m;
    }();
    auto it = words.find(w);
    return it == words.end() ? Word::Other : it->second;
}

// Good for a single run(), which moves the finished document out. Neighbouring spans have
// different formats and join without gaps, because emit() starts each at the current end of the
// text.
class Reader {
public:
    explicit Reader(std::string_view rtf) : in_(rtf) {}

    Document run() {
        doc_.tables.fonts.clear();
        doc_.tables.colors.clear();
        std::vector<State> stack;
        State st;
        bool started = false;
        std::size_t p = 0;
        while (p < in_.size()) {
            const char c = in_[p];
            if (c == '{') {
                // The outermost group works in the initial state and is not pushed, so an empty
                // stack at "}" means the document's own group is closing.
                if (started) stack.push_back(st);
                started = true;
                st.groupStart = p;
                ++p;
                continue;
            }
            if (c == '}') {
                // Only the outermost group of a table is copied as raw text. In {\fonttbl{\f0
                // Arial;}} the inner group has inherited FontTable, so its "}" finds the same
                // destination on the stack and is passed over.
                if (st.dest == Dest::FontTable && (stack.empty() || stack.back().dest != Dest::FontTable)) {
                    doc_.tables.fontTable = std::string(in_.substr(st.groupStart, p + 1 - st.groupStart));
                    doc_.hasFontTable = true;
                }
                if (st.dest == Dest::ColorTable && (stack.empty() || stack.back().dest != Dest::ColorTable)) {
                    doc_.tables.colorTable = std::string(in_.substr(st.groupStart, p + 1 - st.groupStart));
                    doc_.hasColorTable = true;
                }
                if (stack.empty()) break;   // the document's own group ends: a surplus "}" and what follows are no text
                st = stack.back();
                stack.pop_back();
                ++p;
                continue;
            }
            if (c == '\\') {
                p = control(p + 1, st);
                continue;
            }
            // Bare line ends in the source are layout, not text; paragraphs come from \par.
            if (c == '\r' || c == '\n') {
                ++p;
                continue;
            }
            literal(static_cast<unsigned char>(c), st);
            ++p;
        }
        if (!doc_.hasFontTable) doc_.tables.fonts = Tables{}.fonts;
        if (!doc_.hasColorTable) doc_.tables.colors = Tables{}.colors;
        // Colour 0 must exist, as it is the one in force until \cf picks another.
        if (doc_.tables.colors.empty()) doc_.tables.colors.push_back(0);
        // Done after the default tables are filled in, because formatOf() reads them.
        doc_.endFormat = formatOf(st);
        return std::move(doc_);
    }

private:
    // One character of text (a byte in Windows-1252 when it is not ASCII).
    void literal(unsigned char byte, State& st) {
        if (skipping_ > 0) {
            --skipping_;
            return;
        }
        switch (st.dest) {
        case Dest::Skip: return;
        case Dest::FontTable:
            // A font name may arrive in several pieces, so it is collected until the ";" that ends
            // the entry.
            if (byte == ';') {
                std::string name = fontName_;
                while (!name.empty() && name.back() == ' ') name.pop_back();
                while (!name.empty() && name.front() == ' ') name.erase(0, 1);
                doc_.tables.fonts[fontEntry_] = name;
                fontName_.clear();
            } else {
                fontName_ += static_cast<char>(byte);
            }
            return;
        case Dest::ColorTable:
            if (byte == ';') {
                // An entry without components, such as a leading ";", adds 0.
                // \red0\green128\blue255; adds 32768 + 16711680 = 16744448.
                doc_.tables.colors.push_back(red_ + 256 * green_ + 65536 * blue_);
                red_ = green_ = blue_ = 0;
            }
            return;
        case Dest::Text: break;
        }
        if (byte < 0x80) emit(std::string(1, static_cast<char>(byte)), st);
        else emit(base::cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(&byte), 1)), st);
    }

    void codePoint(std::uint32_t cp, State& st) {
        if (st.dest != Dest::Text) return;
        // The first half of a UTF-16 pair emits nothing and waits for the second. 0xD83D then
        // 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (cp >= 0xD800 && cp < 0xDC00) {
            highSurrogate_ = cp;
            return;
        }
        if (cp >= 0xDC00 && cp < 0xE000 && highSurrogate_) {
            cp = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (cp - 0xDC00);
        }
        highSurrogate_ = 0;
        std::string s;
        base::utf8Append(s, static_cast<char32_t>(cp));
        emit(s, st);
    }

    CharFormat formatOf(const State& st) const {
        CharFormat f;
        const int font = st.font >= 0 ? st.font : deff_;
        auto it = doc_.tables.fonts.find(font);
        // An unknown font number gives an empty name, which CharFormat takes as the control's own
        // font.
        f.fontName = it != doc_.tables.fonts.end() ? it->second : std::string();
        f.fontSize = st.fs / 2.0;
        f.color = st.cf >= 0 && st.cf < static_cast<int>(doc_.tables.colors.size()) ? doc_.tables.colors[st.cf] : 0;
        f.bold = st.b;
        f.italic = st.i;
        f.underline = st.ul;
        return f;
    }

    void emit(const std::string& s, const State& st) {
        const CharFormat f = formatOf(st);
        // Text continues the last span while the format is the same, so control words without
        // visible effect do not split it.
        if (doc_.spans.empty() || !(doc_.spans.back().format == f))
            doc_.spans.push_back({doc_.text.size(), 0, f});
        doc_.text += s;
        doc_.spans.back().length += s.size();
    }

    // After a backslash; returns the position after the control word or symbol.
    std::size_t control(std::size_t p, State& st) {
        if (p >= in_.size()) return p;
        const char c = in_[p];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            switch (c) {
            case '\\':
            case '{':
            case '}': literal(static_cast<unsigned char>(c), st); return p + 1;
            case '\'': {
                if (p + 2 >= in_.size() + 0 && p + 2 > in_.size()) return in_.size();
                const std::string hex(in_.substr(p + 1, 2));
                char* end = nullptr;
                const long v = std::strtol(hex.c_str(), &end, 16);
                // Both characters must be used up by strtol; otherwise no text is emitted, though
                // the escape is still stepped over. \'e9 gives byte 0xE9, which literal() turns
                // into a two-byte UTF-8 "é".
                if (end == hex.c_str() + hex.size() && hex.size() == 2) literal(static_cast<unsigned char>(v), st);
                return std::min(in_.size(), p + 3);
            }
            // Silences the rest of this group; the "}" brings back the outer destination.
            case '*': st.dest = Dest::Skip; return p + 1;
            case '~': if (skipping_ > 0) --skipping_; else codePoint(0xA0, st); return p + 1;
            case '\r':
            case '\n': word("par", false, 0, st); return p + 1;
            case '\t': word("tab", false, 0, st); return p + 1;
            default: if (skipping_ > 0) --skipping_; return p + 1;
            }
        }
        // A control word is letters, then an optional signed number, then at most one space that
        // belongs to it: "\fs24 Hi" gives the name fs, the value 24 and the text "Hi".
        std::size_t q = p;
        while (q < in_.size() && std::isalpha(static_cast<unsigned char>(in_[q]))) ++q;
        const std::string_view name = in_.substr(p, q - p);
        bool hasParam = false;
        long param = 0;
        std::size_t r = q;
        if (r < in_.size() && (in_[r] == '-' || std::isdigit(static_cast<unsigned char>(in_[r])))) {
            const bool negative = in_[r] == '-';
            if (negative) ++r;
            while (r < in_.size() && std::isdigit(static_cast<unsigned char>(in_[r]))) {
                param = param * 10 + (in_[r] - '0');
                // The cap keeps the value within the int it is later cast to.
                if (param > 1000000000L) param = 1000000000L;
                ++r;
            }
            if (negative) param = -param;
            hasParam = r > q + (negative ? 1 : 0);
        }
        if (r < in_.size() && in_[r] == ' ') ++r;
        word(name, hasParam, param, st);
        return r;
    }

    void word(std::string_view name, bool hasParam, long n, State& st) {
        // A switch word without a number turns on, as \b does; \b0 turns off.
        const bool on = !hasParam || n != 0;
        const Word w = wordOf(name);
        if (w == Word::FontTable) { st.dest = Dest::FontTable; fontEntry_ = 0; fontName_.clear(); return; }
        if (w == Word::ColorTable) { st.dest = Dest::ColorTable; red_ = green_ = blue_ = 0; return; }
        if (w == Word::Skipped) { st.dest = Dest::Skip; return; }
        if (st.dest == Dest::FontTable) {
            if (w == Word::F) { fontEntry_ = static_cast<int>(n); fontName_.clear(); }
            return;
        }
        if (st.dest == Dest::ColorTable) {
            if (w == Word::Red) red_ = static_cast<int>(n) & 0xFF;
            else if (w == Word::Green) green_ = static_cast<int>(n) & 0xFF;
            else if (w == Word::Blue) blue_ = static_cast<int>(n) & 0xFF;
            return;
        }
        if (w == Word::U) {
            long v = n;
            if (v < 0) v += 65536;
            if (st.dest == Dest::Text && skipping_ == 0) codePoint(static_cast<std::uint32_t>(v), st);
            skipping_ = st.uc;
            return;
        }
        // A control word counts as one stand-in character after \u.
        if (skipping_ > 0) { --skipping_; return; }
        if (st.dest != Dest::Text) return;
        switch (w) {
        case Word::Deff: deff_ = static_cast<int>(n); break;
        case Word::Plain: st.font = -1; st.fs = 24; st.cf = 0; st.b = st.i = st.ul = false; break;
        // A paragraph end takes two bytes of text and \line one. escapeText() makes the same
        // distinction in reverse.
        case Word::Par: emitRaw("\r\n", st); break;
        case Word::Line: emitRaw("\n", st); break;
        case Word::Tab: emitRaw("\t", st); break;
        case Word::F: st.font = static_cast<int>(n); break;
        case Word::Fs: st.fs = hasParam && n > 0 ? static_cast<int>(n) : 24; break;
        case Word::Cf: st.cf = static_cast<int>(n); break;
        case Word::B: st.b = on; break;
        case Word::I: st.i = on; break;
        case Word::Ul: st.ul = on; break;
        case Word::UlNone: st.ul = false; break;
        case Word::Uc: st.uc = static_cast<int>(std::max(0L, n)); break;
        default: break;   // \rtf \ansi \deftab \deflang \pard and every word we do not know
        }
    }

    void emitRaw(const char* s, const State& st) { emit(s, st); }

    std::string_view in_;
    Document doc_;
    int deff_ = 0;
    int fontEntry_ = 0;
    std::string fontName_;
    int red_ = 0, green_ = 0, blue_ = 0;
    int skipping_ = 0;
    std::uint32_t highSurrogate_ = 0;
};

// The number of a font of the table, added to it when it is missing.
int fontNumber(Tables& t, const std::string& name) {
    // An existing font is reused by name, so repeated writes with the same Tables do not add it
    // again.
    for (const auto& [n, f] : t.fonts)
        if (f == name) return n;
    // One above the highest number in use, so gaps in the numbering do no harm: with fonts 0 and 4
    // the next one is 5.
    const int n = t.fonts.empty() ? 0 : t.fonts.rbegin()->first + 1;
    t.fonts[n] = name;
    const std::string entry = "{\\f" + std::to_string(n) + "\\fnil " + name + ";}";
    // The last "}" closes the table group, so the new entry goes just inside it and the raw string
    // keeps matching t.fonts.
    const std::size_t close = t.fontTable.rfind('}');
    if (close == std::string::npos) t.fontTable = "{\\fonttbl" + entry + "}";
    else t.fontTable.insert(close, entry);
    return n;
}

// A colour's number is its place in the table, so entries may only be added at the end, in the
// list and in the raw string alike.
int colorNumber(Tables& t, Color c) {
    for (std::size_t i = 0; i < t.colors.size(); ++i)
        if (t.colors[i] == c) return static_cast<int>(i);
    t.colors.push_back(c);
    const std::string entry = "\\red" + std::to_string(c & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) +
                              "\\blue" + std::to_string((c >> 16) & 0xFF) + ";";
    const std::size_t close = t.colorTable.rfind('}');
    if (close == std::string::npos) t.colorTable = "{\\colortbl" + entry + "}";
    else t.colorTable.insert(close, entry);
    return static_cast<int>(t.colors.size()) - 1;
}

// Rounds to the nearest half-point, halves going up: 8.25 points is 16.5 and becomes "17".
std::string halfPoints(double size) { return std::to_string(static_cast<long>(std::lround(size * 2))); }

} // namespace

// Output is pure ASCII for valid UTF-8 input. The line ends written after \par and \line only
// break up the source, since the reader ignores them.
void escapeText(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') { out += "\\par\r\n"; i += 2; continue; }
        if (c == '\n') { out += "\\line\r\n"; ++i; continue; }
        // A lone CR needs an escape, because a bare one would be dropped on reading.
        if (c == '\r') { out += "\\'0d"; ++i; continue; }
        if (c == '\t') { out += "\\tab "; ++i; continue; }
        if (c == '\\' || c == '{' || c == '}') { out += '\\'; out += static_cast<char>(c); ++i; continue; }
        if (c < 0x80) { out += static_cast<char>(c); ++i; continue; }
        const std::size_t from = i;
        std::uint32_t cp = base::utf8Next(text, i);
        const std::string_view ch = text.substr(from, i - from);
        bool lossless = true;
        const std::string b = base::utf8ToCp1252(ch, '?', &lossless);
        static const char* hex = "0123456789abcdef";
        // The flag is needed as well as the size, because a character outside Windows-1252 also
        // comes back as one byte, the "?" substitute.
        if (lossless && b.size() == 1) {
            const unsigned char v = static_cast<unsigned char>(b[0]);
            out += "\\'";
            out += hex[v >> 4];
            out += hex[v & 15];
            continue;
        }
        auto unit = [&](std::uint32_t u) {
            const long s = u >= 0x8000 ? static_cast<long>(u) - 65536 : static_cast<long>(u);
            out += "\\u" + std::to_string(s) + "?";
        };
        if (cp >= 0x10000) {
            cp -= 0x10000;
            unit(0xD800 + (cp >> 10));
            unit(0xDC00 + (cp & 0x3FF));
        } else {
            unit(cp);
        }
    }
}


Document read(std::string_view rtf) { return Reader(rtf).run(); }

std::string write(std::string_view text, const std::vector<RichText::Span>& spans, Tables& tables,
                  const CharFormat& base) {
    const double baseSize = base.fontSize > 0 ? base.fontSize : 12;
    const int baseFont = fontNumber(tables, base.fontName.empty() ? std::string("Courier New") : base.fontName);
    std::string body = "\\deflang1033\\pard\\plain\\f" + std::to_string(baseFont) + "\\fs" + halfPoints(baseSize) + " ";
    // Stands for the base font and size already set in the opening words, so a leading span with
    // the default format needs no control words.
    CharFormat current;   // plain, in the box's font
    for (const RichText::Span& s : spans) {
        if (s.length == 0) continue;
        const CharFormat& f = s.format;
        if (!(f == current)) {
            const std::string name = f.fontName.empty() ? base.fontName : f.fontName;
            // \plain clears the earlier settings, so only what is switched on has to be written,
            // and colour 0 can be left out.
            body += "\\plain\\f" + std::to_string(name.empty() ? baseFont : fontNumber(tables, name));
            body += "\\fs" + halfPoints(f.fontSize > 0 ? f.fontSize : baseSize);
            const int cf = colorNumber(tables, f.color);
            if (cf != 0) body += "\\cf" + std::to_string(cf);
            if (f.bold) body += "\\b";
            if (f.italic) body += "\\i";
            if (f.underline) body += "\\ul";
            // Ends the last control word. Without it, bold text starting with "2" would read as
            // \b2; the reader takes the space as part of the word.
            body += ' ';
            current = f;
        }
        escapeText(body, text.substr(s.start, s.length));
    }
    // The tables go in only now, because the loop above may have added fonts and colours to them.
    return "{\\rtf1\\ansi\\deff0\\deftab720" + tables.fontTable + "\r\n" + tables.colorTable + "\r\n" + body + "\r\n}";
}

} // namespace forms::rtfio
