/*
 * Qt Test suite that drives the panel's boot and device windows by feeding JSON documents into
 * registry models, then checks the labels, pictures, colours, timers and signals that result.
 * initTestCase registers a PolledDetailModel under "DeviceDetailModel", so every test sets the
 * detail document and reply status through one shared instance. The helpers deliver documents to
 * other registered models, switch the language, load the simulator fixture and read back widget
 * state. init runs before each test and resets the registry flag, both documents and the language.
 * Each data-driven test pairs a _data slot that declares columns with a body that QFETCHes them in
 * the same order.
 */
#include "blinkclock.h"
#include "bootwindow.h"
#include "devicedetailmodel.h"
#include "deviceinitstatusmodel.h"
#include "devicenomarkmodel.h"
#include "devicewindow.h"
#include "languagemodel.h"
#include "modelmanager.h"
#include "slotform.h"
#include "translatorhelper.h"
#include "widgetmanager.h"
#include "repaintguard.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The detail model as a poll leaves it: the document and the reply status
// (10: the device reports limited status).
class PolledDetailModel : public DeviceDetailModel
{
public:
    // The reply status is stored before the document, and dataChanged is emitted only after both
    // are set. Anything reacting to the signal therefore reads the new status and document
    // together.
    void poll(const QJsonObject &document, int replyStatus = 0)
    {
        ack = replyStatus;
        setJson(document);
        emit dataChanged();
    }
};

// Precondition: modelName must name a registered model that casts to BaseModel, since the cast
// result is used directly. Emitting dataChanged after setJson matches what poll does for the
// detail model.
void deliver(const char *modelName, const QJsonObject &document)
{
    auto *model = qobject_cast<BaseModel *>(ModelManager::getInstance()->getModel(modelName));
    model->setJson(document);
    emit model->dataChanged();
}

// The language model is written first and the translator helper is updated afterwards. Tests call
// this before reading translated texts, with no new document in between.
void switchLanguage(const char *lang)
{
    LanguageModel::getInstance()->setJson(QJsonObject{{"lang", lang}});
    TranslatorHelper::getInstance()->update();
}

// PANEL_SOURCE_DIR is a compile-time path into the source tree. An unreadable file returns an
// empty object, and so do bad JSON or a missing "topics"/"1/0" key, because toObject yields an
// empty object for non-objects. Callers test isEmpty to tell the cases apart.
QJsonObject larkFixture()
{
    QFile file(PANEL_SOURCE_DIR "/tools/middleware-sim/fixtures/lark.json");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object()["topics"].toObject()["1/0"].toObject();
}

// The fixture without its blinking ports, so that only status changes paint.
QJsonObject steadyLarkFixture()
{
    QJsonObject document = larkFixture();
    QJsonArray slotList = document["slotList"].toArray();
    for (int i = 0; i < slotList.size(); ++i) {
        // QJsonArray and QJsonObject hold values, so each slot is copied, edited and written back.
        // The array is then reassigned to the document so the removal takes effect.
        QJsonObject slot = slotList[i].toObject();
        slot.remove("linkstatus");
        slotList[i] = slot;
    }
    document["slotList"] = slotList;
    return document;
}

QLabel *label(const QWidget *window, const char *name)
{
    // findChild searches all descendants by objectName and returns null when no label has that
    // name.
    return window->findChild<QLabel *>(name);
}

// The colour and size of a label's text, as the window's style sheet leaves them.
QColor textColour(QLabel *label)
{
    // ensurePolished applies the style sheet before the palette is read. Without it the label
    // could still report its unstyled colour.
    label->ensurePolished();
    return label->palette().color(label->foregroundRole());
}

int pointSize(QLabel *label)
{
    label->ensurePolished();
    return label->font().pointSize();
}

QString picture(const QWidget *window, const char *name)
{
    // Returns what RepaintGuard records as the label's picture, which tests compare with resource
    // paths.
    return RepaintGuard::picturePath(label(window, name));
}

} // namespace

class TestWidgetWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void bootSwitch_data();
    void bootSwitch();
    void bootWaitsForTheDocumentThenSwitchesOnce();
    void logoRule_data();
    void logoRule();

    void healthWords_data();
    void healthWords();
    void languageSwitchRestylesWithoutANewDocument();
    void usbEntries_data();
    void usbEntries();
    void controllerCardPictures();
    void addressRotation();
    void warningMarkFollowsLimitedStatus();
    void upgradePausesAndResumesTheSlotModel_data();
    void upgradePausesAndResumesTheSlotModel();
    void larkFixtureDrawsEverySlot();
    void badDocumentsNeverCrash_data();
    void badDocumentsNeverCrash();
    void repeatedDocumentRepaintsNothing();

private:
    // Created once in initTestCase and registered for the whole run, so every window reads this
    // same instance and init can reset it between tests.
    PolledDetailModel *m_detail = nullptr;
    // Holds the pictures and branding file that logoRule writes. QTemporaryDir removes it when the
    // test object is destroyed.
    QTemporaryDir m_dir;
};

void TestWidgetWindows::initTestCase()
{
    // logoRule writes into this directory, so the run stops here if it could not be created.
    QVERIFY(m_dir.isValid());
    // The windows fetch the detail model from the registry, so a stand-in that
    // can report limited status takes its place.
    m_detail = new PolledDetailModel();
    ModelManager::getInstance()->registerModelClass("DeviceDetailModel", m_detail);
}

void TestWidgetWindows::init()
{
    // Runs before every test function and data row. bootSwitch changes the init flag and other
    // tests poll documents or switch to English, so each test starts from: registry started, empty
    // detail with status 0, empty init status, Chinese.
    ModelManager::getInstance()->setInitStated(true);
    m_detail->poll(QJsonObject());
    deliver("DeviceInitStatusModel", QJsonObject());
    switchLanguage("zh");
}

void TestWidgetWindows::bootSwitch_data()
{
    QTest::addColumn<bool>("initStated");
    QTest::addColumn<QJsonObject>("initStatus");
    QTest::addColumn<QJsonObject>("document");
    QTest::addColumn<int>("replyStatus");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("page");

    // The rows show that reaching 100% and page 1 needs rate 100 plus either a modelId or reply
    // status 10. Otherwise the caption stops at 99%, a missing rate reads 0%, and a registry not
    // yet started leaves 0% whatever the rate.
    const QJsonObject withModel{{"modelId", 0x750D}};
    QTest::newRow("rate 100 with the document") << true << QJsonObject{{"rate", 100}} << withModel << 0
                                                << "Starting the system...... 100%" << 1;
    QTest::newRow("rate 100 without modelId waits at 99")
        << true << QJsonObject{{"rate", 100}} << QJsonObject() << 0 << "Starting the system...... 99%" << 0;
    QTest::newRow("limited status 10 finishes without modelId")
        << true << QJsonObject{{"rate", 100}} << QJsonObject() << 10 << "Starting the system...... 100%" << 1;
    QTest::newRow("no rate reads 0") << true << QJsonObject{{"other", 5}} << withModel << 0
                                     << "Starting the system...... 0%" << 0;
    QTest::newRow("middle rate") << true << QJsonObject{{"rate", 42}} << withModel << 0
                                 << "Starting the system...... 42%" << 0;
    QTest::newRow("registry not started: nothing moves")
        << false << QJsonObject{{"rate", 100}} << withModel << 0 << "Starting the system...... 0%" << 0;
}

void TestWidgetWindows::bootSwitch()
{
    QFETCH(bool, initStated);
    QFETCH(QJsonObject, initStatus);
    QFETCH(QJsonObject, document);
    QFETCH(int, replyStatus);
    QFETCH(QString, text);
    QFETCH(int, page);

    DeviceNoMarkModel branding;
    WidgetManager shell(nullptr, &branding);
    // The shell opens on page 0 with the boot window's 20 ms tick timer already running.
    QCOMPARE(shell.currentPage(), 0);
    QCOMPARE(shell.bootWindow()->tickTimer().interval(), 20);
    QVERIFY(shell.bootWindow()->tickTimer().isActive());

    // The flag, init status and detail document are all set before updateCaption is called by
    // hand. Calling it directly makes the check independent of the tick timer.
    ModelManager::getInstance()->setInitStated(initStated);
    deliver("DeviceInitStatusModel", initStatus);
    m_detail->poll(document, replyStatus);
    shell.bootWindow()->updateCaption();

    QCOMPARE(label(shell.bootWindow(), "label")->text(), text);
    QCOMPARE(shell.currentPage(), page);
    // The bar is checked only when a rate was sent and the registry is started. Page 1 expects
    // 100; otherwise the rate is capped at 99, so 42 stays 42 and 100 without modelId reads 99.
    if (initStatus.contains("rate") && initStated)
        QCOMPARE(shell.bootWindow()->findChild<QProgressBar *>("progressBar")->value(),
                 page == 1 ? 100 : qMin(initStatus["rate"].toInt(), 99));
}

