/*
 * Converts colours, fonts, text, keys and failures between the form model and Qt. The text half
 * rests on one decoder: toView builds the widget's text with it, while unitsOf and bytesForUnits
 * only measure with it through step, so a view position and a model byte offset can be turned into
 * each other. diffText joins these into one edit: it compares views, maps the changed range back
 * to model bytes and encodes the new text with fromView. The functions keep no state between
 * calls, so a change to how toView cuts text has to be made in step as well.
 */
#include "forms/qt/util.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QWidget>
#include <cstdio>
#include "base/strings.h"

namespace forms::qt {

namespace {
// In view text U+2029 means a line break, so a U+2029 that belongs to the text itself is shown as
// U+2028. Otherwise fromView would turn it into CR LF.
constexpr char16_t kParagraph = 0x2029;
constexpr char16_t kLineSeparator = 0x2028;
constexpr char16_t kReplacement = 0xFFFD;

bool cont(unsigned char c) { return (c & 0xC0) == 0x80; }

// One character of UTF-8 at `i`: its byte length and code point; a malformed byte is one
// character of its own (shown as U+FFFD), so every byte belongs to exactly one character.
struct Decoded { std::size_t bytes; char32_t cp; };
// Needs i < s.size(). A stray continuation byte, a lead byte that can't occur or a sequence cut
// short falls through to the last return and uses up one byte. E2 82 at the end of the text thus
// gives two replacement characters.
Decoded decodeAt(std::string_view s, std::size_t i) {
    const auto* d = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    unsigned char c = d[i];
    if (c < 0x80) return {1, c};
    // C0 and C1 could only encode values below 0x80 in too many bytes, so the range starts at C2.
    // Example: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
    if (c >= 0xC2 && c <= 0xDF && i + 1 < n && cont(d[i + 1]))
        return {2, static_cast<char32_t>(((c & 0x1F) << 6) | (d[i + 1] & 0x3F))};
    if (c >= 0xE0 && c <= 0xEF && i + 2 < n && cont(d[i + 1]) && cont(d[i + 2])) {
        char32_t cp = ((c & 0x0F) << 12) | ((d[i + 1] & 0x3F) << 6) | (d[i + 2] & 0x3F);
        // Overlong forms and encoded surrogates are well shaped but invalid. All three bytes
        // become one U+FFFD, so the width is one unit as for a valid three-byte character.
        if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) return {3, kReplacement};
        return {3, cp};
    }
    if (c >= 0xF0 && c <= 0xF4 && i + 3 < n && cont(d[i + 1]) && cont(d[i + 2]) && cont(d[i + 3])) {
        char32_t cp = ((c & 0x07) << 18) | ((d[i + 1] & 0x3F) << 12) | ((d[i + 2] & 0x3F) << 6) | (d[i + 3] & 0x3F);
        if (cp < 0x10000 || cp > 0x10FFFF) return {4, kReplacement};   // stays two units wide
        return {4, cp};
    }
    return {1, kReplacement};
}

// Width in units of the character (or line break) at i, and its byte length.
inline std::size_t step(std::string_view s, std::size_t i, bool breaks, std::size_t& units) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        units = 1;
        // Only with breaks is CR LF one step, two bytes for one unit. A lone CR or LF is one byte
        // and one unit in either mode.
        if (breaks && c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') return 2;
        return 1;
    }
    Decoded d = decodeAt(s, i);
    // The width follows the byte length and not the code point, because toView writes two units
    // for an invalid four-byte form too.
    units = d.bytes == 4 ? 2 : 1;
    return d.bytes;
}
} // namespace

bool isSystemColor(Color c) { return (static_cast<std::uint32_t>(c) & 0x80000000u) != 0; }

