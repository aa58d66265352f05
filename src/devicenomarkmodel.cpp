/*
 * Holds the branding file's JSON and what the screens derive from it: the branding mode, up to
 * seven custom rows for the about window, the enabled languages and the logo sources. The
 * constructor names the device's fixed branding path. setFileName(name) then puts a fresh watcher
 * on that file and reads it at once. Each change the watcher reports reads the file again through
 * getContent, which replaces the stored object and emits the change signals.
 */
#include "devicenomarkmodel.h"

#include "devicepath.h"
#include "documentvalue.h"
#include "qtlog2.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QVariantMap>

const char *const DeviceNoMarkModel::kBrandingFile = "/usr/Tarnis/bin/Middleware/custom/customCfg.json";

namespace {

// The about window has room for seven rows.
const int kCustomRows = 7;

// For each order from 0 to 6, takes the first entry whose "order" equals it and skips any later
// duplicates. A missing order leaves no gap, and orders outside that range are dropped, so entries
// with orders 2, 0 and 9 give two rows, order 0's first.
QVariantList customRowsOf(const QJsonValue &list)
{
    QVariantList rows;
    const QJsonArray entries = list.toArray();
    for (int order = 0; order < kCustomRows; ++order) {
        for (const QJsonValue &entry : entries) {
            const QJsonObject row = entry.toObject();
            if (row.value(QLatin1String("order")) != QJsonValue(order))
                continue;
            rows.append(QVariantMap{{QStringLiteral("key"), DocumentValue::text(row.value(QLatin1String("key")))},
                                    {QStringLiteral("value"), DocumentValue::text(row.value(QLatin1String("value")))}});
            break;
        }
    }
    return rows;
}

// For the screens' names of the branding modes. The object itself is a
// context property; the type carries only the names.
void registerType()
{
    qmlRegisterUncreatableType<DeviceNoMarkModel>("SettingsModels", 1, 0, "Branding",
                                                  QStringLiteral("the branding file's model"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerType)

DeviceNoMarkModel::DeviceNoMarkModel(QObject *parent)
    : QObject(parent)
{
    setFileName();
}

DeviceNoMarkModel::~DeviceNoMarkModel() = default;

QJsonObject DeviceNoMarkModel::json() const
{
    return m_json;
}

QJsonArray DeviceNoMarkModel::langList() const
{
    QJsonArray enabled;
    const QJsonArray all = m_json.value(QLatin1String("langList")).toArray();
    for (const QJsonValue &entry : all) {
        const QJsonValue enable = entry.toObject().value(QLatin1String("enable"));
        // Only a number equal to 1 enables a language; true or the string "1" does not.
        if (enable.isDouble() && enable.toDouble() == 1)
            enabled.append(entry);
    }
    qDebug() << "langList:" << enabled;
    return enabled;
}

int DeviceNoMarkModel::nomarkMode() const
{
    return m_nomarkMode;
}

QVariantList DeviceNoMarkModel::customRows() const
{
    return m_customRows;
}

DeviceNoMarkModel::BrandingMode DeviceNoMarkModel::logoMode(const QJsonObject &branding)
{
    // A missing or non-numeric nomarkMode reads as Standard, and any number other than Neutral's
    // or Custom's falls back to Standard too.
    switch (branding.value(QLatin1String("nomarkMode")).toInt(Standard)) {
    case Neutral:
        return Neutral;
    case Custom:
        return Custom;
    default:
        return Standard;
    }
}

QString DeviceNoMarkModel::logoSource(const QJsonObject &branding, const QString &key, const QString &builtIn) const
{
    switch (logoMode(branding)) {
    case Custom: {
        const QString path = branding.value(key).toString();
        // A custom path counts only when it names an existing regular file; otherwise the logo is
        // empty, as in Neutral mode.
        const QString url = path.isEmpty() || !QFileInfo(path).isFile() ? QString() : QStringLiteral("file://") + path;
        LOG_INFO("Custom logo path:%s", qUtf8Printable(url));
        return url;
    }
    case Neutral:
        return QString();
    case Standard:
        break;
    }
    return builtIn;
}

QString DeviceNoMarkModel::getFileName() const
{
    return filename;
}

void DeviceNoMarkModel::setFileName()
{
    setFileName(DevicePath::fixed(QString::fromLatin1(kBrandingFile)));
}

void DeviceNoMarkModel::setFileName(const QString &name)
{
    // An empty name keeps the current file, watcher and content.
    if (name.isEmpty()) {
        LOG_WARN("DeviceNoMarkModel not set the json file.");
        return;
    }
    filename = name;
    file.setFileName(name);
    // A new watcher replaces the old one, so a renamed model does not react
    // to its previous file any more.
    delete watcher;
    watcher = new QFileSystemWatcher(this);
    watcher->addPath(name);
    connect(watcher, &QFileSystemWatcher::fileChanged, this, &DeviceNoMarkModel::getContent);
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, &DeviceNoMarkModel::getContent);
    getContent();
}

void DeviceNoMarkModel::getContent()
{
    // On failure only the object is cleared: the mode and the rows keep their last values, and no
    // change signal is emitted.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        LOG_WARN("open the json file(%s) for read failure", qUtf8Printable(filename));
        m_json = QJsonObject();
        return;
    }
    // A file that does not hold a JSON object yields an empty object, so the mode reads as
    // Standard and there are no custom rows.
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    file.close();
    // A file replaced by a new one drops out of the watch list.
    watcher->addPath(filename);

    m_json = document.object();
    // The flags returned here gate the mode and rows signals, while jsonChanged and
    // jsonListChanged are emitted on every read that opens the file.
    const bool modeChanged =
        DocumentValue::assign(m_nomarkMode, m_json.value(QLatin1String("nomarkMode")).toInt(Standard));
    const bool rowsChanged = DocumentValue::assign(m_customRows, customRowsOf(m_json.value(QLatin1String("customList"))));
    emit jsonChanged();
    emit jsonListChanged();
    if (modeChanged)
        emit nomarkModeChanged();
    if (rowsChanged)
        emit customRowsChanged();
    LOG_INFO("getContent json: %s", document.toJson(QJsonDocument::Indented).constData());
}
