#include "logopicture.h"

#include "devicenomarkmodel.h"
#include "repaintguard.h"

#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace {

// Reads the picture at most at the label's size: the file comes from another
// component and may be far larger than anything the panel can show.
QPixmap fitted(const QString &path, const QSize &box)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > box.width() || size.height() > box.height()))
        reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio));
    QImage image = reader.read();
    // Formats that do not tell their size up front are scaled after reading.
    if (image.width() > box.width() || image.height() > box.height())
        image = image.scaled(box, Qt::KeepAspectRatio, Qt::FastTransformation);
    return QPixmap::fromImage(image);
}

} // namespace

namespace LogoPicture {

void show(QLabel *label, const QJsonObject &branding, const QString &key, const QString &builtIn)
{
    label->setScaledContents(false);
    switch (DeviceNoMarkModel::logoMode(branding)) {
    case DeviceNoMarkModel::Custom: {
        const QString path = branding.value(key).toString();
        RepaintGuard::setLoadedPicture(label, path.isEmpty() ? QPixmap() : fitted(path, label->size()), path);
        break;
    }
    case DeviceNoMarkModel::Neutral:
        RepaintGuard::setPicture(label, QString());
        break;
    case DeviceNoMarkModel::Standard:
        RepaintGuard::setPicture(label, builtIn);
        break;
    }
}

} // namespace LogoPicture
