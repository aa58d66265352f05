#ifndef STATUSSLOTMODEL_H
#define STATUSSLOTMODEL_H

#include "devicestatus.h"
#include "slotdrawing.h"

#include <QAbstractListModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QPointer>
#include <QStringList>
#include <QVector>

class BaseModel;

// The device status document split for the device view: one row per slot,
// whose roles carry what the slot's delegate draws (SlotDrawing: caption,
// colours, marks, connector and port pictures), the slot object itself
// ("slotModel"), its label where the control card decides it ("label"),
// whether it raises the wrong-position warning ("wrongPosition") and how the
// chassis lays it out ("across", "columnSpan", "rowSpan"); the top-level keys
// apart from the slot list ("header"); and what the view shows of those keys,
// judged here (DeviceStatus): the health row, the control card's connectors
// and the wording of the wrong-position warning.
//
// The roles are one table in the source file: each line gives a role's name
// (the name of the delegate property it fills), its value and when it
// changes. Adding a role is a line there and its use in the delegate.
//
// The document arrives every few seconds and mostly unchanged, and the
// largest chassis has 41 slots. So each new document is compared here, slot
// by slot: only the rows whose slot object changed are drawn again and report
// dataChanged (and only their delegates evaluate anything), an unchanged row
// logs the skip line "slotArray = slotList <i> is" to the panel's log at
// debug level (dropped unformatted under the usual INFO threshold), and
// header, listLength and anyWrongPosition notify only when they changed. A
// new controller model id (which decides the card ids), chassis or panel size
// draws every row again. The pictures are for the panel size PanelSize holds.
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
    // Slots the document lacks draw an empty slot and have an undefined
    // "slot"; entries past the count are left out of the rows.
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    // The chassis drawn (Chassis.U9 Kite, U5 Wren, U15 Ibis); it decides the
    // picture family and the layout of the slots, and is each row's "chassis".
    Q_PROPERTY(DeviceStatus::Chassis::Size chassis READ chassis WRITE setChassis NOTIFY chassisChanged)
    Q_PROPERTY(QJsonObject header READ header NOTIFY headerChanged)
    // Number of entries of the document's "slotList" (0 when it is not an array).
    Q_PROPERTY(int listLength READ listLength NOTIFY listLengthChanged)
    // The touch UI's wrong-position warning over every entry of the document,
    // rows or not.
    Q_PROPERTY(bool anyWrongPosition READ anyWrongPosition NOTIFY anyWrongPositionChanged)
    // Whether the controller could drive the misplaced card in its lower
    // slots, so that the warning asks to move it there.
    Q_PROPERTY(bool wrongPositionMovable READ wrongPositionMovable NOTIFY headerChanged)
    // The health row under the chassis: temperature, voltage and fans.
    Q_PROPERTY(bool temperatureNormal READ temperatureNormal NOTIFY headerChanged)
    Q_PROPERTY(bool voltageNormal READ voltageNormal NOTIFY headerChanged)
    Q_PROPERTY(bool fansNormal READ fansNormal NOTIFY headerChanged)
    // The control card's connectors: genlock input, Ethernet port, USB ports
    // (index = "usbId" 0 and 1) and power supplies (index = "powerId", one
    // entry per supply of the chassis, powerSupplyCount).
    Q_PROPERTY(bool genlockSignal READ genlockSignal NOTIFY headerChanged)
    Q_PROPERTY(bool ethernetLink READ ethernetLink NOTIFY headerChanged)
    Q_PROPERTY(QVariantList usbPlugged READ usbPlugged NOTIFY headerChanged)
    Q_PROPERTY(int powerSupplyCount READ powerSupplyCount NOTIFY chassisChanged)
    Q_PROPERTY(QVariantList powerPresent READ powerPresent NOTIFY powerPresentChanged)
    // The strip's pictures of those connectors for the panel size: one each
    // for the genlock input (and its loop-through), the Ethernet port and the
    // cascade ports, which are always idle; one per USB port and per supply.
    Q_PROPERTY(QString genlockPicture READ genlockPicture NOTIFY stripChanged)
    Q_PROPERTY(QString ethernetPicture READ ethernetPicture NOTIFY stripChanged)
    Q_PROPERTY(QString cascadePicture READ cascadePicture NOTIFY stripChanged)
    Q_PROPERTY(QStringList usbPictures READ usbPictures NOTIFY stripChanged)
    Q_PROPERTY(QStringList powerPictures READ powerPictures NOTIFY stripChanged)

public:
    explicit StatusSlotModel(QObject *parent = nullptr);

    QObject *source() const;
    void setSource(QObject *source);
    int count() const;
    void setCount(int count);
    DeviceStatus::Chassis::Size chassis() const;
    void setChassis(DeviceStatus::Chassis::Size chassis);
    QJsonObject header() const;
    int listLength() const;
    bool anyWrongPosition() const;
    bool wrongPositionMovable() const;
    bool temperatureNormal() const;
    bool voltageNormal() const;
    bool fansNormal() const;
    bool genlockSignal() const;
    bool ethernetLink() const;
    QVariantList usbPlugged() const;
    int powerSupplyCount() const;
    QVariantList powerPresent() const;
    QString genlockPicture() const;
    QString ethernetPicture() const;
    QString cascadePicture() const;
    QStringList usbPictures() const;
    QStringList powerPictures() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Takes a new document: the rows, header, length and warning that differ
    // from the last one report their change.
    Q_INVOKABLE void setDocument(const QJsonObject &document);

signals:
    void sourceChanged();
    void countChanged();
    void chassisChanged();
    void headerChanged();
    void listLengthChanged();
    void anyWrongPositionChanged();
    void powerPresentChanged();
    void stripChanged();

private:
    struct Row
    {
        QJsonValue slot; // Undefined where the document has none
        SlotDrawing drawing;
    };

    void readSource();
    QJsonValue slotAt(int row) const;
    int controllerModelId() const;
    SlotDrawing draw(int row) const;
    // Draws every row again, as a new controller, chassis or size asks.
    void redrawAll();
    void followSize();
    void judgeWrongPosition();

    QPointer<BaseModel> m_source;
    QMetaObject::Connection m_sourceConnection;
    DeviceStatus::Chassis::Size m_chassis = DeviceStatus::Chassis::U9;
    QJsonObject m_header;
    QJsonArray m_slotList;
    bool m_anyWrongPosition = false;
    QVector<Row> m_rows;
};

#endif
