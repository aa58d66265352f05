#ifndef FIBERLINKMODEL_H
#define FIBERLINKMODEL_H

#include <QAbstractListModel>
#include <QJsonObject>
#include <QPointer>
#include <QVariantList>
#include <QVector>

class DeviceDetailModel;

// The fibres of one fibre sender card, for the fibre-link panel: one row per
// "senderInterfaceStatus" entry of the slot whose "type" is 1 (a fibre port),
// with the number it is labelled by ("number": "id" + 1) and the pictures of
// the network ports behind its converter ("ports": one {main, backup} blink
// pair per "subsetStatus" element, at the panel size PanelSize holds, redrawn
// when it changes); and whether any entry's converter needs an upgrade
// ("slaveStatus" 1).
//
// While it is following, every new document of its source replaces the slot
// with the document's slot of the same "slotId", so the rows stay current;
// a document without that slot leaves the last one. Entries that are not
// objects and values of the wrong type read as absent.
//
// Registered for QML as FiberLinkModel in "DeviceStatus 1.0".
class FiberLinkModel : public QAbstractListModel
{
    Q_OBJECT
    // The model holding the status document (DeviceDetailModel); other
    // objects are ignored.
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY sourceChanged)
    // A slot object of the status document.
    Q_PROPERTY(QJsonObject slot READ slot WRITE setSlot NOTIFY slotChanged)
    Q_PROPERTY(bool following READ following WRITE setFollowing NOTIFY followingChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool converterOutdated READ converterOutdated NOTIFY converterOutdatedChanged)

public:
    enum Role {
        NumberRole = Qt::UserRole + 1,
        PortsRole,
    };

    explicit FiberLinkModel(QObject *parent = nullptr);

    QObject *source() const;
    void setSource(QObject *source);
    QJsonObject slot() const;
    void setSlot(const QJsonObject &slot);
    bool following() const;
    void setFollowing(bool following);
    int count() const;
    bool converterOutdated() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void sourceChanged();
    void slotChanged();
    void followingChanged();
    void countChanged();
    void converterOutdatedChanged();

private:
    struct Fibre
    {
        int number = 1;
        QVariantList ports;
        bool operator==(const Fibre &other) const { return number == other.number && ports == other.ports; }
        bool operator!=(const Fibre &other) const { return !(*this == other); }
    };

    void followSource();
    void rebuild();

    QPointer<DeviceDetailModel> m_source;
    QMetaObject::Connection m_sourceConnection;
    QJsonObject m_slot;
    bool m_following = false;
    bool m_converterOutdated = false;
    QVector<Fibre> m_fibres;
};

#endif
