#ifndef DEVICENOMARKMODEL_H
#define DEVICENOMARKMODEL_H

#include <QJsonArray>
#include <QJsonObject>
#include <QFile>
#include <QObject>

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
public:
    static const char *const kBrandingFile;

    explicit DeviceNoMarkModel(QObject *parent = nullptr);
    ~DeviceNoMarkModel() override;

    // The last content read; empty until a read succeeds and after a failed one.
    QJsonObject json() const;
    // The "langList" entries whose "enable" is the number 1, in file order.
    QJsonArray langList() const;

    Q_INVOKABLE QString getFileName() const;
    // The picture the file names under key ("logo", "icon") as a file:// URL;
    // empty when it names none or the file does not exist, so that a screen
    // shows no picture rather than failing to load one.
    Q_INVOKABLE QString pictureUrl(const QString &key) const;

signals:
    // Both emitted after every successful read.
    void jsonChanged();
    void jsonListChanged();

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
    QFileSystemWatcher *watcher = nullptr;
};

#endif
