/*
 * Turns the contents of a dialog's boxes into the text of an applet tag. A dialog lists its output
 * as Line values holding closures, and buildCode calls them in order, so a box is read when the
 * code is built and not when the line is described. The checks work the same way and look at the
 * boxes each time they are asked. Boxes and sliders are held by pointer or reference, so the
 * controls must outlive the closures made from them.
 */
#include "orvanta/effects/code.h"
#include "base/strings.h"

namespace orvanta::effects {

// Eleven characters just fit the longest triple, "255,255,255"; a shorter one brings padding
// along, which Trim takes off.
std::string colourValue(std::string_view text) { return base::Trim(base::Right(text, 11)); }

// Two characters cover a count up to 99: "12 - x" gives "12", and "5 - x" gives "5 " before
// trimming.
std::string loopValue(std::string_view text) { return base::Trim(base::Left(text, 2)); }

std::string thousandths(std::string_view text) { return base::CStr(base::Val(text) * 1000); }

std::string asTyped(std::string_view text) { return std::string(text); }

std::string trimmed(std::string_view text) { return base::Trim(text); }

// Only the double quote is replaced; an ampersand, for one, passes as it is.
std::string quoted(std::string_view value) {
    return "\"" + base::Replace(value, "\"", "&quot;") + "\"";
}

std::string startTagHeightFirst(std::string_view classFile, std::string_view height, std::string_view width) {
    return "<APPLET CODE=" + std::string(classFile) + " HEIGHT=" + std::string(height) + " WIDTH=" +
           std::string(width) + ">";
}

std::string startTagWidthFirst(std::string_view classFile, std::string_view width, std::string_view height,
                               std::string_view align) {
    std::string tag = "<APPLET CODE=" + std::string(classFile) + " WIDTH=" + std::string(width) + " HEIGHT=" +
                      std::string(height);
    if (!align.empty()) tag += " ALIGN=" + std::string(align);
    return tag + ">";
}

std::string startTagQuotedSize(std::string_view classFile, std::string_view width, std::string_view height) {
    return "<APPLET CODE=" + std::string(classFile) + " WIDTH=" + quoted(width) + " HEIGHT=" + quoted(height) + ">";
}

std::string param(Shape shape, std::string_view name, std::string_view value) {
    const std::string n(name);
    switch (shape) {
    case Shape::Upper: return "<PARAM NAME=" + n + " VALUE=" + quoted(value) + ">";
    case Shape::UpperLowerValue: return "<PARAM NAME=" + n + " value=" + quoted(value) + ">";
    case Shape::QuotedName: return "<PARAM NAME=" + quoted(name) + " VALUE=" + quoted(value) + ">";
    case Shape::QuotedNameNoBlank: return "<PARAM NAME=" + quoted(name) + "VALUE=" + quoted(value) + ">";
    case Shape::Lower: return "<param name=" + n + " value=" + quoted(value) + ">";
    }
    // Reached only when shape is none of the five enumerators.
    return {};
}

std::string paragraphs(std::string_view first, std::string_view second) {
    return std::string(first) + LineEnd + LineEnd + std::string(second);
}

// Each constructor sets exactly one of the two pointers, so combo_ is there whenever text_ is
// null.
const std::string& Box::text() const { return text_ ? text_->text() : combo_->text(); }

void Box::setText(const std::string& text) const {
    if (text_) text_->setText(text);
    else combo_->setText(text);
}

forms::Control& Box::control() const {
    if (text_) return *text_;
    return *combo_;
}

// The closure keeps its own copy of the list. With an empty list this check never fails, while
// needOne with an empty list always does.
Check needAll(std::vector<Box> boxes, std::string message, forms::Control* focus) {
    return Check{[boxes] {
                     for (const Box& b : boxes)
                         if (b.empty()) return true;
                     return false;
                 },
                 std::move(message), focus, false};
}

Check needOne(std::vector<Box> boxes, std::string message, forms::Control* focus) {
    return Check{[boxes] {
                     for (const Box& b : boxes)
                         if (!b.empty()) return false;
                     return true;
                 },
                 std::move(message), focus, false};
}

Check warnUnlessAll(std::vector<Box> boxes, std::string message) {
    Check c = needAll(std::move(boxes), std::move(message), nullptr);
    c.warnOnly = true;
    return c;
}

std::function<std::string()> valueOf(Box box, Rule rule) {
    return [box, rule] { return rule(box.text()); };
}

std::function<std::string()> fixed(std::string text) {
    // The text is returned as a copy, so the closure can be called again and gives the same
    // result.
    return [text = std::move(text)] { return text; };
}

std::function<std::string()> valueOf(const forms::Slider& slider) {
    return [&slider] { return std::to_string(slider.value()); };
}

std::function<bool()> ifSet(Box box) {
    return [box] { return !box.empty(); };
}

Line raw(std::function<std::string()> text, std::function<bool()> when) {
    Line l;
    // A Line starts out as Param, so the kind has to be set here or buildCode would wrap the text
    // in a PARAM tag.
    l.kind = Line::Raw;
    l.value = std::move(text);
    l.when = std::move(when);
    return l;
}

Line lastLine(std::string text) {
    Line l = raw(fixed(std::move(text)));
    l.lineEnd = false;
    return l;
}

Line upper(std::string name, std::function<std::string()> value, std::function<bool()> when) {
    return paramLine(Shape::Upper, std::move(name), std::move(value), std::move(when));
}

Line paramLine(Shape shape, std::string name, std::function<std::string()> value, std::function<bool()> when) {
    Line l;
    l.kind = Line::Param;
    l.shape = shape;
    l.name = std::move(name);
    l.value = std::move(value);
    l.when = std::move(when);
    return l;
}

std::string buildCode(const std::vector<Line>& lines) {
    std::string code;
    for (const Line& l : lines) {
        // A line whose condition is false leaves nothing behind, not even a line end, and its
        // value is not asked for.
        if (l.when && !l.when()) continue;
        const std::string v = l.value ? l.value() : std::string();
        code += l.kind == Line::Raw ? v : param(l.shape, l.name, v);
        if (l.lineEnd) code += LineEnd;
    }
    return code;
}

} // namespace orvanta::effects
