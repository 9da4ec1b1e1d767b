/*
 * Turns document text into RTF in which everything from a "<" to the next ">" is blue, and puts
 * that RTF into a box as a full rebuild, an insertion or a single typed character. Header, colour
 * table and escaped body are joined as strings; the header leaves its group open, so whoever joins
 * the pieces adds the last brace. The body refers to font 2 and colour 1 of those tables. The
 * editor font, its size and the colouring switch are read from app.modMain at each call.
 */
#include "tessaly/tags/modrtfmanipulate.h"

#include "base/error.h"
#include "forms/rtf.h"
#include "forms/runtime.h"
#include "tessaly/app.h"
#include "tessaly/core/modmain.h"
#include "tessaly/core/utilities.h"
#include "tessaly/documents/frmeditor.h"

namespace tessaly {

namespace {
// Red, green and blue in that order, two hex digits each: here 0, 0 and 255.
constexpr const char* TagColour = "0000ff";

int hexByte(const char* s) { return static_cast<int>(std::stoi(std::string(s, 2), nullptr, 16)); }
} // namespace

// gsEditorFont must be a complete font entry numbered f2, since the brace added after it closes
// only the font table.
std::string RtfHeader(App& app) {
    return "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman\\fcharset2 Symbol;}" +
           app.modMain.gsEditorFont + "}";
}

std::string TagColorEntry() {
    return "\\red" + std::to_string(hexByte(TagColour)) + "\\green" + std::to_string(hexByte(TagColour + 2)) +
           "\\blue" + std::to_string(hexByte(TagColour + 4)) + ";}";
}

// RTF counts sizes in half points, so 10 points gives \fs20. The \plain also drops the tag colour,
// which is how blue ends after a ">".
std::string PlainEditorFont(App& app) { return "\\plain\\f2\\fs" + std::to_string(2 * app.modMain.giEditorFontSize); }

std::string RtfBody(App& app, const std::string& text, bool highlight) {
    std::string escaped;
    // Escaping comes first: done later it would also escape the control words added in the loop.
    forms::rtfio::escapeText(escaped, text);
    if (!highlight) return escaped;
    const std::string plain = PlainEditorFont(app);
    std::string out;
    out.reserve(escaped.size() + escaped.size() / 4);
    for (char c : escaped) {
        if (c == '<') out += plain + "\\cf1 <";
        else if (c == '>') out += ">" + plain + " ";
        else out += c;
    }
    return out;
}

void HighlightTags(App& app, forms::RichTextBox& box) {
    ErrorRule rule(app, "HighlightTags");
    // Null when the box sits on another kind of form; the changed flag is then left alone.
    auto* window = dynamic_cast<ui::frmEditor*>(&box.form());
    bool dirty = false;
    std::size_t start = 0, length = 0;
    std::string rtf;
    rule([&] {
        dirty = window ? window->IsDirty : false;
        start = box.selStart();
        length = box.selLength();
    });
    // Built in memory: the line ends of the text are kept as they are and the closing brace
    // adds no line, so the text comes back byte for byte.
    rule([&] {
        rtf = RtfHeader(app) + "\r\n{\\colortbl\\red0\\green0\\blue0;" + TagColorEntry() + "\r\n\\deflang1033\\pard" +
              PlainEditorFont(app) + " " + RtfBody(app, box.text(), app.modMain.gbHighlightTags) + "}";
    });
    rule([&] {
        box.beginBulkFormat();
        base::tryStep([&] { box.setTextRTF(rtf); });
        box.endBulkFormat();
    });
    rule([&] {
        box.setSelStart(static_cast<long long>(start));
        box.setSelLength(static_cast<long long>(length));
        if (window) window->IsDirty = dirty;
    });
}

std::string GetSelectionRtfHeader(forms::RichTextBox& box) {
    box.setSelLength(0);
    const std::string rtf = box.selRTF();
    std::size_t lineStart = 0;
    while (lineStart < rtf.size()) {
        if (rtf.compare(lineStart, 8, "\\deflang") == 0) {
            const std::string rest = rtf.substr(lineStart);
            // Cuts the last three characters, taken to be CR LF and the closing brace, so the
            // caller can add to the open group and close it.
            return rtf.substr(0, lineStart) + rest.substr(0, rest.size() >= 3 ? rest.size() - 3 : 0);
        }
        const std::size_t end = rtf.find("\r\n", lineStart);
        if (end == std::string::npos) break;
        lineStart = end + 2;
    }
    return {};
}

void InsertHighlightedText(App& app, forms::RichTextBox& box, const std::string& text, bool highlight) {
    if (!highlight) {
        box.setSelText(text);
        return;
    }
    box.setSelText("");
    const std::string body = RtfBody(app, text, true);
    box.setSelRTF(GetSelectionRtfHeader(box) + "\\pard " + body + "}");
}

void ColourTypedTagCharacter(App& app, forms::RichTextBox& box, int& keyAscii) {
    if (!app.modMain.gbHighlightTags || (keyAscii != '<' && keyAscii != '>')) return;
    const char typed = static_cast<char>(keyAscii);
    // Zero swallows the key; otherwise the character would come in a second time.
    keyAscii = 0;
    const std::string colours = "{\\colortbl\\red0\\green0\\blue0;" + TagColorEntry();
    const std::string plain = PlainEditorFont(app);
    base::tryStep([&] {
        if (box.selLength() > 0) box.setSelText("");
    });
    if (typed == '<') {
        base::tryStep([&] { box.setSelRTF(RtfHeader(app) + colours + "\\pard" + plain + "\\cf1 <}"); });
        return;
    }
    base::tryStep([&] { box.setSelRTF(RtfHeader(app) + colours + "\\pard" + plain + "\\cf1 >" + plain + "}"); });
    // What is typed next is black. (The design put a black blank after the ">" and sent a
    // Backspace to take it away again; setting the typing format does the same at once.)
    base::tryStep([&] { box.setSelColor(0); });
}

void HighlightAllEditors(App& app) {
    if (!app.modMain.gbHighlightTags) return;
    for (ui::frmEditor* w : DocumentWindows(app))
        if (w->visible()) HighlightTags(app, w->txtEditor);
}

std::string ExtractFontEntry(const std::string& rtf, const std::string& prefix) {
    const std::size_t at = rtf.find(prefix);
    if (at == std::string::npos) return {};
    const std::size_t semi = rtf.find(';', at);
    if (semi == std::string::npos) return rtf.substr(at);
    // Two past the ";" takes in the brace: "{\f2\fmodern Courier New;}" comes back whole.
    return rtf.substr(at, semi + 2 - at);
}

// The entry "{\f2\fmodern Courier New;}" gives "Courier New"; one with no blank gives an empty
// name.
std::string FontNameFromEntry(const std::string& entry) {
    if (entry.empty()) return {};
    const std::size_t blank = entry.find(' ');
    if (blank == std::string::npos) return {};
    std::string name = entry.substr(blank + 1);
    return name.size() >= 2 ? name.substr(0, name.size() - 2) : std::string();
}

} // namespace tessaly
