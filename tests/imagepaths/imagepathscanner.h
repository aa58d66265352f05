#ifndef IMAGEPATHSCANNER_H
#define IMAGEPATHSCANNER_H

#include <QString>
#include <QVector>

// Finds the resource image paths a source file names: "qrc:/..." and ":/..."
// ending in an image suffix, and, in QML, literal image names relative to the
// document. A path that the code builds at run time (a literal prefix joined
// to something else) cannot be checked and is reported as dynamic.
class ImagePathScanner
{
public:
    struct Found
    {
        QString resourcePath; // relative to the resource root; for dynamic ones the literal part
        int line;
        bool dynamic;
    };

    // `documentDir` is the folder of a QML document inside the resource tree
    // (e.g. "view/1280x800"), against which its relative names resolve; empty
    // for C++ sources and forms, where only absolute resource paths count.
    static QVector<Found> scan(const QString &text, const QString &documentDir);
};

#endif
