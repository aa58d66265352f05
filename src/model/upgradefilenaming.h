#ifndef UPGRADEFILENAMING_H
#define UPGRADEFILENAMING_H

#include <QString>
#include <QVector>

// How the images in a firmware package are named and numbered: which card
// folder belongs to a card, which image file suits a card's hardware version or
// chip, and the numeric code the Middleware expects for each image.

// One naming rule. A blank text (empty or " ") leaves that criterion open.
struct UpgradeFileName_t {
    int modelId;
    QString originalName; // firmware name as the card reports it
    QString hardwareVer;  // decimal hardware version ("3.0"), or " "
    QString chiptype;     // chip name ("HI3531"), or " "
    QString ultimateName; // image file name to use, without ".dat"
};

// The package's naming rules, in the order in which they are applied.
extern const QVector<UpgradeFileName_t> UpgradeFileNameCheckList;

// The package's folder for a card or controller model id; "" (with an error
// record) for an id the packages do not know.
QString getUpgradeFileFolder(int modelId);

// The Middleware's code of an image file name (case-sensitive); 0 when unknown.
int getUpgradeFileCode(const QString &fileName);

// The image file name (without ".dat") that suits a card. Rules with a chip
// type apply when both the rule and the card name a chip; otherwise the rule's
// hardware version must not exceed the card's. Later matches win; without a
// match the reported name is kept.
QString getUpgradeFilePath(const QVector<UpgradeFileName_t> &rules, int modelId, const QString &reportedName,
                           const QString &hardwareVersion, const QString &chipType);

#endif
