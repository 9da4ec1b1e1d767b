#pragma once
// Animation documents (".ovx"): one line of nine fields, each between double quotes, separated
// by commas: width, height, colour text, loop text, then the frame, pause, sound, transition and
// URL lists of FrameColumns. Nothing inside a value is escaped.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>
#include "orvanta/effects/animtag.h"

namespace orvanta::effects {

inline constexpr const char* AnimationDocumentFilter = "All Files (*.*)|*.*|Orvanta Animation (*.ovx)|*.ovx";
// A document is one short line; anything larger is not one of ours.
inline constexpr std::size_t AnimationDocumentLimit = 1024 * 1024;
// Rows and cells kept from a document.
inline constexpr std::size_t AnimationDocumentRows = 31;

struct AnimationDocument {
    std::string width, height, colour, loop;
    FrameColumns columns;
};

// The document's line, CR LF included.
std::string documentText(const AnimationDocument& doc);

// The nine fields as read: a field between double quotes without them, any other up to the next
// comma or line end with blanks trimmed; a missing field is empty.
std::array<std::string, 9> documentFields(std::string_view text);

// The rows of a document: the number of "|" in the frame field plus one, at most 31; each row's
// cells in the editor's column order (name, pause, transition, URL, sound), a list with fewer
// cells giving empty ones.
std::vector<std::vector<std::string>> documentRows(const std::array<std::string, 9>& fields);

} // namespace orvanta::effects
