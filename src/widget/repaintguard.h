#ifndef REPAINTGUARD_H
#define REPAINTGUARD_H

#include <QString>

class QLabel;
class QPixmap;
class QWidget;

// Setters that touch a widget only when the value differs from what it shows.
// A status document arrives every few seconds and usually repeats itself;
// setting a pixmap or a style sheet unconditionally repaints (and re-polishes)
// the widget each time, so every status widget goes through these.
namespace RepaintGuard {

// Shows the picture at the resource path (an empty path shows none). The path
// is kept on the label and is what picturePath() reports.
void setPicture(QLabel *label, const QString &path);
QString picturePath(const QLabel *label);
// Shows a picture loaded from outside the resources (a branding file's logo),
// always: the file behind the same path may have changed.
void setLoadedPicture(QLabel *label, const QPixmap &picture, const QString &source);

void setStyle(QWidget *widget, const QString &styleSheet);
void setText(QLabel *label, const QString &text);
void setShown(QWidget *widget, bool shown);

} // namespace RepaintGuard

#endif
