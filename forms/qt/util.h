#pragma once
// Conversions between the form model's values and Qt's: twips and pixels, 0xBBGGRR colours,
// fonts, key codes, and UTF-8 text with byte positions (CR LF two bytes) against UTF-16 text with
// one position per line break.
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringView>
#include <functional>
#include <string>
#include <string_view>
#include "forms/runtime.h"

class QKeyEvent;
class QWidget;

namespace forms::qt {

inline constexpr int kTwipsPerPixel = 15;
inline int px(int twips) { return twips / kTwipsPerPixel; }
inline int twips(int pixels) { return pixels * kTwipsPerPixel; }

inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string us(const QString& s) { return s.toStdString(); }

// Colours: an explicit 0xBBGGRR value, or a system colour (high bit set) from the palette.
bool isSystemColor(Color c);
QColor toQColor(Color c);
Color fromQColor(const QColor& c);
QFont toQFont(const Font& f);

// "&File" shown by a widget without mnemonics: "File" ("&&" stays one "&").
QString stripMnemonic(const QString& s);

// --- text: one decoding rule used by every conversion, so counts always agree.
// With `breaks`, CR LF, CR and LF each become one U+2029 (a QTextDocument block separator);
// without, every byte of them stays a character of its own (single-line boxes).
// Characters that a QTextDocument would take for structure (U+2029, U+FDD0, U+FDD1) are shown as
// stand-ins of the same width, so positions stay one to one.
QString toView(std::string_view utf8, bool breaks);
// UTF-16 units that `toView` makes of [from, to) of `utf8`.
std::size_t unitsOf(std::string_view utf8, std::size_t from, std::size_t to, bool breaks);
// The byte offset reached by walking `units` units from `from` (stops at the end; never stops
// inside a character or inside a CR LF pair).
std::size_t bytesForUnits(std::string_view utf8, std::size_t from, std::size_t units, bool breaks);
// The view's text back to UTF-8: with `breaks`, U+2029 and LF become CR LF.
std::string fromView(QStringView view, bool breaks);

// Edits from a plain text view: the smallest replacement turning `model` into `view`, in model
// bytes (`pos`, `removed`) and the UTF-8 text put in their place.
struct TextDiff { std::size_t pos = 0, removed = 0; std::string inserted; bool any = false; };
TextDiff diffText(std::string_view model, const QString& view, bool breaks);

// Keys: the original runtime's key code, shift state and typed character of a Qt key press.
int keyCodeOf(const QKeyEvent& e);
int shiftStateOf(Qt::KeyboardModifiers m);
int keyAsciiOf(const QKeyEvent& e);

// Runs a model call made on the user's behalf: as one event (so forms unloaded meanwhile die
// after it), and with any failure shown as the original runtime's error box instead of escaping
// into Qt. Returns false when it failed.
bool userCall(Runtime& rt, const std::function<void()>& fn);

} // namespace forms::qt
