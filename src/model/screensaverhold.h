#ifndef SCREENSAVERHOLD_H
#define SCREENSAVERHOLD_H

// Keeps the screen saver from cutting in while a long maintenance operation
// runs (a firmware upgrade, a settings transfer), and gives the user's own
// timeout back afterwards. Both change "ScreenSaverTimeout" of the model
// "ConfigModel" and write Config.json at once on the calling thread; they do
// nothing when that model is not registered.
namespace ScreenSaverHold {

// Twenty days, in seconds: longer than any upgrade or transfer.
constexpr int kHoldTimeoutSeconds = 1728000;

void keepAwake();
// Restores ConfigModel's savedScreemTimeout.
void restoreSaved();

} // namespace ScreenSaverHold

#endif
