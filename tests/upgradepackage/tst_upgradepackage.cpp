/*
 * Tests firmware upgrade handling. Lookup functions map model ids and file names to folders, codes
 * and per-hardware file names. FirmwarePackageUnpacker unpacks a zip from the scratch USB disk
 * into a work folder and indexes each card folder's files. Packages are built with
 * ZipArchiveWriter, many of them malformed on purpose, and every refused package must leave
 * nothing in the work folder or outside it. CommandRunner is a replaceable singleton: the spy
 * runners install themselves for their lifetime, either to record unzip calls or to play an unzip
 * that outgrows its declared size. init gives every test function a fresh scratch root.
 */
#include "commandrunner.h"
#include "firmwarepackageunpacker.h"
#include "scratchsysroot.h"
#include "upgradefilenaming.h"
#include "ziparchivewriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStorageInfo>
#include <QtTest>

using FileList = QList<QByteArray>;
// Lets a ZipArchiveWriter be a column of data-driven rows; QFETCH copies it out for each row.
Q_DECLARE_METATYPE(ZipArchiveWriter)

namespace {
// Runs commands for real and remembers their arguments.
class SpyCommandRunner : public CommandRunner
{
public:
    // While this object lives, the code under test runs its commands through it; the destructor
    // sets the instance back to null.
    SpyCommandRunner() { CommandRunner::setInstance(this); }
    ~SpyCommandRunner() override { CommandRunner::setInstance(nullptr); }
    int run(const QString &program, const QStringList &arguments, QByteArray *output, int timeoutMs) override
    {
        // Records the program and its arguments, then runs the command for real.
        calls << QStringList(program) + arguments;
        return CommandRunner::run(program, arguments, output, timeoutMs);
    }
    int runWatched(const QString &program, const QStringList &arguments, qint64 maxFileSize,
                   const std::function<bool()> &keepRunning, int timeoutMs) override
    {
        calls << QStringList(program) + arguments;
        return CommandRunner::runWatched(program, arguments, maxFileSize, keepRunning, timeoutMs);
    }
    // Counts as an unpack any recorded call carrying "-d", the unzip option that names the target
    // folder; the tests expect the listing call to run without it.
    bool unpacked() const
    {
        return std::any_of(calls.cbegin(), calls.cend(), [](const QStringList &call) { return call.contains("-d"); });
    }
    QList<QStringList> calls;
};

// Lists the package for real, then plays an unzip that writes far more than
// the package declares: a slice of bytes into one file before each look,
// until it is told to stop.
class FloodingCommandRunner : public SpyCommandRunner
{
public:
    // 512 KiB written per look.
    static const int kSlice = 512 * 1024;

    int runWatched(const QString &program, const QStringList &arguments, qint64 maxFileSize,
                   const std::function<bool()> &keepRunning, int) override
    {
        calls << QStringList(program) + arguments;
        // Keeps the limit the unpacker passes, so the test can compare it with the declared size
        // plus the margin.
        fileSizeLimit = maxFileSize;
        // The target folder is the argument after "-d"; without "-d", indexOf gives -1 and
        // value(0) takes the first argument.
        const QString folder = arguments.value(arguments.indexOf("-d") + 1);
        QDir().mkpath(folder + "/PKG/T_MVR");
        QFile image(folder + "/PKG/T_MVR/FPGA.dat");
        if (!image.open(QIODevice::WriteOnly))
            return 1;
        // Up to 64 slices (32 MiB), with keepRunning asked after each one; the first false answer
        // records that look and returns -1.
        for (int look = 1; look <= 64; ++look) {
            image.write(QByteArray(kSlice, '\0'));
            image.flush();
            if (!keepRunning()) {
                stoppedAtLook = look;
                return -1;
            }
        }
        return 0;
    }
    qint64 fileSizeLimit = 0;
    int stoppedAtLook = 0;
};
} // namespace

class TestUpgradePackage : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void folderLookup_data();
    void folderLookup();
    void codeLookup_data();
    void codeLookup();
    void fileNameRules_data();
    void fileNameRules();

    void unpackAndIndex_data();
    void unpackAndIndex();
    void refusedPackagesWriteNothingOutside_data();
    void refusedPackagesWriteNothingOutside();
    void linksInsideThePackageAreKept();
    void previousPackageIsGone();
    void unusablePackageFails_data();
    void unusablePackageFails();
    void packageThatDoesNotFitIsNeverUnpacked_data();
    void packageThatDoesNotFitIsNeverUnpacked();
    void hostilePackages_data();
    void hostilePackages();
    void unzipIsStoppedOnceItWritesMoreThanDeclared();

