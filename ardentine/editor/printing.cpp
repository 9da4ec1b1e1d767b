/*
 * Prints the text of an editor window with its fonts and colours, working in units of 1/1440 inch.
 * PrintCommand asks first, lets choosePrinter fill app.printing, fits the editor to the printed
 * line width and then runs PrintDocumentPages. That calls FormatRange once for a page, passing the
 * text offset at which the page before it stopped. FormatRange cuts the text into paragraphs, and
 * Layout breaks them into lines and draws them. A printer step that fails is reported and the
 * routine goes on, except where nothing useful could follow.
 */
#include "ardentine/editor/printing.h"

#include <algorithm>
#include <string>
#include <vector>
#include "ardentine/app.h"
#include "ardentine/editor/form2.h"
#include "ardentine/editor/mdiform1.h"
#include "base/error.h"
#include "base/strings.h"
#include "forms/error.h"

namespace ardentine {

using base::tryStep;

namespace {
constexpr long OneInch = 1440;
constexpr long TabStop = 720;           // the editor's default tab stops, every half inch
constexpr std::size_t MaxAtom = 256;    // a long word is measured in pieces, so a line never measures more than it needs
// Errors with this number are dropped silently by reportPrinterFailure.
constexpr int CannotResize = 384;

// --- laying out text for the printer

enum class AtomKind { Word, Blank, Tab };

// The smallest stretch measured on its own: one tab, or blanks or non-blanks of a single format.
// Offsets count bytes of the model's text, not characters. A tab keeps width 0, because its real
// width depends on where it falls in the line and is worked out in lineAt.
struct Atom {
    std::size_t start = 0, length = 0;
    AtomKind kind = AtomKind::Word;
    std::uint32_t format = 0;   // index into the model's formats
    long width = 0;
};

// A stretch already placed in a line; x counts from the left edge of the line, and draw adds the
// margin.
struct Piece {
    std::size_t start = 0, length = 0;
    std::uint32_t format = 0;
    long x = 0;
    bool blank = false;
};

// Height and ascent are the largest among the pieces, so fonts of different sizes share one line.
struct Line {
    std::vector<Piece> pieces;
    std::size_t next = 0;   // where the following line starts
    long height = 0, ascent = 0;
};

class Layout {
public:
    // Keeps references to both arguments, so they have to live as long as the layout; FormatRange
    // builds one for the length of a call.
    Layout(platform::Printer& printer, const forms::RichText& text) : printer_(printer), rt_(text) {}

    // Name and size fall back from the run's format to the default format and then to fixed
    // values; bold, italic and underline come from the run's format alone. The index is not
    // checked, so the model needs a format 0 even when it has no runs.
    platform::PrintFont font(std::uint32_t format) const {
        const forms::CharFormat& f = rt_.formats()[format];
        const forms::CharFormat& d = rt_.defaultFormat();
        platform::PrintFont p;
        p.name = !f.fontName.empty() ? f.fontName : !d.fontName.empty() ? d.fontName : "MS Sans Serif";
        p.size = f.fontSize > 0 ? f.fontSize : d.fontSize > 0 ? d.fontSize : 10;
        p.bold = f.bold;
        p.italic = f.italic;
        p.underline = f.underline;
        return p;
    }

    // Asks the printer once for a format and keeps the answer. Returns a copy, since adding an
    // entry can move the stored ones.
    platform::FontMetrics metrics(std::uint32_t format) {
        for (auto& [f, m] : metrics_)
            if (f == format) return m;
        metrics_.emplace_back(format, printer_.metrics(font(format)));
        return metrics_.back().second;
    }

    long width(std::uint32_t format, std::size_t start, std::size_t length) {
        return printer_.textWidth(font(format), std::string_view(rt_.text()).substr(start, length));
    }

