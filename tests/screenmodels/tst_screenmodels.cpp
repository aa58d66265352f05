/*
 * Drives the screen and list models against a ConnectedRegistry whose FakeMiddleware records every
 * request and serves canned replies. Each test acts on a model singleton, by selecting a screen or
 * running a write operation, then waits on the registry for the request it expects: the command
 * word, argument bytes and JSON body. The models are process-wide singletons, so tests clear the
 * recorded requests first. The brightness tests also pause the model's periodic reloads so that
 * only their own steps produce requests. The last tests race a screen selection against queued
 * reverts and flushes, to check that each edit is written to the screen it was made for.
 */
#include "cmdlistmodel.h"
#include "cmdplaymodel.h"
#include "connectedregistry.h"
#include "deviceinitstatusmodel.h"
#include "presetlistmodel.h"
#include "screen3dmodel.h"
#include "screenbrightnessmodel.h"
#include "screendetailmodel.h"
#include "screenlistmodel.h"
#include "screenosdmodel.h"

#include <QSemaphore>
#include <QtTest>

#include <functional>

using Operation = std::function<void()>;
// Registers Operation with the meta-type system so writes_data can put a function in a QTest
// column and QFETCH can read it back.
Q_DECLARE_METATYPE(Operation)

namespace {

// Each int is narrowed to char, so only its low 8 bits survive; the tests spell out the four
// argument bytes of a request with it.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(char(value));
    return result;
}

// Maps a data-row name to its model singleton. A name that matches none of the checks falls
// through to ScreenBrightnessModel, so a misspelt row silently tests brightness.
ScreenSelectionModel *perScreenModel(const QString &name)
{
    if (name == "ScreenDetailModel")
        return ScreenDetailModel::getInstance();
    if (name == "PresetListModel")
        return PresetListModel::getInstance();
    if (name == "ScreenOsdModel")
        return ScreenOsdModel::getInstance();
    if (name == "Screen3DModel")
        return Screen3DModel::getInstance();
    return ScreenBrightnessModel::getInstance();
}

// These objects are both the bodies that the write operations send and the bodies the matching
// writes rows expect, so the two cannot drift apart.
const QJsonObject ScreenSettings{{"screenId", 7}, {"presetPoll", QJsonObject{{"enable", 0}}}};
const QJsonObject Settings3D{{"enable", 1}, {"LeftFirstThenRight", 0}};

// The model operations that write, each after selecting a screen.
void sendScreenSettingsOfScreen300()
{
    ScreenDetailModel::getInstance()->setScreenId(300);
    // The return code is checked inside the operation, so a refused send fails the row before
    // writes() starts waiting for a request.
    QCOMPARE(ScreenDetailModel::getInstance()->setscreenData(ScreenSettings), 0);
}

void send3DSettingsOfScreen5()
{
    Screen3DModel::getInstance()->setScreenId(5);
    QCOMPARE(Screen3DModel::getInstance()->setscreenData(Settings3D), 0);
}

void switchOsdOfScreen2()
{
    ScreenOsdModel::getInstance()->setScreenId(2);
    QCOMPARE(ScreenOsdModel::getInstance()->setscreenData(1, 3), 0);
}

void playPreset4OfScreen1()
{
    PresetListModel::getInstance()->setScreenId(1);
    PresetListModel::getInstance()->setPresetId(4);
    PresetListModel::getInstance()->play();
}

void playPreset300OfScreen257()
{
    PresetListModel::getInstance()->setScreenId(257);
    // Both numbers exceed one byte; the expected request carries screen 1 and preset 44, their low
    // bytes (257 - 256 and 300 - 256).
    PresetListModel::getInstance()->setPresetId(300);
    PresetListModel::getInstance()->play();
}

void setBrightnessOfScreen3()
{
    ScreenBrightnessModel::getInstance()->setScreenId(3);
    // Set through the property system, by name, rather than through a typed setter.
    ScreenBrightnessModel::getInstance()->setProperty("allScreenBrightness", 70);
    QCOMPARE(ScreenBrightnessModel::getInstance()->allScreenBrightness(), 70);
}

void playCommand9()
{
    QCOMPARE(CmdPlayModel::getInstance()->play(9), 0);
}

