#ifndef STATUSSLOTMODEL_H
#define STATUSSLOTMODEL_H

#include <QAbstractListModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QPointer>
#include <QVector>

class BaseModel;

// The device status document split for the device view: one row per slot
// holding that slot's object ("slot" role) and whether that slot raises the
// touch UI's wrong-position warning under the document's controller
// ("wrongPosition" role), and the top-level keys apart from the slot list
// ("header").
//
// The document arrives every few seconds and mostly unchanged, and the
// largest chassis has 41 slots. So each new document is compared here, slot
// by slot: only the rows whose slot object changed report dataChanged (and
// only their delegates evaluate anything), an unchanged row logs the skip
// line "slotArray = slotList <i> is" to the panel's log at debug level
// (dropped unformatted under the usual INFO threshold), and header and
// listLength notify only when they changed. A document that changed nothing
// costs no script work at all. A new controller model id judges every row
// again.
//
// Registered for QML as StatusSlotModel in "DeviceStatus 1.0".
class StatusSlotModel : public QAbstractListModel
{
    Q_OBJECT
    // The model holding the status document (DeviceDetailModel); every
    // dataChanged of it applies its document. Objects that are not registry
    // models are ignored.
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY sourceChanged)
    // Number of rows: the chassis' slots, or listLength for every entry.
    // Slots the document lacks have an undefined "slot"; entries past the
    // count are left out of the rows.
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(QJsonObject header READ header NOTIFY headerChanged)
    // Number of entries of the document's "slotList" (0 when it is not an array).
    Q_PROPERTY(int listLength READ listLength NOTIFY listLengthChanged)

public:
    enum Role { SlotRole = Qt::UserRole + 1, WrongPositionRole };

    explicit StatusSlotModel(QObject *parent = nullptr);

    QObject *source() const;
    void setSource(QObject *source);
    int count() const;
    void setCount(int count);
    QJsonObject header() const;
    int listLength() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Takes a new document: the rows, header and length that differ from
    // the last one report their change.
    Q_INVOKABLE void setDocument(const QJsonObject &document);

signals:
    void sourceChanged();
    void countChanged();
    void headerChanged();
    void listLengthChanged();

private:
    void readSource();
    QJsonValue slotAt(int row) const;
    int controllerModelId() const;

    QPointer<BaseModel> m_source;
    QMetaObject::Connection m_sourceConnection;
    QJsonObject m_header;
    QJsonArray m_slotList;
    // The slot object each row last reported; Undefined where the document
    // has none.
    QVector<QJsonValue> m_rows;
};

#endif
