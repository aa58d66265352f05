#include "sourcescan.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

// Every QML document of the product and of the QML tests passes qmllint, and
// the screens take every colour from the palette.
class TestQmlLint : public QObject
{
    Q_OBJECT
private slots:
    void everyQmlFilePasses();
    void screensNameEveryColourFromThePalette();
};

void TestQmlLint::everyQmlFilePasses()
{
    QString qmllint = QStandardPaths::findExecutable(QStringLiteral("qmllint"));
    if (qmllint.isEmpty())
        qmllint = QStandardPaths::findExecutable(QStringLiteral("qmllint"),
                                                 {QStringLiteral("/usr/lib/qt5/bin"),
                                                  QStringLiteral("/usr/lib/x86_64-linux-gnu/qt5/bin")});
    QVERIFY2(!qmllint.isEmpty(), "qmllint not found (Debian package qtdeclarative5-dev-tools)");

    QStringList files;
    for (const char *folder : {"resources", "tests"}) {
        QDirIterator it(QStringLiteral(PANEL_SOURCE_DIR "/") + QLatin1String(folder), {QStringLiteral("*.qml")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
    }
    QVERIFY(files.size() > 1);

    QProcess lint;
    lint.setProcessChannelMode(QProcess::MergedChannels);
    lint.start(qmllint, files);
    QVERIFY(lint.waitForFinished(120000));
    QVERIFY2(lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0, lint.readAll().constData());
}

// A colour written into a screen would be a second home beside
// artwork/palette.txt, which the Theme singleton is built from.
void TestQmlLint::screensNameEveryColourFromThePalette()
{
    static const QRegularExpression literal(
        QStringLiteral("\"#[0-9a-fA-F]{3,8}\"|[cC]olor\\s*:\\s*\"[a-z]+\"|return\\s+\"transparent\""));
    const QStringList found = linesMatching(QStringLiteral(PANEL_SOURCE_DIR "/resources"),
                                            {QStringLiteral("*.qml"), QStringLiteral("*.js")}, literal);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestQmlLint)
#include "tst_qmllint.moc"
