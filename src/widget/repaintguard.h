#ifndef REPAINTGUARD_H
#define REPAINTGUARD_H

#include <QString>

class QLabel;
class QPixmap;
class QWidget;

// Setters that touch a widget only when the value differs from what it shows.
// A status document arrives every few seconds and usually repeats itself;
// setting a pixmap or re-polishing a widget unconditionally repaints it each
// time, so every status widget goes through these.
namespace RepaintGuard {

// Shows the picture at the resource path (an empty path shows none). The path
// is kept on the label and is what picturePath() reports.
void setPicture(QLabel *label, const QString &path);
QString picturePath(const QLabel *label);
// Shows a picture loaded from outside the resources (a branding file's logo),
// always: the file behind the same path may have changed.
void setLoadedPicture(QLabel *label, const QPixmap &picture, const QString &source);

// Sets a dynamic property that the form's style sheet selects on (for
// example QLabel[health="abnormal"]) and has the widget and its descendants,
// whose rules may select on an ancestor's property, take their look again.
void setStyleState(QWidget *widget, const char *property, const QString &value);
void setText(QLabel *label, const QString &text);
void setShown(QWidget *widget, bool shown);

} // namespace RepaintGuard

#endif
