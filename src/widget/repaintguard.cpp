#include "repaintguard.h"

#include <QLabel>
#include <QPixmap>
#include <QVariant>

namespace {
const char *const kPictureProperty = "picturePath";
}

namespace RepaintGuard {

void setPicture(QLabel *label, const QString &path)
{
    const QVariant shown = label->property(kPictureProperty);
    if (shown.isValid() && shown.toString() == path)
        return;
    label->setProperty(kPictureProperty, path);
    label->setPixmap(path.isEmpty() ? QPixmap() : QPixmap(path));
}

QString picturePath(const QLabel *label)
{
    return label->property(kPictureProperty).toString();
}

void setLoadedPicture(QLabel *label, const QPixmap &picture, const QString &source)
{
    label->setProperty(kPictureProperty, source);
    label->setPixmap(picture);
}

void setStyle(QWidget *widget, const QString &styleSheet)
{
    if (widget->styleSheet() != styleSheet)
        widget->setStyleSheet(styleSheet);
}

void setText(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

void setShown(QWidget *widget, bool shown)
{
    if (widget->isHidden() == shown)
        widget->setVisible(shown);
}

} // namespace RepaintGuard
