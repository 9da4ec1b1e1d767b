#pragma once
// A hidden form whose box makes the editor-font template: one empty paragraph in a font and
// size, saved as RTF.
#include "forms/runtime.h"

namespace tessaly {
class App;
namespace ui {

class frmRTFDummy : public forms::Form {
public:
    explicit frmRTFDummy(App& app);
    App& app;
    forms::RichTextBox rtfDummy{this, "rtfDummy"};
};

// Its designed content: one empty paragraph in Courier New at 8.5 points; fonts 2 and 3 are
// both Courier New.
inline constexpr const char* RtfDummyContent =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman\\fcharset2 Symbol;}"
    "{\\f2\\fmodern Courier New;}{\\f3\\fmodern Courier New;}}\r\n{\\colortbl\\red0\\green0\\blue0;}\r\n"
    "\\deflang1033\\pard\\plain\\f3\\fs17 \r\n}";

} // namespace ui
} // namespace tessaly
