/*
 * Presents the selected screen's presets from topic 6/0 and recalls the chosen one through topic
 * 6/5. The instance comes from the model registry. presetList notifies on each data change of the
 * base model, and setPresetId stores the choice and then flushes.
 */
#include "presetlistmodel.h"

#include "modelregistrar.h"

REGISTER_MODEL(PresetListModel)

PresetListModel::PresetListModel(QObject *parent)
    : ScreenSelectionModel(parent)
    , n_presetId(0)
{
    _className = QStringLiteral("PresetListModel");
    fromWhere = 1;
    // The topic goes in the high byte and the item in the low byte: (6<<8)+0 is 1536.
    Arg1 = (6 << 8) + 0;
    connect(this, &BaseModel::dataChanged, this, &PresetListModel::presetListChanged);
}

int PresetListModel::presetId() const
{
    return n_presetId;
}

void PresetListModel::setPresetId(int id)
{
    n_presetId = id;
    flush();
}

QJsonArray PresetListModel::presetList() const
{
    return getValue(QStringLiteral("presets")).toArray();
}

void PresetListModel::play()
{
    const int screen = screenByte();
    // Only the low byte is sent, in both the body and the argument byte, so id 257 plays preset 1.
    const int preset = n_presetId & 0xFF;
    const QJsonObject body{
        {QStringLiteral("deviceId"), 0},
        {QStringLiteral("screenId"), screen},
        {QStringLiteral("presetId"), preset},
    };
    emit sigWriteJsonToMiddleWare(6, 5, screen, 0, preset, 0, body);
}