// Selects the screen and waits until the worker thread has read its state,
// without handling the model's queued calls: the revert that read queued is
// still on its way to the main thread when this returns.
bool selectLeavingRevertQueued(ScreenSelectionModel *model, int screen)
{
    // The relay uses a direct connection, so release() runs in whichever thread emits
    // revertSignal. The main thread can then block on the semaphore without running its event
    // loop, and the model's queued calls stay unhandled.
    QSemaphore read;
    const QMetaObject::Connection relay = QObject::connect(
        model, &BaseModel::revertSignal, model, [&read] { read.release(); }, Qt::DirectConnection);
    model->setScreenId(screen);
    // Gives the read five seconds; false means revertSignal never came, and the caller's QVERIFY
    // fails.
    const bool arrived = read.tryAcquire(1, 5000);
    // Disconnecting before return keeps later revertSignal emissions away from the semaphore,
    // which goes out of scope here.
    QObject::disconnect(relay);
    return arrived;
}

// Keeps the model's own reload ticks out of a test that orders requests.
class PeriodicReloadsPaused
{
public:
    // Stops the reload ticks, then processes events so that a tick already posted is handled now
    // rather than in the middle of the test.
    explicit PeriodicReloadsPaused(BaseModel *model)
        : m_model(model)
    {
        m_model->stopLoadDate();
        QCoreApplication::processEvents();
    }
    // Restarts the ticks on scope exit, including when a failed QCOMPARE returns early from the
    // test.
    ~PeriodicReloadsPaused() { m_model->startLoadData(); }

private:
    BaseModel *m_model;
};

} // namespace

class TestScreenModels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void selectedScreenIsReadAtOnce_data();
    void selectedScreenIsReadAtOnce();
    void writes_data();
    void writes();
    void listViews_data();
    void listViews();
    void choosingAPresetSendsNothing();
    void flushRightAfterSelectingWritesNothingToTheNewScreen();
    void editsPendingWhenSelectingGoToTheirOwnScreen();
    void editsOfAScreenWithAnEmptyStateGoToThatScreen();
    void editMadeBeforeTwoSelectionsAreTakenUpIsKept();

private:
    // Holds the fake middleware and its request log for every test; it is started once in
    // initTestCase.
    ConnectedRegistry m_registry;
};

void TestScreenModels::initTestCase()
{
    // Marks initialisation complete before any test runs. The settings tests show that, before
    // this call, only early topics are read.
    QVERIFY(m_registry.start());
    DeviceInitStatusModel::getInstance()->initComplete();
}

void TestScreenModels::selectedScreenIsReadAtOnce_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("commandWord");
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("sentScreen");

    // Each row gives the model, the command word of its read, the screen that is selected and the
    // screen expected in the read's second argument byte.
    QTest::newRow("details") << "ScreenDetailModel" << 0x0401 << 2 << 2;
    QTest::newRow("presets") << "PresetListModel" << 0x0600 << 2 << 2;
    QTest::newRow("OSD") << "ScreenOsdModel" << 0x040C << 2 << 2;
    QTest::newRow("3D") << "Screen3DModel" << 0x0415 << 2 << 2;
    QTest::newRow("brightness") << "ScreenBrightnessModel" << 0x0410 << 2 << 2;
    // 300 does not fit in one byte, so the read carries its low byte: 300 - 256 = 44.
    QTest::newRow("details, screen 300 as its low byte") << "ScreenDetailModel" << 0x0401 << 300 << 44;
    QTest::newRow("brightness, screen 300 as its low byte") << "ScreenBrightnessModel" << 0x0410 << 300 << 44;
}

void TestScreenModels::selectedScreenIsReadAtOnce()
{
    QFETCH(QString, model);
    QFETCH(int, commandWord);
    QFETCH(int, screen);
    QFETCH(int, sentScreen);

    ScreenSelectionModel *selection = perScreenModel(model);
    // Clears the log so that a read left over from an earlier test cannot satisfy the wait.
    m_registry.middleware().clearRequests();

    QVERIFY(selection->setProperty("screenId", screen));

    // The property keeps the full value, 300 in the last rows, even though the request carries
    // only 44.
    QCOMPARE(selection->property("screenId").toInt(), screen);
    // Reads carry the screen in the second of the four argument bytes; the screen-settings and 3D
    // writes below carry it in the third.
    QVERIFY(m_registry.waitForRead(commandWord, bytes({0, sentScreen, 0, 0})));
}

