#pragma once
// What an OLE drag carries, between our windows and from (or to) the desktop: plain text and/or
// a list of files, with the effects the source allows and the target chooses.
#include <optional>
#include <string>
#include <vector>

namespace forms {

// Drop effects: none, copy, move (a bit set where several are allowed).
namespace dropeffect {
inline constexpr int None = 0, Copy = 1, Move = 2;
}

struct DataObject {
    std::optional<std::string> text;   // plain text ("text/plain")
    std::vector<std::string> files;    // full paths ("text/uri-list" of local files)
    bool hasText() const { return text.has_value(); }
    bool hasFiles() const { return !files.empty(); }
    static DataObject ofText(std::string t) { DataObject d; d.text = std::move(t); return d; }
    static DataObject ofFiles(std::vector<std::string> f) { DataObject d; d.files = std::move(f); return d; }
};

} // namespace forms