void TestWidgetWindows::bootWaitsForTheDocumentThenSwitchesOnce()
{
    DeviceNoMarkModel branding;
    WidgetManager shell(nullptr, &branding);
    // Counts emissions of display, whose first argument is the page to switch to.
    QSignalSpy display(shell.bootWindow(), &BootWindow::display);
    deliver("DeviceInitStatusModel", QJsonObject{{"rate", 100}});

    // Rate 100 arrives while the detail document is still the empty one from init, so this call
    // must not emit.
    shell.bootWindow()->updateCaption();
    QCOMPARE(display.count(), 0);
    m_detail->poll(QJsonObject{{"modelId", 0x750D}});
    // Two calls after the modelId arrives must still give a single emission, so a switch is not
    // repeated on later ticks.
    shell.bootWindow()->updateCaption();
    shell.bootWindow()->updateCaption();

    QCOMPARE(display.count(), 1);
    QCOMPARE(display.first().first().toInt(), 1);
    QCOMPARE(shell.currentPage(), 1);
}

void TestWidgetWindows::logoRule_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("pictureSize"); // empty: no file at the named path
    QTest::addColumn<QSize>("bootShows");
    QTest::addColumn<QSize>("deviceShows");
    QTest::addColumn<bool>("builtIn");

    // Custom mode keeps the aspect ratio. 300x60 becomes 240x48 (factor 0.8) on the boot window
    // and 180x36 on the device window. 100x40 stays unscaled on boot but becomes 90x36 (factor
    // 0.9) on the device window.
    QTest::newRow("custom 300x60 scaled to fit") << 2 << QSize(300, 60) << QSize(240, 48) << QSize(180, 36) << false;
    QTest::newRow("custom 100x40 unscaled") << 2 << QSize(100, 40) << QSize(100, 40) << QSize(90, 36) << false;
    QTest::newRow("custom picture that does not load") << 2 << QSize() << QSize() << QSize() << false;
    QTest::newRow("neutral shows none") << 1 << QSize(100, 40) << QSize() << QSize() << false;
    QTest::newRow("standard shows the built-in logo") << 0 << QSize(100, 40) << QSize() << QSize() << true;
}

void TestWidgetWindows::logoRule()
{
    QFETCH(int, mode);
    QFETCH(QSize, pictureSize);
    QFETCH(QSize, bootShows);
    QFETCH(QSize, deviceShows);
    QFETCH(bool, builtIn);

    // The file name comes from the data tag with spaces replaced. Each row therefore writes its
    // own picture, and a row that writes none cannot pick up an earlier row's file.
    const QString logo = m_dir.filePath(QString("logo-%1.png").arg(QTest::currentDataTag()).replace(' ', '_'));
    // An empty size writes no file, so the branding names a path that does not exist.
    if (!pictureSize.isEmpty()) {
        QImage image(pictureSize, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(logo));
    }
    const QString brandingFile = m_dir.filePath("customCfg.json");
    QFile file(brandingFile);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Logo and icon point to the same picture. The mode number selects among the rows' custom,
    // neutral and standard cases.
    file.write(QJsonDocument(QJsonObject{{"nomarkMode", mode}, {"logo", logo}, {"icon", logo}}).toJson());
    file.close();
    DeviceNoMarkModel branding;
    branding.setFileName(brandingFile);

    WidgetManager shell(nullptr, &branding);
    const QLabel *bootLogo = label(shell.bootWindow(), "devName");
    const QLabel *deviceLogo = label(shell.deviceWindow(), "devImage");
    if (builtIn) {
        QCOMPARE(RepaintGuard::picturePath(bootLogo), QString(":/Lark/image/device_page/TARNIS LOGO.png"));
        QCOMPARE(RepaintGuard::picturePath(deviceLogo), QString(":/Lark/image/device_page/Lark_LOGO.png"));
    } else {
        // An expected empty size maps to QSize(0, 0), because a null pixmap reports 0x0 while a
        // default QSize is -1x-1.
        QCOMPARE(bootLogo->pixmap(Qt::ReturnByValue).size(), bootShows.isEmpty() ? QSize(0, 0) : bootShows);
        QCOMPARE(deviceLogo->pixmap(Qt::ReturnByValue).size(), deviceShows.isEmpty() ? QSize(0, 0) : deviceShows);
    }
    // These hold for every mode. isVisibleTo checks visibility relative to the boot window without
    // showing it.
    QVERIFY(!bootLogo->hasScaledContents());
    QVERIFY(shell.bootWindow()->findChild<QProgressBar *>("progressBar")->isVisibleTo(shell.bootWindow()));
}

