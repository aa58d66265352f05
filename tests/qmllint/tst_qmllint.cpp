#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

// Every QML document of the product and of the QML tests passes qmllint.
class TestQmlLint : public QObject
{
    Q_OBJECT
private slots:
    void everyQmlFilePasses();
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

QTEST_GUILESS_MAIN(TestQmlLint)
#include "tst_qmllint.moc"