    // The format index of the run holding pos, and where that run ends.
    std::pair<std::uint32_t, std::size_t> runAt(std::size_t pos) const {
        const auto& runs = rt_.runs();
        // Finds the first run that starts after pos; the one before it holds pos. With runs
        // starting at 0, 10 and 25 and pos 10, this finds the run at 25, so k is 1 and the end is
        // 25. The runs have to be sorted by start.
        auto it = std::upper_bound(runs.begin(), runs.end(), pos,
                                   [](std::size_t p, const forms::FormatRun& r) { return p < r.start; });
        std::size_t k = it == runs.begin() ? 0 : static_cast<std::size_t>(it - runs.begin()) - 1;
        std::size_t end = k + 1 < runs.size() ? runs[k + 1].start : rt_.text().size();
        return {runs.empty() ? 0 : runs[k].format, end};
    }

    // Needs pos below limit, because the character at pos is read without a check.
    Atom atomAt(std::size_t pos, std::size_t limit) {
        const std::string& text = rt_.text();
        auto [format, runEnd] = runAt(pos);
        // An atom stops at a change of format, so a word that is half bold comes back as two
        // atoms; lineAt puts them together again.
        const std::size_t end = std::min(limit, runEnd);
        Atom a;
        a.start = pos;
        a.format = format;
        const char c = text[pos];
        if (c == '\t') {
            a.kind = AtomKind::Tab;
            a.length = 1;
            return a;
        }
        const bool blank = c == ' ';
        a.kind = blank ? AtomKind::Blank : AtomKind::Word;
        // Stops at a tab, at a change between blank and non-blank, or after MaxAtom bytes. A word
        // of 600 ASCII letters in one format comes back as 256, 256 and 88 in three calls. Taking
        // at least one byte keeps the caller moving.
        std::size_t p = pos;
        while (p < end && p - pos < MaxAtom && text[p] != '\t' && (text[p] == ' ') == blank) ++p;
        // Never split a character.
        if (p < end && p - pos >= MaxAtom) p = std::max(pos + 1, base::utf8CharStart(text, p));
        a.length = p - pos;
        a.width = width(format, a.start, a.length);
        return a;
    }

    // One line of the paragraph text [pos, paraEnd), wrapped at `lineWidth`.
    Line lineAt(std::size_t pos, std::size_t paraEnd, long lineWidth) {
        Line line;
        long x = 0;
        std::size_t p = pos;
        auto place = [&](const Atom& a, long w) {
            line.pieces.push_back({a.start, a.length, a.format, x, a.kind != AtomKind::Word});
            x += w;
        };
        while (p < paraEnd) {
            Atom a = atomAt(p, paraEnd);
            if (a.kind == AtomKind::Tab) {
                // Moves to the next stop beyond x, even when x is already on one: 0 goes to 720,
                // 720 to 1440, and 1000 to 1440 with a width of 440.
                place(a, (x / TabStop + 1) * TabStop - x);
                p += a.length;
                continue;
            }
            if (a.kind == AtomKind::Blank) {   // blanks hang past the margin rather than wrap
                place(a, a.width);
                p += a.length;
                continue;
            }
            // A word, perhaps in several formats: measured until it is known not to fit.
            std::vector<Atom> word{a};
            long w = a.width;
            std::size_t q = p + a.length;
            // Stops as soon as the width passes the margin, so word may hold just the first part
            // of a long word. That is enough to know that it has to wrap or be split.
            while (q < paraEnd && x + w <= lineWidth) {
                Atom b = atomAt(q, paraEnd);
                if (b.kind != AtomKind::Word) break;
                word.push_back(b);
                w += b.width;
                q += b.length;
            }
            if (x + w <= lineWidth) {
                for (const Atom& b : word) place(b, b.width);
                p = q;
                continue;
            }
            // Leading blanks or a tab count as pieces too, so after them even an overlong word
            // moves down whole and is split on the next line.
            if (!line.pieces.empty()) break;   // the word starts the next line
            // A word longer than the whole line: as many characters as fit, at least one.
            const std::string& text = rt_.text();
            for (const Atom& b : word) {
                std::size_t c = b.start;
                const std::size_t bEnd = b.start + b.length;
                while (c < bEnd) {
                    std::size_t n = c;
                    base::utf8Next(text, n);
                    n = std::min(n, bEnd);
                    const long cw = width(b.format, c, n - c);
                    // The test for pieces lets the first character in even if it is wider than the
                    // line; without it next would stay at pos and the page would never fill.
                    if (x + cw > lineWidth && !line.pieces.empty()) {
                        p = c;
                        goto done;
                    }
                    // A character that follows directly in the same format lengthens the last
                    // piece, so a split word does not become one piece for each letter.
                    if (!line.pieces.empty() && line.pieces.back().format == b.format &&
                        line.pieces.back().start + line.pieces.back().length == c)
                        line.pieces.back().length += n - c;
                    else
                        line.pieces.push_back({c, n - c, b.format, x, false});
                    x += cw;
                    c = n;
                }
                p = bEnd;
            }
            // Reached when the characters measured singly all fit although the word measured whole
            // did not; the line ends after them.
            break;
        }
    done:
        line.next = p;
        for (const Piece& piece : line.pieces) {
            const platform::FontMetrics m = metrics(piece.format);
            line.height = std::max<long>(line.height, m.lineHeight);
            line.ascent = std::max<long>(line.ascent, m.ascent);
        }
        if (line.pieces.empty()) {   // an empty line is as high as the font at its place
            // The place may be a line break or the end of the text, so it is held to the last
            // byte, or to 0 for empty text.
            const platform::FontMetrics m = metrics(runAt(std::min(pos, rt_.text().size() ? rt_.text().size() - 1 : 0)).first);
            line.height = m.lineHeight;
            line.ascent = m.ascent;
        }
        return line;
    }