void TestScreenModels::writes_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("commandWord");
    QTest::addColumn<QByteArray>("argumentBytes");
    QTest::addColumn<QJsonObject>("body");

    // Screen 300 appears as 44 in the third byte. Preset play instead puts the screen in the first
    // byte and the preset in the third.
    QTest::newRow("screen settings") << Operation(&sendScreenSettingsOfScreen300) << 0x0401 << bytes({0, 0, 44, 0})
                                     << ScreenSettings;
    QTest::newRow("3D settings") << Operation(&send3DSettingsOfScreen5) << 0x0415 << bytes({0, 0, 5, 0})
                                 << Settings3D;
    QTest::newRow("OSD") << Operation(&switchOsdOfScreen2) << 0x040C << bytes({0, 0, 2, 0})
                         << QJsonObject{{"deviceId", 0}, {"screenId", 2}, {"enable", 1}, {"type", 3}};
    QTest::newRow("preset play") << Operation(&playPreset4OfScreen1) << 0x0605 << bytes({1, 0, 4, 0})
                                 << QJsonObject{{"deviceId", 0}, {"screenId", 1}, {"presetId", 4}};
    QTest::newRow("preset play, numbers as low bytes")
        << Operation(&playPreset300OfScreen257) << 0x0605 << bytes({1, 0, 44, 0})
        << QJsonObject{{"deviceId", 0}, {"screenId", 1}, {"presetId", 44}};
    // The brightness write has all-zero argument bytes; screen 3 travels only as screenId in the
    // body.
    QTest::newRow("screen brightness") << Operation(&setBrightnessOfScreen3) << 0x0410 << bytes({0, 0, 0, 0})
                                       << QJsonObject{{"deviceId", 0}, {"screenId", 3}, {"brightness", 70}};
    // The stored command's id travels only in the body.
    QTest::newRow("stored command") << Operation(&playCommand9) << 0x0142 << bytes({0, 0, 0, 0})
                                    << QJsonObject{{"deviceId", 0}, {"id", 9}};
}

void TestScreenModels::writes()
{
    QFETCH(Operation, operation);
    QFETCH(int, commandWord);
    QFETCH(QByteArray, argumentBytes);
    QFETCH(QJsonObject, body);

    m_registry.middleware().clearRequests();
    operation();

    // corvoCode is expected to be 2 for every write row.
    const FakeMiddleware::Request request = m_registry.waitForWrite(commandWord);
    QCOMPARE(request.commandWord, commandWord);
    QCOMPARE(request.corvoCode, 2);
    QCOMPARE(request.argumentBytes, argumentBytes);
    QCOMPARE(request.json, body);
}

void TestScreenModels::listViews_data()
{
    QTest::addColumn<QObject *>("model");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("key");

    QTest::newRow("screens") << static_cast<QObject *>(ScreenListModel::getInstance()) << QByteArray("screenList")
                             << "screens";
    QTest::newRow("presets") << static_cast<QObject *>(PresetListModel::getInstance()) << QByteArray("presetList")
                             << "presets";
    QTest::newRow("commands") << static_cast<QObject *>(CmdListModel::getInstance()) << QByteArray("cmdList")
                              << "cmdList";
}

void TestScreenModels::listViews()
{
    QFETCH(QObject *, model);
    QFETCH(QByteArray, property);
    QFETCH(QString, key);

    // setJson belongs to BaseModel; the list itself is read back by property name through the
    // meta-object.
    auto *base = qobject_cast<BaseModel *>(model);
    // A state that lacks the row's key must yield an empty array.
    base->setJson(QJsonObject{{"other", QJsonArray{1}}});
    QCOMPARE(model->property(property).toJsonArray(), QJsonArray());

    const QJsonArray entries{QJsonObject{{"name", "A"}}, QJsonObject{{"name", "B"}}};
    // Entries under the key come back unchanged and in order.
    base->setJson(QJsonObject{{key, entries}});
    QCOMPARE(model->property(property).toJsonArray(), entries);
}

