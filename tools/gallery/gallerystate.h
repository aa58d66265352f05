#ifndef GALLERYSTATE_H
#define GALLERYSTATE_H

#include <QString>

#include <functional>

// One named state of a screen: how to bring it up, when it is up, and how long
// to let animations run before the shot.
struct GalleryState
{
    QString name;
    std::function<void()> setup;
    // Polled after setup until it returns true; null means "up at once".
    std::function<bool()> ready;
    int settleMs = 400;
};

#endif
