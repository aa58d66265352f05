/*
 * Builds the objects the QML screens use and publishes them to an engine. The constructor creates
 * the player, the power manager and the no-mark model, which this context owns for its whole
 * lifetime. publish() registers the QML types and then sets context properties for those three
 * objects and for three singletons. The accessors hand out the owned objects without giving up
 * ownership.
 */
#include "panelcontext.h"

#include "cmdlistmodel.h"
#include "cmdplaymodel.h"
#include "configmodel.h"
#include "devicedetailmodel.h"
#include "devicefirwareversionmodel.h"
#include "deviceinitstatusmodel.h"
#include "devicenomarkmodel.h"
#include "devicerestorefactorymodel.h"
#include "deviceudiskmodel.h"
#include "deviceslotmodel.h"
#include "deviceupgrade.h"
#include "languagemodel.h"
#include "lcdconfigmodel.h"
#include "modelmanager.h"
#include "playermcastjpeg.h"
#include "powermanager.h"
#include "presetlistmodel.h"
#include "screen3dmodel.h"
#include "screenbrightnessmodel.h"
#include "screenlistmodel.h"
#include "screenosdmodel.h"
#include "translatorhelper.h"
#include "utility.h"
#include "videoitem.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml>

namespace {

// The registry models the screens hold as typed properties, under their class
// names (deviceSlotModel, whose name a QML type cannot take, as
// DeviceSlotModel); the screens never create them. Models that name codes for
// the screens (an outcome, a state) register themselves with those codes.
template <typename Model>
void registerModelType(const char *name)
{
    // Uncreatable: QML may use the type for properties and enums, but creating one in QML fails
    // with this reason text.
    qmlRegisterUncreatableType<Model>("SettingsModels", 1, 0, name, QStringLiteral("a registry model"));
}

void registerModelTypes()
{
    registerModelType<DeviceDetailModel>("DeviceDetailModel");
    // QML type names must begin with an upper-case letter.
    registerModelType<deviceSlotModel>("DeviceSlotModel");
    registerModelType<DeviceInitStatusModel>("DeviceInitStatusModel");
    registerModelType<DeviceFirwareVersionModel>("DeviceFirwareVersionModel");
    registerModelType<LanguageModel>("LanguageModel");
    registerModelType<LcdConfigModel>("LcdConfigModel");
    registerModelType<ConfigModel>("ConfigModel");
    registerModelType<DeviceRestoreFactoryModel>("DeviceRestoreFactoryModel");
    registerModelType<DeviceUDiskModel>("DeviceUDiskModel");
    registerModelType<DeviceUpgrade>("DeviceUpgrade");
    registerModelType<ScreenListModel>("ScreenListModel");
    registerModelType<PresetListModel>("PresetListModel");
    registerModelType<ScreenOsdModel>("ScreenOsdModel");
    registerModelType<Screen3DModel>("Screen3DModel");
    registerModelType<ScreenBrightnessModel>("ScreenBrightnessModel");
    registerModelType<CmdListModel>("CmdListModel");
    registerModelType<CmdPlayModel>("CmdPlayModel");
}

} // namespace

PanelContext::PanelContext()
    : m_player(std::make_unique<PlayerMCastJpeg>()),
      m_powerManager(std::make_unique<PowerManager>()),
      m_deviceNoMarkModel(std::make_unique<DeviceNoMarkModel>())
{
}

// Defaulted here, where the three owned types are complete, so each unique_ptr can delete its
// object.
PanelContext::~PanelContext() = default;

void PanelContext::publish(QQmlEngine *engine) const
{
    // Types are registered before any context property is set, and components that name them must
    // be loaded after publish().
    qmlRegisterType<VideoItem>("VideoItem", 1, 0, "VideoItem");
    registerModelTypes();
    QQmlContext *context = engine->rootContext();
    // setContextProperty does not take ownership, so these objects must outlive the engine's use
    // of them; this context ensures that only for the three objects it owns.
    context->setContextProperty(QStringLiteral("player"), m_player.get());
    context->setContextProperty(QStringLiteral("ModelManager"), ModelManager::getInstance());
    context->setContextProperty(QStringLiteral("TranslatorHelper"), TranslatorHelper::getInstance());
    context->setContextProperty(QStringLiteral("Utility"), Utility::getInstance());
    context->setContextProperty(QStringLiteral("PowerManager"), m_powerManager.get());
    context->setContextProperty(QStringLiteral("DeviceNoMarkModel"), m_deviceNoMarkModel.get());
}

// Non-owning; valid as long as this context lives.
PlayerMCastJpeg *PanelContext::player() const
{
    return m_player.get();
}

PowerManager *PanelContext::powerManager() const
{
    return m_powerManager.get();
}

DeviceNoMarkModel *PanelContext::deviceNoMarkModel() const
{
    return m_deviceNoMarkModel.get();
}