void TestWidgetWindows::healthWords_data()
{
    QTest::addColumn<QJsonObject>("document");
    QTest::addColumn<QString>("temp");
    QTest::addColumn<QString>("volt");
    QTest::addColumn<QString>("fan");

    // Only value 1 makes temp or volt abnormal; 2 is drawn normal. A fan list with one entry at
    // status 1 among others reads abnormal, while fan status 2 reads normal.
    QTest::newRow("all normal") << QJsonObject{{"temp", 0}, {"volt", 0}} << "正常" << "正常" << "正常";
    QTest::newRow("temp 1 abnormal") << QJsonObject{{"temp", 1}} << "异常" << "正常" << "正常";
    QTest::newRow("temp 2 is drawn normal") << QJsonObject{{"temp", 2}} << "正常" << "正常" << "正常";
    QTest::newRow("volt 1 abnormal") << QJsonObject{{"volt", 1}} << "正常" << "异常" << "正常";
    QTest::newRow("a fan with status 1")
        << QJsonObject{{"fanList", QJsonArray{QJsonObject{{"status", 0}}, QJsonObject{{"status", 1}}}}} << "正常"
        << "正常" << "异常";
    QTest::newRow("fan status 2 is normal here")
        << QJsonObject{{"fanList", QJsonArray{QJsonObject{{"status", 2}}}}} << "正常" << "正常" << "正常";
}

void TestWidgetWindows::healthWords()
{
    QFETCH(QJsonObject, document);
    QFETCH(QString, temp);
    QFETCH(QString, volt);
    QFETCH(QString, fan);

    DeviceWindow window(nullptr, nullptr);
    const QColor red("#902222");
    const QColor green("#19750a");
    // Before the first document: normal, in the captions' family.
    QCOMPARE(textColour(label(&window, "tempSta")), green);
    // Checked before any poll, so these are the window's initial styling under the Chinese
    // language set by init.
    QCOMPARE(label(&window, "tempSta")->font().family(), QString("Noto Sans S Chinese"));

    m_detail->poll(document);
    QCOMPARE(label(&window, "tempSta")->text(), temp);
    QCOMPARE(label(&window, "voltSta")->text(), volt);
    QCOMPARE(label(&window, "fanSta")->text(), fan);
    // Colour follows the word: abnormal is drawn red, anything else green. Under Chinese the size
    // is 14 points.
    QCOMPARE(textColour(label(&window, "tempSta")), temp == "异常" ? red : green);
    QCOMPARE(textColour(label(&window, "voltSta")), volt == "异常" ? red : green);
    QCOMPARE(textColour(label(&window, "fanSta")), fan == "异常" ? red : green);
    QCOMPARE(pointSize(label(&window, "tempSta")), 14);
}

