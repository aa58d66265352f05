#ifndef LOGOPICTURE_H
#define LOGOPICTURE_H

#include <QJsonObject>
#include <QString>

class QLabel;

// The compact panel's windows show their logo under the branding's logo rule
// (DeviceNoMarkModel::logoMode): the picture whose path the branding names
// under `key`, unscaled when it fits the label and otherwise scaled down to
// fit with its aspect kept (a picture that does not load shows nothing); no
// logo; or the built-in picture.
namespace LogoPicture {

void show(QLabel *label, const QJsonObject &branding, const QString &key, const QString &builtIn);

} // namespace LogoPicture

#endif
