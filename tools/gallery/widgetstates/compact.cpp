// The compact model's status display: the boot window at a middle rate, and
// the device window in both languages for the lark fixture (with the
// wrong-position text and the limited-status mark) and for documents of our
// own that together hold every card kind and connector state the 2U chassis
// can show.
#include "../galleryapi.h"
#include "../widgetstates.h"

#include "bootwindow.h"
#include "devicedetailmodel.h"
#include "deviceinitstatusmodel.h"
#include "devicewindow.h"
#include "languagemodel.h"
#include "modelmanager.h"
#include "widgetmanager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>

namespace {

// Base for the model ids of the made-up cards; each card adds an offset, e.g. kBase + 0x0A is
// 0x7B0A.
const int kBase = 0x7B00;

// --- documents of our own ---------------------------------------------------

QJsonObject intf(int id, int type, int iSignal = 1, int functionType = 0)
{
    // Every connector is marked used; iSignal defaults to 1 and functionType to 0 unless a caller
    // passes others, as intf(3, 9, 0, 255) does.
    return QJsonObject{{"interfaceId", id}, {"interfaceType", type}, {"iSignal", iSignal},
                       {"functionType", functionType}, {"isUsed", 1}};
}

QJsonObject withAudio(QJsonObject connector, int linkStatus)
{
    // Adds the audio sub-object to the copy passed in and returns it; linkStatus goes through
    // unchanged.
    connector["audioInterface"] = QJsonObject{{"withAudioInterface", 1}, {"linkStatus", linkStatus}};
    return connector;
}

QJsonObject slot(int position, int modelId, int cardType, const QJsonArray &interfaces, int status = 1,
                 const QJsonObject &extra = {})
{
    // Each card starts with workStatus 0 and hardwareType 1; keys in extra are inserted afterwards
    // and replace these, as inputsA's last card does with hardwareType 0.
    QJsonObject object{{"slotId", position}, {"modelId", modelId}, {"cardType", cardType}, {"status", status},
                       {"workStatus", 0}, {"hardwareType", 1}, {"interfaces", interfaces}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

QJsonArray slaveStatus(int count, int alertAt)
{
    // One entry per port, with only the one at alertAt set to 1: slaveStatus(4, 3) gives 0, 0, 0,
    // 1, and an alertAt of -1 sets none.
    QJsonArray entries;
    for (int i = 0; i < count; ++i)
        entries.append(QJsonObject{{"slaveStatus", i == alertAt ? 1 : 0}});
    return entries;
}

QJsonObject links(int ports, const QVector<int> &cycle)
{
    QJsonObject codes;
    for (int k = 0; k < ports; ++k)
        codes.insert(QStringLiteral("link%1").arg(k), cycle.at(k % cycle.size()));
    return codes;
}

QJsonObject document(const QJsonArray &cards, const QJsonObject &health = {})
{
    // The device-level fields hold fixed defaults; entries in health are inserted afterwards and
    // replace them, so a document names only the fields it changes.
    QJsonObject object{{"modelId", 0x750D},
                       {"deviceType", 0},
                       {"status", 1},
                       {"temp", 0},
                       {"volt", 0},
                       {"fanList", QJsonArray{QJsonObject{{"fanId", 0}, {"status", 0}}}},
                       {"genlock", QJsonObject{{"extSignal", 1}}},
                       {"usbStatus", QJsonArray{QJsonObject{{"usbId", 0}, {"status", 1}},
                                                QJsonObject{{"usbId", 1}, {"status", 0}}}},
                       {"slotList", cards}};
    // insert replaces a key already present, so a health entry such as fanList replaces the whole
    // default array.
    for (auto it = health.begin(); it != health.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

QJsonObject inputsA()
{
    // Six cards at positions 0 to 5 with model ids kBase + 0x00 to 0x05; documentShown recognises
    // this document by its first and last id, 0x7B00 and 0x7B05.
    return document({slot(0, kBase + 0x00, 1, {intf(0, 2), intf(1, 3, 0)}),
                     slot(1, kBase + 0x01, 1, {intf(0, 9), intf(1, 9, 2), intf(2, 9, 0), intf(3, 9, 0, 255)}),
                     slot(2, kBase + 0x02, 1, {intf(0, 18)}),
                     slot(3, kBase + 0x03, 1, {intf(0, 6), intf(1, 5, 2), intf(2, 4, 0), intf(3, 6, 1, 255)}),
                     slot(4, kBase + 0x04, 1, {intf(0, 7), intf(1, 8, 2), intf(2, 7, 0), intf(3, 8, 0, 255)}),
                     slot(5, kBase + 0x05, 1, {intf(0, 13), intf(1, 13, 0), intf(2, 13, 2)}, 1,
                          {{"hardwareType", 0}})});
}

QJsonObject inputsB()
{
    // Position 2 gets card status 3, and the health overrides set temp to 1 and the single fan's
    // status to 1.
    return document({slot(0, kBase + 0x06, 1, {intf(0, 6), intf(1, 8)}),
                     slot(1, kBase + 0x07, 1, {intf(1, 8)}),
                     slot(2, kBase + 0x08, 1, {intf(0, 6, 2), intf(1, 8)}, 3),
                     slot(3, kBase + 0x09, 1, {intf(0, 6), intf(1, 6, 0), intf(2, 8), intf(3, 8, 2)}),
                     slot(4, kBase + 0x0A, 1, {intf(0, 15), intf(1, 19, 0), intf(2, 15, 2), intf(3, 15, 0, 255)}),
                     slot(5, kBase + 0x0B, 1, {intf(0, 28)})},
                    {{"temp", 1}, {"fanList", QJsonArray{QJsonObject{{"fanId", 0}, {"status", 1}}}}});
}

QJsonObject inputsC()
{
    // Position 0 has no connectors, position 4 adds a loadStatus, the last card's model id lies
    // outside the kBase range, and both USB entries get status 1.
    return document({slot(0, kBase + 0x0C, 1, {}),
                     slot(1, kBase + 0x0E, 1, {withAudio(intf(0, 6), 1), withAudio(intf(1, 6, 0), 0)}),
                     slot(2, kBase + 0x0F, 1, {intf(0, 6), intf(1, 8)}),
                     slot(3, kBase + 0x10, 1, {intf(0, 27), intf(1, 27, 0), intf(2, 27, 2)}),
                     slot(4, kBase + 0x11, 1, {intf(0, 27), intf(2, 27)}, 1, {{"loadStatus", 2}}),
                     slot(5, 0x9100, 1,
                          {withAudio(intf(0, 6), 1), withAudio(intf(1, 6), 0), withAudio(intf(2, 6, 0), 1),
                           withAudio(intf(3, 6, 2), 0)})},
                    {{"volt", 1},
                     {"usbStatus", QJsonArray{QJsonObject{{"usbId", 0}, {"status", 1}},
                                              QJsonObject{{"usbId", 1}, {"status", 1}}}}});
}

QJsonObject outputsA()
{
    // Goes in as an extra key of the second card only.
    const QJsonObject copies{{"functions", QJsonObject{{"id0", QJsonObject{{"functionType", 1}}},
                                                       {"id1", QJsonObject{{"functionType", 1}}}}}};
    // Besides the cards, sets genlock extSignal to 0 and the device status to 0.
    return document({slot(0, kBase + 0x40, 2, {intf(0, 2), intf(1, 2, 0)}),
                     slot(1, kBase + 0x41, 2, {intf(0, 4), intf(1, 4), intf(2, 4, 0), intf(3, 4, 2)}, 1, copies),
                     slot(2, kBase + 0x42, 2, {intf(0, 7), intf(1, 7, 0)}),
                     slot(3, kBase + 0x44, 2, {intf(0, 10), intf(1, 11), intf(2, 14), intf(3, 10, 2)}),
                     slot(4, kBase + 0x45, 2, {intf(0, 17), intf(1, 17, 0), intf(2, 17, 2), intf(3, 17, 3)}, 1,
                          {{"senderInterfaceStatus", slaveStatus(4, 3)}}),
                     slot(5, kBase + 0x47, 4, {intf(0, 6), intf(1, 13)})},
                    {{"genlock", QJsonObject{{"extSignal", 0}}}, {"status", 0}});
}

QJsonObject outputsB()
{
    // Positions 1 and 2 share a model id and differ in cardMode, connector order and which sender
    // port, if any, is alerted.
    return document({slot(0, kBase + 0x49, 2, {intf(0, 6), intf(1, 6, 0)}),
                     slot(1, kBase + 0x4A, 2, {intf(0, 17, 3), intf(1, 17), intf(2, 17, 0), intf(3, 17, 2)}, 1,
                          {{"cardMode", 1}, {"senderInterfaceStatus", slaveStatus(4, -1)}}),
                     slot(2, kBase + 0x4A, 2, {intf(0, 17, 3), intf(1, 17), intf(2, 17, 2), intf(3, 17, 0)}, 1,
                          {{"cardMode", 0}, {"senderInterfaceStatus", slaveStatus(4, 3)}}),
                     slot(3, kBase + 0x4B, 2, {intf(0, 13), intf(1, 13, 0), intf(2, 13, 2), intf(3, 13)}),
                     slot(4, kBase + 0x4C, 2, {intf(0, 9), intf(1, 9, 0), intf(2, 25), intf(3, 25, 0, 255)}),
                     slot(5, kBase + 0x4D, 2, {intf(0, 18), intf(1, 18, 0, 255)})});
}

// The double-height senders take the position above their slot.
QJsonObject senders()
{
    // Position 3 is a bare entry without interfaces, zero in model, type and status; positions 4
    // and 5 carry no connectors but per-port link codes from links().
    return document({slot(0, kBase + 0x4E, 2, {intf(0, 15), intf(1, 15, 0), intf(2, 20), intf(3, 20, 0)}, 5),
                     slot(1, kBase + 0x41, 0, {intf(0, 4), intf(1, 4, 0)}, 2),
                     slot(2, kBase + 0x11, 1, {intf(0, 27), intf(2, 27)}, 1, {{"loadStatus", 0}}),
                     QJsonObject{{"slotId", 3}, {"modelId", 0}, {"cardType", 0}, {"status", 0}},
                     slot(4, kBase + 0x46, 2, {}, 1,
                          {{"linkstatus", links(16, {1, 0, 2, 3})},
                           {"lightstatus", QJsonObject{{"link0", 3}, {"link1", 1}}},
                           {"senderInterfaceStatus", slaveStatus(18, 17)}}),
                     slot(5, kBase + 0x48, 2, {}, 1, {{"linkstatus", links(20, {0, 1, 2, 3})}})});
}

// --- driving the display ----------------------------------------------------

WidgetManager *shell(WidgetStateContext &context)
{
    return context.widgetManager;
}

QLabel *label(QWidget *window, const char *name)
{
    // Looks the label up by object name anywhere under the window.
    return window->findChild<QLabel *>(QLatin1String(name));
}

void setLanguage(WidgetStateContext &context, const char *lang)
{
    // The simulator is told the language, and the language model is also set here and dataChanged
    // emitted so its listeners re-read it.
    context.gallery->sim(QStringLiteral("set 1/21 lang %1").arg(QLatin1String(lang)));
    LanguageModel::getInstance()->setJson(QJsonObject{{"lang", lang}});
    emit LanguageModel::getInstance()->dataChanged();
}

// The detail model holds the document with this controller and first card.
bool documentShown(WidgetStateContext &context, const QJsonObject &expected)
{
    // Matching is by the modelId of the first and last card only, and the shell must be on page 1.
    const QJsonArray shown = DeviceDetailModel::getInstance()->json().value("slotList").toArray();
    const QJsonArray wanted = expected.value("slotList").toArray();
    return shell(context)->currentPage() == 1 && !shown.isEmpty()
        && shown.first().toObject().value("modelId") == wanted.first().toObject().value("modelId")
        && shown.last().toObject().value("modelId") == wanted.last().toObject().value("modelId");
}

void putDocument(WidgetStateContext &context, const QJsonObject &status)
{
    // Compact form keeps the whole document on the one line after the "put 1/0 " prefix.
    context.gallery->sim(QStringLiteral("put 1/0 ") + QString::fromUtf8(QJsonDocument(status).toJson(QJsonDocument::Compact)));
}

// The boot window asks the registry for the start-up progress on every tick;
// while this stand-in answers, the rate stays where the shot wants it.
class HeldProgress : public DeviceInitStatusModel
{
public:
    QJsonObject readLowLevel() override
    {
        // The same reading on every tick, so the boot label keeps showing 50% for as long as this
        // model is registered.
        return QJsonObject{{"rate", 50}};
    }
};

DeviceInitStatusModel *heldProgress()
{
    // Built once on first use and kept for the program's lifetime; calling setJson with the held
    // reading gives the model rate 50 even before the boot window first asks.
    static DeviceInitStatusModel *const model = [] {
        auto *standIn = new HeldProgress();
        standIn->setJson(standIn->readLowLevel());
        return standIn;
    }();
    return model;
}

void bootAtHalf(WidgetStateContext &)
{
    // Replaces the registry's DeviceInitStatusModel with the held one; larkChinese puts the real
    // instance back, so the later states see real progress again.
    ModelManager::getInstance()->registerModelClass("DeviceInitStatusModel", heldProgress());
}

bool bootShowsHalf(WidgetStateContext &context)
{
    // Ready when page 0 is current and the boot window's label ends in " 50%".
    return shell(context)->currentPage() == 0
        && label(shell(context)->bootWindow(), "label")->text().endsWith(QLatin1String(" 50%"));
}

void larkChinese(WidgetStateContext &context)
{
    // Restores the real progress model that bootAtHalf replaced, then switches to Chinese.
    ModelManager::getInstance()->registerModelClass("DeviceInitStatusModel", DeviceInitStatusModel::getInstance());
    setLanguage(context, "zh");
}

bool larkShown(WidgetStateContext &context)
{
    const QJsonArray cards = DeviceDetailModel::getInstance()->json().value("slotList").toArray();
    // The lark fixture is recognised by six cards with the first at model id 0x7B03.
    return shell(context)->currentPage() == 1 && cards.size() == 6
        && cards.first().toObject().value("modelId").toInt() == 0x7B03;
}

bool larkChineseShown(WidgetStateContext &context)
{
    // The zh fan caption shows that the language change has reached the window.
    return larkShown(context) && label(shell(context)->deviceWindow(), "fanText")->text() == QStringLiteral("风扇转速：");
}

void larkEnglish(WidgetStateContext &context)
{
    // Only the language changes; the lark document is still the one the previous state showed.
    setLanguage(context, "en");
}

bool larkEnglishShown(WidgetStateContext &context)
{
    return larkShown(context) && label(shell(context)->deviceWindow(), "fanText")->text() == QLatin1String("Fan:");
}

// Limited status: the Middleware drops the cards but the window keeps them,
// and the warning mark appears on the next check.
void limited(WidgetStateContext &context)
{
    context.gallery->sim(QStringLiteral("limited on"));
}

bool warningShown(WidgetStateContext &context)
{
    // Ready once the warning label is no longer hidden.
    return !label(shell(context)->deviceWindow(), "warning")->isHidden();
}

void limitedChinese(WidgetStateContext &context)
{
    // The limited mode that the previous state turned on stays on; only the language changes.
    setLanguage(context, "zh");
}

bool warningShownChinese(WidgetStateContext &context)
{
    return warningShown(context) && label(shell(context)->deviceWindow(), "fanText")->text() == QStringLiteral("风扇转速：");
}

template <QJsonObject (*Document)(), const char *Lang>
void showDocument(WidgetStateContext &context)
{
    // The limited states registered before these leave limited mode on, so it is turned off before
    // the document goes in.
    context.gallery->sim(QStringLiteral("limited off"));
    putDocument(context, Document());
    setLanguage(context, Lang);
}

template <QJsonObject (*Document)(), const char *Lang>
bool documentReady(WidgetStateContext &context)
{
    const QString caption = label(shell(context)->deviceWindow(), "fanText")->text();
    // The caption must read "Fan:" exactly when Lang is en, so a state is not shot while the
    // previous language still shows.
    return documentShown(context, Document()) && (caption == QLatin1String("Fan:")) == (qstrcmp(Lang, "en") == 0);
}

// Named arrays because a string literal cannot be a template argument; the templates take their
// addresses.
constexpr char kZh[] = "zh";
constexpr char kEn[] = "en";

// Expands to a zh and an en state by literal concatenation: DOCUMENT_STATES("inputs-a", inputsA)
// names them device-inputs-a-zh and device-inputs-a-en, both settling 300 ms.
#define DOCUMENT_STATES(name, function)                                                                               \
    {"device-" name "-zh", showDocument<function, kZh>, documentReady<function, kZh>, 300},                          \
        {"device-" name "-en", showDocument<function, kEn>, documentReady<function, kEn>, 300}

// Appends these states in the order listed during static initialisation. The order matters,
// because several states build on what the one before left: the lark language and limited states
// keep the lark document, and the limited zh state keeps limited mode on.
const WidgetStateRegistrar registrar({
    {"boot-half", bootAtHalf, bootShowsHalf, 300},
    {"device-lark-zh", larkChinese, larkChineseShown, 300},
    {"device-lark-en", larkEnglish, larkEnglishShown, 300},
    {"device-lark-limited-en", limited, warningShown, 300},
    {"device-lark-limited-zh", limitedChinese, warningShownChinese, 300},
    DOCUMENT_STATES("inputs-a", inputsA),
    DOCUMENT_STATES("inputs-b", inputsB),
    DOCUMENT_STATES("inputs-c", inputsC),
    DOCUMENT_STATES("outputs-a", outputsA),
    DOCUMENT_STATES("outputs-b", outputsB),
    DOCUMENT_STATES("senders", senders),
});

} // namespace
