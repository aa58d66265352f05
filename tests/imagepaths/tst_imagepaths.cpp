/*
 * Checks that every picture named by a fixed resource path in the panel's sources is present among
 * the resources registered in this test process, using ImagePathScanner to find those paths. One
 * case pins the scanner's split into literal and built paths on a fixed QML sample. The other
 * walks the QML and JS files under resources and the C++ and form files under src, scans each one,
 * logs built paths as unchecked, and collects every literal path that does not exist under ":/".
 * It then fails once, listing each missing path with its file and line.
 */
#include "imagepathscanner.h"

#include <QDirIterator>
#include <QFile>
#include <QtTest>

// Every picture a screen, a form or the C++ code names by a fixed resource
// path must be in the compiled resources: a missing one shows as an empty
// space on the device, with nothing but a runtime warning.
class TestImagePaths : public QObject
{
    Q_OBJECT
private slots:
    void scannerFindsLiteralRelativeAndBuiltPaths();
    void everyNamedImageIsInTheResources();
};

void TestImagePaths::scannerFindsLiteralRelativeAndBuiltPaths()
{
    const QString qml = QStringLiteral(
        "Image { source: \"qrc:/image/main_page/TARNIS LOGO.png\" }\n"
        "Image { source: cond ? \"qrc:/image/a.png\" : \":/Lark/image/b.png\" }\n"
        "Image { source: \"../image/rel.png\" }\n"
        "Image { source: \"qrc:/image/main_page/\" + (en ? \"Enhanced_EN.png\" : \"Enhanced_CN.png\") }\n"
        "property string style: \"border-image: url(:/Lark/image/slot_bg.png);\"\n"
        "// not an image: qrc:/view/MainWin.qml\n"
        "load(QStringLiteral(\":/tr_%1.qm\").arg(lang));\n"
        "source: (small ? \"qrc:/image/1024x600/main_page/\" : \"qrc:/image/main_page/\")\n"
        "    + (en ? \"Enhanced_EN.png\" : \"Enhanced_CN.png\")\n");
    const QVector<ImagePathScanner::Found> found = ImagePathScanner::scan(qml, QStringLiteral("view/impl"));

    QStringList literal;
    QStringList built;
    for (const ImagePathScanner::Found &f : found)
        (f.dynamic ? built : literal).append(QStringLiteral("%1@%2").arg(f.resourcePath).arg(f.line));
    QCOMPARE(literal, QStringList({"image/main_page/TARNIS LOGO.png@1", "image/a.png@2", "Lark/image/b.png@2",
                                   "view/image/rel.png@3", "Lark/image/slot_bg.png@5"}));
    QCOMPARE(built, QStringList({"image/main_page/@4", "Enhanced_EN.png@4", "Enhanced_CN.png@4",
                                 "image/1024x600/main_page/@8", "image/main_page/@8", "Enhanced_EN.png@9",
                                 "Enhanced_CN.png@9"}));

    // C++ and forms name resources only absolutely.
    QCOMPARE(ImagePathScanner::scan(QStringLiteral("QPixmap(\"plain.png\");"), QString()).size(), 0);
}

void TestImagePaths::everyNamedImageIsInTheResources()
{
    const QDir source(QStringLiteral(PANEL_SOURCE_DIR));
    struct Tree
    {
        QString dir;
        QStringList patterns;
        bool qml;
    };
    // Only the QML tree resolves relative names. Files under src get a null folder, so the scanner
    // reports only their absolute resource paths.
    const QVector<Tree> trees = {
        {QStringLiteral("resources"), {QStringLiteral("*.qml"), QStringLiteral("*.js")}, true},
        {QStringLiteral("src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")}, false},
    };

    QStringList missing;
    int checked = 0;
    for (const Tree &tree : trees) {
        const QDir root(source.filePath(tree.dir));
        QDirIterator it(root.path(), tree.patterns, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile input(file);
            QVERIFY2(input.open(QIODevice::ReadOnly), qPrintable(file));
            // For resources/view/1280x800/Main.qml this yields "view/1280x800". For a file at the
            // tree's root it yields ".", which cleanPath drops again when names are joined.
            const QString documentDir = tree.qml ? QFileInfo(root.relativeFilePath(file)).path() : QString();
            const QString shown = source.relativeFilePath(file);
            for (const ImagePathScanner::Found &f : ImagePathScanner::scan(QString::fromUtf8(input.readAll()), documentDir)) {
                if (f.dynamic) {
                    qInfo("%s:%d: built at run time from \"%s\", not checked", qPrintable(shown), f.line,
                          qPrintable(f.resourcePath));
                    continue;
                }
                ++checked;
                // Scanned paths are relative to the resource root, so ":/" is put in front to look
                // them up among the registered resources.
                if (!QFile::exists(QStringLiteral(":/") + f.resourcePath))
                    missing.append(QStringLiteral("%1:%2: %3").arg(shown).arg(f.line).arg(f.resourcePath));
            }
        }
    }
    qInfo("%d image paths checked", checked);
    // Misses are collected over all files, so one run reports every absent picture instead of
    // stopping at the first.
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the resources:\n") + missing.join('\n')));
}

QTEST_GUILESS_MAIN(TestImagePaths)
#include "tst_imagepaths.moc"
