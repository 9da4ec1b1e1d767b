#pragma once
// What the table builder keeps for the whole run: the attribute texts and counts Table Properties
// hands on, and the per-cell properties the Table Maker edits.
#include <cstdint>
#include <optional>
#include <string_view>
#include "ardentine/builders/tablehtml.h"

namespace ardentine {
class App;
namespace builders {

struct TableBuilder {
    TableAttributes table;
    TableCellProperties cells;
    std::string TableCaptionAlign;
};

// A count box of Table Properties read into a grid count (data rows or columns + 1): an empty box,
// 0, text that starts with no number and a number giving less than one row all count 11 (ten
// rows); text that starts with a number takes that number ("5x" is 5). nullopt when the rounded
// count passes 50 (so 50.5 is refused as well as 51).
std::optional<std::int16_t> TableCountFromBox(std::string_view text);

} // namespace builders
} // namespace ardentine
