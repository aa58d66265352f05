/*
 * Tests USB disk discovery. UsbMountListing turns mount-tool text into {path, name} objects, and
 * UsbDiskArchives lists the zip files on one disk. DeviceUDiskModel is a singleton that combines
 * both behind uDiskSearch, deviceSearchFile, name lookups and a threaded startSearch. Each model
 * test builds its own ScratchSysroot and FakeUsbDisks, so the disks and the mount tool's answers
 * come from scratch folders. The model keeps state between calls: uDiskSearch empties the zip
 * list, deviceSearchFile fills it, and name lookups resolve differently before and after a file
 * search.
 */
#include "deviceudiskmodel.h"
#include "fakeusbdisks.h"
#include "scratchsysroot.h"
#include "usbdiskarchives.h"
#include "usbmountlisting.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds the object the listing and the model return for each disk; QJsonObject compares by key,
// so key order here does not matter.
QJsonObject disk(const QString &path, const QString &name)
{
    return QJsonObject{{"path", path}, {"name", name}};
}

// Root, proc and tmpfs mounts, none of which may be offered as a USB disk; rows append their own
// disk lines after them.
const QByteArray kSystemMounts = "/dev/mmcblk0p2 on / type ext4 (rw,relatime) [rootfs]\n"
                                 "proc on /proc type proc (rw,relatime)\n"
                                 "tmpfs on /tmp type tmpfs (rw,nosuid,nodev)\n";

} // namespace

class TestUDisk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void diskNames_data();
    void diskNames();
    void zipFilesOnDisk();

    void searchThroughTheMountTool();
    void failingMountToolFindsNothing();
    void namesLeadBackToTheirPlace();
    void maliciousLabelStaysText();
    void filesFoundBelowAMountPointWithABlank();
    void signalsOnlyWhenTheListChanges();
    void searchOffTheGuiThread();

private:
    // Used only once, to install the logger config for the whole run; each model test makes its
    // own scratch root.
    ScratchSysroot m_sysroot;
};

void TestUDisk::initTestCase()
{
    // Fails the whole test case at once if the logger config cannot be installed into the scratch
    // root.
    QVERIFY(m_sysroot.installLoggerConfig());
}

