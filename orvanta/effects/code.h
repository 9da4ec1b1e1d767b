#pragma once
// How an effect dialog turns its boxes into code: the value rules, the shapes of the generated
// lines, and a dialog's Done described as data (checks, lines, message, class files, file slots).
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include "forms/controls.h"

namespace orvanta::effects {

inline constexpr const char* LineEnd = "\r\n";

// ---- value rules -----------------------------------------------------------------------------
// Colour value: the last 11 characters of the text, blanks at both ends trimmed
// ("Black  -               0,0,0" gives "0,0,0").
std::string colourValue(std::string_view text);
// Loop value: the first two characters, blanks trimmed ("0 - Infinite" gives "0").
std::string loopValue(std::string_view text);
// Seconds to milliseconds: the leading number times 1000, in the runtime's 15-digit form
// ("1.5" gives "1500", "1.1" gives "1100", "abc" gives "0").
std::string thousandths(std::string_view text);
std::string asTyped(std::string_view text);
std::string trimmed(std::string_view text);
using Rule = std::string (*)(std::string_view);

// ---- line shapes -----------------------------------------------------------------------------
// A value between double quotes; a double quote inside it becomes &quot; so the tag stays whole.
std::string quoted(std::string_view value);

// "<APPLET CODE=c HEIGHT=h WIDTH=w>" (numbers bare).
std::string startTagHeightFirst(std::string_view classFile, std::string_view height, std::string_view width);
// "<APPLET CODE=c WIDTH=w HEIGHT=h ALIGN=a>", the alignment left out when empty.
std::string startTagWidthFirst(std::string_view classFile, std::string_view width, std::string_view height,
                               std::string_view align = {});
// "<APPLET CODE=c WIDTH="w" HEIGHT="h">".
std::string startTagQuotedSize(std::string_view classFile, std::string_view width, std::string_view height);
inline constexpr const char* EndTag = "</APPLET>";

enum class Shape {
    Upper,             // <PARAM NAME=n VALUE="v">
    UpperLowerValue,   // <PARAM NAME=n value="v">
    QuotedName,        // <PARAM NAME="n" VALUE="v">
    QuotedNameNoBlank, // <PARAM NAME="n"VALUE="v">
    Lower,             // <param name=n value="v">
};
std::string param(Shape shape, std::string_view name, std::string_view value);

// Two paragraphs of a message: one blank line between them.
std::string paragraphs(std::string_view first, std::string_view second);

// ---- a dialog's boxes ------------------------------------------------------------------------
// A text box or a combo box: what the rules read and the browsers and pickers write.
class Box {
public:
    Box(forms::TextBox& box) : text_(&box) {}
    Box(forms::ComboBox& box) : combo_(&box) {}
    const std::string& text() const;
    void setText(const std::string& text) const;
    bool empty() const { return text().empty(); }
    forms::Control& control() const;
private:
    forms::TextBox* text_ = nullptr;
    forms::ComboBox* combo_ = nullptr;
};

// ---- Done as data ----------------------------------------------------------------------------
// A dialog's Done, for example (EffectDialog::runDone runs it, message and preview included):
//   DoneSpec spec;
//   spec.checks = {needAll({Text1, Text2}, "Applet width and height ...", &Text1)};
//   spec.lines = {raw([this] { return startTagHeightFirst("X.class", Text2.text(), Text1.text()); }),
//                 paramLine(Shape::Upper, "FONTNAME", valueOf(Combo1), ifSet(Combo1)),
//                 paramLine(Shape::Upper, "BGCOLOR", valueOf(Combo4, colourValue), ifSet(Combo4)),
//                 raw(fixed(EndTag))};
//   spec.message = "You will need to include ...";
//   spec.classFiles = {"X.class"};
//   spec.files = {{Box(Text17), 0}};
//   runDone(spec);
// One check of Done, in order: when `fails` answers true the message shows, the focus goes to
// `focus` (when given) and Done stops; a warning shows its message and Done goes on.
struct Check {
    std::function<bool()> fails;
    std::string message;
    forms::Control* focus = nullptr;
    bool warnOnly = false;
};
// Fails when any of the boxes is empty.
Check needAll(std::vector<Box> boxes, std::string message, forms::Control* focus);
// Fails when all of the boxes are empty.
Check needOne(std::vector<Box> boxes, std::string message, forms::Control* focus);
// A warning when any of the boxes is empty.
Check warnUnlessAll(std::vector<Box> boxes, std::string message);

// One generated line. A Raw line is its value; the PARAM shapes wrap name and value.
// `when` empty: always written. `lineEnd` false: nothing follows it (the script pages end with
// "</HTML>" and no line end).
struct Line {
    enum Kind { Raw, Param } kind = Param;
    Shape shape = Shape::Upper;
    std::string name;
    std::function<std::string()> value;
    std::function<bool()> when;
    bool lineEnd = true;
};
// Where a value comes from.
std::function<std::string()> valueOf(Box box, Rule rule = asTyped);
std::function<std::string()> fixed(std::string text);
std::function<std::string()> valueOf(const forms::Slider& slider);
// Written only when the box holds text.
std::function<bool()> ifSet(Box box);

Line raw(std::function<std::string()> text, std::function<bool()> when = {});
// The last text of a page, with no line end after it.
Line lastLine(std::string text);
Line paramLine(Shape shape, std::string name, std::function<std::string()> value, std::function<bool()> when = {});
// The upper-case shape most applets use: <PARAM NAME=n VALUE="v">.
Line upper(std::string name, std::function<std::string()> value, std::function<bool()> when = {});

// A user-file slot Done fills from a file box: the name by the rule; an emptied box also empties
// the slot's path when `clearPathWhenEmpty` is set.
struct FileSlot {
    Box box;
    int slot;
    bool clearPathWhenEmpty = true;
    Rule rule = asTyped;
};

struct DoneSpec {
    std::vector<Check> checks;
    std::vector<Line> lines;               // each followed by the line end
    std::string message;                   // the information message
    std::vector<std::string> classFiles;   // from slot 0
    std::vector<FileSlot> files;
    forms::TextBox* hidden = nullptr;      // Hiddentxt, when the code passes through it
    // Runs once the code is built (and in Hiddentxt), before anything is handed over; false
    // ends Done there with nothing handed off (the animation editor's save question).
    std::function<bool()> beforeHandOff;
};

// The lines written, each with its line end (unless it has none).
std::string buildCode(const std::vector<Line>& lines);

} // namespace orvanta::effects
