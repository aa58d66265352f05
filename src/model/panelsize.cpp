/*
 * Holds the one panel-size value shared by C++ and every QML engine, and maps a size to its
 * picture folder and connector file prefix. instance() creates the object on first use and never
 * deletes it. The QML provider returns that same object under C++ ownership, so no engine deletes
 * it. setSize emits sizeChanged only when the value really changes.
 */
#include "panelsize.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace {

void registerType()
{
    qmlRegisterSingletonType<PanelSize>("DeviceStatus", 1, 0, "PanelSize", [](QQmlEngine *, QJSEngine *) -> QObject * {
        // Every engine shares the one object the models read.
        QQmlEngine::setObjectOwnership(PanelSize::instance(), QQmlEngine::CppOwnership);
        return PanelSize::instance();
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerType)

PanelSize::PanelSize(QObject *parent)
    : QObject(parent)
{
}

PanelSize *PanelSize::instance()
{
    static PanelSize *const size = new PanelSize;
    return size;
}

PanelSize::Size PanelSize::size() const
{
    return m_size;
}

void PanelSize::setSize(Size size)
{
    if (size == m_size)
        return;
    m_size = size;
    emit sizeChanged();
}

QString PanelSize::imageFolder(Size size)
{
    // Large, and any value other than Small, gets the default folder.
    return size == Small ? QStringLiteral("qrc:/image/1024x600/") : QStringLiteral("qrc:/image/");
}

QString PanelSize::smallConnectorPrefix(Size size)
{
    return size == Small ? QStringLiteral("device_small_") : QStringLiteral("device_s_");
}