// Each row pairs raw mount-tool output with the exact array disksFromListing must return, in
// listing order, so both names and order are checked.
void TestUDisk::diskNames_data()
{
    QTest::addColumn<QByteArray>("listing");
    QTest::addColumn<QJsonArray>("disks");

    QTest::newRow("no USB volume") << kSystemMounts << QJsonArray();
    QTest::newRow("unlabelled volume named by its mount point")
        << kSystemMounts + "/dev/sda1 on /mnt/usb1 type ext4 (rw,relatime)\n"
        << QJsonArray{disk("/mnt/usb1", "/mnt/usb1")};
    // The label "MY DISK 2" becomes "MY": the name stops at the first blank.
    QTest::newRow("label with blanks gives its first word")
        << QByteArray("/dev/sda1 on /mnt/usb1 type vfat (rw,relatime,fmask=0022) [MY DISK 2]\n")
        << QJsonArray{disk("/mnt/usb1", "MY")};
    // The label is given as raw bytes; the expected name is what a vfat label must decode to.
    QTest::newRow("GB2312 label of a vfat volume")
        << QByteArray("/dev/sda1 on /mnt/usb1 type vfat (rw) [\xD6\xD0\xCE\xC4U\xC5\xCC]\n")
        << QJsonArray{disk("/mnt/usb1", QString::fromUtf8("中文U盘"))};
    // For exfat the same kind of bytes go through the local 8-bit codec, not the vfat decoding.
    QTest::newRow("other file systems take the label as it is")
        << QByteArray("/dev/sda1 on /mnt/usb1 type exfat (rw) [\xE4\xB8\xAD\xE6\x96\x87]\n")
        << QJsonArray{disk("/mnt/usb1", QString::fromLocal8Bit("\xE4\xB8\xAD\xE6\x96\x87"))};
    // DATA occurs at /mnt/usb2 and /mnt/usb1, so each gets the last folder of its mount point in
    // brackets, "DATA (usb2)" and "DATA (usb1)"; OTHER is unique and stays bare.
    QTest::newRow("equal labels are told apart by their mount folders, in listing order")
        << QByteArray("/dev/sdb1 on /mnt/usb2 type vfat (rw) [DATA]\n"
                      "/dev/sdc1 on /mnt/usb3 type vfat (rw) [OTHER]\n"
                      "/dev/sda1 on /mnt/usb1 type vfat (rw) [DATA]\n")
        << QJsonArray{disk("/mnt/usb2", "DATA (usb2)"), disk("/mnt/usb3", "OTHER"), disk("/mnt/usb1", "DATA (usb1)")};
    // Both of the first two mount points end in "sda", so that folder can't tell them apart and
    // the whole mount point is used; "sdc" is unique and suffices for the third.
    QTest::newRow("equal labels in folders that end alike: the whole mount point")
        << QByteArray("/dev/sda1 on /mnt/usb/a/sda type vfat (rw) [DATA]\n"
                      "/dev/sdb1 on /mnt/usb/b/sda type vfat (rw) [DATA]\n"
                      "/dev/sdc1 on /mnt/usb/c/sdc type vfat (rw) [DATA]\n")
        << QJsonArray{disk("/mnt/usb/a/sda", "DATA (/mnt/usb/a/sda)"), disk("/mnt/usb/b/sda", "DATA (/mnt/usb/b/sda)"),
                      disk("/mnt/usb/c/sdc", "DATA (sdc)")};
    // Shell syntax in a label comes back character for character as the name.
    QTest::newRow("a label is plain text, never a command")
        << QByteArray("/dev/sda1 on /mnt/usb1 type vfat (rw) [x;touch${IFS}/tmp/owned]\n")
        << QJsonArray{disk("/mnt/usb1", "x;touch${IFS}/tmp/owned")};
    // The first line's device and label both look like /mnt paths, but its mount point is
    // /media/img, so only the second line yields a disk.
    QTest::newRow("only the mount point decides, not the device or label")
        << QByteArray("/mnt/usb1/image.img on /media/img type ext4 (rw) [/mnt/usb9]\n"
                      "/dev/sda1 on /mnt/usb1 type vfat (rw)\n")
        << QJsonArray{disk("/mnt/usb1", "/mnt/usb1")};
    // Mount output writes a blank as \040, a tab as \011 and a backslash as \134; each must be
    // turned back into its character.
    QTest::newRow("escaped blank, tab and backslash in a mount point")
        << QByteArray("/dev/sda1 on /mnt/usb\\0401\\011x\\134y type vfat (rw) [DATA]\n")
        << QJsonArray{disk("/mnt/usb 1\tx\\y", "DATA")};
    // "\08" has a non-octal digit and "\04" only two digits, so both backslashes stay literal, and
    // the unlabelled path doubles as the name.
    QTest::newRow("a backslash without three octal digits stays")
        << QByteArray("/dev/sda1 on /mnt/usb\\08\\04 type vfat (rw)\n")
        << QJsonArray{disk("/mnt/usb\\08\\04", "/mnt/usb\\08\\04")};
    // Neither the path nor the label is cut at any fixed length.
    QTest::newRow("long mount point and label are kept whole")
        << QByteArray("/dev/sda1 on /mnt/usb1/a-very-long-folder-name-that-goes-beyond-sixty-two-chars type vfat "
                      "(rw) [LABEL_OF_MORE_THAN_SIXTY_TWO_CHARACTERS_XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX]\n")
        << QJsonArray{disk("/mnt/usb1/a-very-long-folder-name-that-goes-beyond-sixty-two-chars",
                           "LABEL_OF_MORE_THAN_SIXTY_TWO_CHARACTERS_XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX")};
}

void TestUDisk::diskNames()
{
    QFETCH(QByteArray, listing);
    QFETCH(QJsonArray, disks);
    // Whole-array comparison, so paths, names and order must all match.
    QCOMPARE(UsbMountListing::disksFromListing(listing), disks);
}

