#pragma once
// Value semantics of the original runtime for texts and numbers. All texts are UTF-8; positions
// and lengths are byte offsets (1-based where the runtime counts from 1), as the programs' caret
// arithmetic expects. Case folding touches ASCII letters only.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// ---- numbers <-> text ---------------------------------------------------------------------
// Str: decimal text with a leading blank when the number is not negative: " 50", "-3", " .5",
// " 37.5", "-.25". Doubles show up to 15 significant digits, singles (float) 7; very large or
// small values use the runtime's exponent form (" 1E+15", " 1E-05").
std::string Str(double value);
std::string Str(float value);
std::string Str(long long value);
std::string Str(long value);
std::string Str(int value);
// CStr (also what "& n" concatenation writes): no leading blank, and a zero before the decimal
// point: "50", "-3", "0.5", "37.5".
std::string CStr(double value);
std::string CStr(long long value);
inline std::string CStr(long value) { return CStr(static_cast<long long>(value)); }
inline std::string CStr(int value) { return CStr(static_cast<long long>(value)); }

// Val: the leading number of a text. Blanks, tabs and line feeds are skipped anywhere; reading
// stops at the first character that cannot continue a number; "&H1F" / "&O17" are hex / octal
// (four digits or fewer read as a 16-bit value, so "&HFFFF" is -1); no number gives 0.
double Val(std::string_view text);

// Conversions to integers round half to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Out of range
// raises RuntimeError 6 "Overflow": CInt outside -32768..32767, CLng outside 32-bit.
long CInt(double value);
long long CLng(double value);
// Int: the largest whole number not above the value; Fix: the whole part (towards zero).
double Int(double value);
double Fix(double value);
// True when the text would convert as a number (IsNumeric): optional blanks, sign, digits,
// decimal point, exponent, or &H/&O forms; an empty text is not numeric.
bool IsNumeric(std::string_view text);

// Hex: upper-case hexadecimal without leading zeros (Hex(255) = "FF", Hex(0) = "0"); a negative
// value is written as its 32-bit two's complement ("FFFFFFFF" for -1), as the runtime's Long.
std::string Hex(long long value);
std::string Oct(long long value);

// ---- blanks and case ------------------------------------------------------------------------
// Trim functions remove blanks (the space character) only; tabs and line ends stay.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
// ASCII letters only; every other byte is kept.
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
char toUpperAscii(char c);
char toLowerAscii(char c);
bool equalsNoCase(std::string_view a, std::string_view b);
// <0, 0, >0 as a compared with b, ASCII letters folded to lower case.
int compareNoCase(std::string_view a, std::string_view b);
bool startsWith(std::string_view s, std::string_view prefix);
bool endsWith(std::string_view s, std::string_view suffix);
bool startsWithNoCase(std::string_view s, std::string_view prefix);
bool endsWithNoCase(std::string_view s, std::string_view suffix);

// ---- searching and cutting (byte based, 1-based positions as the runtime) -------------------
// InStr: position (from 1) of needle in hay at or after start, 0 when not found. An empty needle
// gives start (when start <= Len(hay) + 1). A start below 1 raises RuntimeError 5.
std::size_t InStr(std::size_t start, std::string_view hay, std::string_view needle,
                  bool noCase = false);
// From position 1, case counting (give the start to compare without case).
inline std::size_t InStr(std::string_view hay, std::string_view needle) {
    return InStr(1, hay, needle, false);
}
// InStrRev: last position of needle that ends at or before `start` (0 = from the end).
std::size_t InStrRev(std::string_view hay, std::string_view needle, std::size_t start = 0,
                     bool noCase = false);
// Left/Right clamp to the text; Mid(s, start) from position start (1-based) to the end and
// Mid(s, start, length): start past the end gives "", a start of 0 raises RuntimeError 5.
std::string Left(std::string_view s, std::size_t n);
std::string Right(std::string_view s, std::size_t n);
std::string Mid(std::string_view s, std::size_t start);
std::string Mid(std::string_view s, std::size_t start, std::size_t length);
inline std::size_t Len(std::string_view s) { return s.size(); }
// Replace every occurrence, scanned left to right without overlaps; an empty `find` returns
// the text unchanged.
std::string Replace(std::string_view s, std::string_view find, std::string_view with,
                    bool noCase = false);
std::string Space(std::size_t n);
std::string String(std::size_t n, char ch);
// Asc: the first byte (0..255) of the text; an empty text raises RuntimeError 5. Chr: one byte.
int Asc(std::string_view s);
std::string Chr(int code);
std::string StrReverse(std::string_view s);

// ---- split / join -----------------------------------------------------------------------------
// split("a,,b", ",") = {"a", "", "b"}; split("", ",") = {} (as the runtime's Split).
std::vector<std::string> split(std::string_view s, std::string_view delimiter);
std::string join(const std::vector<std::string>& parts, std::string_view delimiter);
// Lines split at CR LF, LF or CR; the line ends are not part of the lines. A final line end
// does not make an extra empty line.
std::vector<std::string> splitLines(std::string_view s);

// ---- UTF-8 ------------------------------------------------------------------------------------
// Number of code points; an invalid byte counts as one.
std::size_t utf8Length(std::string_view s);
// Decodes the code point at byte offset `pos` and advances pos past it; an invalid byte gives
// U+FFFD and advances one byte. pos at or past the end gives 0 and leaves pos.
char32_t utf8Next(std::string_view s, std::size_t& pos);
// Byte offset of the start of the character holding byte `pos` (steps back over continuation
// bytes), so a cut there never splits a character.
std::size_t utf8CharStart(std::string_view s, std::size_t pos);
// Byte offset after `count` code points from `from` (clamped to the end).
std::size_t utf8Advance(std::string_view s, std::size_t from, std::size_t count);
// The longest prefix of at most maxBytes bytes that ends on a character boundary.
std::string utf8TruncateBytes(std::string_view s, std::size_t maxBytes);
// The first maxChars code points.
std::string utf8TruncateChars(std::string_view s, std::size_t maxChars);
void utf8Append(std::string& out, char32_t cp);

} // namespace base
