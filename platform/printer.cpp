/*
 * Implements the printer interface twice: once over QPrinter and QPainter, once as lists of text
 * runs kept in memory. In the Qt version select() chooses the printer object that measuring and
 * drawing share, and an active painter on it is what marks a running job. Positions and sizes
 * cross between twips and device pixels by the factor resolution / 1440. In both, a job runs from
 * beginDocument through drawText and newPage to endDocument or abortDocument, and a call out of
 * that order raises the printer error.
 */
#include "platform/printer.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <cmath>
#include <cstdio>
#include "base/error.h"
#include "base/strings.h"

namespace platform {

namespace {
[[noreturn]] void printerError() { throw base::RuntimeError(base::errnum::PrinterError); }

int roundTwips(double v) { return static_cast<int>(std::lround(v)); }

// --- the system's printers

class QtPrinter : public Printer {
public:
    ~QtPrinter() override {
        if (painter_ && painter_->isActive()) painter_->end();
    }

    PageGeometry pageGeometry(const PrintTarget& target) override {
        select(target);
        // Pixels become twips by 1440 / resolution: at 1200 dots per inch a sheet 10200 pixels
        // wide gives 10200 * 1440 / 1200 = 12240 twips, which is 8.5 inches.
        const double res = printer_->resolution();
        const QRectF paper = printer_->paperRect(QPrinter::DevicePixel);
        const QRectF page = printer_->pageRect(QPrinter::DevicePixel);
        PageGeometry g;
        g.width = roundTwips(paper.width() * 1440.0 / res);
        g.height = roundTwips(paper.height() * 1440.0 / res);
        g.offsetX = roundTwips((page.left() - paper.left()) * 1440.0 / res);
        g.offsetY = roundTwips((page.top() - paper.top()) * 1440.0 / res);
        return g;
    }

    FontMetrics metrics(const PrintFont& font) override {
        ensurePrinter();
        QFontMetricsF fm(qfont(font), printer_.get());
        const double k = 1440.0 / printer_->resolution();
        FontMetrics m;
        m.ascent = roundTwips(fm.ascent() * k);
        m.descent = roundTwips(fm.descent() * k);
        m.lineHeight = roundTwips(fm.lineSpacing() * k);
        return m;
    }

    int textWidth(const PrintFont& font, std::string_view utf8) override {
        ensurePrinter();
        QFontMetricsF fm(qfont(font), printer_.get());
        return roundTwips(fm.horizontalAdvance(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))) *
                          1440.0 / printer_->resolution());
    }

    void beginDocument(const PrintTarget& target) override {
        // This has to be tested before select(), which returns early for an unchanged target and
        // would let a second job start on the running one.
        if (printing()) printerError();
        select(target);
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(printer_.get())) {
            // Without a painter printing() stays false, so a later beginDocument can try again.
            painter_.reset();
            printerError();
        }
        // Kept for abortDocument, which removes the file.
        pdfFile_ = target.pdfFile;
    }

    void drawText(int x, int baselineY, const PrintFont& font, std::int32_t color, std::string_view utf8) override {
        if (!printing()) printerError();
        const double k = printer_->resolution() / 1440.0;
        painter_->setFont(qfont(font));
        // Red sits in the lowest byte: 255 is pure red and 65280 (255 * 256) pure green.
        painter_->setPen(QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
        painter_->drawText(QPointF(x * k, baselineY * k),
                           QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    }

    void newPage() override {
        // The printing() test comes first because printer_ may still be null when no job has
        // begun.
        if (!printing() || !printer_->newPage()) printerError();
    }

    void endDocument() override {
        if (!printing()) printerError();
        const bool ok = painter_->end();
        // The painter goes even when end() failed, so the job is over either way and the next one
        // can begin.
        painter_.reset();
        if (!ok) printerError();
    }

    void abortDocument() override {
        // Aborting with no job running is no error, unlike ending one.
        if (!printing()) return;
        // Ending the painter is what completes a job, so the printer has to be told of the abort
        // first.
        printer_->abort();
        painter_->end();
        painter_.reset();
        if (!pdfFile_.empty()) std::remove(pdfFile_.c_str());
    }

    bool printing() const override { return painter_ && painter_->isActive(); }

private:
    static void requireGui() {
        // The cast also fails for a plain QCoreApplication, which has no fonts to measure or draw
        // with.
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) printerError();
    }

    static QFont qfont(const PrintFont& f) {
        QFont q(QString::fromStdString(f.name));
        q.setPointSizeF(f.size > 0 ? f.size : 10);
        q.setBold(f.bold);
        q.setItalic(f.italic);
        q.setUnderline(f.underline);
        return q;
    }

    void ensurePrinter() {
        // Measuring before a target was named falls back to the default printer.
        if (!printer_) select(PrintTarget{});
    }

    // A fresh printer object for a new target; the same target keeps its object.
    void select(const PrintTarget& target) {
        // The same target returns at once even during a job, so its geometry can be asked for
        // while printing. Another target is refused then, because replacing printer_ would destroy
        // the device under the painter. The members change only at the end, so a failure here
        // leaves the former printer selected.
        requireGui();
        if (printer_ && target == current_) return;
        if (printing()) printerError();
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!target.pdfFile.empty()) {
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(QString::fromStdString(target.pdfFile));
            // A file has no unprintable edge.
            p->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        } else {
            if (!target.printerName.empty()) p->setPrinterName(QString::fromStdString(target.printerName));
            if (!p->isValid()) printerError();
        }
        // This puts the painter's origin at the corner of the printable area, where drawText
        // counts from.
        p->setFullPage(false);
        p->setDocName(QString::fromStdString(target.documentName));
        p->setCopyCount(target.copies > 0 ? target.copies : 1);
        printer_ = std::move(p);
        current_ = target;
    }

    // Members are destroyed in reverse order, so the painter goes before the printer it paints on.
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    PrintTarget current_;
    std::string pdfFile_;
};
} // namespace

