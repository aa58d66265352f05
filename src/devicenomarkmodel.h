#ifndef DEVICENOMARKMODEL_H
#define DEVICENOMARKMODEL_H

#include <QJsonArray>
#include <QJsonObject>
#include <QFile>
#include <QObject>
#include <QVariantList>

class QFileSystemWatcher;

// The device's branding file (logo, icon, about rows, offered languages),
// written by another component. Read at start, re-read whenever it changes
// on disk, also when it is replaced by a new file renamed over it.
class DeviceNoMarkModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QJsonObject json READ json NOTIFY jsonChanged)
    Q_PROPERTY(QJsonArray langList READ langList NOTIFY jsonListChanged)
    Q_PROPERTY(QString filename READ getFileName WRITE setFileName)
    // The branding mode ("nomarkMode"): see BrandingMode; Standard while the
    // file does not say.
    Q_PROPERTY(int nomarkMode READ nomarkMode NOTIFY nomarkModeChanged)
    // The about window's own rows of a custom branding ("customList"): for
    // each "order" 0 to 6 the first entry with that order, as {"key": text,
    // "value": text}, in order.
    Q_PROPERTY(QVariantList customRows READ customRows NOTIFY customRowsChanged)
public:
    enum BrandingMode {
        Standard = 0,
        // No maker's logo, no about rows.
        Neutral = 1,
        // The file's own logo, icon and about rows.
        Custom = 2
    };
    Q_ENUM(BrandingMode)

    static const char *const kBrandingFile;

    explicit DeviceNoMarkModel(QObject *parent = nullptr);
    ~DeviceNoMarkModel() override;

    // The last content read; empty until a read succeeds and after a failed one.
    QJsonObject json() const;
    // The "langList" entries whose "enable" is the number 1, in file order.
    QJsonArray langList() const;
    int nomarkMode() const;
    QVariantList customRows() const;

    Q_INVOKABLE QString getFileName() const;
    // The logo rule: a screen shows the branding's own picture in Custom
    // mode, none in Neutral mode and its own built-in picture in every other
    // mode (a "nomarkMode" that is missing or not 1 or 2). This is the mode
    // that decides, taken from a branding document (this model's json).
    static BrandingMode logoMode(const QJsonObject &branding);
    // The logo source for the touch UI's screens under that rule: in Custom
    // mode the picture the document names under key ("logo" on the boot
    // window, "icon" elsewhere) as a file:// URL, logged, and empty when it
    // names none or the file does not exist, so that a screen shows no
    // picture rather than failing to load one; empty in Neutral mode;
    // builtIn otherwise. The document is an argument so that a binding
    // passing this model's json runs again whenever the file is read again.
    Q_INVOKABLE QString logoSource(const QJsonObject &branding, const QString &key, const QString &builtIn) const;

signals:
    // Both emitted after every successful read.
    void jsonChanged();
    void jsonListChanged();
    // Each emitted after a read that changed the value.
    void nomarkModeChanged();
    void customRowsChanged();

public slots:
    // Watches and reads the given file.
    void setFileName(const QString &filename);
    // The same with the device's branding file.
    void setFileName();
    // Reads the file. A missing or unreadable file clears the content without
    // notifying; invalid JSON reads as an empty object.
    void getContent();

private:
    QFile file;
    QString filename;
    QJsonObject m_json;
    // Taken from m_json whenever jsonChanged is emitted.
    int m_nomarkMode = Standard;
    QVariantList m_customRows;
    QFileSystemWatcher *watcher = nullptr;
};

#endif