    // Draws a line: neighbouring pieces of one format become one run; blanks at the end and
    // runs of blanks alone are not drawn.
    void draw(const Line& line, long left, long top) {
        const std::string& text = rt_.text();
        std::size_t i = 0;
        while (i < line.pieces.size()) {
            const Piece& first = line.pieces[i];
            std::size_t j = i + 1;
            std::size_t end = first.start + first.length;
            // Pieces join while they touch and share a format: "two", " " and "words" go out as
            // one text. A tab stays apart because its width is not that of its character, so what
            // follows needs its own x.
            while (j < line.pieces.size() && line.pieces[j].format == first.format && line.pieces[j].start == end &&
                   text[line.pieces[j].start] != '\t' && text[first.start] != '\t') {
                end += line.pieces[j].length;
                ++j;
            }
            std::string run = text.substr(first.start, end - first.start);
            while (!run.empty() && (run.back() == ' ' || run.back() == '\t')) run.pop_back();
            std::size_t lead = run.find_first_not_of(" \t");
            // A lone tab or blanks alone leave nothing to draw; the gap still shows, because the
            // following run starts at its own x.
            if (lead != std::string::npos) {
                // Leading blanks move the run instead of being drawn.
                long x = first.x;
                if (lead > 0) x += width(first.format, first.start, lead);
                const forms::CharFormat& f = rt_.formats()[first.format];
                // The vertical position uses the ascent of the whole line, so small and large
                // fonts in it get the same value.
                printer_.drawText(static_cast<int>(left + x), static_cast<int>(top + line.ascent), font(first.format),
                                  f.color, std::string_view(run).substr(lead));
            }
            i = j;
        }
    }

private:
    platform::Printer& printer_;
    const forms::RichText& rt_;
    std::vector<std::pair<std::uint32_t, platform::FontMetrics>> metrics_;
};

// A printer error gets a fixed text, CannotResize gets none, and other errors show their number.
void reportPrinterFailure(App& app, const base::RuntimeError& e) {
    if (e.number == forms::err::PrinterError)
        app.MsgBox("Printer Error: Printer driver is incorrect, Printer is offline or paper is jammed.");
    else if (e.number != CannotResize)
        app.MsgBox("Error: " + base::Str(static_cast<long long>(e.number)));
}

// One printer step: a failure shows its message and the routine goes on.
template <class F>
bool printerStep(App& app, F&& step) {
    base::RuntimeError failure(0);
    if (tryStep(std::forward<F>(step), failure)) return true;
    reportPrinterFailure(app, failure);
    return false;
}

// The print dialog: where the job goes, how many copies and which pages. False on Cancel.
bool choosePrinter(App& app, ui::Form2& window) {
    ui::MDIForm1* mdi = app.MDIForm1.ifLoaded();
    // Without the main window there is no dialog to show, and the caller stops as on Cancel.
    if (!mdi) return false;
    forms::CommonDialog& cd = mdi->CommonDialog1;
    // Makes Cancel arrive as an error, which is then told from a real failure by its number and
    // passes without a message.
    cd.CancelError = true;
    base::RuntimeError failure(0);
    if (!tryStep([&] { cd.ShowPrinter(); }, failure)) {
        if (failure.number != forms::err::Cancelled) reportPrinterFailure(app, failure);
        return false;
    }
    Printing& p = app.printing;
    // Starts from an empty target, so the PDF file of an earlier job does not stay set when a
    // printer is chosen now.
    p.Target = platform::PrintTarget{};
    if (cd.PrintToFile && !cd.PrintFileName.empty())
        p.Target.pdfFile = cd.PrintFileName;
    else
        p.Target.printerName = cd.PrinterName;
    p.Target.documentName = window.caption();
    p.Target.copies = std::max(1, cd.Copies);
    // FromPage 0 stands for the whole document, and ToPage 0 for no last page. A range typed as 3
    // to 1 becomes 3 to 3.
    p.FromPage = cd.PrintRange ? std::max(1, cd.FromPage) : 0;
    p.ToPage = cd.PrintRange ? std::max(p.FromPage, cd.ToPage) : 0;
    return true;
}
} // namespace

// Lays out one page from cpMin and returns the offset where the next page starts, or the end of
// the range when nothing is left. With render false it does the same work without drawing, which
// is how skipped pages are counted.
long long FormatRange(platform::Printer& printer, const forms::RichText& rt, const FormatRangeRecord& rec, bool render) {
    const std::string& text = rt.text();
    const std::size_t end = rec.cpMax < 0 || static_cast<std::size_t>(rec.cpMax) > text.size()
                                ? text.size()
                                : static_cast<std::size_t>(rec.cpMax);
    std::size_t pos = static_cast<std::size_t>(std::clamp<long long>(rec.cpMin, 0, static_cast<long long>(end)));
    if (pos >= end) return static_cast<long long>(end);
    const long lineWidth = rec.rc.right - rec.rc.left;
    // A rectangle without room returns the start unchanged, which PrintDocumentPages takes as the
    // sign to stop.
    if (lineWidth <= 0 || rec.rc.bottom <= rec.rc.top) return static_cast<long long>(pos);

    Layout layout(printer, rt);
    long y = rec.rc.top;
    bool anyLine = false;
    while (pos < end) {
        std::size_t paraEnd = text.find_first_of("\r\n", pos);
        if (paraEnd == std::string::npos || paraEnd > end) paraEnd = end;
        std::size_t breakLength = 0;
        // A "\r\n" pair inside the range counts as one break of length 2, a single "\r" or "\n" as
        // 1. In "ab\r\ncd" the first paragraph ends at 2 and the next starts at 4.
        if (paraEnd < end) breakLength = text[paraEnd] == '\r' && paraEnd + 1 < end && text[paraEnd + 1] == '\n' ? 2 : 1;
        // Runs at least once, so an empty paragraph still takes up a line.
        do {
            Line line = layout.lineAt(pos, paraEnd, lineWidth);
            // The line that does not fit is left out and its start returned, so it opens the next
            // page. The first line is taken even if it is higher than the page; otherwise no page
            // could get past it.
            if (anyLine && y + line.height > rec.rc.bottom) return static_cast<long long>(pos);
            if (render) layout.draw(line, rec.rc.left, y);
            y += line.height;
            anyLine = true;
            pos = line.next;
        } while (pos < paraEnd);
        pos = paraEnd + breakLength;
    }
    return static_cast<long long>(std::min(pos, end));
}

// Sets the editor's right margin to the width of a printed line and returns that width, or 0 when
// the page size could not be read. A page 12240 wide with margins of 1440 and an offset of 360 has
// edges at 1080 and 10440, so the width is 9360.
long SetPrinterTargetDevice(App& app, forms::RichTextBox& editor, long leftMargin, long rightMargin) {
    platform::Printer& printer = *app.services->printer;
    long lineWidth = 0;
    platform::PageGeometry page;
    if (!printerStep(app, [&] { page = printer.pageGeometry(app.printing.Target); })) return 0;
    const long leftEdge = leftMargin - page.offsetX;
    const long rightEdge = (page.width - rightMargin) - page.offsetX;
    lineWidth = rightEdge - leftEdge;
    printerStep(app, [&] { editor.setRightMargin(lineWidth); });
    return lineWidth;
}

void PrintDocumentPages(App& app, forms::RichTextBox& editor, long leftMargin, long topMargin, long rightMargin,
                        long bottomMargin) {
    platform::Printer& printer = *app.services->printer;
    const Printing& p = app.printing;
    // Without a job nothing below can be drawn: one message is enough.
    if (!printerStep(app, [&] { printer.beginDocument(p.Target); })) return;
    platform::PageGeometry page;
    printerStep(app, [&] { page = printer.pageGeometry(p.Target); });

    FormatRangeRecord rec;
    // Drawing positions count from the corner of the printable area, not of the paper, so the
    // printer's offsets are taken off the margins.
    rec.rc = {leftMargin - page.offsetX, topMargin - page.offsetY, (page.width - rightMargin) - page.offsetX,
              (page.height - bottomMargin) - page.offsetY};
    rec.rcPage = {0, 0, page.width, page.height};
    rec.cpMin = 0;
    rec.cpMax = -1;
    const long long textLength = static_cast<long long>(editor.text().size());
    auto wanted = [&](int n) { return p.FromPage == 0 || (n >= p.FromPage && n <= p.ToPage); };

    int pageNumber = 1;
    bool drawnAny = false;
    for (;;) {
        // Pages before FromPage are laid out as well, since the start of a page is known only from
        // the pages before it.
        const bool render = wanted(pageNumber);
        // The first drawn page uses the one the new document begins with. Printing pages 3 to 4
        // therefore asks for a single new page.
        if (render && drawnAny) printerStep(app, [&] { printer.newPage(); });
        // Preset to the current start: if FormatRange fails, next stays there and the loop ends
        // below instead of trying the same page again.
        long long next = rec.cpMin;
        printerStep(app, [&] { next = FormatRange(printer, editor.model(), rec, render); });
        drawnAny = drawnAny || render;
        if (next >= textLength) break;
        // A page that takes nothing (no room between the margins) would repeat for ever.
        if (next <= rec.cpMin) break;
        rec.cpMin = next;
        ++pageNumber;
        if (p.ToPage != 0 && pageNumber > p.ToPage) break;
    }
    // Each way out of the loop leads here, so a job that was begun also gets its end.
    printerStep(app, [&] { printer.endDocument(); });
}

void PrintCommand(App& app, ui::Form2& window) {
    if (app.MsgBox("Do you want to print this entire HTML document?", forms::mb::YesNo) != forms::mb::Yes) return;
    if (!choosePrinter(app, window)) return;
    forms::RichTextBox& editor = window.RichTextBox1;
    // Changes the editor's right margin for printing; with word wrap on, it is set back from the
    // window's width after the pages are done.
    const long lineWidth = SetPrinterTargetDevice(app, editor, OneInch, OneInch);
    // A maximized (or minimized) window cannot be sized; nor is a width learnt from no printer.
    if (lineWidth > 0 && window.windowState() == 0) tryStep([&] { window.setWidth(static_cast<int>(lineWidth + 200)); });
    PrintDocumentPages(app, editor, OneInch, OneInch, OneInch, OneInch);
    tryStep([&] { window.fillInnerArea(); });
    if (app.settings.WordWrapOn == 1) {
        tryStep([&] { editor.setRightMargin(window.scaleWidth() - 250); });
        window.mnuWordWrap.setChecked(true);
    }
}

} // namespace ardentine
