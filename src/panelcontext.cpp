#include "panelcontext.h"

#include "devicenomarkmodel.h"
#include "modelmanager.h"
#include "playermcastjpeg.h"
#include "powermanager.h"
#include "translatorhelper.h"
#include "utility.h"
#include "videoitem.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml>

PanelContext::PanelContext()
    : m_player(std::make_unique<PlayerMCastJpeg>()),
      m_powerManager(std::make_unique<PowerManager>()),
      m_deviceNoMarkModel(std::make_unique<DeviceNoMarkModel>())
{
}

PanelContext::~PanelContext() = default;

void PanelContext::publish(QQmlEngine *engine) const
{
    qmlRegisterType<VideoItem>("VideoItem", 1, 0, "VideoItem");
    QQmlContext *context = engine->rootContext();
    context->setContextProperty(QStringLiteral("player"), m_player.get());
    context->setContextProperty(QStringLiteral("ModelManager"), ModelManager::getInstance());
    context->setContextProperty(QStringLiteral("TranslatorHelper"), TranslatorHelper::getInstance());
    context->setContextProperty(QStringLiteral("Utility"), Utility::getInstance());
    context->setContextProperty(QStringLiteral("PowerManager"), m_powerManager.get());
    context->setContextProperty(QStringLiteral("DeviceNoMarkModel"), m_deviceNoMarkModel.get());
}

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
