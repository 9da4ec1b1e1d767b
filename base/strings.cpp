/*
 * Converts numbers to text and back, searches and cuts byte strings, and steps through UTF-8,
 * keeping nothing between calls. Str and CStr share numberText, which lays out the digits and
 * exponent that decimalDigits takes from a rounded print. Searching and replacing rest on matchAt,
 * and the functions that walk UTF-8 rest on sequenceLength, so a change in either helper reaches
 * all its callers. Positions in InStr, InStrRev and Mid count from 1, while the UTF-8 functions
 * count bytes from 0. Arguments that CInt, CLng, InStr, Mid, Asc or Chr cannot accept raise a
 * RuntimeError.
 */
#include "base/strings.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include "base/error.h"

namespace base {

namespace {

// Digits and decimal exponent of a finite, non-zero magnitude, rounded to `significant` digits,
// trailing zeros removed: 37.5 -> ("375", 1).
void decimalDigits(double magnitude, int significant, std::string& digits, int& exponent) {
    char buf[64];
    // The "e" format prints one digit before the point, hence significant - 1 after it. Rounding
    // happens before the exponent is read, so 9.99 at two digits gives "1.0e+01" and the exponent
    // 1, not 0.
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, magnitude);
    std::string s(buf);
    auto e = s.find('e');
    std::string mant = s.substr(0, e);
    exponent = std::atoi(s.c_str() + e + 1);
    digits.clear();
    // Keeping digits only drops the decimal separator, whichever character the locale uses.
    for (char c : mant)
        if (c >= '0' && c <= '9') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// The runtime's number text: no leading zero before the point when `leadingZero` is false.
std::string numberText(double value, int significant, bool leadingZero) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-1.#INF" : "1.#INF";
    // Zero has no leading digit to scale by, and negative zero also ends here, so it is written
    // without a sign.
    if (value == 0) return "0";
    std::string out = value < 0 ? "-" : "";
    std::string d;
    int e = 0;
    decimalDigits(std::fabs(value), significant, d, e);
    // Here e is the power of ten of the first digit. At 15 digits, 1E+14 is still written out in
    // full and 1E+15 is not; on the small side .0001 (e = -4) is the last plain form.
    if (e >= significant || e < -4) {
        // exponent form: 1E+15, 1.5E-07
        out += d.substr(0, 1);
        if (d.size() > 1) out += "." + d.substr(1);
        char eb[16];
        std::snprintf(eb, sizeof eb, "E%c%02d", e < 0 ? '-' : '+', e < 0 ? -e : e);
        return out + eb;
    }
    if (e >= 0) {
        // The first e + 1 digits stand before the point. 37.5 has digits "375" and e = 1, giving
        // "37" and "5"; 100 has the single digit "1" and e = 2, so two zeros are put back.
        std::string intPart = d.substr(0, std::min<std::size_t>(d.size(), e + 1));
        while (static_cast<int>(intPart.size()) < e + 1) intPart += '0';
        std::string frac = static_cast<int>(d.size()) > e + 1 ? d.substr(e + 1) : "";
        out += intPart;
        if (!frac.empty()) out += "." + frac;
    } else {
        if (leadingZero) out += "0";
        // The digits follow -e - 1 zeros: 0.05 has digit "5" and e = -2, so one zero is written
        // and the result is ".05".
        out += "." + std::string(-e - 1, '0') + d;
    }
    return out;
}

std::string withBlank(std::string s) {
    if (!s.empty() && s[0] == '-') return s;
    return " " + s;
}

bool isBlankForVal(char c) { return c == ' ' || c == '\t' || c == '\n'; }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string Str(double value) { return withBlank(numberText(value, 15, false)); }
// Seven digits hide the noise of widening a float: 0.1f becomes 0.100000001490116 as a double but
// is still written " .1".
std::string Str(float value) { return withBlank(numberText(static_cast<double>(value), 7, false)); }
std::string Str(long long value) { return withBlank(std::to_string(value)); }
std::string Str(long value) { return Str(static_cast<long long>(value)); }
std::string Str(int value) { return Str(static_cast<long long>(value)); }
std::string CStr(double value) { return numberText(value, 15, true); }
std::string CStr(long long value) { return std::to_string(value); }

double Val(std::string_view text) {
    // Blanks, tabs and line feeds do not count anywhere.
    std::string s;
    s.reserve(text.size());
    // Blanks are removed up front so that the parser below need not skip them: "1 2 3" reads as
    // 123.
    for (char c : text)
        if (!isBlankForVal(c)) s += c;
    std::size_t i = 0;
    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        bool hex = s[1] == 'H' || s[1] == 'h';
        unsigned long long v = 0;
        int n = 0;
        for (i = 2; i < s.size(); ++i) {
            int d = hex ? hexDigit(s[i]) : (s[i] >= '0' && s[i] <= '7' ? s[i] - '0' : -1);
            if (d < 0) break;
            // The mask keeps the low 32 bits, so a long run of digits drops its highest ones
            // instead of overflowing v.
            v = (v * (hex ? 16 : 8) + d) & 0xFFFFFFFFull;
            ++n;
        }
        if (n == 0) return 0;
        // Short constants are 16-bit, longer ones 32-bit, both signed.
        bool shortForm = hex ? n <= 4 : v <= 0xFFFF;
        if (shortForm) return static_cast<double>(static_cast<std::int16_t>(v & 0xFFFF));
        return static_cast<double>(static_cast<std::int32_t>(v));
    }
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) num += s[i++];
    bool digits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') { num += s[i++]; digits = true; }
    if (i < s.size() && s[i] == '.') {
        num += s[i++];
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') { num += s[i++]; digits = true; }
    }
    if (!digits) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        // The exponent is read ahead with its own index and joined only if it has a digit, so "2e"
        // and "2e+" both give 2. The letter d is rewritten as e because strtod does not know it:
        // "1.5d2" gives 150.
        std::size_t j = i + 1;
        std::string ex = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ex += s[j++];
        bool ed = false;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') { ex += s[j++]; ed = true; }
        if (ed) num += ex;
    }
    return std::strtod(num.c_str(), nullptr);
}