// Checks that only regular, lower-case ".zip" files at the disk's top level are listed, hidden
// ones included. FW.ZIP, notes.txt, sub/deep.zip, the folder folder.zip and both symlinks are all
// left out. Results come sorted by file name, each named as the first argument, a slash and the
// file name.
void TestUDisk::zipFilesOnDisk()
{
    QTemporaryDir disk;
    const QString root = disk.path();
    for (const char *name : {"fw.zip", "b.zip", ".hidden.zip", "FW.ZIP", "notes.txt", "sub/deep.zip"}) {
        // Parent folders are made first so "sub/deep.zip" can be created; opening for writing
        // leaves an empty file.
        QDir().mkpath(QFileInfo(root + "/" + name).absolutePath());
        QFile file(root + "/" + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir().mkpath(root + "/folder.zip"));
    // Links on the disk lead anywhere on the board; they are not offered.
    QTemporaryDir board;
    QFile boardFile(board.filePath("secret"));
    QVERIFY(boardFile.open(QIODevice::WriteOnly));
    // link.zip leads outside the disk and alias.zip leads to a real zip on it; both must still be
    // skipped.
    QVERIFY(QFile::link(boardFile.fileName(), root + "/link.zip"));
    QVERIFY(QFile::link(root + "/fw.zip", root + "/alias.zip"));

    const QJsonArray expected{
        QJsonObject{{"name", "LABEL/.hidden.zip"}, {"path", root + "/.hidden.zip"}},
        QJsonObject{{"name", "LABEL/b.zip"}, {"path", root + "/b.zip"}},
        QJsonObject{{"name", "LABEL/fw.zip"}, {"path", root + "/fw.zip"}},
    };
    QCOMPARE(UsbDiskArchives::zipFiles("LABEL", root), expected);
    // With the root as the name prefix, the third entry's name is the full path of fw.zip, as for
    // an unlabelled disk.
    QCOMPARE(UsbDiskArchives::zipFiles(root, root).at(2).toObject().value("name").toString(), root + "/fw.zip");
    // An empty disk path yields no files.
    QCOMPARE(UsbDiskArchives::zipFiles("LABEL", QString()), QJsonArray());
}

// uDiskSearch returns the disk count and fills uDiskList; deviceSearchFile returns the zip count
// over all disks and fills zipFileList.
void TestUDisk::searchThroughTheMountTool()
{
    ScratchSysroot sysroot;
    FakeUsbDisks disks(sysroot);
    // The label is given as raw bytes; the expected name below is what the model must decode them
    // to.
    const QString labelled = disks.addDisk("usb1", "\xD6\xD0\xCE\xC4");
    const QString unlabelled = disks.addDisk("usb2");
    const QString empty = disks.addDisk("usb3", "EMPTY", "ext4");
    for (const QString &file : {labelled + "/fw.zip", unlabelled + "/cfg.zip", unlabelled + "/fw.zip"}) {
        QFile zip(file);
        QVERIFY(zip.open(QIODevice::WriteOnly));
    }

    DeviceUDiskModel *model = DeviceUDiskModel::getInstance();
    QCOMPARE(model->uDiskSearch(), 3);
    QCOMPARE(model->uDiskList(), (QJsonArray{disk(labelled, QString::fromUtf8("中文")), disk(unlabelled, unlabelled),
                                             disk(empty, "EMPTY")}));
    // Listing the disks alone finds no zip files.
    QCOMPARE(model->zipFileList(), QJsonArray());

    QCOMPARE(model->deviceSearchFile(), 3);
    // A labelled disk's files are named label + "/file"; an unlabelled disk's files are named by
    // their full path.
    const QJsonArray expected{
        QJsonObject{{"path", labelled + "/fw.zip"}, {"name", QString::fromUtf8("中文/fw.zip")}},
        QJsonObject{{"path", unlabelled + "/cfg.zip"}, {"name", unlabelled + "/cfg.zip"}},
        QJsonObject{{"path", unlabelled + "/fw.zip"}, {"name", unlabelled + "/fw.zip"}},
    };
    QCOMPARE(model->zipFileList(), expected);
    // The third disk holds no zip, so its fileList entry is an empty array.
    QCOMPARE(model->uDiskList().at(2).toObject().value("fileList").toArray(), QJsonArray());

    // A new disk search drops the earlier file results.
    QCOMPARE(model->uDiskSearch(), 3);
    QCOMPARE(model->zipFileList(), QJsonArray());
}

// With a failing mount tool, a disk present in the scratch root is still reported as no disk, and
// the file search then has nothing to search.
void TestUDisk::failingMountToolFindsNothing()
{
    ScratchSysroot sysroot;
    FakeUsbDisks disks(sysroot);
    disks.addDisk("usb1", "DATA");
    QVERIFY(disks.installFailingMount());

    DeviceUDiskModel *model = DeviceUDiskModel::getInstance();
    QCOMPARE(model->uDiskSearch(), 0);
    QCOMPARE(model->uDiskList(), QJsonArray());
    QCOMPARE(model->deviceSearchFile(), 0);
}

// Maps shown names back to places. Each "DATA (usbN)" leads to its own mount point, an unlabelled
// disk's name is its path, and the bare duplicate label "DATA" matches nothing and gives an empty
// string.
void TestUDisk::namesLeadBackToTheirPlace()
{
    ScratchSysroot sysroot;
    FakeUsbDisks disks(sysroot);
    const QString first = disks.addDisk("usb1", "DATA");
    const QString second = disks.addDisk("usb2", "DATA");
    const QString unlabelled = disks.addDisk("usb3");
    for (const QString &file : {first + "/only-here.zip", second + "/both.zip", first + "/both.zip"}) {
        QFile zip(file);
        QVERIFY(zip.open(QIODevice::WriteOnly));
    }

    DeviceUDiskModel *model = DeviceUDiskModel::getInstance();
    QCOMPARE(model->uDiskSearch(), 3);
    QCOMPARE(model->diskPathForName("DATA (usb1)"), first);
    QCOMPARE(model->diskPathForName("DATA (usb2)"), second);
    QCOMPARE(model->diskPathForName(unlabelled), unlabelled);
    QCOMPARE(model->diskPathForName("DATA"), QString());
    // Before the files are listed, a name is read as disk name + path on it.
    QCOMPARE(model->filePathForName("DATA (usb2)/x.zip"), second + "/x.zip");
    QCOMPARE(model->filePathForName(unlabelled + "/x.zip"), unlabelled + "/x.zip");

    // Once the files are listed, the names resolve through the file list: both.zip exists on two
    // disks and each name reaches its own copy.
    QCOMPARE(model->deviceSearchFile(), 3);
    QCOMPARE(model->filePathForName("DATA (usb1)/only-here.zip"), first + "/only-here.zip");
    QCOMPARE(model->filePathForName("DATA (usb1)/both.zip"), first + "/both.zip");
    QCOMPARE(model->filePathForName("DATA (usb2)/both.zip"), second + "/both.zip");
}

// Both the label and a zip's file name carry shell syntax that would create files if run; after
// both searches none of them may exist, and the label must come back unchanged.
void TestUDisk::maliciousLabelStaysText()
{
    ScratchSysroot sysroot;
    FakeUsbDisks disks(sysroot);
    // The files the syntax would create lie inside the scratch root, so the check looks there.
    const QByteArray label = "x;touch${IFS}" + sysroot.path("/owned").toLocal8Bit() + ";$(touch${IFS}"
                             + sysroot.path("/owned2").toLocal8Bit() + ")";
    const QString mountPoint = disks.addDisk("usb1", label);
    QFile zip(mountPoint + "/a';touch${IFS}x;'.zip");
    QVERIFY(zip.open(QIODevice::WriteOnly));

    DeviceUDiskModel *model = DeviceUDiskModel::getInstance();
    QCOMPARE(model->uDiskSearch(), 1);
    QCOMPARE(model->deviceSearchFile(), 1);
    QCOMPARE(model->uDiskList().at(0).toObject().value("name").toString(), QString::fromLocal8Bit(label));
    QVERIFY(!QFile::exists(sysroot.path("/owned")));
    QVERIFY(!QFile::exists(sysroot.path("/owned2")));
    QVERIFY(!QFile::exists(mountPoint + "/x"));
}

void TestUDisk::filesFoundBelowAMountPointWithABlank()
{
    ScratchSysroot sysroot;
    FakeUsbDisks disks(sysroot);
    // A mount point with a real blank; the listing line writes it as \040, as the mount tool does.
    const QString mountPoint = sysroot.path("/mnt/usb 1");
    QVERIFY(QDir().mkpath(mountPoint));
    QFile zip(mountPoint + "/fw.zip");
    QVERIFY(zip.open(QIODevice::WriteOnly));
    disks.addLine("/dev/sda1 on " + mountPoint.toLocal8Bit().replace(" ", "\\040") + " type vfat (rw) [FW]");

    DeviceUDiskModel *model = DeviceUDiskModel::getInstance();
    QCOMPARE(model->uDiskSearch(), 1);
    QCOMPARE(model->deviceSearchFile(), 1);
    // The decoded path, blank included, must be the one used to reach fw.zip.
    QCOMPARE(model->filePathForName("FW/fw.zip"), mountPoint + "/fw.zip");
}

void TestUDisk::signalsOnlyWhenTheListChanges()
{
    ScratchSysroot sysroot;
    FakeUsbDisks disks(sysroot);
    const QString first = disks.addDisk("usb1", "DATA");
    DeviceUDiskModel *model = DeviceUDiskModel::getInstance();
    QCOMPARE(model->uDiskSearch(), 1);
    // Spies attach after a first search, so only emissions from later calls are counted.
    QSignalSpy disksChanged(model, &DeviceUDiskModel::uDiskListChanged);
    QSignalSpy filesChanged(model, &DeviceUDiskModel::zipFileListChanged);

    QCOMPARE(model->uDiskSearch(), 1);
    QCOMPARE(model->deviceSearchFile(), 0);
    // A repeated disk search and an empty file search give one disk-list change; the zip list
    // stays empty and raises nothing.
    QCOMPARE(disksChanged.count(), 1);
    QCOMPARE(filesChanged.count(), 0);

    QFile zip(first + "/fw.zip");
    QVERIFY(zip.open(QIODevice::WriteOnly));
    // Finding fw.zip changes both lists once; repeating the search with the same result adds no
    // signal, hence 2 and 1.
    QCOMPARE(model->deviceSearchFile(), 1);
    QCOMPARE(model->deviceSearchFile(), 1);
    QCOMPARE(disksChanged.count(), 2);
    QCOMPARE(filesChanged.count(), 1);

    // A second disk changes the disk list once, and the disk search empties the one-entry zip
    // list, which raises one more zip signal; the repeat adds nothing.
    disks.addDisk("usb2");
    QCOMPARE(model->uDiskSearch(), 2);
    QCOMPARE(model->uDiskSearch(), 2);
    QCOMPARE(disksChanged.count(), 3);
    QCOMPARE(filesChanged.count(), 2);
}

// startSearch runs on another thread and ends with searchFinished carrying the disk count and the
// zip count. Its argument says whether files are searched too: with true it finds 2 disks and 2
// zips, with false 2 disks and 0 zips.
void TestUDisk::searchOffTheGuiThread()
{
    ScratchSysroot sysroot;
    FakeUsbDisks disks(sysroot);
    const QString first = disks.addDisk("usb1", "DATA");
    disks.addDisk("usb2");
    for (const char *name : {"/a.zip", "/b.zip"}) {
        QFile zip(first + name);
        QVERIFY(zip.open(QIODevice::WriteOnly));
    }
    DeviceUDiskModel *model = DeviceUDiskModel::getInstance();
    QSignalSpy finished(model, &DeviceUDiskModel::searchFinished);

    QVERIFY(model->startSearch(true));
    // One search at a time: a second tap starts nothing and answers nothing.
    QVERIFY(!model->startSearch(false));
    // Waits up to ten seconds for the thread to finish.
    QVERIFY(finished.wait(10000));
    // takeFirst removes the entry, so the next wait sees only the next search's result.
    QCOMPARE(finished.takeFirst(), (QVariantList{2, 2}));
    QCOMPARE(model->zipFileList().size(), 2);
    QCOMPARE(model->uDiskList().at(1).toObject().value("path").toString(), sysroot.path("/mnt/usb2"));

    QVERIFY(model->startSearch(false));
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.takeFirst(), (QVariantList{2, 0}));
    QCOMPARE(model->zipFileList().size(), 0);
}

// Runs without a GUI application; the moc include is needed because the Q_OBJECT class lives in
// this .cpp file.
QTEST_GUILESS_MAIN(TestUDisk)
#include "tst_udisk.moc"
