/*
 * Builds the Middleware's upgrade request from the unpacked package index, which maps a folder
 * name to that folder's file names and paths. build writes fixed header fields, then asks
 * controlEntry for the control card and cardEntry for each card of the firmware version document,
 * passing one section counter through every call. CardKind values tell cardEntry what differs per
 * kind: a slot id, which card fields feed the naming rules, whether an MCU section leads, and
 * which name gives the code.
 */
#include "upgraderequestbuilder.h"

#include "devicepath.h"
#include "qtlog2.h"
#include "upgradefilenaming.h"

#include <QFile>
#include <QJsonDocument>

namespace {

const char kVersion[] = "1.0.0.0";
const char kSafeModeFile[] = "/usr/Tarnis/bin/Middleware/safe.conf";
// A file of this name in the control folder allows the control script even in safe mode.
const char kSafeModeMarker[] = "safe_valid_conf";
const char kControlScript[] = "CtrlCardExec.sh";
const char kCardConfig[] = "Config.xml";

QByteArray indented(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

} // namespace

// What decides the image name of each kind of card, and how its entry looks.
struct UpgradeRequestBuilder::CardKind {
    const char *logFormat;        // record of the card object; null for none
    bool hasSlot;                 // the entry carries "slotId"
    bool byHardwareVersion;       // the card's "hardver" takes part in naming
    bool byChip;                  // the card's "MCU" "chipBrief" takes part in naming
    bool mcuFirst;                // an "MCU" section goes to the front
    bool codeFromReportedName;    // "code" from the reported name instead of the file name
};

UpgradeRequestBuilder::UpgradeRequestBuilder(const UpgradeFileIndex &index, const QString &packagePath)
    : m_index(index)
    , m_packagePath(packagePath)
{
}

int UpgradeRequestBuilder::build(const QJsonObject &firmwareVersions, int controllerModelId,
                                 QJsonObject *request) const
{
    // Only input cards name images by both hardware version and chip, the multiviewer by chip
    // alone; the backboard logs nothing, has no slot, keeps the section order and takes codes from
    // reported names.
    static const CardKind aux{"auxCard Firmwareobj: %s", false, true, false, true, false};
    static const CardKind input{"inputCard FirmwareObj: %s", true, true, true, true, false};
    static const CardKind output{"outputCard FirmwareObj: %s", true, true, false, true, false};
    static const CardKind multiviewer{"mvrCard FirmwareObj: %s", true, false, true, true, false};
    static const CardKind backboard{nullptr, false, true, false, false, true};

    // Raised by each offered section of every entry, so the return value totals the whole request.
    int sectionCount = 0;
    request->insert("deviceId", 0);
    request->insert("version", kVersion);
    request->insert("upgradeFile", m_packagePath);
    request->insert("mainControl", controlEntry(controllerModelId, &sectionCount));
    // A missing or non-object value becomes an empty object, which still yields an entry, with
    // modelId 0 and no sections.
    request->insert("auxCard", cardEntry(aux, firmwareVersions.value("auxcard").toObject(), &sectionCount));

    QJsonArray inputCards;
    for (const QJsonValue &card : firmwareVersions.value("inputCard").toArray())
        inputCards.append(cardEntry(input, card.toObject(), &sectionCount));
    request->insert("inputCard", inputCards);

    QJsonArray outputCards;
    for (const QJsonValue &card : firmwareVersions.value("outputCard").toArray())
        outputCards.append(cardEntry(output, card.toObject(), &sectionCount));
    request->insert("outputCard", outputCards);

    request->insert("mvrCard", cardEntry(multiviewer, firmwareVersions.value("mvrCard").toObject(), &sectionCount));
    request->insert("backboard", cardEntry(backboard, firmwareVersions.value("backboard").toObject(), &sectionCount));
    return sectionCount;
}

QJsonObject UpgradeRequestBuilder::controlEntry(int controllerModelId, int *sectionCount) const
{
    QJsonObject entry{{"modelId", controllerModelId}, {"version", kVersion}};
    QJsonArray sections;
    const auto folder = m_index.constFind(getUpgradeFileFolder(controllerModelId));
    // The script's presence is checked first, so safe.conf is read only when there is a script to
    // offer.
    if (folder != m_index.constEnd() && folder->contains(kControlScript) && controlUpgradeAllowed(*folder)) {
        sections.append(QJsonObject{{"name", kControlScript},
                                    {"code", 1},
                                    {"version", kVersion},
                                    {"filePath", folder->value(kControlScript)}});
        ++*sectionCount;
    }
    entry.insert("sections", sections);
    return entry;
}

QJsonObject UpgradeRequestBuilder::cardEntry(const CardKind &kind, const QJsonObject &card, int *sectionCount) const
{
    if (kind.logFormat)
        LOG_INFO(kind.logFormat, indented(card).constData());

    const int modelId = card.value("modelId").toInt();
    QJsonObject entry{{"modelId", modelId}, {"version", kVersion}};
    if (kind.hasSlot)
        entry.insert("slotId", card.value("slotId").toInt());

    // Kinds that do not name by a field pass " ", which the rules treat as open: a blank version
    // never satisfies a version rule, and a blank chip sends chip rules to the version test.
    const QString hardwareVersion = kind.byHardwareVersion ? card.value("hardver").toString() : QStringLiteral(" ");
    const QString chip =
        kind.byChip ? card.value("MCU").toObject().value("chipBrief").toString() : QStringLiteral(" ");

    QJsonArray sections;
    const auto folder = m_index.constFind(getUpgradeFileFolder(modelId));
    if (folder != m_index.constEnd() && folder->contains(kCardConfig)) {
        // Every key of the card object is tried as a firmware name, even ones like "modelId"; a
        // key is kept only when the rules lead to an existing ".dat" image in the card's folder.
        for (auto key = card.constBegin(); key != card.constEnd(); ++key) {
            const QString reportedName = key.key();
            const QString fileName =
                getUpgradeFilePath(UpgradeFileNameCheckList, modelId, reportedName, hardwareVersion, chip);
            const auto image = folder->constFind(fileName + QLatin1String(".dat"));
            if (image == folder->constEnd())
                continue;
            // Example: an output card at "hardver" "4.0" reporting "FPGA" finds "FPGA_1.dat"; the
            // section keeps the name "FPGA" and gets code 23 from "FPGA_1", whereas the backboard
            // would take code 7 from "FPGA".
            const QJsonObject section{
                {"name", reportedName},
                {"version", kVersion},
                {"filePath", image.value()},
                {"code", getUpgradeFileCode(kind.codeFromReportedName ? reportedName : fileName)},
                {"xmlPath", folder->value(kCardConfig)}};
            // QJsonObject visits keys in sorted order, so the other sections stay alphabetical
            // while an "MCU" section moves to the front.
            if (kind.mcuFirst && reportedName == QLatin1String("MCU"))
                sections.prepend(section);
            else
                sections.append(section);
            ++*sectionCount;
        }
    }
    entry.insert("sections", sections);
    return entry;
}

// Allowed when safe.conf is missing or unreadable, when "isSafe" is 0, absent or unparsable, or
// when the package carries the marker; "isSafe": 1 without the marker blocks the script.
bool UpgradeRequestBuilder::controlUpgradeAllowed(const QMap<QString, QString> &controlFolder)
{
    QFile safeConf(DevicePath::fixed(kSafeModeFile));
    if (!safeConf.exists()) {
        LOG_ERROR("can not found safe.conf, go upgrade!!!!");
        return true;
    }
    if (!safeConf.open(QIODevice::ReadOnly)) {
        LOG_ERROR("can not open, go upgrade!!!!");
        return true;
    }
    const int isSafe = QJsonDocument::fromJson(safeConf.readAll()).object().value("isSafe").toInt();
    return isSafe == 0 || controlFolder.contains(kSafeModeMarker);
}
