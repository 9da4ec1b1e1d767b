#pragma once
// OLE drag data between the model and Qt: plain text is "text/plain", files are the local files
// of "text/uri-list"; the model's copy and move effects are Qt's drop actions.
#include <QMimeData>
#include <Qt>
#include "forms/dragdrop.h"

namespace forms::qt {

// nullopt when the data carries neither text nor local files.
std::optional<DataObject> dataOf(const QMimeData* mime);
QMimeData* mimeOf(const DataObject& data);
int effectsOf(Qt::DropActions actions);
Qt::DropAction actionOf(int effect);
Qt::DropActions actionsOf(int effects);

} // namespace forms::qt
