#pragma once
// The subset of RTF the rich-text box gives and takes: fonts, sizes, colours, bold, italic and
// underline over plain text. Read: \rtf1 \ansi \deff \deftab, \fonttbl (\fN, family words,
// \fcharsetN, names), \colortbl, \plain \pard \par \line \tab \f \fs \cf \b \i \ul \ulnone
// \deflang, the escapes \\ \{ \}, \'hh (Windows-1252) and \uN with its stand-in character,
// groups; unknown words, {\*...} groups and the usual unprinted destinations are skipped, and a
// surplus "}" is tolerated. Written: the same subset, with the font and colour tables first.
// Line ends keep their kind: CR LF is \par, LF alone \line, CR alone \'0d.
#include <map>
#include <string>
#include <string_view>
#include <vector>
#include "forms/richtext.h"

namespace forms::rtfio {

struct Tables {
    std::string fontTable = "{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman\\fcharset2 Symbol;}"
                            "{\\f2\\fmodern Courier New;}}";
    std::string colorTable = "{\\colortbl\\red0\\green0\\blue0;}";
    std::map<int, std::string> fonts{{0, "MS Sans Serif"}, {1, "Symbol"}, {2, "Courier New"}};
    std::vector<Color> colors{0};
};

struct Document {
    std::string text;                     // UTF-8, line ends as the RTF gave them
    std::vector<RichText::Span> spans;    // from 0 without gaps (empty for an empty text)
    bool hasFontTable = false, hasColorTable = false;
    Tables tables;                        // those read, else the defaults
    CharFormat endFormat;                 // in effect at the end (an empty paragraph's font)
};

// Text as RTF text: "\", "{" and "}" escaped, the three line ends, tabs, characters beyond ASCII
// as \'hh (Windows-1252) or \uN?.
void escapeText(std::string& out, std::string_view text);

// Every run comes with its font name and size.
Document read(std::string_view rtf);

// The header lines, "\deflang1033\pard\plain\fF\fsN " and the text with its runs, then a last
// line "}". `base` is the box's font, which a run without a font name or size takes. Fonts and
// colours not in the tables join them.
std::string write(std::string_view text, const std::vector<RichText::Span>& spans, Tables& tables,
                  const CharFormat& base);

} // namespace forms::rtfio
