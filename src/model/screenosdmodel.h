#ifndef SCREENOSDMODEL_H
#define SCREENOSDMODEL_H

#include "screenselectionmodel.h"

// The selected screen's on-screen display (topic 4/12).
class ScreenOsdModel : public ScreenSelectionModel
{
    Q_OBJECT
    Q_PROPERTY(QJsonObject screenData READ screenData NOTIFY screenDataChanged)

public:
    static ScreenOsdModel *getInstance();
    explicit ScreenOsdModel(QObject *parent = nullptr);

    QJsonObject screenData() const;
    // Switches the selected screen's text (n_type 0) or picture (1) OSD on or
    // off. The working copy follows with the next read. Always 0.
    Q_INVOKABLE int setscreenData(int n_enable, int n_type);

signals:
    void screenDataChanged();
};

#endif
