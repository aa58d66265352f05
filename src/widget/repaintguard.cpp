/*
 * Implements the guarded setters by remembering on each widget what it last showed. Picture labels
 * keep their path in the "picturePath" dynamic property, and style states keep their value in the
 * property the style sheet reads. Text and visibility are compared with what the widget itself
 * reports. Every setter but setLoadedPicture returns early on an equal value.
 */
#include "repaintguard.h"

#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <QVariant>

namespace {
const char *const kPictureProperty = "picturePath";

void repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}
} // namespace

namespace RepaintGuard {

void setPicture(QLabel *label, const QString &path)
{
    const QVariant shown = label->property(kPictureProperty);
    // A label never given a path has no property yet, so its first call always sets, even with an
    // empty path.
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
    // Recording the source means a later setPicture with that same path returns without loading
    // anything.
    label->setProperty(kPictureProperty, source);
    label->setPixmap(picture);
}

void setStyleState(QWidget *widget, const char *property, const QString &value)
{
    const QVariant current = widget->property(property);
    if (current.isValid() && current.toString() == value)
        return;
    widget->setProperty(property, value);
    // A style sheet's rules are matched when a widget is polished, not when a
    // property they name changes.
    repolish(widget);
    for (QWidget *descendant : widget->findChildren<QWidget *>())
        repolish(descendant);
    widget->update();
}

void setText(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

void setShown(QWidget *widget, bool shown)
{
    // isHidden() reports the widget's own hide flag, so setVisible runs only when that flag
    // disagrees with the wish.
    if (widget->isHidden() == shown)
        widget->setVisible(shown);
}

} // namespace RepaintGuard