void TestWidgetWindows::languageSwitchRestylesWithoutANewDocument()
{
    DeviceWindow window(nullptr, nullptr);
    // A single document is polled. Both language switches below change text, colour and size with
    // no further poll.
    m_detail->poll(QJsonObject{{"temp", 1}, {"volt", 0}});
    const QColor red("#902222");
    const QColor green("#19750a");
    const QColor grey("#929292");

    switchLanguage("en");
    QCOMPARE(label(&window, "tempSta")->text(), QString("Abnormal"));
    QCOMPARE(textColour(label(&window, "tempSta")), red);
    // English uses 12 points where Chinese uses 14. Captions stay grey and keep the same font
    // family in both languages.
    QCOMPARE(pointSize(label(&window, "tempSta")), 12);
    QCOMPARE(label(&window, "voltSta")->text(), QString("Normal"));
    QCOMPARE(textColour(label(&window, "voltSta")), green);
    QCOMPARE(pointSize(label(&window, "voltSta")), 12);
    QCOMPARE(label(&window, "tempText")->text(), QString("Temperature:"));
    QCOMPARE(textColour(label(&window, "fanText")), grey);
    QCOMPARE(pointSize(label(&window, "fanText")), 12);
    QCOMPARE(label(&window, "fanText")->font().family(), QString("Noto Sans S Chinese"));
    QCOMPARE(label(&window, "wrongPos")->text(), QString("Device does not support this dual 4K input card."));

    switchLanguage("zh");
    QCOMPARE(label(&window, "tempSta")->text(), QString("异常"));
    QCOMPARE(textColour(label(&window, "tempSta")), red);
    QCOMPARE(pointSize(label(&window, "tempSta")), 14);
    QCOMPARE(label(&window, "voltText")->text(), QString("电源电压："));
    QCOMPARE(textColour(label(&window, "voltText")), grey);
    QCOMPARE(pointSize(label(&window, "voltText")), 14);
}

void TestWidgetWindows::usbEntries_data()
{
    QTest::addColumn<QJsonArray>("usbStatus");
    QTest::addColumn<QString>("usb0");
    QTest::addColumn<QString>("usb1");

    const QString in = ":/Lark/image/device_page/device_usb_in.png";
    const QString empty = ":/Lark/image/device_page/device_usb_normal.png";
    // Status 0 draws the normal picture and any listed non-zero status draws the "in" picture. An
    // unknown id is skipped, and lists of one or three entries leave both pictures as the first
    // poll in the test set them.
    auto usb = [](int id, int status) { return QJsonObject{{"usbId", id}, {"status", status}}; };
    QTest::newRow("two entries") << QJsonArray{usb(0, 0), usb(1, 3)} << empty << in;
    QTest::newRow("listed in reverse") << QJsonArray{usb(1, 0), usb(0, 1)} << in << empty;
    QTest::newRow("unknown id skipped") << QJsonArray{usb(5, 0), usb(1, 0)} << in << empty;
    QTest::newRow("three entries change nothing") << QJsonArray{usb(0, 0), usb(1, 0), usb(0, 0)} << in << in;
    QTest::newRow("one entry changes nothing") << QJsonArray{usb(0, 0)} << in << in;
}

void TestWidgetWindows::usbEntries()
{
    QFETCH(QJsonArray, usbStatus);
    QFETCH(QString, usb0);
    QFETCH(QString, usb1);

    DeviceWindow window(nullptr, nullptr);
    auto usb = [](int id) { return QJsonObject{{"usbId", id}, {"status", 1}}; };
    // Priming both ports with status 1 gives a known baseline, so rows that change nothing can
    // expect the "in" picture on both.
    m_detail->poll(QJsonObject{{"usbStatus", QJsonArray{usb(0), usb(1)}}});
    m_detail->poll(QJsonObject{{"usbStatus", usbStatus}});
    QCOMPARE(picture(&window, "usb0"), usb0);
    QCOMPARE(picture(&window, "usb1"), usb1);
}

void TestWidgetWindows::controllerCardPictures()
{
    DeviceWindow window(nullptr, nullptr);
    // Status 1 gives eth0 the "in" picture, and genlock extSignal 2 gives both gen0 and gen1 the
    // "in" picture.
    m_detail->poll(QJsonObject{{"status", 1}, {"genlock", QJsonObject{{"extSignal", 2}}}});
    QCOMPARE(picture(&window, "eth0"), QString(":/Lark/image/device_page/device_port_down_in.png"));
    QCOMPARE(picture(&window, "gen0"), QString(":/Lark/image/device_page/device_sdi_across_in.png"));
    QCOMPARE(picture(&window, "gen1"), QString(":/Lark/image/device_page/device_sdi_across_in.png"));

    // An empty document returns the pictures to normal rather than keeping the previous state.
    m_detail->poll(QJsonObject());
    QCOMPARE(picture(&window, "eth0"), QString(":/Lark/image/device_page/device_port_down_normal.png"));
    QCOMPARE(picture(&window, "gen1"), QString(":/Lark/image/device_page/device_sdi_across_normal.png"));
}

