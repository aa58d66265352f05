#include "firmwarepackageunpacker.h"

#include "commandrunner.h"
#include "qtlog2.h"
#include "unpackedsizewatch.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

// A large package on the board takes minutes to unpack.
const int kUnzipTimeoutMs = 20 * 60 * 1000;

// unzip treats a backslash as a folder separator in archives made on some
// systems, so both count when an entry name is checked.
bool leavesFolder(const QString &entryName)
{
    if (entryName.startsWith(QLatin1Char('/')) || entryName.startsWith(QLatin1Char('\\')))
        return true;
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    return entryName.split(separators).contains(QStringLiteral(".."));
}

// unzip lists a control character of a name in caret form ("^J" for a line
// feed, "^?" for delete) and drops or replaces it when it writes the file, so
// ".^J." in the listing can become ".." on the disk. Caret forms and control
// characters both refuse the name; no firmware file name has either.
bool holdsControlCharacter(const QString &entryName)
{
    static const QRegularExpression caretForm(QStringLiteral("\\^[@-_?]"));
    if (entryName.contains(caretForm))
        return true;
    return std::any_of(entryName.cbegin(), entryName.cend(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

bool isInside(const QString &path, const QString &folder)
{
    return !path.isEmpty() && path.startsWith(folder + QLatin1Char('/'));
}

// The work directory may not exist yet; its file system is that of its
// nearest existing parent.
QStorageInfo storageOf(const QString &path)
{
    QFileInfo folder(path);
    while (!folder.exists() && !folder.isRoot())
        folder.setFile(folder.absolutePath());
    return QStorageInfo(folder.absoluteFilePath());
}

} // namespace

FirmwarePackageUnpacker::FirmwarePackageUnpacker(const QString &workDirectory)
    : m_workDirectory(QDir::cleanPath(workDirectory))
{
}

QString FirmwarePackageUnpacker::topFolderPath() const
{
    return m_topFolderPath;
}

const UpgradeFileIndex &FirmwarePackageUnpacker::index() const
{
    return m_index;
}

bool FirmwarePackageUnpacker::unpack(const QString &packagePath)
{
    m_topFolderPath.clear();
    m_index.clear();

    QDir workDirectory(m_workDirectory);
    if (workDirectory.exists())
        workDirectory.removeRecursively();

    const QFileInfo package(packagePath);
    if (package.isSymLink()) {
        LOG_ERROR("package refused, %s is a symbolic link", qUtf8Printable(packagePath));
        return false;
    }
    if (!package.isAbsolute() || !package.isFile()) {
        LOG_ERROR("no package file at %s", qUtf8Printable(packagePath));
        return false;
    }
    if (!entryNamesAreSafe(packagePath))
        return false;
    const qint64 limit = unpackLimit(packagePath);
    if (limit < 0)
        return false;
    if (!QDir().mkpath(m_workDirectory)) {
        LOG_ERROR("cannot create %s", qUtf8Printable(m_workDirectory));
        return false;
    }
    // A failed or refused unpack leaves nothing behind, links least of all.
    if (!extract(packagePath, limit) || !linksStayInside()) {
        workDirectory.removeRecursively();
        return false;
    }
    return indexTopFolder();
}

bool FirmwarePackageUnpacker::entryNamesAreSafe(const QString &packagePath) const
{
    QByteArray listing;
    if (CommandRunner::instance()->run("unzip", {"-Z1", packagePath}, &listing) != 0) {
        LOG_ERROR("cannot list package %s", qUtf8Printable(packagePath));
        return false;
    }
    for (const QByteArray &line : listing.split('\n')) {
        const QString entryName = QString::fromLocal8Bit(line);
        if (leavesFolder(entryName)) {
            LOG_ERROR("package refused, entry leaves the work folder: %s", qUtf8Printable(entryName));
            return false;
        }
        if (holdsControlCharacter(entryName)) {
            LOG_ERROR("package refused, entry name holds a control character: %s", qUtf8Printable(entryName));
            return false;
        }
    }
    return true;
}

qint64 FirmwarePackageUnpacker::unpackLimit(const QString &packagePath) const
{
    // The archive's summary line: "N files, X bytes uncompressed, Y bytes compressed: Z%".
    QByteArray summary;
    static const QRegularExpression unpackedSize(QStringLiteral("(\\d+) bytes uncompressed"));
    const QRegularExpressionMatch match =
        CommandRunner::instance()->run("unzip", {"-Zt", packagePath}, &summary) == 0
            ? unpackedSize.match(QString::fromLatin1(summary))
            : QRegularExpressionMatch();
    bool ok = false;
    const qint64 size = match.hasMatch() ? match.captured(1).toLongLong(&ok) : 0;
    if (!ok) {
        LOG_ERROR("cannot tell the unpacked size of package %s", qUtf8Printable(packagePath));
        return -1;
    }
    const qint64 available = storageOf(m_workDirectory).bytesAvailable();
    // No file system holds half of what a 64-bit size can say; above that the sum would overflow.
    const bool fits = size < std::numeric_limits<qint64>::max() / 2
                      && available >= size + size / 20 + kFreeSpaceReserve;
    if (!fits) {
        LOG_ERROR("package refused, %lld bytes unpacked do not fit in the %lld bytes free at %s",
                  static_cast<long long>(size), static_cast<long long>(available), qUtf8Printable(m_workDirectory));
        return -1;
    }
    return qMin(size + kUnpackedSizeMargin, available - kFreeSpaceReserve);
}

bool FirmwarePackageUnpacker::extract(const QString &packagePath, qint64 limit) const
{
    // -o, not -u: the work directory is empty, so the only file unzip can
    // find already there is an earlier entry of the same name in this
    // archive, and -u would stop to ask whether to replace it. -o lets the
    // later entry win without asking, as the tools that add a newer copy of
    // a file to the end of an archive intend and as ZIP readers take it.
    const QStringList arguments{"-o", packagePath, "-d", m_workDirectory};
    LOG_INFO("cmd is: unzip %s", qUtf8Printable(arguments.join(QLatin1Char(' '))));
    UnpackedSizeWatch watch(m_workDirectory, limit);
    const int status = CommandRunner::instance()->runWatched(
        "unzip", arguments, limit, [&watch] { return watch.withinLimit(); }, kUnzipTimeoutMs);
    // Counted once more: unzip may have written the excess after the last look.
    if (!watch.withinLimit()) {
        LOG_ERROR("package refused, it wrote %lld bytes, more than the %lld it may",
                  static_cast<long long>(watch.countedBytes()), static_cast<long long>(limit));
        return false;
    }
    if (status == 0)
        return true;
    if (status > 0) {
        std::printf("ifexited:%d, subprocess exited, exit code: %d\n", 1, status);
        std::fflush(stdout);
    }
    LOG_ERROR("unzip failed (%d)", status);
    return false;
}

bool FirmwarePackageUnpacker::linksStayInside() const
{
    const QString root = QFileInfo(m_workDirectory).canonicalFilePath();
    QDirIterator entries(m_workDirectory, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        if (entry.isSymLink() && !isInside(entry.canonicalFilePath(), root)) {
            LOG_ERROR("package refused, link leads out of the work folder: %s",
                      qUtf8Printable(entry.filePath()));
            return false;
        }
    }
    return true;
}

bool FirmwarePackageUnpacker::indexTopFolder()
{
    const QStringList topEntries = QDir(m_workDirectory).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    if (topEntries.isEmpty()) {
        LOG_ERROR("package %s unpacked to nothing", qUtf8Printable(m_workDirectory));
        return false;
    }
    m_topFolderPath = m_workDirectory + QLatin1Char('/') + topEntries.first();
    LOG_INFO("Extract FWFile Path: %s", qUtf8Printable(m_topFolderPath));

    const QDir topFolder(m_topFolderPath);
    for (const QString &cardFolder : topFolder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        LOG_INFO("result_str1 is: %s", qUtf8Printable(cardFolder));
        const QString cardFolderPath = m_topFolderPath + QLatin1Char('/') + cardFolder;
        QMap<QString, QString> files;
        for (const QString &fileName :
             QDir(cardFolderPath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
            const QString filePath = cardFolderPath + QLatin1Char('/') + fileName;
            LOG_INFO("result_str2 tmpString: %s", qUtf8Printable(filePath));
            files.insert(fileName, filePath);
        }
        m_index.insert(cardFolder, files);
    }
    return true;
}
