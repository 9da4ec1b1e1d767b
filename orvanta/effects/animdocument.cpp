/*
 * Turns an animation into its one-line document and back. documentText writes the nine fields,
 * documentFields splits text that was read into nine strings, and documentRows turns the five list
 * fields into table rows. They share one field order, so a change to it must be made in the writer
 * and in documentRows together.
 */
#include "orvanta/effects/animdocument.h"
#include <algorithm>
#include "base/strings.h"

namespace orvanta::effects {

namespace {
std::string q(const std::string& s) { return "\"" + s + "\""; }

std::vector<std::string> cells(const std::string& field) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // The cap drops cells past the 31st. "a||b" gives "a", "" and "b", and an empty field gives
    // one empty cell, not an empty list.
    while (out.size() < AnimationDocumentRows) {
        const std::size_t bar = field.find('|', start);
        out.push_back(field.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return out;
}
} // namespace

std::string documentText(const AnimationDocument& d) {
    const FrameColumns& c = d.columns;
    return q(d.width) + "," + q(d.height) + "," + q(d.colour) + "," + q(d.loop) + "," + q(c.frames) + "," +
           q(c.pauses) + "," + q(c.sounds) + "," + q(c.transitions) + "," + q(c.urls) + "\r\n";
}

std::array<std::string, 9> documentFields(std::string_view text) {
    std::array<std::string, 9> fields;
    std::size_t p = 0;
    const auto atEnd = [&] { return p >= text.size(); };
    const auto isBreak = [](char c) { return c == ',' || c == '\r' || c == '\n'; };
    for (std::string& field : fields) {
        while (!atEnd() && (text[p] == ' ' || text[p] == '\t' || text[p] == '\r' || text[p] == '\n')) ++p;
        if (atEnd()) break;
        if (text[p] == '"') {
            // Commas between the quotes belong to the value. Without a closing quote the field
            // takes the rest of the text, and the later fields stay empty.
            const std::size_t close = text.find('"', p + 1);
            const std::size_t end = close == std::string_view::npos ? text.size() : close;
            field.assign(text.substr(p + 1, end - p - 1));
            p = close == std::string_view::npos ? text.size() : close + 1;
            while (!atEnd() && !isBreak(text[p])) ++p;   // text after the closing quote is passed over
        } else {
            const std::size_t start = p;
            while (!atEnd() && !isBreak(text[p])) ++p;
            field = base::Trim(text.substr(start, p - start));
        }
        if (!atEnd() && text[p] == ',') ++p;
    }
    return fields;
}

std::vector<std::vector<std::string>> documentRows(const std::array<std::string, 9>& f) {
    const std::size_t bars = static_cast<std::size_t>(std::count(f[4].begin(), f[4].end(), '|'));
    // "a.gif|b.gif" has one bar and so gives two rows; an empty frame field still gives one row,
    // of cells taken from the other lists. Cells of those lists beyond the row count are ignored.
    const std::size_t rows = std::min(bars + 1, AnimationDocumentRows);
    // Fields 5 to 9 hold frames, pauses, sounds, transitions, URLs; the editor's columns are
    // frames, pauses, transitions, URLs, sounds.
    const std::array<std::vector<std::string>, 5> lists{cells(f[4]), cells(f[5]), cells(f[7]), cells(f[8]), cells(f[6])};
    std::vector<std::vector<std::string>> out(rows);
    for (std::size_t r = 0; r < rows; ++r)
        for (const auto& list : lists) out[r].push_back(r < list.size() ? list[r] : std::string());
    return out;
}

} // namespace orvanta::effects
