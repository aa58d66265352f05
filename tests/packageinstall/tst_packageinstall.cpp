// The Debian package as the board's image receives it: built by CPack from this
// build, unpacked into a scratch root, and the installed program started there
// against the simulated Middleware.
#include "scratchsysroot.h"
#include "simulatedmiddleware.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Where the package installs the program; the listing, the extraction and the start below all use
// this path under a scratch root.
const char *const kInstalledFolder = "/usr/brisk/bin/Brisk_Plus_GUI";
// The fontconfig file the package ships; dpkg treats it as a configuration file, so edits on the
// device are not silently replaced on upgrade.
const char *const kFontAlias = "/etc/fonts/conf.d/65-brisk-plus-gui-fonts.conf";

// Runs a host tool to completion; the exit code, or -1 when it did not start or end.
int runTool(const QString &program, const QStringList &arguments, QByteArray *output = nullptr,
            const QString &workingDirectory = QString())
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Five minutes covers a full CPack run; on a timeout the output is not read and -1 is
    // returned.
    if (!process.waitForFinished(300000))
        return -1;
    if (output)
        *output = process.readAll();
    // A crash also gives -1, so a tool that dies is never taken for one that exited with 0.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The Debian packages that provide the QML modules the screens may import.
QString packageForImport(const QString &module, int majorVersion)
{
    // Controls 1 and 2 ship in different packages, picked by the import's major version: 2 maps to
    // controls2, 1 to controls.
    if (module == "QtQuick.Controls")
        return majorVersion >= 2 ? "qml-module-qtquick-controls2" : "qml-module-qtquick-controls";
    // Of the Controls submodules only Styles belongs to Controls 1.
    if (module.startsWith("QtQuick.Controls."))
        return module == "QtQuick.Controls.Styles" ? "qml-module-qtquick-controls" : "qml-module-qtquick-controls2";
    const QHash<QString, QString> packages{
        {"QtQuick", "qml-module-qtquick2"},
        {"QtQml", "qml-module-qtquick2"},
        {"QtQuick.Window", "qml-module-qtquick-window2"},
        {"QtQuick.Layouts", "qml-module-qtquick-layouts"},
        {"QtQuick.Templates", "qml-module-qtquick-controls2"},
        {"QtGraphicalEffects", "qml-module-qtgraphicaleffects"},
    };
    // An unknown module gives an empty string, which dependsCoverEveryImportedModule reports as
    // undeclared.
    return packages.value(module);
}

} // namespace

class TestPackageInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void packageHoldsTheProgramAndItsFontAlias();
    void fontAliasNamesThePackagedFont();
    void dependsCoverEveryImportedModule();
    void installedProgramStartsAgainstSimulatedMiddleware();

private:
    QString field(const QString &name);

    QTemporaryDir m_packageDir;
    QString m_package;
};

void TestPackageInstall::initTestCase()
{
    QVERIFY(m_packageDir.isValid());
    QByteArray output;
    // PANEL_CPACK_COMMAND and PANEL_CPACK_CONFIG are compile-time macros; -B puts the package in
    // the scratch directory, where exactly one .deb must appear.
    const int status = runTool(PANEL_CPACK_COMMAND, {"-G", "DEB", "--config", PANEL_CPACK_CONFIG, "-B",
                                                     m_packageDir.path()},
                               &output);
    QVERIFY2(status == 0, output.constData());
    const QStringList packages = QDir(m_packageDir.path()).entryList({"*.deb"}, QDir::Files);
    QCOMPARE(packages.size(), 1);
    m_package = m_packageDir.filePath(packages.first());
}

QString TestPackageInstall::field(const QString &name)
{
    QByteArray value;
    // Empty when dpkg-deb fails; simplified() drops the trailing newline and folds a field spread
    // over several lines into one.
    if (runTool("dpkg-deb", {"--field", m_package, name}, &value) != 0)
        return QString();
    return QString::fromUtf8(value).simplified();
}

void TestPackageInstall::packageHoldsTheProgramAndItsFontAlias()
{
    QCOMPARE(field("Architecture"), QStringLiteral(PANEL_DEB_ARCH));

    QByteArray listing;
    QCOMPARE(runTool("dpkg-deb", {"--contents", m_package}, &listing), 0);
    QStringList files;
    // In the tar-style listing regular files start with '-' and directories with 'd'; the path is
    // the last space-separated field, prefixed with '.'.
    for (const QByteArray &line : listing.split('\n')) {
        if (line.startsWith('-'))
            files << QString::fromUtf8(line).section(' ', -1);
    }
    files.sort();
    // Exactly these two files, so any extra file in the package fails here.
    QCOMPARE(files, (QStringList{QStringLiteral(".%1").arg(kFontAlias),
                                 QStringLiteral(".%1/Brisk_Plus_GUI").arg(kInstalledFolder)}));
    // At least one entry must be executable by user, group and others.
    QVERIFY2(listing.contains("-rwxr-xr-x"), listing.constData());

    QByteArray conffiles;
    QCOMPARE(runTool("dpkg-deb", {"--info", m_package, "conffiles"}, &conffiles), 0);
    // The font alias must be the package's only conffile.
    QCOMPARE(conffiles.trimmed(), QByteArray(kFontAlias));
}