QColor toQColor(Color c) {
    auto u = static_cast<std::uint32_t>(c);
    if (u & 0x80000000u) {
        // The palette is read on each call, so a colour converted after a theme change follows the
        // new theme.
        QPalette pal = QApplication::palette();
        switch (u & 0xFF) {
        case 0x00: return pal.color(QPalette::Button);            // scroll bars
        case 0x01: return pal.color(QPalette::Dark);              // desktop
        case 0x02: case 0x0D: return pal.color(QPalette::Highlight);
        case 0x03: return pal.color(QPalette::Inactive, QPalette::Highlight);
        case 0x04: return pal.color(QPalette::Window);            // menu
        case 0x05: return pal.color(QPalette::Base);              // window background
        case 0x06: return pal.color(QPalette::Shadow);            // window frame
        case 0x07: case 0x08: return pal.color(QPalette::Text);
        case 0x09: case 0x0E: return pal.color(QPalette::HighlightedText);
        case 0x0C: return pal.color(QPalette::Dark);              // MDI workspace
        case 0x0F: return pal.color(QPalette::Button);
        case 0x10: return pal.color(QPalette::Mid);
        case 0x11: return pal.color(QPalette::Disabled, QPalette::Text);
        case 0x12: return pal.color(QPalette::ButtonText);
        case 0x14: return pal.color(QPalette::Light);
        case 0x15: return pal.color(QPalette::Shadow);
        case 0x16: return pal.color(QPalette::Midlight);
        case 0x17: return pal.color(QPalette::ToolTipText);
        case 0x18: return pal.color(QPalette::ToolTipBase);
        default: return pal.color(QPalette::Window);
        }
    }
    // Red sits in the lowest byte: 0xFF8000 gives red 0, green 128, blue 255.
    return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>((u >> 16) & 0xFF));
}

// Alpha is dropped and the top byte stays zero, so the result is always an explicit colour. A
// system colour sent through toQColor and back loses its link to the palette.
Color fromQColor(const QColor& c) {
    return static_cast<Color>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

QFont toQFont(const Font& f) {
    QFont q;
    QString name = qs(f.name);
    // The names the forms were designed with; fontconfig finds the nearest installed face, and
    // the style hint keeps fixed-pitch faces fixed.
    static const char* fixed[] = {"Courier", "Courier New", "Fixedsys", "Terminal", "Lucida Console", "Consolas"};
    bool mono = false;
    for (const char* m : fixed) if (name.compare(QLatin1String(m), Qt::CaseInsensitive) == 0) mono = true;
    if (name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("MS Shell Dlg"), Qt::CaseInsensitive) == 0) {
        // This replaces the whole font, so it has to come before the style hint, size and style
        // flags are set.
        q = QApplication::font();
    } else if (!name.isEmpty()) {
        q.setFamilies({name});
    }
    q.setStyleHint(mono ? QFont::TypeWriter : QFont::AnyStyle);
    // A size of zero or less keeps the size q already has, from the default or the application
    // font.
    if (f.size > 0) q.setPointSizeF(f.size);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setStrikeOut(f.strikethrough);
    return q;
}

QString stripMnemonic(const QString& s) {
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'&') {
            // The second & is skipped along with the first, so it can't start another mnemonic:
            // "&&&File" gives "&File". A single & at the end is dropped.
            if (i + 1 < s.size() && s[i + 1] == u'&') { out += u'&'; ++i; }
            continue;
        }
        out += s[i];
    }
    return out;
}

QString toView(std::string_view s, bool breaks) {
    QString out;
    // The byte count is an upper bound, since no character makes more units than it has bytes.
    out.reserve(static_cast<qsizetype>(s.size()));
    const std::size_t n = s.size();
    for (std::size_t i = 0; i < n;) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if (breaks && (c == '\r' || c == '\n')) {
                out += QChar(kParagraph);
                i += (c == '\r' && i + 1 < n && s[i + 1] == '\n') ? 2 : 1;
                continue;
            }
            out += QChar(static_cast<char16_t>(c));
            ++i;
            continue;
        }
        Decoded d = decodeAt(s, i);
        i += d.bytes;
        char32_t cp = d.cp;
        // Two replacements keep the two-unit width that step reports for four bytes. A valid
        // four-byte character is at least 0x10000, so it can't be mistaken for this case.
        if (d.bytes == 4 && cp == kReplacement) { out += QChar(kReplacement); out += QChar(kReplacement); continue; }
        if (cp == kParagraph) cp = kLineSeparator;
        else if (cp == 0xFDD0 || cp == 0xFDD1) cp = kReplacement;
        if (cp >= 0x10000) {
            out += QChar(QChar::highSurrogate(cp));
            out += QChar(QChar::lowSurrogate(cp));
        } else {
            out += QChar(static_cast<char16_t>(cp));
        }
    }
    return out;
}

