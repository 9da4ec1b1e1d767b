/*
 * Turns animation settings into the lines of an APPLET tag. frameColumns flattens the per-row
 * cells into bar-separated strings, editorParams wraps those strings and two input boxes as PARAM
 * lines, and animationTag puts the head, the fixed lines and the closing tag around the PARAM
 * lines it is given. Values and conditions travel as functions, so a line can read a box when it
 * is written out rather than when the list is built.
 */
#include "orvanta/effects/animtag.h"
#include "orvanta/effects/credits.h"

namespace orvanta::effects {

namespace {
// Puts a bar before each cell but the first, so n cells give n - 1 bars and an empty list gives an
// empty string. With a null emptyAs, empty cells stay empty; "a", "", "c" with "null" gives
// a|null|c.
std::string joined(const std::vector<std::string>& cells, const char* emptyAs) {
    std::string out;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i) out += '|';
        out += cells[i].empty() && emptyAs ? std::string(emptyAs) : cells[i];
    }
    return out;
}
} // namespace

FrameColumns frameColumns(const std::vector<std::string>& frames, const std::vector<std::string>& pauses,
                          const std::vector<std::string>& transitions, const std::vector<std::string>& urls,
                          const std::vector<std::string>& sounds) {
    FrameColumns c;
    c.frames = joined(frames, nullptr);
    c.pauses = joined(pauses, "100");
    c.sounds = joined(sounds, "null");
    c.urls = joined(urls, "null");
    std::vector<std::string> written;
    for (const std::string& t : transitions) {
        // The repeat copies the converted cell, not the raw one: "expand(r)", "Random", "",
        // "Random" become expand(r)|expand(r)|null|null.
        if (t == "Random") {
            c.random = true;
            written.push_back(written.empty() ? std::string("null") : written.back());
        } else {
            written.push_back(t.empty() ? std::string("null") : t);
        }
    }
    c.transitions = joined(written, nullptr);
    return c;
}

std::string animationInformation() {
    return paragraphs(
        "You will need to include the ZoderarEDER28.class file with your Web page in order for this applet to run.",
        "All images, sound files, the HTML file with the animation applet HTML code and the ZoderarEDER28.class file "
        "MUST reside in the same directory!");
}

Line animationParam(std::string name, std::function<std::string()> value, std::function<bool()> when) {
    return paramLine(Shape::Upper, std::move(name), std::move(value), std::move(when));
}

std::vector<Line> animationTag(std::function<std::string()> width, std::function<std::string()> height,
                               std::function<std::string()> align, std::vector<Line> params) {
    std::vector<Line> lines{
        raw([width, height, align] {
            std::string head = std::string("<APPLET CODE=") + AnimationClass + " WIDTH=" + width() + " HEIGHT=" + height();
            // ALIGN is left out both when no align function was passed and when it returns an
            // empty text.
            if (align) {
                const std::string a = align();
                if (!a.empty()) head += " ALIGN=" + a;
            }
            return head + ">";
        }),
        animationParam("COPYRIGHT", fixed(AnimationCopyright)),
        animationParam("DOCUMENTATION", fixed(AnimationDocumentation)),
        animationParam("SOUNDACTIVATIONS", fixed("auto")),
    };
    for (Line& l : params) lines.push_back(std::move(l));
    lines.push_back(raw(fixed(EndTag)));
    return lines;
}

std::vector<Line> editorParams(const FrameColumns& columns, Box loop, Box colour) {
    // The flag is copied into the lambda, which may run after the columns reference has gone.
    const bool random = columns.random;
    return {
        animationParam("FRAMES", fixed(columns.frames)),
        animationParam("PAUSES", fixed(columns.pauses)),
        animationParam("SOUNDS", fixed(columns.sounds)),
        animationParam("TRANSITIONLIST", fixed(AnimationTransitionList), [random] { return random; }),
        animationParam("TRANSITIONS", fixed(columns.transitions)),
        animationParam("URLS", fixed(columns.urls)),
        animationParam("CYCLES", valueOf(loop, loopValue), ifSet(loop)),
        animationParam("BGCOLORS", valueOf(colour, colourValue), ifSet(colour)),
    };
}

} // namespace orvanta::effects
