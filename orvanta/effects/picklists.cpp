/*
 * Formats the named colours as list entries and adds entries to combo boxes. fillColours gets its
 * texts from colourList, which calls colourEntry for each colour; the name is padded there so that
 * the values line up.
 */
#include "orvanta/effects/picklists.h"
#include "base/strings.h"

namespace orvanta::effects {

std::string rgbText(int red, int green, int blue) {
    return std::to_string(red) + "," + std::to_string(green) + "," + std::to_string(blue);
}

// Red lands in the highest byte, the reverse of forms::Color, so the two numbers are not
// interchangeable.
long decimalColour(int red, int green, int blue) { return red * 65536L + green * 256L + blue; }

namespace {
std::string padded(std::string s, std::size_t width) {
    // Longer text is never cut. "Magenta  -" has 10 characters, so a width of 23 adds 13 blanks.
    if (s.size() < width) s.append(width - s.size(), ' ');
    return s;
}
} // namespace

std::string colourEntry(const NamedColour& c, ColourLayout layout) {
    switch (layout) {
    case ColourLayout::Dashed: return padded(std::string(c.name) + "  -", 23) + rgbText(c.red, c.green, c.blue);
    case ColourLayout::Plain: return padded(c.name, 22) + rgbText(c.red, c.green, c.blue);
    case ColourLayout::Decimal:
        return padded(std::string(c.name) + "  -", 23) + std::to_string(decimalColour(c.red, c.green, c.blue));
    }
    return {};
}

std::vector<std::string> colourList(ColourLayout layout) {
    std::vector<std::string> out;
    for (const NamedColour& c : Colours) out.push_back(colourEntry(c, layout));
    return out;
}

void fill(forms::ComboBox& box, const std::vector<std::string>& entries) {
    for (const std::string& e : entries) box.AddItem(e);
}

void fillColours(forms::ComboBox& box, ColourLayout layout) { fill(box, colourList(layout)); }

} // namespace orvanta::effects