void TestScreenModels::choosingAPresetSendsNothing()
{
    PresetListModel *model = PresetListModel::getInstance();
    // revert() resets the singleton's state so that earlier tests do not carry over into this one.
    model->revert();
    m_registry.middleware().clearRequests();

    // Choosing a preset asks for a flush. The checks below show that the flush wrote nothing
    // before play.
    model->setProperty("presetId", 6);
    model->play();

    // The play request comes after the flush that choosing asked for.
    QCOMPARE(m_registry.waitForWrite(0x0605).argumentBytes, bytes({1, 0, 6, 0}));
    QCOMPARE(model->property("presetId").toInt(), 6);
    // Every 0x0600 request must have code 0; the empty-state test below counts requests with code
    // 1 as writes.
    for (const FakeMiddleware::Request &request : m_registry.middleware().requestsFor(0x0600))
        QCOMPARE(request.code, 0);
}

void TestScreenModels::flushRightAfterSelectingWritesNothingToTheNewScreen()
{
    ScreenBrightnessModel *model = ScreenBrightnessModel::getInstance();
    // With reloads paused, the only 0x0410 requests are the ones caused by selections and by the
    // explicit requestLoad below.
    PeriodicReloadsPaused paused(model);
    const QJsonObject screen4{{"screenId", 4}, {"brightness", 40}};
    const QJsonObject screen5{{"screenId", 5}, {"brightness", 55}};
    m_registry.middleware().setReply(0x0410, screen4);
    model->setScreenId(4);
    // QTRY waits until the reply has reached the model's state on the main thread.
    QTRY_COMPARE(model->json(), screen4);

    m_registry.middleware().setReply(0x0410, screen5);
    m_registry.middleware().clearRequests();
    // What the screen pane does when the operator picks another screen.
    model->setScreenId(5);
    // This flush comes straight after the selection, while the state still holds screen 4's
    // brightness 40. Writing that state would put screen 4's value on screen 5.
    model->flush();

    QTRY_COMPARE(model->json(), screen5);
    // A second reload is served after the flush queued behind the first.
    emit model->requestLoad();
    // Two reads are needed: one from the selection and one from requestLoad. The flush is queued
    // behind the first read, so once the second read is served the flush has run.
    QVERIFY(QTest::qWaitFor([&] { return m_registry.middleware().requestsFor(0x0410).size() >= 2; }, 5000));
    // All requests are reads, so the flush wrote nothing.
    for (const FakeMiddleware::Request &request : m_registry.middleware().requestsFor(0x0410))
        QCOMPARE(request.code, 0);
}

void TestScreenModels::editsPendingWhenSelectingGoToTheirOwnScreen()
{
    ScreenBrightnessModel *model = ScreenBrightnessModel::getInstance();
    PeriodicReloadsPaused paused(model);
    const QJsonObject screen6{{"screenId", 6}, {"brightness", 60}};
    const QJsonObject screen7{{"screenId", 7}, {"brightness", 70}};
    m_registry.middleware().setReply(0x0410, screen6);
    // On return, the worker has read screen 6, but its revert is still queued to the main thread.
    QVERIFY(selectLeavingRevertQueued(model, 6));
    QCOMPARE(model->json(), screen6);

    // The operator moves the slider on screen 6's state before the main
    // thread has taken up the load that brought it, and the load's revert
    // arrives before the worker thread gets to the flush.
    QJsonObject edited = screen6;
    edited["brightness"] = 65;
    // The edit is made while that revert is still pending.
    model->setJson(edited);
    // Delivers only this model's queued meta-calls, which includes the pending revert; the next
    // check shows that the revert did not discard the edit.
    QCoreApplication::sendPostedEvents(model, QEvent::MetaCall);
    QCOMPARE(model->json(), edited);
    // The flush is requested before screen 7 is selected, so it must write screen 6's edited state
    // even though the selection follows at once.
    model->flush();
    m_registry.middleware().setReply(0x0410, screen7);
    model->setScreenId(7);

    const FakeMiddleware::Request write = m_registry.waitForWrite(0x0410);
    // A flush of brightness puts the screen in the second byte, as reads do, unlike the all-zero
    // bytes of the allScreenBrightness write.
    QCOMPARE(write.argumentBytes, bytes({0, 6, 0, 0}));
    QCOMPARE(write.json, edited);
    // After the write, screen 7's reply becomes the state.
    QTRY_COMPARE(model->json(), screen7);
}

