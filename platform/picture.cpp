/*
 * Reads a picture's pixel size from its header and returns one status, testing in turn for a
 * readable file, a usable header and an acceptable size.
 */
#include "platform/picture.h"

#include <QFileInfo>
#include <QImageReader>
#include <QString>

namespace platform {

PictureInfo probePicture(const std::string& path) {
    PictureInfo info;
    const QString p = QString::fromStdString(path);
    const QFileInfo fi(p);
    if (!fi.isFile() || !fi.isReadable()) return info;
    QImageReader reader(p);
    // The contents decide the format, so a PNG named photo.jpg still counts as a picture.
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid() || size.isEmpty()) {
        // An unreadable file (no permission) was caught above; anything else is no picture.
        info.status = PictureInfo::Status::NotAPicture;
        return info;
    }
    // The cast keeps 50000 x 50000 from overflowing an int; exactly 40 million pixels still pass.
    if (static_cast<long long>(size.width()) * size.height() > MaxPicturePixels) {
        info.status = PictureInfo::Status::TooLarge;
        return info;
    }
    info.status = PictureInfo::Status::Ok;
    info.width = size.width();
    info.height = size.height();
    return info;
}

} // namespace platform