private:
    // Makes a package from the file names (content: the name itself).
    QString makePackage(const FileList &files);
    // Lists every entry below folder, hidden, system and links included, relative and sorted, so
    // an empty list proves the folder holds nothing; a missing folder also gives an empty list.
    QStringList filesBelow(const QString &folder) const;

    // Recreated in init before each test function, so no files carry over between tests.
    QScopedPointer<ScratchSysroot> m_scratch;
    QString m_disk;
    QString m_work;
    QString m_outside;
};

void TestUpgradePackage::init()
{
    m_scratch.reset(new ScratchSysroot);
    m_scratch->installLoggerConfig();
    m_disk = m_scratch->path("/mnt/usb1");
    m_work = m_scratch->path("/usr/Tarnis/bin/upgrade");
    m_outside = m_scratch->path("/usr/Tarnis/bin/outside");
    QDir().mkpath(m_disk);
    QDir().mkpath(m_outside);
}

QString TestUpgradePackage::makePackage(const FileList &files)
{
    ZipArchiveWriter writer;
    for (const QByteArray &name : files)
        writer.addFile(name, name);
    // Always the same path, so each call overwrites the previous package.
    const QString path = m_disk + "/fw.zip";
    writer.save(path);
    return path;
}

QStringList TestUpgradePackage::filesBelow(const QString &folder) const
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

// Expected card folder per model id; an unlisted id and the controller of group 1 both map to an
// empty string.
void TestUpgradePackage::folderLookup_data()
{
    QTest::addColumn<int>("modelId");
    QTest::addColumn<QString>("folder");
    QTest::newRow("unlisted id") << 0x1234 << "";
    QTest::newRow("input card") << 0x7B05 << "T_2xRJ45_USB_I";
    QTest::newRow("fixed-id input card") << 0x9100 << "VQ_4xHDMI_4xAudio_I";
    QTest::newRow("multiviewer") << 0x7B47 << "T_MVR";
    QTest::newRow("back board") << 0x7B86 << "T_BACK_15U_PRO";
    QTest::newRow("controller of group 0") << 0x750E << "T_Ctrl";
    QTest::newRow("controller of group 1 has no folder") << 0x7523 << "";
}

void TestUpgradePackage::folderLookup()
{
    QFETCH(int, modelId);
    QFETCH(QString, folder);
    QCOMPARE(getUpgradeFileFolder(modelId), folder);
}

// Code per upgrade file name; matching is case-sensitive and on the whole name, so "mcu" and
// "FPGA_1.dat" give 0.
void TestUpgradePackage::codeLookup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::newRow("MCU") << "MCU" << 1;
    QTest::newRow("MCU_RK") << "MCU_RK" << 2;
    QTest::newRow("MCU_1") << "MCU_1" << 2;
    QTest::newRow("FPGA_RK") << "FPGA_RK" << 7;
    QTest::newRow("FPGA_160T") << "FPGA_160T" << 21;
    QTest::newRow("FPGA_1") << "FPGA_1" << 23;
    QTest::newRow("case matters") << "mcu" << 0;
    QTest::newRow("whole name only") << "FPGA_1.dat" << 0;
}

void TestUpgradePackage::codeLookup()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QCOMPARE(getUpgradeFileCode(name), code);
}