// Start from a character boundary. A character that begins before `to` is counted whole, even if
// `to` falls inside it; an empty or reversed range gives 0.
std::size_t unitsOf(std::string_view s, std::size_t from, std::size_t to, bool breaks) {
    std::size_t units = 0;
    to = std::min(to, s.size());
    for (std::size_t i = from; i < to;) {
        std::size_t u;
        i += step(s, i, breaks, u);
        units += u;
    }
    return units;
}

// Example with breaks: two units into "a\r\nb" are the "a" and the CR LF pair, so the result is
// byte 3.
std::size_t bytesForUnits(std::string_view s, std::size_t from, std::size_t units, bool breaks) {
    std::size_t i = from;
    const std::size_t n = s.size();
    while (i < n && units > 0) {
        std::size_t u;
        std::size_t b = step(s, i, breaks, u);
        if (u > units) break;            // half of a surrogate pair: stay before the character
        units -= u;
        i += b;
    }
    return i;
}

std::string fromView(QStringView v, bool breaks) {
    std::string out;
    out.reserve(static_cast<std::size_t>(v.size()));
    for (qsizetype i = 0; i < v.size(); ++i) {
        char16_t c = v[i].unicode();
        if (breaks && (c == kParagraph || c == u'\n')) { out += "\r\n"; continue; }
        char32_t cp = c;
        if (QChar::isHighSurrogate(c) && i + 1 < v.size() && QChar::isLowSurrogate(v[i + 1].unicode())) {
            cp = QChar::surrogateToUcs4(c, v[i + 1].unicode());
            ++i;
        } else if (QChar::isSurrogate(c)) {
            // Half a pair has no valid UTF-8 form, so it becomes U+FFFD.
            cp = kReplacement;
        }
        base::utf8Append(out, cp);
    }
    return out;
}

// Example with breaks: model "a\r\nb" and a view with "x" typed before the "b" share a prefix of 2
// units and a suffix of 1. That gives pos 3, removed 0 and inserted "x". Text outside the changed
// range keeps its model bytes, including lone LFs and malformed bytes that fromView could not
// restore.
TextDiff diffText(std::string_view model, const QString& view, bool breaks) {
    TextDiff d;
    const QString old = toView(model, breaks);
    // Comparing views means that bytes which merely look different in the model, such as LF
    // against CR LF, don't count as an edit.
    if (old == view) return d;
    qsizetype pre = 0;
    const qsizetype maxPre = std::min(old.size(), view.size());
    while (pre < maxPre && old[pre] == view[pre]) ++pre;
    qsizetype suf = 0;
    // The suffix may not reach into the prefix. For "aa" becoming "aaa" the prefix takes 2 units
    // and the suffix must stay 0, or the removed length would turn negative.
    while (suf < old.size() - pre && suf < view.size() - pre &&
           old[old.size() - 1 - suf] == view[view.size() - 1 - suf]) ++suf;
    // Never cut a surrogate pair.
    if (pre > 0 && QChar::isHighSurrogate(old[pre - 1].unicode())) --pre;
    // The suffix is the same in both strings, so testing `old` settles it for the view too. The
    // whole character then counts as changed.
    if (suf > 0 && QChar::isLowSurrogate(old[old.size() - suf].unicode())) --suf;
    d.pos = bytesForUnits(model, 0, static_cast<std::size_t>(pre), breaks);
    // Counted in units of the old view, since that is the text the model's bytes stand for.
    std::size_t end = bytesForUnits(model, d.pos, static_cast<std::size_t>(old.size() - pre - suf), breaks);
    d.removed = end - d.pos;
    d.inserted = fromView(QStringView(view).mid(pre, view.size() - pre - suf), breaks);
    d.any = true;
    return d;
}

