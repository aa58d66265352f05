#ifndef WIDGETSTATES_H
#define WIDGETSTATES_H

#include <QString>
#include <QVector>

#include <initializer_list>

class GalleryApi;
class PanelContext;
class WidgetManager;

// What a state of the compact model's status display works with: the widget
// UI as start-up creates it, the published services, and the simulator.
struct WidgetStateContext
{
    WidgetManager *widgetManager = nullptr;
    PanelContext *panelContext = nullptr;
    GalleryApi *gallery = nullptr;
};

// One state of the widget UI. `ready` may be null (up at once).
struct WidgetState
{
    const char *name;
    void (*setup)(WidgetStateContext &context);
    bool (*ready)(WidgetStateContext &context);
    int settleMs;
};

// States are registered from the source files of tools/gallery/widgetstates/,
// one file per screen group, each holding one file-scope registrar:
//   static const WidgetStateRegistrar registrar({{"device-window", setup, ready, 300}, ...});
class WidgetStateRegistrar
{
public:
    WidgetStateRegistrar(std::initializer_list<WidgetState> states);

    // Every registered state, in registration order.
    static const QVector<WidgetState> &states();
};

#endif