// Each row gives a model id, the reported name, a hardware version and a chip, with " " as a
// blank. The version is read as its leading number: "3.0.1" reads as 3 and selects FPGA_160T,
// while "v3" reads as 0. Versions of 0 or blank match no rule, so the reported name is kept. The
// multiviewer is chosen by chip, and the IP input card falls back to the version when the chip is
// empty.
void TestUpgradePackage::fileNameRules_data()
{
    QTest::addColumn<int>("modelId");
    QTest::addColumn<QString>("reported");
    QTest::addColumn<QString>("hardware");
    QTest::addColumn<QString>("chip");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("output card at 4.0") << 0x7B40 << "MCU" << "4.0" << " " << "MCU_1";
    QTest::newRow("output card above 4.0") << 0x7B40 << "FPGA" << "4.5" << " " << "FPGA_1";
    QTest::newRow("output card at 3.0 keeps its name") << 0x7B40 << "FPGA" << "3.0" << " " << "FPGA";
    QTest::newRow("version 0 never matches") << 0x7B00 << "FPGA" << "0" << " " << "FPGA";
    QTest::newRow("blank version never matches") << 0x7B00 << "FPGA" << " " << " " << "FPGA";
    QTest::newRow("non-numeric version reads as 0") << 0x7B00 << "FPGA" << "v3" << " " << "FPGA";
    QTest::newRow("leading number of a version") << 0x7B00 << "FPGA" << "3.0.1" << " " << "FPGA_160T";
    QTest::newRow("multiviewer by RK chip") << 0x7B47 << "FPGA" << " " << "RK3566" << "FPGA_RK";
    QTest::newRow("multiviewer MCU by RK chip") << 0x7B47 << "MCU" << " " << "RK3566" << "MCU_RK";
    QTest::newRow("multiviewer by HI chip") << 0x7B47 << "MCU" << " " << "HI3531" << "MCU";
    QTest::newRow("IP input card by chip") << 0x7B05 << "FPGA" << "1.0" << "RK3566" << "FPGA_RK";
    QTest::newRow("IP input card without chip by version") << 0x7B05 << "MCU" << "1.0" << "" << "MCU";
    QTest::newRow("card without rules keeps its name") << 0x7B4C << "FPGA" << "9.0" << " " << "FPGA";
    QTest::newRow("name without rules is kept") << 0x7B40 << "hardver" << "4.0" << " " << "hardver";
}

void TestUpgradePackage::fileNameRules()
{
    QFETCH(int, modelId);
    QFETCH(QString, reported);
    QFETCH(QString, hardware);
    QFETCH(QString, chip);
    QFETCH(QString, fileName);
    QCOMPARE(getUpgradeFilePath(UpgradeFileNameCheckList, modelId, reported, hardware, chip), fileName);
}

void TestUpgradePackage::unpackAndIndex_data()
{
    QTest::addColumn<FileList>("files");
    QTest::addColumn<QString>("topFolder");
    QTest::addColumn<QStringList>("indexedFolders");
    QTest::addColumn<QStringList>("dviFiles");

    const FileList card{"PKG/T_4xDVI_O/Config.xml", "PKG/T_4xDVI_O/MCU_1.dat", "PKG/T_Ctrl/CtrlCardExec.sh"};
    QTest::newRow("one top folder")
        << card << "PKG" << QStringList{"T_4xDVI_O", "T_Ctrl"} << QStringList{"Config.xml", "MCU_1.dat"};
    // The top folder is the first entry by name, so AAA beats ZZZ and the loose readme.txt, and
    // only AAA's card folders are indexed.
    QTest::newRow("several top entries: the first by name")
        << FileList{"ZZZ/T_Other/FPGA.dat", "readme.txt", "AAA/T_4xDVI_O/FPGA_1.dat"} << "AAA"
        << QStringList{"T_4xDVI_O"} << QStringList{"FPGA_1.dat"};
    QTest::newRow("card folder without Config.xml is indexed")
        << FileList{"PKG/T_4xDVI_O/FPGA_1.dat"} << "PKG" << QStringList{"T_4xDVI_O"} << QStringList{"FPGA_1.dat"};
    QTest::newRow("file names with blanks are kept whole")
        << FileList{"PKG/T_4xDVI_O/FPGA 1.dat"} << "PKG" << QStringList{"T_4xDVI_O"} << QStringList{"FPGA 1.dat"};
}

// topFolderPath is the work folder plus the chosen top folder; the index maps each card folder to
// a map of file name to full path.
void TestUpgradePackage::unpackAndIndex()
{
    QFETCH(FileList, files);
    QFETCH(QString, topFolder);
    QFETCH(QStringList, indexedFolders);
    QFETCH(QStringList, dviFiles);

    FirmwarePackageUnpacker unpacker(m_work);
    QVERIFY(unpacker.unpack(makePackage(files)));
    QCOMPARE(unpacker.topFolderPath(), m_work + "/" + topFolder);
    QCOMPARE(unpacker.index().keys(), indexedFolders);
    const QMap<QString, QString> dvi = unpacker.index().value("T_4xDVI_O");
    QCOMPARE(dvi.keys(), dviFiles);
    for (auto it = dvi.constBegin(); it != dvi.constEnd(); ++it) {
        QCOMPARE(it.value(), unpacker.topFolderPath() + "/T_4xDVI_O/" + it.key());
        // Each indexed path must point at a file that really exists.
        QVERIFY(QFile::exists(it.value()));
    }
}

