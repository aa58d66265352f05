// The status display as start-up leaves it once the model registry runs.
#include "../widgetstates.h"

#include "modelmanager.h"

namespace {

void showStartUp(WidgetStateContext &)
{
}

bool registryRunning(WidgetStateContext &)
{
    return ModelManager::getInstance()->initStated();
}

const WidgetStateRegistrar registrar({{"startup", showStartUp, registryRunning, 500}});

} // namespace
