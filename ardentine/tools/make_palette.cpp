// Draws the three pictures of the special-character palette from its cell tables:
// make_palette <folder>. Each character is centred in its cell, black on white, with the cell
// edges in light grey; a character that would not lie inside its cell (two pixels to spare) is
// drawn smaller, and one that cannot fit at all stops the tool.
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <string>
#include "ardentine/tagdialogs/specialchars.h"

namespace {

constexpr int Spare = 2;
const QColor Edge(208, 208, 208);

// The glyph's inked rectangle at a pixel size, as its outline says.
QRectF inked(const QString& text, int pixels) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixels);
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path.boundingRect();
}

bool drawGrid(const ardentine::palette::Grid& grid, int pixels, const std::string& file) {
    QImage image(grid.width, grid.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Edge);
    p.drawRect(0, 0, grid.width - 1, grid.height - 1);
    for (const auto& row : grid.rows) {
        for (const auto& cell : row.cells) p.drawRect(cell.left, row.top, cell.right - cell.left, row.bottom - row.top);
    }
    p.setRenderHint(QPainter::Antialiasing);
    for (const auto& row : grid.rows) {
        for (const auto& cell : row.cells) {
            if (cell.shows.empty()) continue;
            const QString text = QString::fromStdString(cell.shows);
            const QRectF room(cell.left + Spare + 1, row.top + Spare + 1, cell.right - cell.left - 2 * Spare - 2,
                              row.bottom - row.top - 2 * Spare - 2);
            int size = pixels;
            QRectF ink = inked(text, size);
            while (size > 6 && (ink.width() > room.width() || ink.height() > room.height())) ink = inked(text, --size);
            if (ink.width() > room.width() || ink.height() > room.height()) {
                std::fprintf(stderr, "%s: \"%s\" does not fit its cell\n", grid.control, cell.shows.c_str());
                return false;
            }
            QFont font("DejaVu Sans");
            font.setPixelSize(size);
            QPainterPath path;
            // Whole pixels, so the glyph stays as sharp as the font draws it.
            const double x = std::round(room.center().x() - ink.center().x());
            const double y = std::round(room.center().y() - ink.center().y());
            path.addText(x, y, font, text);
            p.fillPath(path, Qt::black);
        }
    }
    p.end();
    return image.save(QString::fromStdString(file));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_palette FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int sizes[] = {18, 16, 18};
    int n = 0;
    for (const auto& grid : ardentine::palette::Grids()) {
        if (!drawGrid(grid, sizes[n++], std::string(argv[1]) + "/" + grid.picture)) return 1;
    }
    return 0;
}
