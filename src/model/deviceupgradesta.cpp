/*
 * Follows the Middleware's progress document and turns each change into screen signals. BaseModel
 * polls the topic every second, and each dataChanged runs upgradeStaChange(), which picks sigRate,
 * sigRemoteRate or sigUpgradeEnd from processStatus, the reply's ack and DeviceUpgrade's user.
 * rate() and remoteRate() keep the screen awake and ack() gives the saved screen saver timeout
 * back; result() and outcomeOf() scan the per-card sections.
 */
#include "deviceupgradesta.h"

#include "deviceupgrade.h"
#include "modelregistrar.h"
#include "qtlog2.h"
#include "screensaverhold.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QQmlEngine>

REGISTER_MODEL(DeviceUpgradeSta)

namespace {

// For the screens' names of the outcomes.
void registerType()
{
    // Uncreatable, so QML can name the Outcome values but cannot make its own instance.
    qmlRegisterUncreatableType<DeviceUpgradeSta>("SettingsModels", 1, 0, "DeviceUpgradeSta",
                                                 QStringLiteral("a registry model"));
}

// A card with no "sections", or a missing card, counts as acceptable, and so does a section
// without "result", which reads 0.
bool allSectionsAcceptable(const QJsonObject &card)
{
    for (const QJsonValue &section : card.value("sections").toArray()) {
        const int result = section.toObject().value("result").toInt();
        if (result != 0 && result != 1)
            return false;
    }
    return true;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerType)

DeviceUpgradeSta::DeviceUpgradeSta(QObject *parent)
    : BaseModel(parent)
    , m_ack(0)
{
    _className = QStringLiteral("DeviceUpgradeSta");
    fromWhere = 1;
    // (1 << 8) + 14 = 270 packs the topic 1/14: 1 in the high byte, 14 in the low byte.
    Arg1 = (1 << 8) + 14;
    setMonitorInterval(1000);
    connect(this, &BaseModel::dataChanged, this, &DeviceUpgradeSta::upgradeStaChange);
}

int DeviceUpgradeSta::processStatus() const
{
    return getValue("processStatus").toInt();
}

int DeviceUpgradeSta::rate()
{
    const int totalRate = getValue("totalRate").toInt();
    LOG_INFO("Upgrade TotalRate: %d", totalRate);
    ScreenSaverHold::keepAwake();
    // Any status other than 1 gives 0, even when an old totalRate of 100 is still in the document.
    return processStatus() == 1 ? totalRate : 0;
}

int DeviceUpgradeSta::remoteRate()
{
    const int totalRate = getValue("totalRate").toInt();
    LOG_INFO("Upgrade Remote TotalRate: %d", totalRate);
    LOG_INFO("Upgrade Remote Process Status: %d", processStatus());
    ScreenSaverHold::keepAwake();
    return processStatus() == 1 ? totalRate : 0;
}

int DeviceUpgradeSta::result()
{
    // Also refreshes m_ack from the last reply.
    m_ack = BaseModel::ack;
    LOG_INFO("DeviceUpgradeSta m_ack: %d", m_ack);

    const QJsonObject progress = json();
    for (const char *card : {"mainControl", "auxCard", "backboard"}) {
        if (!allSectionsAcceptable(progress.value(card).toObject()))
            return 1;
    }
    // Input and output cards come as arrays of card objects; the others are single objects.
    for (const char *cards : {"inputCard", "outputCard"}) {
        for (const QJsonValue &card : progress.value(cards).toArray()) {
            if (!allSectionsAcceptable(card.toObject()))
                return 1;
        }
    }
    return 0;
}

DeviceUpgradeSta::Outcome DeviceUpgradeSta::outcomeOf(int rate, int processStatus, int ack)
{
    // Only 100 % with status 1 reads the sections: (100, 1, 0) with every result 0 or 1 gives
    // Succeeded, (100, 0, 0) gives Stopped and (50, 1, 3) gives Stopped.
    if (rate == 100 && processStatus == 1)
        return result() == 0 ? Succeeded : Failed;
    if (ack != 0 || processStatus == 0)
        return Stopped;
    return Running;
}

int DeviceUpgradeSta::ack()
{
    ScreenSaverHold::restoreSaved();
    return m_ack;
}

void DeviceUpgradeSta::upgradeStaChange()
{
    const int status = processStatus();
    m_ack = BaseModel::ack;
    const int user = DeviceUpgrade::getInstance()->user();
    qDebug("processStatus: %d, ack:%d, user:%d\n", status, m_ack, user);

    // A status other than 0 or 1 with an ack of 0 emits nothing. Status 0 with a non-zero ack
    // emits sigUpgradeEnd twice.
    if (status == 1 && user == 0)
        emit sigRemoteRate();
    else if (status == 1 && user == 1)
        emit sigRate();
    else if (status == 0)
        emit sigUpgradeEnd();
    if (m_ack != 0)
        emit sigUpgradeEnd();
}
