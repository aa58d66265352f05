#ifndef SCREENDETAILMODEL_H
#define SCREENDETAILMODEL_H

#include "screenselectionmodel.h"

// The selected screen's settings (topic 4/1): preset tour, OSD, 3D, type.
class ScreenDetailModel : public ScreenSelectionModel
{
    Q_OBJECT
    Q_PROPERTY(QJsonObject screenData READ screenData NOTIFY screenDataChanged)

public:
    static ScreenDetailModel *getInstance();
    explicit ScreenDetailModel(QObject *parent = nullptr);

    QJsonObject screenData() const;
    // Sends json unaltered as the selected screen's settings. The working
    // copy follows with the next read. Always 0.
    Q_INVOKABLE int setscreenData(QJsonObject json);

signals:
    void screenDataChanged();
};

#endif
