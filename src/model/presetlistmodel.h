#ifndef PRESETLISTMODEL_H
#define PRESETLISTMODEL_H

#include "screenselectionmodel.h"

#include <QJsonArray>

// The presets of the selected screen (topic 6/0, key "presets") and the
// preset chosen on the panel, which play() recalls.
class PresetListModel : public ScreenSelectionModel
{
    Q_OBJECT
    Q_PROPERTY(int presetId READ presetId WRITE setPresetId)
    Q_PROPERTY(QJsonArray presetList READ presetList NOTIFY presetListChanged)

public:
    static PresetListModel *getInstance();
    explicit PresetListModel(QObject *parent = nullptr);

    int presetId() const;
    // Chooses the preset and flushes the model (nothing is written unless
    // the working copy was edited).
    void setPresetId(int id);
    QJsonArray presetList() const;

    // Plays the chosen preset on the selected screen (6/5).
    Q_INVOKABLE void play();

signals:
    void presetListChanged();

private:
    int n_presetId;
};

#endif