long CInt(double value) {
    double r = std::nearbyint(value);
    // The range is tested after rounding, so 32767.4 passes and 32767.5 overflows. The test is
    // written as a negation so that NaN, for which both comparisons are false, is refused too.
    if (!(r >= -32768.0 && r <= 32767.0)) throw RuntimeError(errnum::Overflow);
    return static_cast<long>(r);
}

long long CLng(double value) {
    double r = std::nearbyint(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw RuntimeError(errnum::Overflow);
    return static_cast<long long>(r);
}

double Int(double value) { return std::floor(value); }
double Fix(double value) { return std::trunc(value); }

bool IsNumeric(std::string_view text) {
    // Stricter than Val: blanks are dropped at the two ends only, and the rest must be used up
    // completely. "1 2" and "12x" are therefore not numeric, although Val reads 12 from both.
    std::string_view t = text;
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    if (t.empty()) return false;
    std::size_t i = 0;
    if (t.size() >= 3 && t[0] == '&' && (t[1] == 'H' || t[1] == 'h')) {
        for (i = 2; i < t.size(); ++i)
            if (hexDigit(t[i]) < 0) return false;
        return true;
    }
    if (t.size() >= 3 && t[0] == '&' && (t[1] == 'O' || t[1] == 'o')) {
        for (i = 2; i < t.size(); ++i)
            if (t[i] < '0' || t[i] > '7') return false;
        return true;
    }
    // i is still 0 and t is not empty here, so the index is valid.
    if (t[i] == '+' || t[i] == '-') ++i;
    bool digits = false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') { ++i; digits = true; }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') { ++i; digits = true; }
    }
    if (!digits) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        bool ed = false;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') { ++i; ed = true; }
        // An exponent letter without digits fails the whole text, where Val would just ignore it.
        if (!ed) return false;
    }
    return i == t.size();
}

std::string Hex(long long value) {
    // Only negatives that fit in 32 bits are masked. Anything below -2147483648 keeps its full
    // 64-bit pattern, so it comes out with up to 16 digits.
    unsigned long long v = value < 0 && value >= -2147483648LL
                               ? static_cast<unsigned long long>(value) & 0xFFFFFFFFull
                               : static_cast<unsigned long long>(value);
    if (v == 0) return "0";
    std::string out;
    while (v) {
        // Digits come out lowest first, so each goes in front: 255 gives "F", then "FF".
        out.insert(out.begin(), "0123456789ABCDEF"[v & 15]);
        v >>= 4;
    }
    return out;
}

std::string Oct(long long value) {
    unsigned long long v = value < 0 && value >= -2147483648LL
                               ? static_cast<unsigned long long>(value) & 0xFFFFFFFFull
                               : static_cast<unsigned long long>(value);
    if (v == 0) return "0";
    std::string out;
    while (v) {
        // Same scheme as Hex with three bits a digit: 8 gives "0", then "10".
        out.insert(out.begin(), static_cast<char>('0' + (v & 7)));
        v >>= 3;
    }
    return out;
}

std::string LTrim(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return std::string(s.substr(i));
}

std::string RTrim(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return std::string(s.substr(0, n));
}

std::string Trim(std::string_view s) {
    std::size_t i = 0, n = s.size();
    while (i < n && s[i] == ' ') ++i;
    while (n > i && s[n - 1] == ' ') --n;
    return std::string(s.substr(i, n - i));
}

char toUpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
char toLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

std::string UCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = toUpperAscii(c);
    return out;
}

std::string LCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = toLowerAscii(c);
    return out;
}

int compareNoCase(std::string_view a, std::string_view b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Bytes are compared unsigned, since a signed char would sort the bytes of non-ASCII
        // letters before "A".
        unsigned char x = static_cast<unsigned char>(toLowerAscii(a[i]));
        unsigned char y = static_cast<unsigned char>(toLowerAscii(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && compareNoCase(a, b) == 0;
}

// substr clamps to the text, so a text shorter than the prefix simply compares unequal.
bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool endsWith(std::string_view s, std::string_view p) {
    return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}
bool startsWithNoCase(std::string_view s, std::string_view p) {
    return s.size() >= p.size() && equalsNoCase(s.substr(0, p.size()), p);
}
bool endsWithNoCase(std::string_view s, std::string_view p) {
    return s.size() >= p.size() && equalsNoCase(s.substr(s.size() - p.size()), p);
}

namespace {
bool matchAt(std::string_view hay, std::size_t at, std::string_view needle, bool noCase) {
    // Callers may pass any position up to the end of hay; a needle that would run past it is no
    // match.
    if (at + needle.size() > hay.size()) return false;
    for (std::size_t k = 0; k < needle.size(); ++k) {
        char a = hay[at + k], b = needle[k];
        if (noCase ? toLowerAscii(a) != toLowerAscii(b) : a != b) return false;
    }
    return true;
}
} // namespace

std::size_t InStr(std::size_t start, std::string_view hay, std::string_view needle, bool noCase) {
    if (start < 1) throw RuntimeError(errnum::InvalidCall);
    if (hay.empty()) return 0;
    if (start > hay.size()) return needle.empty() && start == hay.size() + 1 ? start : 0;
    if (needle.empty()) return start;
    // Index i counts from 0 and the result from 1. InStr(3, "abcabc", "bc") starts at i = 2,
    // matches at i = 4 and returns 5.
    for (std::size_t i = start - 1; i + needle.size() <= hay.size(); ++i)
        if (matchAt(hay, i, needle, noCase)) return i + 1;
    return 0;
}

std::size_t InStrRev(std::string_view hay, std::string_view needle, std::size_t start, bool noCase) {
    if (start == 0) start = hay.size();
    if (start > hay.size()) return 0;
    if (needle.empty()) return start;
    if (needle.size() > start) return 0;
    // The first index tried is start - needle.size(), the last place where the needle still ends
    // by start. The decrement inside the test lets index 0 be tried without the unsigned i
    // wrapping. For "bc" in "abcabc" with start 4, i runs 2, 1 and the result is 2.
    for (std::size_t i = start - needle.size() + 1; i-- > 0;)
        if (matchAt(hay, i, needle, noCase)) return i + 1;
    return 0;
}

std::string Left(std::string_view s, std::size_t n) { return std::string(s.substr(0, n)); }
std::string Right(std::string_view s, std::size_t n) {
    // The size test comes first because s.size() - n would wrap around for a larger n.
    return n >= s.size() ? std::string(s) : std::string(s.substr(s.size() - n));
}
std::string Mid(std::string_view s, std::size_t start) {
    if (start < 1) throw RuntimeError(errnum::InvalidCall);
    // substr throws when its position lies past the end, so that case is answered beforehand. A
    // length that is too long needs no test, as substr clamps it.
    return start > s.size() ? std::string() : std::string(s.substr(start - 1));
}
std::string Mid(std::string_view s, std::size_t start, std::size_t length) {
    if (start < 1) throw RuntimeError(errnum::InvalidCall);
    return start > s.size() ? std::string() : std::string(s.substr(start - 1, length));
}

std::string Replace(std::string_view s, std::string_view find, std::string_view with, bool noCase) {
    // An empty find would match everywhere without moving i, and the loop would not end.
    if (find.empty()) return std::string(s);
    std::string out;
    std::size_t i = 0;
    while (i < s.size()) {
        if (matchAt(s, i, find, noCase)) {
            // The scan runs over s and not over out, so inserted text is not searched again:
            // replacing "aa" by "b" in "aaa" gives "ba".
            out += with;
            i += find.size();
        } else {
            out += s[i++];
        }
    }
    return out;
}

std::string Space(std::size_t n) { return std::string(n, ' '); }
std::string String(std::size_t n, char ch) { return std::string(n, ch); }

int Asc(std::string_view s) {
    if (s.empty()) throw RuntimeError(errnum::InvalidCall);
    // The cast keeps bytes from 128 up positive where char is signed.
    return static_cast<unsigned char>(s[0]);
}

std::string Chr(int code) {
    if (code < 0 || code > 255) throw RuntimeError(errnum::InvalidCall);
    return std::string(1, static_cast<char>(code));
}

std::string StrReverse(std::string_view s) { return std::string(s.rbegin(), s.rend()); }

std::vector<std::string> split(std::string_view s, std::string_view delimiter) {
    std::vector<std::string> out;
    if (s.empty()) return out;
    // With an empty delimiter the search would succeed at the same place for ever, so the text is
    // returned as one piece.
    if (delimiter.empty()) {
        out.emplace_back(s);
        return out;
    }
    std::size_t from = 0;
    while (true) {
        std::size_t at = s.find(delimiter, from);
        if (at == std::string_view::npos) {
            // The rest is added even when empty, so "a," gives "a" and "".
            out.emplace_back(s.substr(from));
            return out;
        }
        out.emplace_back(s.substr(from, at - from));
        from = at + delimiter.size();
    }
}

std::string join(const std::vector<std::string>& parts, std::string_view delimiter) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out += delimiter;
        out += parts[i];
    }
    return out;
}