void TestScreenModels::editsOfAScreenWithAnEmptyStateGoToThatScreen()
{
    ScreenBrightnessModel *model = ScreenBrightnessModel::getInstance();
    PeriodicReloadsPaused paused(model);
    const QJsonObject screen8{{"screenId", 8}, {"brightness", 80}};
    m_registry.middleware().setReply(0x0410, screen8);
    model->setScreenId(8);
    QTRY_COMPARE(model->json(), screen8);

    // Screen 9 answers with a valid empty state.
    m_registry.middleware().setReply(0x0410, QJsonObject(), 16);
    m_registry.middleware().clearRequests();
    model->setScreenId(9);
    // Flushes right after selecting screen 9. At this point the state still holds screen 8's
    // brightness, which must not be written.
    model->flush();
    // The next reload tick. The operator edits once it has been served; the
    // flush queued behind the selection has then run, with nothing to write.
    emit model->requestLoad();
    QVERIFY(QTest::qWaitFor([&] { return m_registry.middleware().requestsFor(0x0410).size() >= 2; }, 5000));
    // The empty reply for screen 9 has become the state.
    QTRY_COMPARE(model->json(), QJsonObject());

    const QJsonObject edited{{"brightness", 50}};
    // An edit made on top of screen 9's empty state.
    model->setJson(edited);
    model->flush();

    QList<FakeMiddleware::Request> writes;
    // Collects the code 1 requests until the last of them carries the edit. Waiting for the edit,
    // rather than for any write, also catches an earlier stray write.
    QVERIFY(QTest::qWaitFor(
        [&] {
            writes.clear();
            for (const FakeMiddleware::Request &request : m_registry.middleware().requestsFor(0x0410)) {
                if (request.code == 1)
                    writes << request;
            }
            return !writes.isEmpty() && writes.last().json == edited;
        },
        5000));
    // There is exactly one write, so neither the flush queued behind the selection nor anything
    // else wrote screen 8's state.
    QCOMPARE(writes.size(), 1);
    // The single write goes to screen 9, carried in the second byte.
    QCOMPARE(writes.first().argumentBytes, bytes({0, 9, 0, 0}));
}

void TestScreenModels::editMadeBeforeTwoSelectionsAreTakenUpIsKept()
{
    ScreenBrightnessModel *model = ScreenBrightnessModel::getInstance();
    PeriodicReloadsPaused paused(model);
    const QJsonObject screen10{{"screenId", 10}, {"brightness", 10}};
    const QJsonObject screen11{{"screenId", 11}, {"brightness", 11}};
    m_registry.middleware().setReply(0x0410, screen10);
    // Each selection returns with its revert still queued, so two reverts are pending after the
    // second one.
    QVERIFY(selectLeavingRevertQueued(model, 10));
    m_registry.middleware().setReply(0x0410, screen11);
    QVERIFY(selectLeavingRevertQueued(model, 11));

    // The operator edits screen 11 before the main thread has taken up
    // either selection; both reverts then arrive.
    QJsonObject edited = screen11;
    edited["brightness"] = 35;
    model->setJson(edited);
    // Delivers both pending reverts at once. The edit must survive both, including the older
    // revert that belongs to screen 10.
    QCoreApplication::sendPostedEvents(model, QEvent::MetaCall);
    QCOMPARE(model->json(), edited);

    m_registry.middleware().clearRequests();
    model->flush();
    const FakeMiddleware::Request write = m_registry.waitForWrite(0x0410);
    // The flush targets screen 11, the screen selected last, and carries the edited body.
    QCOMPARE(write.argumentBytes, bytes({0, 11, 0, 0}));
    QCOMPARE(write.json, edited);
}

QTEST_GUILESS_MAIN(TestScreenModels)
#include "tst_screenmodels.moc"
