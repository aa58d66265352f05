#ifndef SETTINGSARCHIVE_H
#define SETTINGSARCHIVE_H

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The simulated device's settings archive: a ZIP file holding one stored
// (uncompressed) entry "settings.json". Any ZIP tool can open it; reading back
// only understands archives of this form.
namespace SettingsArchive {

QByteArray build(const QJsonObject &settings);

enum class ReadResult { Settings, ForeignZip, NotZip };

// Settings: *settings holds the archive's settings. ForeignZip: a ZIP file
// without a stored "settings.json". NotZip: not a ZIP file at all.
ReadResult parse(const QByteArray &archive, QJsonObject *settings);

} // namespace SettingsArchive

#endif