// Columns are an entry name, an optional link target ("OUTSIDE" stands for the outside folder) and
// an optional file written through that entry afterwards. The rows cover "..", absolute and
// backslash paths and links leading out of the work folder.
void TestUpgradePackage::refusedPackagesWriteNothingOutside_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QByteArray>("linkTarget");
    QTest::addColumn<QByteArray>("followUp");

    QTest::newRow("parent folder entry") << QByteArray("../outside/evil") << QByteArray() << QByteArray();
    QTest::newRow("nested parent folder entry")
        << QByteArray("PKG/T_Ctrl/../../../outside/evil") << QByteArray() << QByteArray();
    QTest::newRow("absolute entry") << QByteArray("/tmp/evil") << QByteArray() << QByteArray();
    QTest::newRow("backslash parent entry") << QByteArray("PKG\\..\\..\\outside\\evil") << QByteArray() << QByteArray();
    QTest::newRow("link out, then a file through it")
        << QByteArray("PKG/T_Ctrl") << QByteArray("OUTSIDE") << QByteArray("PKG/T_Ctrl/CtrlCardExec.sh");
    QTest::newRow("link out to a file") << QByteArray("PKG/T_Ctrl/CtrlCardExec.sh") << QByteArray("OUTSIDE/x")
                                        << QByteArray();
}

void TestUpgradePackage::refusedPackagesWriteNothingOutside()
{
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, linkTarget);
    QFETCH(QByteArray, followUp);

    ZipArchiveWriter writer;
    writer.addFile("PKG/T_4xDVI_O/Config.xml", "<x/>");
    if (linkTarget.isEmpty())
        writer.addFile(entry, "evil");
    else
        writer.addSymlink(entry, QByteArray(linkTarget).replace("OUTSIDE", m_outside.toLocal8Bit()));
    if (!followUp.isEmpty())
        writer.addFile(followUp, "evil");
    QVERIFY(writer.save(m_disk + "/fw.zip"));

    FirmwarePackageUnpacker unpacker(m_work);
    QVERIFY(!unpacker.unpack(m_disk + "/fw.zip"));
    // A refused package must leave no partial index, no file in the work or outside folder, and no
    // payload file anywhere in the scratch root.
    QVERIFY(unpacker.index().isEmpty());
    QCOMPARE(filesBelow(m_outside), QStringList());
    QCOMPARE(filesBelow(m_work), QStringList());
    for (const QString &path : filesBelow(m_scratch->root()))
        QVERIFY2(!path.endsWith("evil") && !path.endsWith("CtrlCardExec.sh"), qPrintable(path));
    // The absolute entry would land outside the scratch root, so /tmp is checked directly.
    QVERIFY(!QFile::exists("/tmp/evil"));
}

void TestUpgradePackage::linksInsideThePackageAreKept()
{
    ZipArchiveWriter writer;
    writer.addFile("PKG/T_4xDVI_O/FPGA_1.dat", "image");
    // A relative link that stays inside the package is kept and indexed under its own folder.
    writer.addSymlink("PKG/T_4xHDMI_O/FPGA_1.dat", "../T_4xDVI_O/FPGA_1.dat");
    QVERIFY(writer.save(m_disk + "/fw.zip"));

    FirmwarePackageUnpacker unpacker(m_work);
    QVERIFY(unpacker.unpack(m_disk + "/fw.zip"));
    QCOMPARE(unpacker.index().value("T_4xHDMI_O").keys(), QStringList{"FPGA_1.dat"});
}

