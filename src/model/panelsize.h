#ifndef PANELSIZE_H
#define PANELSIZE_H

#include <QObject>
#include <QString>

// The panel size the touch UI is laid out for, as the C++ that draws for it
// reads it. Locator makes the choice (Locator.resolution, whose 0 and 1 are
// this enum's values) and hands it here; nothing else sets it. Also the one
// place that names the picture folders of each size.
//
// Registered for QML as the singleton PanelSize in "DeviceStatus 1.0", the
// same object as instance().
class PanelSize : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Size size READ size WRITE setSize NOTIFY sizeChanged)

public:
    enum Size {
        Large = 0, // the 1280x800 panel
        Small = 1, // the 1024x600 panel
    };
    Q_ENUM(Size)

    static PanelSize *instance();

    Size size() const;
    void setSize(Size size);

    // The folder the pictures of a size lie in, as a "qrc:" URL ending in "/".
    static QString imageFolder(Size size);
    // The file prefix of the small connector set (the 15U chassis draws it).
    static QString smallConnectorPrefix(Size size);

signals:
    void sizeChanged();

private:
    explicit PanelSize(QObject *parent = nullptr);

    Size m_size = Large;
};

#endif
