/*
 * Watches the multiviewer card's slot on topic 1/2. The slot number follows the controller model
 * id from DeviceDetailModel's document and is written into the second argument byte before each
 * read. When the card's echo URL differs from "MvrUrl" in ConfigModel, the new URL is stored and
 * flushed there. The player process is then killed so that it restarts on the new address.
 */
#include "deviceslotmodel.h"

#include "commandrunner.h"
#include "devicedetailmodel.h"
#include "devicestatus.h"
#include "documentvalue.h"
#include "modelmanager.h"
#include "modelregistrar.h"
#include "qtlog2.h"

#include <QJsonObject>

REGISTER_MODEL(deviceSlotModel)

const char *const deviceSlotModel::kDefaultPreviewUrl = "ws://192.168.100.2:8082/";

deviceSlotModel::deviceSlotModel(QObject *parent)
    : BaseModel(parent)
    , m_slotId(0)
{
    _className = QStringLiteral("deviceSlotModel");
    fromWhere = 1;
    // Topic 1/2 packed as 256 + 2 = 258.
    Arg1 = (1 << 8) + 2;
    connect(this, &BaseModel::dataChanged, this, &deviceSlotModel::processDataChanged);
    connect(this, &BaseModel::dataChanged, this, &deviceSlotModel::noteChanges);
    // Through getInstance() rather than the registry, so the order in which
    // the two models register does not matter.
    connect(DeviceDetailModel::getInstance(), &BaseModel::dataChanged, this,
            &deviceSlotModel::processModelIdChanged);
}

int deviceSlotModel::slotId() const
{
    return m_slotId;
}

int deviceSlotModel::slotForController(int controllerModelId)
{
    using namespace DeviceStatus::Controller;
    // T_15U and T_15U_PRO both give slot 40. An id not listed, including every customised or
    // other-line controller, gives -1.
    switch (controllerModelId) {
    case T_9U:
        return 20;
    case T_5U:
        return 13;
    case T_15U:
    case T_15U_PRO:
        return 40;
    case T_2U:
        return 2;
    default:
        return -1;
    }
}

void deviceSlotModel::processModelIdChanged()
{
    const int modelId = DeviceDetailModel::getInstance()->getValue(QStringLiteral("modelId")).toInt();
    LOG_INFO("ModelId Changed: %d", modelId);
    const int slot = slotForController(modelId);
    // An unknown controller keeps the previous slot instead of storing -1.
    if (slot < 0)
        return;
    m_slotId = slot;
}

QJsonObject deviceSlotModel::readLowLevel()
{
    // The slot is set on every read because the GUI thread may change it between reads, which is
    // why m_slotId is atomic. Every slot that slotForController yields fits in the byte.
    Arg2[1] = static_cast<unsigned char>(m_slotId.load());
    return BaseModel::readLowLevel();
}

void deviceSlotModel::processDataChanged()
{
    QString url = getValue(QStringLiteral("encoding")).toObject().value(QStringLiteral("echoUrl")).toString();
    // An empty or missing echoUrl is compared as the default, so switching between no URL and the
    // default causes no restart.
    if (url.isEmpty())
        url = QString::fromLatin1(kDefaultPreviewUrl);

    auto *config = qobject_cast<BaseModel *>(ModelManager::getInstance()->getModel(QStringLiteral("ConfigModel")));
    if (!config)
        return;
    const QString storedUrl = config->getValue(QStringLiteral("MvrUrl")).toString();
    LOG_INFO("old_m_url : %s", qUtf8Printable(storedUrl));
    // The ConfigModel is written and the player restarted only when the URL really differs.
    if (url == storedUrl)
        return;

    LOG_INFO("killall PlayerServer");
    config->setValue(QStringLiteral("MvrUrl"), url);
    config->flush();
    // Its result does not matter; PlayerServer's keeper starts it again.
    CommandRunner::instance()->startDetached(QStringLiteral("killall"), {QStringLiteral("PlayerServer")});
}

int deviceSlotModel::modelId() const
{
    return getValue(QStringLiteral("modelId")).toInt(-1);
}

void deviceSlotModel::noteChanges()
{
    if (DocumentValue::assign(m_modelId, modelId()))
        emit modelIdChanged();
}
