#pragma once
// Colours and fonts the orvanta forms share.
#include <string>
#include "forms/control.h"

namespace orvanta {

// A colour as the forms take it: red in the lowest byte.
constexpr forms::Color rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

inline constexpr forms::Color White = rgb(255, 255, 255);
inline constexpr forms::Color Black = rgb(0, 0, 0);
inline constexpr forms::Color Blue = rgb(0, 0, 255);
inline constexpr forms::Color Green = rgb(0, 255, 0);
inline constexpr forms::Color Purple = rgb(128, 0, 128);
inline constexpr forms::Color PaleYellow = rgb(255, 255, 192);

inline forms::Font font(std::string name, double size, bool bold = false, bool underline = false) {
    forms::Font f;
    f.name = std::move(name);
    f.size = size;
    f.bold = bold;
    f.underline = underline;
    return f;
}

// The maker's texts shown on the splash and in the About box.
inline constexpr const char* VersionLine = "Version 4.0 for Windows 95/NT";
inline constexpr const char* NoticeLine = "Made by the Orvanta Project. Free to use and share.";
inline constexpr const char* WebAddress = "https://orvanta.example.org";
inline constexpr const char* MailAddress = "orvanta@example.org";

} // namespace orvanta
