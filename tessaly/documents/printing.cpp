#include "tessaly/documents/printing.h"

#include <string_view>
#include <unordered_map>
#include <vector>
#include "base/error.h"
#include "base/strings.h"
#include "tessaly/app.h"
#include "tessaly/core/modmain.h"

namespace tessaly {

namespace {

// The lines of a text: a line ends at CR LF, LF or CR; the end of the text ends the last line,
// so an empty text is one empty line.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// Puts printed lines one under the other, on a new page when the page is full.
class LinePrinter {
public:
    LinePrinter(platform::Printer& printer, const platform::PrintFont& font, int pageHeight)
        : printer_(printer), font_(font), metrics_(printer.metrics(font)), pageHeight_(pageHeight) {}

    void print(std::string_view line) {
        if (y_ > 0 && y_ + metrics_.lineHeight > pageHeight_) {
            printer_.newPage();
            y_ = 0;
        }
        printer_.drawText(0, y_ + metrics_.ascent, font_, 0, line);
        y_ += metrics_.lineHeight;
    }

    // Each character is measured once: measuring "the rest of the line" again for every
    // character would make a long line quadratic.
    int width(std::string_view ch) {
        auto it = widths_.find(std::string(ch));
        if (it != widths_.end()) return it->second;
        const int w = printer_.textWidth(font_, ch);
        widths_.emplace(std::string(ch), w);
        return w;
    }

private:
    platform::Printer& printer_;
    platform::PrintFont font_;
    platform::FontMetrics metrics_;
    int pageHeight_;
    int y_ = 0;
    std::unordered_map<std::string, int> widths_;
};

} // namespace

platform::PrintFont PrinterFont() {
    platform::PrintFont font;
    font.name = "Courier New";
    font.size = 10;
    return font;
}

void PrintControlText(App& app, const std::string& text) {
    ErrorRule rule(app, "PrintControlText Routine");
    platform::Printer& printer = *app.services->printer;
    platform::PrintTarget target;
    target.documentName = ProductName;
    const platform::PrintFont font = PrinterFont();
    bool begun = false;
    rule([&] {
        if (begun) {   // a retry starts the job again
            base::tryStep([&] { printer.abortDocument(); });
            begun = false;
        }
        const platform::PageGeometry page = printer.pageGeometry(target);
        const int pageWidth = page.width - 2 * page.offsetX;
        const int pageHeight = page.height - 2 * page.offsetY;
        printer.beginDocument(target);
        begun = true;
        LinePrinter out(printer, font, pageHeight);
        const int wWidth = out.width("W");
        for (std::string_view line : splitLines(text)) {
            // Character by character, with its width.
            std::vector<std::pair<std::size_t, int>> chars;
            long lineWidth = 0;
            for (std::size_t i = 0; i < line.size();) {
                std::size_t next = i;
                base::utf8Next(line, next);
                const std::size_t n = next - i;
                const int w = out.width(line.substr(i, n));
                chars.emplace_back(i, w);
                lineWidth += w;
                i += n;
            }
            if (lineWidth < pageWidth || pageWidth <= 0) {
                out.print(line);
                continue;
            }
            // The rest of the line gives its characters to the chunk one by one while it is at
            // least as wide as the page; a chunk that could not take a "W" more is printed first.
            std::size_t chunkStart = 0, k = 0;
            long chunkWidth = 0, restWidth = lineWidth;
            while (restWidth >= pageWidth && k < chars.size()) {
                if (chunkWidth + wWidth > pageWidth) {
                    out.print(line.substr(chunkStart, chars[k].first - chunkStart));
                    chunkStart = chars[k].first;
                    chunkWidth = 0;
                }
                chunkWidth += chars[k].second;
                restWidth -= chars[k].second;
                ++k;
            }
            const std::size_t restStart = k < chars.size() ? chars[k].first : line.size();
            out.print(line.substr(chunkStart, restStart - chunkStart));
            out.print(line.substr(restStart));
        }
        printer.endDocument();
        begun = false;
    });
    if (begun) base::tryStep([&] { printer.abortDocument(); });
}

} // namespace tessaly
