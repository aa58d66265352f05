#ifndef FIRMWAREPACKAGEUNPACKER_H
#define FIRMWAREPACKAGEUNPACKER_H

#include <QMap>
#include <QString>

// Package index: card folder name -> (file name -> absolute path of the unpacked file).
using UpgradeFileIndex = QMap<QString, QMap<QString, QString>>;

// Unpacks a firmware package (a ZIP archive) into the upgrade work directory
// and indexes the files of its top folder by card folder.
//
// The package file and the archive's content are outside text. A package
// file that is a symbolic link is refused (links on the disk are not
// followed). An entry that would land outside the work directory ("../", an
// absolute path) or whose name holds a control character (which unzip lists
// in caret form, "^J", and may turn into something else when it writes the
// file) makes the whole package refused before anything is unpacked, and a
// package that brings symbolic links leading out of the work directory is
// refused and removed after unpacking. unzip always runs with an argument
// vector and never waits on a question.
//
// The work directory lies on the board's small root file system: a package
// whose declared files would not fit there, with room to spare, is refused
// before anything is unpacked, and since the declared sizes prove nothing,
// the bytes unzip really writes are counted while it runs: it is stopped as
// soon as they pass the declared size plus kUnpackedSizeMargin (or the free
// space the check allowed).
//
// unpack() blocks for as long as unzip runs (minutes on the board for a large
// package): call it off the GUI thread.
class FirmwarePackageUnpacker
{
public:
    // workDirectory: the real path of the work directory; it is emptied by every unpack().
    explicit FirmwarePackageUnpacker(const QString &workDirectory);

    // Space kept free on the work directory's file system on top of the
    // package's unpacked size: this much, plus one twentieth of that size.
    static constexpr qint64 kFreeSpaceReserve = 16 * 1024 * 1024;
    // What unzip may write beyond the sizes the archive declares. An honest
    // package writes exactly what it declares; the margin only keeps the
    // judgement from hanging on a byte.
    static constexpr qint64 kUnpackedSizeMargin = 1024 * 1024;

    // Empties the work directory, unpacks the package (an absolute path) and
    // indexes the first top-level entry (in name order). False when the
    // package is refused (also when it does not fit or writes more than it
    // declares), unzip fails or the package unpacks to nothing; nothing is
    // left in the work directory then.
    bool unpack(const QString &packagePath);

    // The work directory followed by "/" and the top folder's name; empty before a successful unpack().
    QString topFolderPath() const;
    // The index of the last unpack(); empty when it failed.
    const UpgradeFileIndex &index() const;

private:
    bool entryNamesAreSafe(const QString &packagePath) const;
    // The most bytes the package may write; -1 when it does not fit.
    qint64 unpackLimit(const QString &packagePath) const;
    bool linksStayInside() const;
    bool extract(const QString &packagePath, qint64 limit) const;
    bool indexTopFolder();

    QString m_workDirectory;
    QString m_topFolderPath;
    UpgradeFileIndex m_index;
};

#endif