void TestWidgetWindows::addressRotation()
{
    DeviceWindow window(nullptr, nullptr);
    // The address label rotates on a 3000 ms timer that is running from construction.
    QCOMPARE(window.pollTimer().interval(), 3000);
    QVERIFY(window.pollTimer().isActive());
    const QJsonObject netInfo = m_detail->getDeviceNetInfo();
    // Three texts rotate and then wrap, so the fourth call shows the IP address again.
    const QStringList expected{netInfo["ipaddr"].toString(), netInfo["netmask"].toString(),
                               netInfo["gateway"].toString(), netInfo["ipaddr"].toString()};
    // Confirms the model supplied a prefixed address, so the loop compares real texts.
    // onIpPollingChanged is called directly instead of waiting for the timer.
    QVERIFY(expected[0].startsWith("IP:"));
    for (const QString &text : expected) {
        window.onIpPollingChanged();
        QCOMPARE(label(&window, "ipAddr")->text(), text);
    }
}

void TestWidgetWindows::warningMarkFollowsLimitedStatus()
{
    DeviceWindow window(nullptr, nullptr);
    // Hidden at first because init polled reply status 0.
    QVERIFY(label(&window, "warning")->isHidden());
    m_detail->poll(QJsonObject(), 10);
    // The handler is called by hand after each poll, so the test does not depend on when the
    // window reacts to dataChanged.
    window.onWaningChanged();
    QVERIFY(!label(&window, "warning")->isHidden());
    m_detail->poll(QJsonObject(), 0);
    window.onWaningChanged();
    QVERIFY(label(&window, "warning")->isHidden());
}

void TestWidgetWindows::upgradePausesAndResumesTheSlotModel_data()
{
    QTest::addColumn<QJsonObject>("progress");
    QTest::addColumn<int>("paused");
    QTest::addColumn<int>("resumed");

    // closeLoad fires once when processStatus is 1 and totalRate is 0. completed fires once when
    // totalRate is 100, whatever processStatus is. Half way and idle emit neither.
    QTest::newRow("upgrade starts") << QJsonObject{{"processStatus", 1}, {"totalRate", 0}} << 1 << 0;
    QTest::newRow("upgrade done") << QJsonObject{{"processStatus", 1}, {"totalRate", 100}} << 0 << 1;
    QTest::newRow("done report after the end") << QJsonObject{{"processStatus", 0}, {"totalRate", 100}} << 0 << 1;
    QTest::newRow("half way") << QJsonObject{{"processStatus", 1}, {"totalRate", 50}} << 0 << 0;
    QTest::newRow("idle") << QJsonObject{{"processStatus", 0}, {"totalRate", 0}} << 0 << 0;
}

void TestWidgetWindows::upgradePausesAndResumesTheSlotModel()
{
    QFETCH(QJsonObject, progress);
    QFETCH(int, paused);
    QFETCH(int, resumed);

    DeviceWindow window(nullptr, nullptr);
    // The registry returns a plain QObject, so the spies use string-based SIGNAL names.
    QObject *slotModel = ModelManager::getInstance()->getModel("deviceSlotModel");
    QSignalSpy pauses(slotModel, SIGNAL(closeLoad()));
    QSignalSpy resumes(slotModel, SIGNAL(completed()));
    deliver("DeviceUpgradeSta", progress);
    QCOMPARE(pauses.count(), paused);
    QCOMPARE(resumes.count(), resumed);
}

void TestWidgetWindows::larkFixtureDrawsEverySlot()
{
    const QJsonObject document = larkFixture();
    // Stops here if the fixture could not be read, instead of failing on every comparison below.
    QVERIFY(!document.isEmpty());
    DeviceWindow window(nullptr, nullptr);
    m_detail->poll(document);

    // Slot 2 of the fixture holds a dual-4K card in state 3.
    QVERIFY(!label(&window, "wrongPos")->isHidden());
    // Each SlotForm child is named slot0, slot1 and so on, and its inner "label" shows the card
    // kind.
    QCOMPARE(label(window.findChild<SlotForm *>("slot2"), "label")->text(), QString("MVR"));
    QCOMPARE(label(window.findChild<SlotForm *>("slot0"), "label")->text(), QString("IN"));
    QCOMPARE(label(window.findChild<SlotForm *>("slot3"), "label")->text(), QString("OUT"));
    QCOMPARE(picture(&window, "usb0"), QString(":/Lark/image/device_page/device_usb_in.png"));
    QCOMPARE(picture(&window, "usb1"), QString(":/Lark/image/device_page/device_usb_normal.png"));
}

