#ifndef PANELCONTEXT_H
#define PANELCONTEXT_H

#include <memory>

class DeviceNoMarkModel;
class PlayerMCastJpeg;
class PowerManager;
class QQmlEngine;

// The services the touch UI reaches through its root context: the preview
// player, the power-button watcher and the branding model, created here, plus
// the registry, translation and utility singletons. The program, the screen
// gallery and the QML tests all publish through this one class, so the screens
// they show see exactly the objects start-up gives them.
//
// The objects are created by the constructor, without parent, and live as long
// as this context; an engine published on must not outlive it.
class PanelContext
{
public:
    PanelContext();
    ~PanelContext();
    PanelContext(const PanelContext &) = delete;
    PanelContext &operator=(const PanelContext &) = delete;

    // Registers the "VideoItem" type (module "VideoItem" 1.0) and the registry
    // models' types the screens declare properties of (module
    // "SettingsModels" 1.0, uncreatable), then sets the
    // context properties "player", "ModelManager", "TranslatorHelper",
    // "Utility", "PowerManager" and "DeviceNoMarkModel", in that order, on the
    // engine's root context.
    void publish(QQmlEngine *engine) const;

    PlayerMCastJpeg *player() const;
    PowerManager *powerManager() const;
    DeviceNoMarkModel *deviceNoMarkModel() const;

private:
    std::unique_ptr<PlayerMCastJpeg> m_player;
    std::unique_ptr<PowerManager> m_powerManager;
    std::unique_ptr<DeviceNoMarkModel> m_deviceNoMarkModel;
};

#endif
