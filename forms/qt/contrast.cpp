// Readable captions under any desktop palette. Colours the design leaves at system values follow
// the palette; colours it names stay. Where a named colour meets a palette colour (blue text on
// a dark theme's window, the palette's light text on a designed grey) and the two no longer
// contrast enough to read (WCAG 4.5:1), the text is mended as little as it takes: a named text
// colour keeps its hue and only gets lighter or darker; a palette text colour gives way to black
// or white, whichever reads better. The same measure lists what is still hard to read (tests).
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QImage>
#include <QPixmap>
#include <QRadioButton>
#include <QStyle>
#include <cmath>
#include "forms/qt/backend.h"
#include "forms/qt/peers.h"
#include "forms/qt/util.h"

namespace forms::qt {

namespace {

constexpr double kReadable = 4.5;

double channel(int v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// The colour painted behind a control's caption, from the model.
QColor behind(const Control& c) {
    if (dynamic_cast<const CommandButton*>(&c) || dynamic_cast<const Panel*>(&c)) return toQColor(c.backColor());
    for (const Control* k = &c; k; k = k->container()) {
        const bool own = k == &c;
        if (auto* l = dynamic_cast<const Label*>(k); l && l->backStyleTransparent()) continue;
        if (!isSystemColor(k->backColor())) return toQColor(k->backColor());
        // Picture boxes and panels paint their face; the others show what is behind them.
        if (!own && (dynamic_cast<const PictureBox*>(k) || dynamic_cast<const Panel*>(k))) return toQColor(k->backColor());
    }
    return toQColor(c.form().backColor());
}

QColor lighterOrDarker(QColor fg, const QColor& bg, double target = kReadable) {
    // Towards white on a dark ground, towards black on a light one, in small steps of lightness.
    const bool up = luminance(bg) < 0.18;
    float h, s, l, a;
    fg.getHslF(&h, &s, &l, &a);
    for (int i = 0; i < 100 && contrastRatio(fg, bg) < target; ++i) {
        l = std::clamp(l + (up ? 0.02f : -0.02f), 0.0f, 1.0f);
        fg = QColor::fromHslF(h < 0 ? 0 : h, s, l, a);
        if (l <= 0.0f || l >= 1.0f) break;
    }
    return fg;
}

} // namespace

QColor pictureInk(const QPixmap& pm) {
    if (pm.isNull()) return QColor();
    const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    double r = 0, g = 0, b = 0, n = 0, sum = 0, squares = 0;
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int a = qAlpha(line[x]);
            if (a < 128) continue;
            r += qRed(line[x]);
            g += qGreen(line[x]);
            b += qBlue(line[x]);
            const double l = luminance(QColor(line[x]));
            sum += l;
            squares += l * l;
            n += 1;
        }
    }
    // A picture that fills its whole square has no ink of its own on the face.
    if (n == 0 || n > 0.9 * img.width() * img.height()) return QColor();
    // Only a picture drawn in one ink is lettering (a "B", an "H1"); a coloured icon is no text.
    const double mean = sum / n, spread = std::sqrt(std::max(0.0, squares / n - mean * mean));
    if (spread > 0.08) return QColor();
    return QColor(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
}

QPixmap readablePicture(const QPixmap& pm, const QColor& face) {
    const QColor ink = pictureInk(pm);
    if (!ink.isValid() || contrastRatio(ink, face) >= kReadable) return QPixmap();
    // The lettering in the same hue, lighter or darker until it reads clearly (further than the
    // least, so it is not taken for the grey of a disabled button); its edges keep their alpha.
    const QColor mended = lighterOrDarker(ink, face, 7.0);
    QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            line[x] = qRgba(mended.red(), mended.green(), mended.blue(), qAlpha(line[x]));
    }
    return QPixmap::fromImage(img);
}

double contrastRatio(const QColor& a, const QColor& b) {
    double la = luminance(a), lb = luminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

QColor readableCaptionColor(const Control& c) {
    if (!captionOf(c)) return QColor();
    const QColor bg = behind(c);
    const QColor fg = toQColor(c.foreColor());
    if (contrastRatio(fg, bg) >= kReadable) return QColor();
    if (!isSystemColor(c.foreColor())) return lighterOrDarker(fg, bg);
    return contrastRatio(Qt::black, bg) >= contrastRatio(Qt::white, bg) ? QColor(Qt::black) : QColor(Qt::white);
}

namespace {

// What a widget paints behind itself: its own face when it fills one, else its parent's.
QColor paintedBehind(QWidget* w, const Form& form) {
    if (auto* b = qobject_cast<QPushButton*>(w)) return b->palette().color(QPalette::Button);
    for (QWidget* k = w; k; k = k->parentWidget()) {
        if (k->objectName().endsWith(QLatin1String(".Client"))) return toQColor(form.backColor());
        if (k->autoFillBackground() || k->isWindow()) return k->palette().color(k->backgroundRole());
    }
    return QApplication::palette().color(QPalette::Window);
}

} // namespace

void setDarkPalette(bool on) {
    if (!qApp) return;
    if (!on) {
        QApplication::setPalette(QApplication::style()->standardPalette());
        return;
    }
    // As the common dark desktop themes colour their windows.
    QPalette p;
    const QColor window(0x35, 0x35, 0x35), base(0x23, 0x23, 0x23), text(0xEE, 0xEE, 0xEE);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, QColor(0x40, 0x40, 0x40));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Light, window.lighter(150));
    p.setColor(QPalette::Midlight, window.lighter(125));
    p.setColor(QPalette::Mid, window.darker(120));
    p.setColor(QPalette::Dark, window.darker(150));
    p.setColor(QPalette::Shadow, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    QApplication::setPalette(p);
}

std::vector<std::string> lowContrastCaptions(const Form& form) {
    std::vector<std::string> out;
    for (Control* c : form.controls()) {
        const std::string* caption = captionOf(*c);
        ControlPeerBase* p = QtBackend::peerOf(*c);
        QWidget* w = p ? p->widget() : nullptr;
        if (!w || !w->isVisible() || !w->isEnabled()) continue;
        // A picture-only button: the picture's ink against the face.
        if (auto* b = qobject_cast<QPushButton*>(w); b && b->text().isEmpty() && !b->icon().isNull()) {
            const QColor ink = pictureInk(b->icon().pixmap(b->iconSize()));
            const QColor face = b->palette().color(QPalette::Button);
            if (ink.isValid() && contrastRatio(ink, face) < kReadable) {
                char buf[32];
                std::snprintf(buf, sizeof buf, "%.2f", contrastRatio(ink, face));
                out.push_back(form.name() + "." + c->fullName() + " (picture) " + us(ink.name()) + " on " +
                              us(face.name()) + ": " + buf);
            }
            continue;
        }
        if (!caption || caption->empty()) continue;
        const QPalette::ColorRole role = qobject_cast<QPushButton*>(w) ? QPalette::ButtonText : QPalette::WindowText;
        const QColor fg = w->palette().color(w->isEnabled() ? QPalette::Active : QPalette::Disabled, role);
        // A disabled caption is meant to recede.
        if (!w->isEnabled()) continue;
        const QColor bg = paintedBehind(w, form);
        const double ratio = contrastRatio(fg, bg);
        if (ratio >= kReadable) continue;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", ratio);
        out.push_back(form.name() + "." + c->fullName() + " \"" + us(stripMnemonic(qs(*caption))) + "\" " +
                      us(fg.name()) + " on " + us(bg.name()) + ": " + buf);
    }
    return out;
}

} // namespace forms::qt
