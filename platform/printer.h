#pragma once
// The printer: a print job to a named printer (the system's default when no name is given) or to
// a PDF file, drawn in twips from the corner of the page's printable area, one page after the
// other. Every failure of the printer raises error 482 "Printer error".
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct PrintFont {
    std::string name;   // a family; one that is not installed falls back to the system's sans serif
    double size = 10;   // points
    bool bold = false, italic = false, underline = false;
    bool operator==(const PrintFont&) const = default;
};

// In twips.
struct FontMetrics {
    int ascent = 0;
    int descent = 0;
    int lineHeight = 0;   // from one baseline to the next
};

struct PrintTarget {
    std::string printerName;   // empty: the default printer
    std::string pdfFile;       // not empty: the pages go into this PDF file instead
    std::string documentName;  // the job's name in the printer's queue
    int copies = 1;
    bool operator==(const PrintTarget&) const = default;
};

// The sheet and the unprintable edge at its left and top (the physical offsets), in twips.
struct PageGeometry {
    int width = 0, height = 0;
    int offsetX = 0, offsetY = 0;
    bool operator==(const PageGeometry&) const = default;
};

class Printer {
public:
    virtual ~Printer() = default;
    // The target's page, without starting a job; the target becomes the one that metrics() and
    // textWidth() measure for.
    virtual PageGeometry pageGeometry(const PrintTarget& target) = 0;
    // Measured at the resolution of the last target named (by pageGeometry or beginDocument).
    virtual FontMetrics metrics(const PrintFont& font) = 0;
    virtual int textWidth(const PrintFont& font, std::string_view utf8) = 0;

    // Starts a job on its first page.
    virtual void beginDocument(const PrintTarget& target) = 0;
    // Text (UTF-8) with its baseline at y, starting at x; colour as red + 256*green + 65536*blue.
    virtual void drawText(int x, int baselineY, const PrintFont& font, std::int32_t color, std::string_view utf8) = 0;
    virtual void newPage() = 0;
    // The pages go to the printer (or the file).
    virtual void endDocument() = 0;
    // Nothing of the job is printed (a PDF file begun is removed).
    virtual void abortDocument() = 0;
    virtual bool printing() const = 0;
};

// The system's printers through Qt print support. It needs the program's GUI application object;
// without one every step fails with 482.
std::unique_ptr<Printer> makeSystemPrinter();

// Keeps every job in memory, for tests. Its font is fixed-pitch by rule, so page breaks can be
// worked out by hand: a character is half the font size wide (size * 10 twips), a line is
// 1.2 times the size high (size * 24 twips, ascent size * 19).
class RecordingPrinter : public Printer {
public:
    struct Run {
        int x = 0, y = 0;   // y: the baseline
        PrintFont font;
        std::int32_t color = 0;
        std::string text;
    };
    struct Page {
        std::vector<Run> runs;
        // The page's text: runs on one baseline joined, one line per baseline, each ending in "\n".
        std::string text() const;
    };
    struct Document {
        PrintTarget target;
        std::vector<Page> pages;
        bool ended = false, aborted = false;
    };

    // The sheet every target gets (US Letter, no unprintable edge, unless a test sets another).
    PageGeometry page{12240, 15840, 0, 0};
    // Set by a test: every step fails with 482, as a printer that is offline.
    bool offline = false;
    std::vector<Document> documents;
    // The targets asked about by pageGeometry, in order.
    std::vector<PrintTarget> geometryAsked;

    PageGeometry pageGeometry(const PrintTarget& target) override;
    FontMetrics metrics(const PrintFont& font) override;
    int textWidth(const PrintFont& font, std::string_view utf8) override;
    void beginDocument(const PrintTarget& target) override;
    void drawText(int x, int baselineY, const PrintFont& font, std::int32_t color, std::string_view utf8) override;
    void newPage() override;
    void endDocument() override;
    void abortDocument() override;
    bool printing() const override { return printing_; }

private:
    void check() const;
    bool printing_ = false;
};

} // namespace platform
