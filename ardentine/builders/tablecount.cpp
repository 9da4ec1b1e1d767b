#include <cmath>
#include <cstdlib>
#include <string>
#include "ardentine/builders/tablestate.h"

namespace ardentine::builders {

namespace {
// The number at the start of a text, leading blanks skipped; 0 when it starts with none.
double leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
    bool point = false, digits = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            number += c;
        } else if (c == '.' && !point) {
            point = true;
            number += c;
        } else {
            break;
        }
    }
    return digits ? std::strtod(number.c_str(), nullptr) : 0.0;
}
} // namespace

std::optional<std::int16_t> TableCountFromBox(std::string_view text) {
    constexpr std::int16_t TenRows = 11;
    const double v = leadingNumber(text);
    if (v == 0.0) return TenRows;
    // Rounded as the count is stored: a half goes to the even neighbour.
    const double count = std::nearbyint(v + 1.0);
    if (count - 1.0 > MaxTableCells) return std::nullopt;
    if (count < 2.0) return TenRows;
    return static_cast<std::int16_t>(count);
}

} // namespace ardentine::builders
