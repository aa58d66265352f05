#ifndef SYSFSFILE_H
#define SYSFSFILE_H

#include <QByteArray>
#include <QString>

// Small reads and writes of the board's control files (backlight, GPIO,
// power state). Paths are fixed device paths; the sysroot prefix is applied here.
namespace SysfsFile {

// Writes the value followed by a line break, as "echo value > path" would.
bool writeValue(const QString &fixedPath, const QByteArray &value);

// The first line of the file without surrounding white space; empty when unreadable.
QByteArray readFirstLine(const QString &fixedPath);

} // namespace SysfsFile

#endif