std::unique_ptr<Printer> makeSystemPrinter() { return std::make_unique<QtPrinter>(); }

// --- the recording printer

std::string RecordingPrinter::Page::text() const {
    // Runs "a" and "b" at y 240 and "c" at 480 give "ab\nc\n"; a page without runs gives an empty
    // string. Only neighbouring runs are compared, so going back to an earlier baseline starts
    // another line.
    std::string out;
    bool first = true;
    int lastY = 0;
    for (const Run& r : runs) {
        if (!first && r.y != lastY) out += '\n';
        out += r.text;
        lastY = r.y;
        first = false;
    }
    if (!first) out += '\n';
    return out;
}

void RecordingPrinter::check() const {
    if (offline) printerError();
}

PageGeometry RecordingPrinter::pageGeometry(const PrintTarget& target) {
    check();
    geometryAsked.push_back(target);
    return page;
}

FontMetrics RecordingPrinter::metrics(const PrintFont& font) {
    check();
    const double size = font.size > 0 ? font.size : 10;
    FontMetrics m;
    m.lineHeight = roundTwips(size * 24);
    m.ascent = roundTwips(size * 19);
    // Taken as the rest, so ascent and descent add up to the line height after rounding: size 10
    // gives 190 + 50 = 240.
    m.descent = m.lineHeight - m.ascent;
    return m;
}

int RecordingPrinter::textWidth(const PrintFont& font, std::string_view utf8) {
    check();
    const double size = font.size > 0 ? font.size : 10;
    // A length of 5 at size 10 gives 500 twips.
    return roundTwips(static_cast<double>(base::utf8Length(utf8)) * size * 10);
}

void RecordingPrinter::beginDocument(const PrintTarget& target) {
    check();
    if (printing_) printerError();
    // The document starts with one empty page, so drawText can use pages.back() before any
    // newPage.
    documents.push_back(Document{target, {Page{}}, false, false});
    printing_ = true;
}

void RecordingPrinter::drawText(int x, int baselineY, const PrintFont& font, std::int32_t color, std::string_view utf8) {
    check();
    if (!printing_) printerError();
    documents.back().pages.back().runs.push_back(Run{x, baselineY, font, color, std::string(utf8)});
}

void RecordingPrinter::newPage() {
    check();
    if (!printing_) printerError();
    documents.back().pages.emplace_back();
}

void RecordingPrinter::endDocument() {
    check();
    if (!printing_) printerError();
    documents.back().ended = true;
    printing_ = false;
}

// There is no offline test here, so a job whose printer went offline can still be closed.
void RecordingPrinter::abortDocument() {
    if (!printing_) return;
    documents.back().aborted = true;
    printing_ = false;
}

} // namespace platform