// Off the device the font name the program asks for is not installed; the
// alias must make fontconfig pick the packaged font for it, not a fallback.
void TestPackageInstall::fontAliasNamesThePackagedFont()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QByteArray output;
    QVERIFY2(runTool("dpkg-deb", {"--extract", m_package, root.path()}, &output) == 0, output.constData());
    QFile config(root.filePath("fonts.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    // Includes the host's own configuration when present, then the alias from the scratch root,
    // since the extracted file is not at its installed path.
    config.write(QStringLiteral("<?xml version=\"1.0\"?><fontconfig>"
                                "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>"
                                "<include>%1</include></fontconfig>")
                     .arg(root.path() + kFontAlias)
                     .toUtf8());
    config.close();

    QProcess match;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // FONTCONFIG_FILE makes fc-match read this file instead of the system one.
    environment.insert("FONTCONFIG_FILE", config.fileName());
    match.setProcessEnvironment(environment);
    match.start("fc-match", {"--format=%{family}", "Noto Sans S Chinese"});
    QVERIFY2(match.waitForFinished(60000), "fc-match did not run");
    // The best match for the requested name must be the packaged CJK family.
    QVERIFY2(QString::fromUtf8(match.readAllStandardOutput()).contains("Noto Sans CJK SC"),
             "the alias does not reach the packaged font");
}

void TestPackageInstall::dependsCoverEveryImportedModule()
{
    const QString depends = field("Depends");
    QVERIFY(!depends.isEmpty());
    QStringList declared;
    for (const QString &alternatives : depends.split(',')) {
        // Alternatives split at '|' each count as declared, with any version constraint after the
        // name dropped.
        for (const QString &alternative : alternatives.split('|'))
            declared << alternative.trimmed().section(' ', 0, 0);
    }
    for (const char *needed : {"fonts-noto-cjk", "qml-module-qtquick2", "libqt5quickcontrols2-5"})
        QVERIFY2(declared.contains(needed), needed);

    // Captures a QML import's module name and the digits before the first dot of its version;
    // quoted directory imports do not match.
    const QRegularExpression importLine(QStringLiteral("^\\s*import\\s+([A-Za-z][\\w.]*)\\s+(\\d+)"),
                                        QRegularExpression::MultilineOption);
    QDirIterator qml(PANEL_SOURCE_DIR "/resources", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    while (qml.hasNext()) {
        QFile file(qml.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QRegularExpressionMatchIterator imports = importLine.globalMatch(QString::fromUtf8(file.readAll()));
        while (imports.hasNext()) {
            const QRegularExpressionMatch match = imports.next();
            const QString module = match.captured(1);
            // The program's own module and the resource tree's singletons.
            if (module == "VideoItem" || !module.startsWith("Qt"))
                continue;
            const QString package = packageForImport(module, match.captured(2).toInt());
            const QString problem =
                QStringLiteral("%1 imports %2: declare its package in cmake/PanelPackage.cmake")
                    .arg(file.fileName(), module);
            // Every Qt import needs a mapped package that Depends also declares, so a new import
            // fails here until both are added.
            QVERIFY2(!package.isEmpty() && declared.contains(package), qPrintable(problem));
        }
    }
}

void TestPackageInstall::installedProgramStartsAgainstSimulatedMiddleware()
{
    // Skipped, not failed, when the simulator is not built.
    if (!SimulatedMiddleware::isAvailable())
        QSKIP("middleware-sim is not part of this build");
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QByteArray output;
    QVERIFY2(runTool("dpkg-deb", {"--extract", m_package, root.path()}, &output) == 0, output.constData());
    const QString folder = root.path() + kInstalledFolder;

    ScratchSysroot sysroot;
    QVERIFY(sysroot.installLoggerConfig());
    // The scratch root supplies the model id the program reads at start, and the simulator runs
    // the kite chassis; the log checked at the end must then name Kite.
    QVERIFY(sysroot.write("/proc/chassis_info/model_id", "3\n"));
    SimulatedMiddleware sim;
    QVERIFY2(sim.start({"--chassis", "kite"}), qPrintable(sim.errorString()));

    QProcess panel;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PANEL_MIDDLEWARE", QString::fromLatin1(sim.endpoint()));
    panel.setProcessEnvironment(env);
    panel.setProcessChannelMode(QProcess::MergedChannels);
    // As the restart script does: the installed folder is the working directory.
    panel.setWorkingDirectory(folder);
    // PANEL_EMULATOR may put a runner in front of the program; when it is empty the split gives no
    // words, and the program path itself is taken first.
    QStringList command = QString(PANEL_EMULATOR).split(' ', Qt::SkipEmptyParts);
    command << folder + "/Brisk_Plus_GUI";
    panel.start(command.takeFirst(), command);
    QVERIFY2(panel.waitForStarted(), qPrintable(panel.errorString()));

    // The first read request shows the program reached the Middleware; start-up gets up to 60 s.
    const bool asked = sim.waitForRequest("read ", 60000);
    // The registry writes the model files on its worker thread, which may ask the
    // Middleware before it has written the first one.
    QDeadlineTimer fileDeadline(10000);
    // Polls in 50 ms steps for up to 10 s, stopping early if the program has exited.
    while (!QFileInfo::exists(folder + "/Config.json") && !fileDeadline.hasExpired()
           && panel.state() == QProcess::Running)
        panel.waitForFinished(50);
    const bool modelFileWritten = QFileInfo::exists(folder + "/Config.json");
    // Taken before terminate(), so an early exit is told apart from the stop below; the output
    // read afterwards explains a failure.
    const bool running = panel.state() == QProcess::Running;
    panel.terminate();
    panel.waitForFinished(10000);
    const QByteArray panelOutput = panel.readAll();
    QVERIFY2(running, panelOutput.constData());
    QVERIFY2(asked, qPrintable(sim.log()));
    QVERIFY(modelFileWritten);
    // The program's start-up banner must be in its output.
    QVERIFY2(panelOutput.contains("-----------------TARNIS!!!!-----------------"), panelOutput.constData());
    QFile log(sysroot.logFile());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("deviceType is Kite"));
}

QTEST_GUILESS_MAIN(TestPackageInstall)
#include "tst_packageinstall.moc"
