#ifndef SCREENSELECTIONMODEL_H
#define SCREENSELECTIONMODEL_H

#include "basemodel.h"

#include <atomic>

// Base of the models that show one selected screen: the screen number travels
// in argument byte 1 of the topic's reads and writes, as its low byte.
//
// Selecting a screen only reloads. The screens flush right after selecting,
// and that flush runs on the worker thread right behind the reload; so the
// first state of a newly selected screen goes into the working copy at once
// on that thread, and a working copy is always written to the topic of the
// screen it came from, never to the newly selected one. Edits flushed before
// selecting thus reach their own screen, and an edit made on the new screen's
// state before its revert arrives is kept.
class ScreenSelectionModel : public BaseModel
{
    Q_OBJECT
    Q_PROPERTY(int screenId READ screenId WRITE setScreenId NOTIFY screenIdChanged)

public:
    explicit ScreenSelectionModel(QObject *parent = nullptr);

    int screenId() const;
    // Selects the screen and reads its state at once.
    void setScreenId(int id);

    QJsonObject readLowLevel() override;
    int writeLowLevel(const QJsonObject &json) override;

signals:
    void screenIdChanged();

protected:
    // The selected screen as it travels in argument bytes and bodies.
    int screenByte() const;
    bool takesStoreStateAtOnce() override;

private:
    std::atomic_int m_screenId;
    // The screen whose state the working copy holds.
    std::atomic_int m_workingCopyScreen;
    // The screen the current load reads (loading thread only).
    int m_readScreen;
};

#endif
