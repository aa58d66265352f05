#ifndef SCREENDETAILMODEL_H
#define SCREENDETAILMODEL_H

#include "screenselectionmodel.h"

// The selected screen's settings (topic 4/1): preset tour, OSD, 3D, type.
//
// The screen pane reads what it shows through the typed properties; each is
// its safe default (nothing running, switched off, no 3D) while the document
// lacks the value or holds one of another kind.
class ScreenDetailModel : public ScreenSelectionModel
{
    Q_OBJECT
    Q_PROPERTY(QJsonObject screenData READ screenData NOTIFY screenDataChanged)
    // "presetPoll"/"enable" is 1: a preset tour runs, and the screen's
    // settings cannot be changed meanwhile.
    Q_PROPERTY(bool tourRunning READ tourRunning NOTIFY tourRunningChanged)
    // "Osd"/"enable" and "OsdImage"/"enable" are 1: the text and the picture
    // OSD are on.
    Q_PROPERTY(bool textOsdOn READ textOsdOn NOTIFY textOsdOnChanged)
    Q_PROPERTY(bool imageOsdOn READ imageOsdOn NOTIFY imageOsdOnChanged)
    // "screenType": 0 is a screen that offers 3D and brightness; -1 while the
    // document has none.
    Q_PROPERTY(int screenType READ screenType NOTIFY screenTypeChanged)
    // "screen3D": 3D is on ("enable" 1), and then which eye comes first.
    Q_PROPERTY(bool stereoOn READ stereoOn NOTIFY stereoOnChanged)
    Q_PROPERTY(EyeOrder eyeOrder READ eyeOrder NOTIFY eyeOrderChanged)

public:
    enum EyeOrder {
        // 3D is off, or the order is not one of the two below.
        NoEyeOrder,
        // "LeftFirstThenRight" 1.
        LeftEyeFirst,
        // "LeftFirstThenRight" 0.
        RightEyeFirst
    };
    Q_ENUM(EyeOrder)

    static ScreenDetailModel *getInstance();
    explicit ScreenDetailModel(QObject *parent = nullptr);

    QJsonObject screenData() const;
    bool tourRunning() const;
    bool textOsdOn() const;
    bool imageOsdOn() const;
    int screenType() const;
    bool stereoOn() const;
    EyeOrder eyeOrder() const;

    // Sends json unaltered as the selected screen's settings. The working
    // copy follows with the next read. Always 0.
    Q_INVOKABLE int setscreenData(QJsonObject json);

signals:
    void screenDataChanged();
    void tourRunningChanged();
    void textOsdOnChanged();
    void imageOsdOnChanged();
    void screenTypeChanged();
    void stereoOnChanged();
    void eyeOrderChanged();

private:
    // "enable" of the object under key is the number 1.
    bool enabled(const QString &key) const;
    void noteChanges();

    // What the properties last reported.
    bool m_tourRunning = false;
    bool m_textOsdOn = false;
    bool m_imageOsdOn = false;
    int m_screenType = -1;
    bool m_stereoOn = false;
    EyeOrder m_eyeOrder = NoEyeOrder;
};

#endif
