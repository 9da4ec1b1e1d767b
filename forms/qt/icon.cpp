// The programs' own icons, drawn rather than stored, so each size is sharp: a rounded square
// in the program's colour with its mark. The installed icon theme's files are drawn the same way.
#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include "forms/qt/backend.h"
#include "forms/qt/util.h"

namespace forms::qt {

namespace {

QImage drawIcon(const ProgramIcon& icon, int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor base(static_cast<int>((icon.rgb >> 16) & 0xFF), static_cast<int>((icon.rgb >> 8) & 0xFF),
                      static_cast<int>(icon.rgb & 0xFF));
    const qreal m = size / 16.0;
    const QRectF box(m, m, size - 2 * m, size - 2 * m);
    QPainterPath path;
    path.addRoundedRect(box, size / 6.0, size / 6.0);
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, base.lighter(135));
    g.setColorAt(1, base.darker(115));
    p.fillPath(path, g);
    p.setPen(QPen(base.darker(160), std::max<qreal>(1.0, size / 48.0)));
    p.drawPath(path);
    // The mark: as large as fits the square with a margin.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(std::max(6, size / 2));
    const QString mark = qs(icon.mark);
    const QRectF room = box.adjusted(size / 10.0, size / 10.0, -size / 10.0, -size / 10.0);
    QFontMetricsF fm(f);
    const qreal w = fm.horizontalAdvance(mark);
    if (w > room.width()) f.setPixelSize(std::max(5, static_cast<int>(f.pixelSize() * room.width() / w)));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, mark);
    return img;
}

const int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

} // namespace

void setProgramIcon(const ProgramIcon& icon) {
    QIcon drawn;
    for (int s : kSizes) drawn.addPixmap(QPixmap::fromImage(drawIcon(icon, s)));
    // The theme's icon (installed with the program) first; the drawn one otherwise.
    QApplication::setWindowIcon(QIcon::fromTheme(qs(icon.name), drawn));
    QGuiApplication::setDesktopFileName(qs(icon.name));
}

bool writeProgramIcon(const ProgramIcon& icon, int size, const std::string& pngPath) {
    return drawIcon(icon, size).save(qs(pngPath), "PNG");
}

} // namespace forms::qt
