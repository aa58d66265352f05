#ifndef DEVICEUPGRADE_H
#define DEVICEUPGRADE_H

#include "basemodel.h"
#include "firmwarepackagepreparer.h"
#include "firmwarepackageunpacker.h"

#include <QJsonObject>
#include <QString>

// Starts a firmware upgrade from a package on a USB disk: unpacks it into the
// work directory, works out which images suit which card of the chassis and
// hands the resulting request to the Middleware (write 1/13), which flashes.
// Progress then arrives through DeviceUpgradeSta.
//
// The package is prepared (listed, checked, unpacked, and removed again when
// it starts no upgrade) on a thread of its own, which can take minutes on the
// board: upgrade() only starts the preparation, and the outcome arrives as
// sigUpgradeStarted() or sigUpgradeNotStarted(). The screen shows that it is
// busy in between.
//
// `user` is 1 from the moment the request is sent until the screen
// acknowledges the end of the upgrade and sets it back to 0; DeviceUpgradeSta
// uses it to tell an upgrade started here from one started elsewhere.
class DeviceUpgrade : public BaseModel
{
    Q_OBJECT
    Q_PROPERTY(int user READ user WRITE setUser NOTIFY userChanged)

public:
    static DeviceUpgrade *getInstance();
    explicit DeviceUpgrade(QObject *parent = nullptr);

    // path: a file "name" of DeviceUDiskModel's zipFileList. Returns at once:
    // 0 when the package's preparation started, -1 when the path is empty or
    // another package is still being prepared (nothing is started then, and
    // no outcome signal follows). After 0, exactly one outcome follows:
    // sigUpgradeStarted() once the request is sent, or sigUpgradeNotStarted()
    // when the package could not be unpacked (it does not fit on the board,
    // say) or nothing in it fits this chassis; nothing is sent then, and
    // nothing of the package is left in the work directory.
    Q_INVOKABLE int upgrade(QString path);

    // Builds the request from the package index, the firmware version document
    // and the controller model id. 0; -1 when no section fits; -3 when this
    // model is not registered.
    int upgradeRequestJsonMake(QJsonObject &request);

    int user() const;
    void setUser(int user);

signals:
    void userChanged();
    // The outcomes of an upgrade() that returned 0.
    void sigUpgradeStarted();
    void sigUpgradeNotStarted();

private:
    void packagePrepared(bool unpacked, const UpgradeFileIndex &index);
    void packageDiscarded();

    FirmwarePackagePreparer m_preparer;
    // From upgrade() until its outcome is emitted.
    bool m_preparing;
    int m_user;
    UpgradeFileIndex upgradeFileMap;
    QString firmwareFilePath;
    // Fixed device path of the work directory.
    const QString extractPath;
};

#endif
