#pragma once
// The pick lists the effect dialogs fill in their loads, as data: fonts, the eight colours in
// their three layouts, alignments, targets and loop counts, and the two file filters.
#include <array>
#include <string>
#include <vector>
#include "forms/controls.h"

namespace orvanta::effects {

inline constexpr std::array<const char*, 5> Fonts{"Arial", "Courier", "Dialog", "Helvetica", "TimesRoman"};

inline constexpr std::array<const char*, 9> Alignments{
    "Top", "Middle", "Bottom(Default)", "Left", "Right", "Texttop", "Absmiddle", "Baseline", "Absbottom"};

inline constexpr std::array<const char*, 4> Targets{"_blank", "_parent", "_self", "_top"};

inline constexpr std::array<const char*, 11> Loops{
    "0 - Infinite", "1 time", "2 times", "3 times", "4 times", "5 times", "6 times", "7 times",
    "8 times", "9 times", "10 times"};

// The file dialog filters; index 2 (the GIF or AU entry) is the one preselected.
inline constexpr const char* ImageFilter = "All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|JPG Files (*.jpg)|*.jpg";
inline constexpr const char* SoundFilter = "All Files (*.*)|*.*|AU Files (*.au)|*.au";

struct NamedColour {
    const char* name;
    int red, green, blue;
};

// The eight colours, in list order.
inline constexpr std::array<NamedColour, 8> Colours{{
    {"Black", 0, 0, 0}, {"Blue", 0, 0, 255}, {"Red", 255, 0, 0}, {"Green", 0, 255, 0},
    {"Cyan", 0, 255, 255}, {"Magenta", 255, 0, 255}, {"Yellow", 255, 255, 0}, {"White", 255, 255, 255}}};

// Dashed: "Black  -" padded to 23 characters, then "0,0,0". Plain: "Black" padded to 22, then
// "0,0,0". Decimal: as dashed, with one number (red * 65536 + green * 256 + blue).
enum class ColourLayout { Dashed, Plain, Decimal };

// "255,128,0" and 16744448 for an orange: the two ways a colour is written.
std::string rgbText(int red, int green, int blue);
long decimalColour(int red, int green, int blue);

std::string colourEntry(const NamedColour& colour, ColourLayout layout);
std::vector<std::string> colourList(ColourLayout layout);

// Adds the entries to a list, in order.
template <std::size_t N>
void fill(forms::ComboBox& box, const std::array<const char*, N>& entries) {
    for (const char* e : entries) box.AddItem(e);
}
void fill(forms::ComboBox& box, const std::vector<std::string>& entries);
void fillColours(forms::ComboBox& box, ColourLayout layout);

} // namespace orvanta::effects