std::vector<std::string> splitLines(std::string_view s) {
    std::vector<std::string> out;
    std::size_t i = 0, start = 0;
    while (i < s.size()) {
        if (s[i] == '\r' || s[i] == '\n') {
            out.emplace_back(s.substr(start, i - start));
            // Steps onto the LF of a CR LF pair so that the two count as one line end; the next
            // step then moves past it.
            if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < s.size()) out.emplace_back(s.substr(start));
    return out;
}

// ---- UTF-8 ----

namespace {
// Length of a valid sequence at pos, or 0 when the byte there does not start one.
std::size_t sequenceLength(std::string_view s, std::size_t pos, char32_t* cpOut) {
    unsigned char c = static_cast<unsigned char>(s[pos]);
    if (c < 0x80) {
        if (cpOut) *cpOut = c;
        return 1;
    }
    std::size_t n;
    char32_t cp, min;
    if ((c & 0xE0) == 0xC0) { n = 2; cp = c & 0x1F; min = 0x80; }
    else if ((c & 0xF0) == 0xE0) { n = 3; cp = c & 0x0F; min = 0x800; }
    else if ((c & 0xF8) == 0xF0) { n = 4; cp = c & 0x07; min = 0x10000; }
    else return 0;
    if (pos + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        unsigned char d = static_cast<unsigned char>(s[pos + k]);
        if ((d & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (d & 0x3F);
    }
    // Refuses code points written with more bytes than needed (C0 80 would decode to 0, below the
    // minimum 0x80), values above the Unicode range, and surrogates.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    if (cpOut) *cpOut = cp;
    return n;
}
} // namespace

std::size_t utf8Length(std::string_view s) {
    std::size_t count = 0, pos = 0;
    while (pos < s.size()) {
        std::size_t n = sequenceLength(s, pos, nullptr);
        // An invalid byte still moves pos by one, which keeps the loop going forward; utf8Next
        // advances the same way, so counts and steps agree.
        pos += n ? n : 1;
        ++count;
    }
    return count;
}

char32_t utf8Next(std::string_view s, std::size_t& pos) {
    if (pos >= s.size()) return 0;
    char32_t cp = 0;
    std::size_t n = sequenceLength(s, pos, &cp);
    if (n == 0) {
        ++pos;
        return 0xFFFD;
    }
    pos += n;
    return cp;
}

std::size_t utf8CharStart(std::string_view s, std::size_t pos) {
    if (pos >= s.size()) return s.size();
    std::size_t start = pos;
    // Three steps back are enough, as a sequence has at most four bytes.
    while (start > 0 && pos - start < 3 &&
           (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80)
        --start;
    if (start == pos) return pos;
    // Only a valid sequence that covers pos makes pos a continuation byte.
    return sequenceLength(s, start, nullptr) > pos - start ? start : pos;
}

std::size_t utf8Advance(std::string_view s, std::size_t from, std::size_t count) {
    std::size_t pos = std::min(from, s.size());
    while (count-- > 0 && pos < s.size()) utf8Next(s, pos);
    return pos;
}

std::string utf8TruncateBytes(std::string_view s, std::size_t maxBytes) {
    if (maxBytes >= s.size()) return std::string(s);
    // Asks about the first byte that is cut off: if it continues a character, the cut moves back
    // to where that character starts. "a" followed by C3 A9 and cut at 2 bytes leaves "a".
    return std::string(s.substr(0, utf8CharStart(s, maxBytes)));
}

std::string utf8TruncateChars(std::string_view s, std::size_t maxChars) {
    return std::string(s.substr(0, utf8Advance(s, 0, maxChars)));
}

void utf8Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // The top bits go into the lead byte and six bits into each byte after it: U+20AC becomes
        // E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace base