void TestUpgradePackage::previousPackageIsGone()
{
    FirmwarePackageUnpacker unpacker(m_work);
    QVERIFY(unpacker.unpack(makePackage({"OLD/T_MVR/FPGA.dat", "OLD/T_Ctrl/CtrlCardExec.sh"})));
    // The second unpack removes everything from the first, so only NEW and its files remain.
    QVERIFY(unpacker.unpack(makePackage({"NEW/T_Ctrl/CtrlCardExec.sh"})));
    QCOMPARE(unpacker.index().keys(), QStringList{"T_Ctrl"});
    QCOMPARE(filesBelow(m_work), (QStringList{"NEW", "NEW/T_Ctrl", "NEW/T_Ctrl/CtrlCardExec.sh"}));
}

void TestUpgradePackage::unusablePackageFails_data()
{
    QTest::addColumn<QString>("packageName");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing file") << "missing.zip" << QByteArray();
    QTest::newRow("not a zip") << "broken.zip" << QByteArray("this is not an archive");
    QTest::newRow("relative path") << "relative" << QByteArray();
}

void TestUpgradePackage::unusablePackageFails()
{
    QFETCH(QString, packageName);
    QFETCH(QByteArray, content);

    QString path = m_disk + "/" + packageName;
    // Empty content writes no file, so "missing.zip" does not exist.
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    if (packageName == "relative")
        path = makePackage({"PKG/T_Ctrl/CtrlCardExec.sh"}).mid(1);
    FirmwarePackageUnpacker unpacker(m_work);
    QVERIFY(!unpacker.unpack(path));
    QVERIFY(unpacker.index().isEmpty());
    // A failed unpack leaves both the index and the top folder path empty.
    QVERIFY(unpacker.topFolderPath().isEmpty());
}

void TestUpgradePackage::packageThatDoesNotFitIsNeverUnpacked_data()
{
    // The declared size is twice the free space or exactly all of it; both must be refused, the
    // second because no reserve would be left.
    QTest::addColumn<double>("shareOfFreeSpace");
    QTest::newRow("twice the free space") << 2.0;
    QTest::newRow("all the free space, no reserve left") << 1.0;
}

void TestUpgradePackage::packageThatDoesNotFitIsNeverUnpacked()
{
    QFETCH(double, shareOfFreeSpace);

    FirmwarePackageUnpacker unpacker(m_work);
    // A first good unpack fills the work folder; the refused package below must still leave it
    // empty.
    QVERIFY(unpacker.unpack(makePackage({"OLD/T_Ctrl/CtrlCardExec.sh"})));
    const qint64 available = QStorageInfo(m_scratch->root()).bytesAvailable();
    QVERIFY(available > 0);
    ZipArchiveWriter writer;
    writer.addFile("PKG/T_Ctrl/CtrlCardExec.sh", "script");
    // Stores a small body but declares the given size in the archive, so only the declared size
    // can trigger the refusal.
    writer.addFileDeclaringSize("PKG/T_MVR/FPGA.dat", "image", quint64(available * shareOfFreeSpace));
    QVERIFY(writer.save(m_disk + "/big.zip"));

    SpyCommandRunner runner;
    QVERIFY(!unpacker.unpack(m_disk + "/big.zip"));
    // The refusal comes from the declared size, before any extracting unzip call is made.
    QVERIFY(!runner.unpacked());
    QVERIFY(unpacker.index().isEmpty());
    QCOMPARE(filesBelow(m_work), QStringList());
}

