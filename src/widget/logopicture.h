#ifndef LOGOPICTURE_H
#define LOGOPICTURE_H

#include <QJsonObject>
#include <QString>

class QLabel;

// The logo rule of the compact panel's windows, from the branding file's
// "nomarkMode": 2 shows the picture whose path the branding names under
// `key`, unscaled when it fits the label and otherwise scaled down to fit
// with its aspect kept (a picture that does not load shows nothing); 1 shows
// no logo; anything else shows the built-in picture.
namespace LogoPicture {

void show(QLabel *label, const QJsonObject &branding, const QString &key, const QString &builtIn);

} // namespace LogoPicture

#endif
