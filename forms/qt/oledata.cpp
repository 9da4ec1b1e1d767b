/*
 * Converts drag data and drop effects between the model's types and Qt's in both directions,
 * keeping no state between calls.
 */
#include "forms/qt/oledata.h"

#include <QUrl>
#include "forms/qt/util.h"

namespace forms::qt {

std::optional<DataObject> dataOf(const QMimeData* mime) {
    if (!mime) return std::nullopt;
    DataObject d;
    // Web links are skipped here, so a drag of links alone leaves the file list empty and its
    // text, if any, is still taken below.
    if (mime->hasUrls())
        for (const QUrl& u : mime->urls())
            if (u.isLocalFile()) d.files.push_back(us(u.toLocalFile()));
    // A file manager sends its files as text too; the list of files is what it means then.
    if (mime->hasText() && !(d.hasFiles() && mime->hasUrls())) d.text = us(mime->text());
    if (!d.hasText() && !d.hasFiles()) return std::nullopt;
    return d;
}

// The caller owns the returned object, which has no parent. Data with both files and text sets
// both formats, but dataOf would read back just the files.
QMimeData* mimeOf(const DataObject& data) {
    auto* mime = new QMimeData;
    if (data.hasFiles()) {
        QList<QUrl> urls;
        for (const std::string& f : data.files) urls.push_back(QUrl::fromLocalFile(qs(f)));
        mime->setUrls(urls);
    }
    if (data.hasText()) mime->setText(qs(*data.text));
    return mime;
}

int effectsOf(Qt::DropActions actions) {
    int e = dropeffect::None;
    if (actions & Qt::CopyAction) e |= dropeffect::Copy;
    if (actions & Qt::MoveAction) e |= dropeffect::Move;
    return e;
}

// Copy wins when both bits are set, since a finished drop reports a single action.
Qt::DropAction actionOf(int effect) {
    if (effect & dropeffect::Copy) return Qt::CopyAction;
    if (effect & dropeffect::Move) return Qt::MoveAction;
    return Qt::IgnoreAction;
}

Qt::DropActions actionsOf(int effects) {
    Qt::DropActions a;
    if (effects & dropeffect::Copy) a |= Qt::CopyAction;
    if (effects & dropeffect::Move) a |= Qt::MoveAction;
    return a;
}

} // namespace forms::qt
