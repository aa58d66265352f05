#ifndef UPGRADEREQUESTBUILDER_H
#define UPGRADEREQUESTBUILDER_H

#include "firmwarepackageunpacker.h"

#include <QJsonArray>
#include <QJsonObject>

// Builds the upgrade request document the Middleware executes: for each card
// the chassis reports, the images of the unpacked package that suit it.
//
// A card's images are offered only when its card folder holds "Config.xml"
// and the image file named by the naming rules (with ".dat"). The control
// card's script is offered unless the device is in safe mode
// ("isSafe" in safe.conf) and the package lacks the "safe_valid_conf" marker.
class UpgradeRequestBuilder
{
public:
    UpgradeRequestBuilder(const UpgradeFileIndex &index, const QString &packagePath);

    // Fills *request from the firmware version document and the controller
    // model id of the device status document. Returns the number of sections
    // offered in all; 0 means nothing in the package fits this chassis.
    int build(const QJsonObject &firmwareVersions, int controllerModelId, QJsonObject *request) const;

private:
    struct CardKind;

    QJsonObject controlEntry(int controllerModelId, int *sectionCount) const;
    QJsonObject cardEntry(const CardKind &kind, const QJsonObject &card, int *sectionCount) const;
    static bool controlUpgradeAllowed(const QMap<QString, QString> &controlFolder);

    const UpgradeFileIndex m_index;
    const QString m_packagePath;
};

#endif
