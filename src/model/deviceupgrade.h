#ifndef DEVICEUPGRADE_H
#define DEVICEUPGRADE_H

#include "basemodel.h"
#include "firmwarepackageunpacker.h"

#include <QJsonObject>
#include <QString>

// Starts a firmware upgrade from a package on a USB disk: unpacks it into the
// work directory, works out which images suit which card of the chassis and
// hands the resulting request to the Middleware (write 1/13), which flashes.
// Progress then arrives through DeviceUpgradeSta.
//
// `user` is 1 from a successful upgrade() until the screen acknowledges the
// end of the upgrade and sets it back to 0; DeviceUpgradeSta uses it to tell
// an upgrade started here from one started elsewhere.
class DeviceUpgrade : public BaseModel
{
    Q_OBJECT
    Q_PROPERTY(int user READ user WRITE setUser NOTIFY userChanged)

public:
    static DeviceUpgrade *getInstance();
    explicit DeviceUpgrade(QObject *parent = nullptr);

    // path: a file "name" of DeviceUDiskModel's zipFileList. 0 when the request
    // was sent; -1 when the package could not be unpacked (it does not fit on
    // the board, say) or nothing in it fits this chassis. Nothing is sent then,
    // and nothing of the package is left in the work directory.
    Q_INVOKABLE int upgrade(QString path);

    // Finds the package of a zipFileList name, unpacks it into extractPath and
    // indexes it; 0 on success, -1 on failure.
    int unzipUpgradeFile(QString &name);
    // Builds the request from the package index, the firmware version document
    // and the controller model id. 0; -1 when no section fits; -3 when this
    // model is not registered.
    int upgradeRequestJsonMake(QJsonObject &request);

    int user() const;
    void setUser(int user);

signals:
    void userChanged();

private:
    void discardUnpackedPackage();

    int m_user;
    UpgradeFileIndex upgradeFileMap;
    QString firmwareFilePath;
    // Fixed device path of the work directory.
    const QString extractPath;
};

#endif
