/*
 * Switches the screen-saver timeout of the registered ConfigModel between a long hold and the
 * user's saved value. Both entry points look the model up on every call and write through one
 * helper, which sets the key and then flushes.
 */
#include "screensaverhold.h"

#include "basemodel.h"
#include "modelmanager.h"

#include <QVariant>

namespace {

void setScreenSaverTimeout(BaseModel *config, int seconds)
{
    config->setValue(QStringLiteral("ScreenSaverTimeout"), seconds);
    config->_flush();
}

BaseModel *configModel()
{
    // qobject_cast yields null when the name is not registered or is not a BaseModel, and the
    // callers then do nothing.
    return qobject_cast<BaseModel *>(ModelManager::getInstance()->getModel(QStringLiteral("ConfigModel")));
}

} // namespace

void ScreenSaverHold::keepAwake()
{
    if (BaseModel *config = configModel())
        setScreenSaverTimeout(config, kHoldTimeoutSeconds);
}

void ScreenSaverHold::restoreSaved()
{
    if (BaseModel *config = configModel())
        setScreenSaverTimeout(config, config->property("savedScreemTimeout").toInt());
}
