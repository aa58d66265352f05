#ifndef SCREENSELECTIONMODEL_H
#define SCREENSELECTIONMODEL_H

#include "basemodel.h"

#include <atomic>

// Base of the models that show one selected screen: the screen number travels
// in argument byte 1 of the topic's reads and writes, as its low byte.
//
// Selecting a screen only reloads. The screens flush right after selecting,
// and that flush runs on the worker thread before the working copy has
// followed the new screen's state; so a working copy is always written to the
// topic of the screen it came from, never to the newly selected one.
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

private:
    std::atomic_int m_screenId;
    // The screen whose state the working copy holds.
    std::atomic_int m_workingCopyScreen;
};

#endif
