#ifndef SCREENBRIGHTNESSMODEL_H
#define SCREENBRIGHTNESSMODEL_H

#include "screenselectionmodel.h"

// The selected screen's brightness (topic 4/16, key "brightness"). The screen
// pane edits "brightness" in the working copy and flushes the model.
class ScreenBrightnessModel : public ScreenSelectionModel
{
    Q_OBJECT
    Q_PROPERTY(int allScreenBrightness READ allScreenBrightness WRITE setAllScreenBrightness)
    // "brightness" of the selected screen (0 to 100); 0 while unknown.
    Q_PROPERTY(int brightness READ brightness NOTIFY dataChanged)

public:
    static ScreenBrightnessModel *getInstance();
    explicit ScreenBrightnessModel(QObject *parent = nullptr);

    // The last brightness sent with setAllScreenBrightness; 100 at first.
    int allScreenBrightness() const;
    // Sends the brightness for the selected screen (4/16, argument bytes 0).
    void setAllScreenBrightness(int value);

    int brightness() const;
    // Puts the selected screen's brightness into the working copy and flushes.
    Q_INVOKABLE void setBrightness(int value);

private:
    int m_allScreenBrightness;
};

#endif