// Columns: the package, whether the disk file is a link to it, whether the extracting unzip is
// expected to run, and the expected control script (empty means the package must be refused).
void TestUpgradePackage::hostilePackages_data()
{
    QTest::addColumn<ZipArchiveWriter>("package");
    QTest::addColumn<bool>("onDiskAsLink");
    QTest::addColumn<bool>("unzipRuns");
    QTest::addColumn<QByteArray>("script");

    ZipArchiveWriter twice;
    twice.addFile("PKG/T_Ctrl/CtrlCardExec.sh", "old");
    // Two entries with the same name: unzip runs without asking, and the newer content must win.
    twice.addNewerFile("PKG/T_Ctrl/CtrlCardExec.sh", "new");
    QTest::newRow("the same name twice, the second newer: unpacked without a question")
        << twice << false << true << QByteArray("new");

    ZipArchiveWriter lying;
    lying.addFile("PKG/T_Ctrl/CtrlCardExec.sh", "script");
    // 8 MiB of zeros declared as 1000 bytes; unzip is started, and the package must still fail.
    lying.addZeroFile("PKG/T_MVR/FPGA.dat", 8 * 1024 * 1024, 1000);
    QTest::newRow("8 MB declared as 1000 bytes") << lying << false << true << QByteArray();

    // Names with a line feed, a control character, a delete character or the spelled-out "^J";
    // each must be refused before unzip runs.
    const QList<QByteArray> controlNames{"PKG/.\n./evil", "PKG/T_4xDVI_O/FPGA\x01.dat", "PKG/T_4xDVI_O/FPGA\x7f.dat",
                                         "PKG/T_4xDVI_O/FPGA^J.dat"};
    const QList<const char *> controlRows{"line feed between two dots", "control character in a file name",
                                          "delete character in a file name", "caret form spelled out"};
    for (int i = 0; i < controlNames.size(); ++i) {
        ZipArchiveWriter named;
        named.addFile("PKG/T_Ctrl/CtrlCardExec.sh", "script");
        named.addFile(controlNames.at(i), "evil");
        QTest::newRow(controlRows.at(i)) << named << false << false << QByteArray();
    }

    ZipArchiveWriter honest;
    honest.addFile("PKG/T_Ctrl/CtrlCardExec.sh", "script");
    // The package itself is honest, but fw.zip on the disk is a link to it and must be refused
    // before unzip runs.
    QTest::newRow("package file that is a link") << honest << true << false << QByteArray();
}

// Each package either unpacks as it should or is refused, quickly and with
// nothing left in the work folder.
void TestUpgradePackage::hostilePackages()
{
    QFETCH(ZipArchiveWriter, package);
    QFETCH(bool, onDiskAsLink);
    QFETCH(bool, unzipRuns);
    QFETCH(QByteArray, script);

    const QString onDisk = m_disk + "/fw.zip";
    // With the link case, the real file lies outside the disk folder and fw.zip only points to it.
    const QString real = onDiskAsLink ? m_scratch->path("/elsewhere/fw.zip") : onDisk;
    QVERIFY(package.save(real));
    if (onDiskAsLink)
        QVERIFY(QFile::link(real, onDisk));

    SpyCommandRunner runner;
    FirmwarePackageUnpacker unpacker(m_work);
    // The unpack must succeed exactly when a script is expected.
    QCOMPARE(unpacker.unpack(onDisk), !script.isEmpty());
    QCOMPARE(runner.unpacked(), unzipRuns);
    if (script.isEmpty()) {
        QVERIFY(unpacker.index().isEmpty());
        QCOMPARE(filesBelow(m_work), QStringList());
        return;
    }
    // Follows the index to the control script and checks which copy was unpacked.
    QFile unpacked(unpacker.index().value("T_Ctrl").value("CtrlCardExec.sh"));
    QVERIFY(unpacked.open(QIODevice::ReadOnly));
    QCOMPARE(unpacked.readAll(), script);
}

void TestUpgradePackage::unzipIsStoppedOnceItWritesMoreThanDeclared()
{
    ZipArchiveWriter writer;
    writer.addFile("PKG/T_MVR/FPGA.dat", QByteArray(1000, 'x'));
    QVERIFY(writer.save(m_disk + "/fw.zip"));

    // Only the extracting call is faked; listing still runs the real unzip, so the declared size
    // of 1000 is read from the package.
    FloodingCommandRunner runner;
    FirmwarePackageUnpacker unpacker(m_work);
    QVERIFY(!unpacker.unpack(m_disk + "/fw.zip"));
    // The size limit handed to unzip is the declared 1000 bytes plus the unpacker's margin.
    const qint64 limit = 1000 + FirmwarePackageUnpacker::kUnpackedSizeMargin;
    QCOMPARE(runner.fileSizeLimit, limit);
    // The first look past the limit stops it.
    QCOMPARE(runner.stoppedAtLook, int(limit / FloodingCommandRunner::kSlice) + 1);
    QVERIFY(unpacker.index().isEmpty());
    // Stopping the unzip counts as failure, and everything it wrote is removed.
    QCOMPARE(filesBelow(m_work), QStringList());
}

// Runs without a GUI application; the moc include is needed because the Q_OBJECT class lives in
// this .cpp file.
QTEST_GUILESS_MAIN(TestUpgradePackage)
#include "tst_upgradepackage.moc"
