#ifndef SCREEN3DMODEL_H
#define SCREEN3DMODEL_H

#include "screenselectionmodel.h"

// The selected screen's 3D settings (topic 4/21): "enable", "LeftFirstThenRight".
class Screen3DModel : public ScreenSelectionModel
{
    Q_OBJECT
    Q_PROPERTY(QJsonObject screenData READ screenData NOTIFY screenDataChanged)

public:
    static Screen3DModel *getInstance();
    explicit Screen3DModel(QObject *parent = nullptr);

    QJsonObject screenData() const;
    // Sends json unaltered as the selected screen's 3D settings. The working
    // copy follows with the next read. Always 0.
    Q_INVOKABLE int setscreenData(QJsonObject json);
    // Turns 3D on with the given eye first, in the working copy and through
    // setscreenData(); nothing when that order is already the stored one.
    Q_INVOKABLE void setEyeOrder(bool leftFirst);

signals:
    void screenDataChanged();
};

#endif