// Gives the code of the key, not of the character, so shifted and unshifted symbols share one code
// as on a US keyboard. Keys without a mapping give 0.
int keyCodeOf(const QKeyEvent& e) {
    const int k = e.key();
    const bool keypad = e.modifiers() & Qt::KeypadModifier;
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
    // The keypad has its own digit codes: 5 gives 101 there and '5' (53) on the main row.
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return keypad ? 96 + (k - Qt::Key_0) : '0' + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return key::F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return key::Back;
    // Qt reports Shift+Tab as Backtab; the shift itself shows up in shiftStateOf.
    case Qt::Key_Tab: case Qt::Key_Backtab: return key::Tab;
    case Qt::Key_Return: case Qt::Key_Enter: return key::Return;
    case Qt::Key_Shift: return key::Shift;
    case Qt::Key_Control: return key::Control;
    case Qt::Key_Alt: return key::Menu;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return key::Escape;
    case Qt::Key_Space: return key::Space;
    case Qt::Key_PageUp: return key::PageUp;
    case Qt::Key_PageDown: return key::PageDown;
    case Qt::Key_End: return key::End;
    case Qt::Key_Home: return key::Home;
    case Qt::Key_Left: return key::Left;
    case Qt::Key_Up: return key::Up;
    case Qt::Key_Right: return key::Right;
    case Qt::Key_Down: return key::Down;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return key::Insert;
    case Qt::Key_Delete: return key::Delete;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    // Off the keypad an asterisk is Shift+8, so it reports the 8 key.
    case Qt::Key_Asterisk: return keypad ? 106 : '8';
    case Qt::Key_Plus: return keypad ? 107 : 187;
    case Qt::Key_Minus: return keypad ? 109 : 189;
    case Qt::Key_Period: return keypad ? 110 : 190;
    case Qt::Key_Slash: return keypad ? 111 : 191;
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Comma: case Qt::Key_Less: return 188;
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Greater: return 190;
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash: case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 222;
    // Shifted digits of a US keyboard report the digit's key.
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_ParenRight: return '0';
    default: return 0;
    }
}

// The flags add up, so Ctrl+Shift sets both bits. Other modifiers, such as Meta or the keypad
// flag, are ignored.
int shiftStateOf(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ShiftModifier) s |= shift::Shift;
    if (m & Qt::ControlModifier) s |= shift::Ctrl;
    if (m & Qt::AltModifier) s |= shift::Alt;
    return s;
}

int keyAsciiOf(const QKeyEvent& e) {
    // Tested before the Ctrl rule, so these keys keep their character while Ctrl is held.
    switch (e.key()) {
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    const bool ctrl = e.modifiers() & Qt::ControlModifier;
    // Ctrl with a letter gives 1 to 26, so Ctrl+C is 3; other Ctrl combinations give 0. Ctrl
    // together with Alt goes on to the text below, because AltGr can arrive as that pair and types
    // real characters.
    if (ctrl && !(e.modifiers() & Qt::AltModifier)) {
        if (e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z) return 1 + (e.key() - Qt::Key_A);
        return 0;
    }
    const QString t = e.text();
    if (t.isEmpty()) return 0;
    char32_t cp = t[0].unicode();
    if (t.size() > 1 && QChar::isHighSurrogate(t[0].unicode()) && QChar::isLowSurrogate(t[1].unicode()))
        cp = QChar::surrogateToUcs4(t[0].unicode(), t[1].unicode());
    if (cp < 32 || cp == 127) return 0;
    // This is a full code point, so it can be well above 255. Only the first character of the
    // event's text counts.
    return static_cast<int>(cp);
}

bool userCall(Runtime& rt, const std::function<void()>& fn) {
    try {
        // The scope ends when the try block is left, also by an exception, so the event is already
        // over when the error box below opens.
        Runtime::EventScope scope(rt);
        fn();
        return true;
    } catch (const RuntimeError& e) {
        // As the original runtime reports an error nobody handled; the program goes on.
        try {
            // Showing the box may itself throw; the inner catch swallows that, and the caller
            // still gets false.
            rt.MsgBox("Run-time error '" + std::to_string(e.number) + "':\r\n\r\n" + e.description, mb::Critical);
        } catch (...) {
        }
    } catch (const std::exception& e) {
        // A failure that isn't a RuntimeError has no number to show, so it goes to stderr and no
        // box opens.
        std::fprintf(stderr, "forms: unexpected failure in an event: %s\n", e.what());
    }
    return false;
}

} // namespace forms::qt