void TestWidgetWindows::badDocumentsNeverCrash_data()
{
    QTest::addColumn<QJsonObject>("document");

    // Eight identical slots exceed the six that the row name refers to.
    QJsonArray eightSlots;
    for (int i = 0; i < 8; ++i)
        eightSlots.append(QJsonObject{{"modelId", 0x7B41}, {"cardType", 2}, {"status", 3},
                                      {"interfaces", QJsonArray{QJsonObject{{"interfaceType", 4}},
                                                                QJsonObject{{"interfaceType", 4}}}}});
    QTest::newRow("empty") << QJsonObject();
    // Every known key is given a value of the wrong JSON type.
    QTest::newRow("wrong types") << QJsonObject{{"slotList", "x"}, {"fanList", 3}, {"usbStatus", "two"},
                                                {"genlock", 1}, {"temp", "hot"}};
    QTest::newRow("more than six slots") << QJsonObject{{"slotList", eightSlots}};
    // Unknown model id, card type, status and interface type, with interface entries that are not
    // objects and a sender status given as a string.
    QTest::newRow("unknown card and kinds")
        << QJsonObject{{"slotList", QJsonArray{QJsonObject{
                           {"modelId", 0x7BEE}, {"cardType", 9}, {"status", 77},
                           {"interfaces", QJsonArray{QJsonObject{{"interfaceType", 99}, {"iSignal", 9}}, 5, "x"}},
                           {"senderInterfaceStatus", "none"}}}}};
}

void TestWidgetWindows::badDocumentsNeverCrash()
{
    QFETCH(QJsonObject, document);

    // Built with null branding so the whole shell takes the bad document, and the handlers are
    // then run by hand.
    WidgetManager shell(nullptr, nullptr);
    m_detail->poll(document);
    shell.deviceWindow()->onIpPollingChanged();
    shell.deviceWindow()->onWaningChanged();
    // Whatever the document, temp falls back to normal and eth0 to its normal picture.
    QCOMPARE(label(shell.deviceWindow(), "tempSta")->text(), QString("正常"));
    QCOMPARE(picture(shell.deviceWindow(), "eth0"), QString(":/Lark/image/device_page/device_port_down_normal.png"));
}

void TestWidgetWindows::repeatedDocumentRepaintsNothing()
{
    DeviceWindow window(nullptr, nullptr);
    // Polled before show so the first paint already includes the document.
    m_detail->poll(steadyLarkFixture());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Waiting for exposure and draining events lets the initial paints finish before the counter
    // is installed.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);

    // Counts the paint events each widget receives.
    struct PaintCounter : QObject
    {
        QHash<QObject *, int> paints;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                ++paints[watched];
            // Returning false lets every event still reach its widget; the filter only counts.
            return false;
        }
    } counter;
    // An application-wide filter sees paint events for every widget, not just the window.
    qApp->installEventFilter(&counter);

    m_detail->poll(steadyLarkFixture());
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    // An identical document must cause no paint at all.
    QVERIFY2(counter.paints.isEmpty(), "an unchanged document repainted widgets");

    QJsonObject hot = steadyLarkFixture();
    hot["temp"] = 1;
    m_detail->poll(hot);
    // QTRY_VERIFY retries while processing events, because the repaint is delivered
    // asynchronously.
    QTRY_VERIFY(counter.paints.contains(label(&window, "tempSta")));
    for (QObject *painted : counter.paints.keys()) {
        // Walks each painted object's parent chain, so neither a SlotForm nor anything inside one
        // may repaint when only temp changed.
        for (QObject *o = painted; o; o = o->parent())
            QVERIFY2(!o->inherits("SlotForm"), qPrintable("a slot repainted: " + painted->objectName()));
    }
    // The filter is removed before the local counter goes out of scope.
    qApp->removeEventFilter(&counter);
}

// QTEST_MAIN creates the application and runs the private slots. The moc include is needed because
// Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestWidgetWindows)
#include "tst_widgetwindows.moc"
