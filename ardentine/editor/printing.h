#pragma once
// Printing the active document's rich text page by page, with its fonts and tag colours, on the
// platform's printer (a printer or a PDF file chosen in the print dialog).
#include <cstddef>
#include "platform/printer.h"

namespace forms { class RichText; class RichTextBox; }

namespace ardentine {
class App;
namespace ui { class Form2; }

struct Printing {
    // Where the next job goes: what the print dialog last chose.
    platform::PrintTarget Target;
    // The pages chosen in the dialog, counted from 1; 0 and 0 for every page.
    int FromPage = 0, ToPage = 0;
};

// A rectangle in twips, from the corner of the printer's printable area.
struct TwipsRect {
    long left = 0, top = 0, right = 0, bottom = 0;
};

// What the editor is asked to lay out on one page: the drawing and page rectangles and the range
// of text (cpMax -1: to the end).
struct FormatRangeRecord {
    TwipsRect rc, rcPage;
    long long cpMin = 0, cpMax = -1;
};

// Lays out (and, with `render`, draws) the text of the range that fits the drawing rectangle,
// wrapping words at its width; the result is the first position not yet laid out. A page always
// takes at least one line unless the rectangle has no room at all; then the result is cpMin.
long long FormatRange(platform::Printer& printer, const forms::RichText& text, const FormatRangeRecord& record,
                      bool render);

// Lays the editor's lines out for the printer between the margins (twips); the line width.
long SetPrinterTargetDevice(App& app, forms::RichTextBox& editor, long leftMargin, long rightMargin);
// Prints the editor's whole text page by page within the margins (twips).
void PrintDocumentPages(App& app, forms::RichTextBox& editor, long leftMargin, long topMargin, long rightMargin,
                        long bottomMargin);
// "&Print" of a document window and the tool-bar button "Print" (on the active window).
void PrintCommand(App& app, ui::Form2& window);

} // namespace ardentine
