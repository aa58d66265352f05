#ifndef DEVICESLOTMODEL_H
#define DEVICESLOTMODEL_H

#include "basemodel.h"

#include <QString>

#include <atomic>

// The multiviewer card's slot (topic 1/2, the slot in the second argument
// byte), read every 3 s. The slot follows the controller model of the device
// status document. The card's preview stream address is kept under "MvrUrl"
// in the ConfigModel; when it really changes, the external PlayerServer is
// killed so that it starts again on the new address.
class deviceSlotModel : public BaseModel
{
    Q_OBJECT
    // Model id ("modelId") of the card in the watched slot; -1 while the slot
    // is empty or not reported.
    Q_PROPERTY(int modelId READ modelId NOTIFY modelIdChanged)

public:
    // The card's stream at its fixed address on the chassis-internal network,
    // used while the card publishes none.
    static const char *const kDefaultPreviewUrl;

    static deviceSlotModel *getInstance();
    explicit deviceSlotModel(QObject *parent = nullptr);

    // The slot being watched; 0 until the controller model is known.
    int slotId() const;
    int modelId() const;

    // The multiviewer card's slot in the chassis of the given controller
    // model id, or -1 for a controller this panel does not know.
    static int slotForController(int controllerModelId);

    // Reads on the registry's worker thread; the slot is set on the GUI thread.
    QJsonObject readLowLevel() override;

public slots:
    void processModelIdChanged();
    void processDataChanged();

signals:
    void modelIdChanged();

private:
    void noteChanges();

    int m_modelId = -1;
    std::atomic_int m_slotId;
};

#endif
