// Captions that fit their designed boxes. The forms were laid out for a small bitmap face; the
// desktop's face is wider, so a caption that would be clipped is drawn narrower (condensed), then
// a little smaller, never below three quarters of its designed size. The same measure finds the captions that still do
// not fit (tests walk every form with it).
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include "forms/qt/backend.h"
#include "forms/qt/peers.h"
#include "forms/qt/util.h"

namespace forms::qt {

namespace {

struct Need { int width = 0, height = 0; bool any = false; };

// What the caption needs with font `f`, and what the widget gives it.
bool measure(QWidget* w, const QFont& f, Need& need, QSize& room) {
    QFontMetrics fm(f);
    const QRect r = w->rect();
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        const QString t = stripMnemonic(b->text());
        if (t.isEmpty()) return false;
        int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        need = {fm.horizontalAdvance(t) + icon, fm.height(), true};
        // Inside the bevel, where the style draws the label.
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.rect = r;
        room = w->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).size();
        // Picture buttons show the text under the picture; only the width counts.
        if (icon) room.setHeight(need.height);
        return true;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))) {
        const QString t = stripMnemonic(b->text());
        if (t.isEmpty()) return false;
        const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
        const int indicator = w->style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, w);
        const int spacing = w->style()->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
        need = {fm.horizontalAdvance(t), fm.height(), true};
        // A tall one shows its caption wrapped onto several lines.
        if (t.contains(QLatin1Char('\n'))) {
            const QRect br = fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft, t);
            need = {br.width(), br.height(), true};
        }
        room = QSize(r.width() - indicator - spacing - 2, r.height());
        return true;
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty() || !l->pixmap().isNull()) return false;
        const int frame = l->frameWidth();
        const QRect inner = r.adjusted(frame, frame, -frame, -frame);
        const QRect br = fm.boundingRect(QRect(0, 0, inner.width(), 1 << 20), Qt::TextWordWrap | Qt::AlignLeft, l->text());
        need = {br.width(), br.height(), true};
        room = inner.size();
        return true;
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        const QString t = stripMnemonic(g->title());
        if (t.isEmpty()) return false;
        need = {fm.horizontalAdvance(t), 0, true};
        room = QSize(r.width() - 16, 0);
        return true;
    }
    return false;
}

bool fits(const Need& n, const QSize& room) { return n.width <= room.width() && n.height <= room.height(); }

} // namespace

void fitCaption(QWidget* w, const QFont& designed) {
    if (!w) return;
    QFont f = designed;
    Need need;
    QSize room;
    if (!measure(w, f, need, room) || fits(need, room) || room.width() <= 0) {
        if (w->font() != designed) w->setFont(designed);
        return;
    }
    // Narrower letters first (the condensed face where one is installed), then smaller ones.
    bool done = false;
    for (int stretch : {QFont::SemiCondensed, QFont::Condensed}) {
        f.setStretch(stretch);
        if (!measure(w, f, need, room) || fits(need, room)) { done = true; break; }
    }
    const qreal start = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 0.75;
    for (qreal size = start - 0.25; !done && size >= start * 0.75; size -= 0.25) {
        f.setPointSizeF(size);
        if (!measure(w, f, need, room) || fits(need, room)) break;
    }
    if (w->font() != f) w->setFont(f);
}

std::vector<std::string> clippedCaptions(const Form& form) {
    std::vector<std::string> out;
    for (Control* c : form.controls()) {
        ControlPeerBase* p = QtBackend::peerOf(*c);
        QWidget* w = p ? p->widget() : nullptr;
        if (!w || !c->visible()) continue;
        Need need;
        QSize room;
        if (!measure(w, w->font(), need, room) || fits(need, room)) continue;
        out.push_back(form.name() + "." + c->fullName() + " \"" + us(accessibleNameOf(*c)) + "\" needs " +
                      std::to_string(need.width) + "x" + std::to_string(need.height) + " px, has " +
                      std::to_string(room.width()) + "x" + std::to_string(room.height()));
    }
    return out;
}

} // namespace forms::qt
