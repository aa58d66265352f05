/*
 * Checks the settings models (ConfigModel, LcdConfigModel and LanguageModel) against a
 * ConnectedRegistry whose fake middleware answers the language and LCD reads set in initTestCase.
 * ConfigModel's setters are observed three ways: the sigflush count, the log lines the registry
 * collects and the Config.json the model writes into the registry's working directory.
 * LcdConfigModel is checked through its text and typed properties and its writes on 0x0143;
 * LanguageModel through its fallback to English. The models are shared singletons, so most tests
 * first set the state they need with setJson. The test order matters at the start:
 * onlyTheLanguageIsReadEarly runs before initComplete has been called.
 */
#include "configmodel.h"
#include "connectedregistry.h"
#include "deviceinitstatusmodel.h"
#include "languagemodel.h"
#include "lcdconfigmodel.h"
#include "modelmanager.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QtTest>

namespace {

// Each int is narrowed to char, keeping its low 8 bits, to spell out a request's four argument
// bytes.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(char(value));
    return result;
}

} // namespace

class TestSettingsModels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void onlyTheLanguageIsReadEarly();
    void configSetterCalledTwice_data();
    void configSetterCalledTwice();
    void lightEffectTextCreatesTheObject();
    void screenSaverHeldAndGivenBack_data();
    void screenSaverHeldAndGivenBack();
    void allScreenBrightnessGoesToTheMiddlewareOnly();
    void webLockAndLcdOffTexts_data();
    void webLockAndLcdOffTexts();
    void lcdDataIsSentUnaltered();
    void resendSendsTheWorkingCopy();
    void languageFallsBackToEnglish_data();
    void languageFallsBackToEnglish();

private:
    // A missing or unreadable file gives an empty object, and so does text that is not a JSON
    // object.
    QJsonObject configFile() const;
    // Counts how often the record appears in the log the registry collects; tests compare counts
    // taken before and after a call.
    int logCount(const QByteArray &record) const;

    ConnectedRegistry m_registry;
};

void TestSettingsModels::initTestCase()
{
    // The replies are set before start() so that the very first reads after start already receive
    // them.
    m_registry.middleware().setReply(0x0115, QJsonObject{{"lang", "zh"}});
    m_registry.middleware().setReply(0x0143, QJsonObject{{"webLockEnable", "0"}});
    QVERIFY(m_registry.start());
}

void TestSettingsModels::onlyTheLanguageIsReadEarly()
{
    // Before the boot screen declares initialisation complete only the early
    // topics are asked for.
    QTRY_VERIFY(ModelManager::getInstance()->initStated());
    QTRY_COMPARE(LanguageModel::getInstance()->json(), (QJsonObject{{"lang", "zh"}}));
    // Before initComplete, nothing has asked for the LCD topic even though the language has been
    // read.
    QVERIFY(m_registry.middleware().requestsFor(0x0143).isEmpty());

    DeviceInitStatusModel::getInstance()->initComplete();
    // Forces a load now instead of waiting for a reload tick, so the read arrives within
    // waitForRead's limit.
    emit LcdConfigModel::getInstance()->requestLoad();
    QVERIFY(m_registry.waitForRead(0x0143, bytes({0, 0, 0, 0})));
}

QJsonObject TestSettingsModels::configFile() const
{
    QFile file(QDir(m_registry.workingDirectory()).filePath("Config.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

int TestSettingsModels::logCount(const QByteArray &record) const
{
    return m_registry.log().count(record);
}

void TestSettingsModels::configSetterCalledTwice_data()
{
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("changeSignal");
    QTest::addColumn<int>("flushes");
    QTest::addColumn<QByteArray>("record");

    // Columns: the property or invokable to call, the Config.json key (a '/' marks a nested key),
    // a change signal expected once, the flush count for two calls with the same value, and the
    // log line each flush leaves. Rows with 2 flush on every call; rows with 1 flush only when the
    // value changes.
    QTest::newRow("brightness") << QByteArray("lcdBrightness") << "lcdBrightness" << QByteArray() << 2
                                << QByteArray("Set LcdBrightness is: 50");
    QTest::newRow("return time-out") << QByteArray("lcdReturnTimeOut") << "lcdReturnTimeOut"
                                     << QByteArray(SIGNAL(lcdReturnTimeOutChanged())) << 1
                                     << QByteArray("Set LcdReturnTimeOut is: 50");
    QTest::newRow("off time-out") << QByteArray("lcdOffTimeOut") << "lcdOffTimeOut"
                                  << QByteArray(SIGNAL(lcdOffTimeOutChanged())) << 1
                                  << QByteArray("Set LcdOffTimeOut is: 50");
    QTest::newRow("lock") << QByteArray("lcdLockEnable") << "lcdLockEnable"
                          << QByteArray(SIGNAL(lcdLockTimeOutChanged())) << 1
                          << QByteArray("Set LcdLockEnable is: 50");
    QTest::newRow("off enable") << QByteArray("setLcdOffEnable") << "lcdOffEnable" << QByteArray() << 2
                                << QByteArray("Set LcdOffEnable is: 50");
    QTest::newRow("light effect") << QByteArray("lcdLightEffectEnable") << "lightEffect/enable" << QByteArray()
                                  << 2 << QByteArray("Set LcdLightEffectEnable is: 50");
}

void TestSettingsModels::configSetterCalledTwice()
{
    QFETCH(QByteArray, setting);
    QFETCH(QString, key);
    QFETCH(QByteArray, changeSignal);
    QFETCH(int, flushes);
    QFETCH(QByteArray, record);

    ConfigModel *model = ConfigModel::getInstance();
    QTRY_VERIFY(!configFile().isEmpty());
    model->setJson(configFile());
    QSignalSpy flushed(model, &BaseModel::sigflush);
    // A spy is made only when the row names a signal; otherwise the pointer is null and the count
    // check is skipped.
    QScopedPointer<QSignalSpy> changed(changeSignal.isEmpty() ? nullptr : new QSignalSpy(model, changeSignal));
    const int recordsBefore = logCount(record);

    for (int call = 0; call < 2; ++call) {
        // Names starting with "set" are invokable methods rather than properties, so they are
        // called by name with an int argument.
        if (setting.startsWith("set"))
            QVERIFY(QMetaObject::invokeMethod(model, setting.constData(), Q_ARG(int, 50)));
        else
            QVERIFY(model->setProperty(setting.constData(), 50));
    }

    QCOMPARE(flushed.count(), flushes);
    if (changed)
        QCOMPARE(changed->count(), 1);
    // Every flush logs the record once, so the number of new log lines equals the number of
    // flushes.
    QCOMPARE(logCount(record) - recordsBefore, flushes);
    // For "lightEffect/enable", the path is ["lightEffect", "enable"], and the value is read from
    // the nested object; only one level of nesting is handled.
    const QStringList path = key.split('/');
    auto stored = [&] {
        const QJsonObject file = configFile();
        return path.size() == 1 ? file.value(path[0]) : file.value(path[0]).toObject().value(path[1]);
    };
    // QTRY waits because the file may be written after the setter returns.
    QTRY_COMPARE(stored(), QJsonValue(50));
    if (!setting.startsWith("set"))
        QCOMPARE(model->property(setting.constData()).toInt(), 50);
}

void TestSettingsModels::lightEffectTextCreatesTheObject()
{
    ConfigModel *model = ConfigModel::getInstance();
    // The state has no lightEffect object, so the run text reads as empty.
    model->setJson(QJsonObject{{"lcdBrightness", 30}});
    QCOMPARE(model->lcdLightEffectRun(), QString());

    // Setting the text creates the lightEffect object with a runlight key and leaves lcdBrightness
    // in place.
    model->setLcdLightEffectRun("abc");

    QCOMPARE(model->json(), (QJsonObject{{"lcdBrightness", 30}, {"lightEffect", QJsonObject{{"runlight", "abc"}}}}));
    QCOMPARE(model->lcdLightEffectRun(), QStringLiteral("abc"));
    // The file must end up equal to the model's whole state.
    QTRY_COMPARE(configFile(), model->json());
}

// A notice that must outlast the return-home timer holds it off with thirty
// days; its button gives back the operator's own time, and where asked the
// LCD-off time the model holds.
void TestSettingsModels::screenSaverHeldAndGivenBack_data()
{
    QTest::addColumn<bool>("withLcdOff");
    QTest::addColumn<QJsonObject>("given");
    QTest::newRow("return-home time") << false << QJsonObject{{"ScreenSaverTimeout", 120}};
    QTest::newRow("and LCD-off time") << true << QJsonObject{{"ScreenSaverTimeout", 120}, {"lcdOffTimeOut", 0}};
}

void TestSettingsModels::screenSaverHeldAndGivenBack()
{
    QFETCH(bool, withLcdOff);
    QFETCH(QJsonObject, given);

    ConfigModel *model = ConfigModel::getInstance();
    model->setJson(QJsonObject{{"ScreenSaverTimeout", 90}, {"ScreenBrightness", 80}});
    // The saved time, 120, differs from the 90 in the state, so the restored value shows that the
    // restore took the saved time.
    model->setSavedScreemTimeout(120);

    model->holdScreenSaver();
    // The held value reaches both the property and Config.json.
    QCOMPARE(model->screenSaverTimeout(), int(ConfigModel::HeldScreenSaverSeconds));
    QTRY_COMPARE(configFile().value("ScreenSaverTimeout").toInt(), 2592000);

    model->restoreScreenSaver(withLcdOff);
    // ScreenBrightness is kept through the hold and restore, and each key from the row is added on
    // top of it.
    QJsonObject expected{{"ScreenBrightness", 80}};
    for (auto it = given.begin(); it != given.end(); ++it)
        expected.insert(it.key(), it.value());
    QTRY_COMPARE(configFile(), expected);
    QCOMPARE(model->screenSaverTimeout(), 120);
    QCOMPARE(model->screenBrightness(), 80);
}

void TestSettingsModels::allScreenBrightnessGoesToTheMiddlewareOnly()
{
    ConfigModel *model = ConfigModel::getInstance();
    // This test expects 100 before it sets anything.
    QCOMPARE(model->allScreenBrightness(), 100);
    QSignalSpy flushed(model, &BaseModel::sigflush);
    m_registry.middleware().clearRequests();

    // Set through the property system, by name.
    model->setProperty("allScreenBrightness", 42);

    const FakeMiddleware::Request request = m_registry.waitForWrite(0x0123);
    QCOMPARE(request.argumentBytes, bytes({0, 0, 0, 0}));
    QCOMPARE(request.json, (QJsonObject{{"deviceId", 0}, {"allScreenBrightness", 42}}));
    QCOMPARE(model->allScreenBrightness(), 42);
    // No sigflush, so this value goes to the middleware but not through the model's flush.
    QCOMPARE(flushed.count(), 0);
}

void TestSettingsModels::webLockAndLcdOffTexts_data()
{
    QTest::addColumn<QJsonObject>("state");
    QTest::addColumn<QString>("weblock");
    QTest::addColumn<QString>("lcdoff");
    // The typed reads the screens bind to: the lock is the number 1, the
    // LCD-off time a number (-1 while unknown), the screen pane any number
    // but 0.
    QTest::addColumn<bool>("webLocked");
    QTest::addColumn<int>("lcdOffSeconds");
    QTest::addColumn<bool>("screenPaneShown");

    // Text values give the text properties as they are, but the typed reads stay false, -1 and
    // false, because they accept only numbers.
    QTest::newRow("texts") << QJsonObject{{"webLockEnable", "1"}, {"lcdOffTimeOut", "60"}} << "1" << "60" << false
                           << -1 << false;
    // Numbers do the reverse: the text properties fall back to "0", and the typed reads take the
    // values.
    QTest::newRow("numbers are not texts")
        << QJsonObject{{"webLockEnable", 1}, {"lcdOffTimeOut", 60}, {"lcdScreenDisplay", 1}} << "0" << "0" << true
        << 60 << true;
    QTest::newRow("unlocked, never off, no screen pane")
        << QJsonObject{{"webLockEnable", 0}, {"lcdOffTimeOut", 0}, {"lcdScreenDisplay", 0}} << "0" << "0" << false
        << 0 << false;
    // Empty texts and an absent state both fall back to "0" for the texts and -1 for the LCD-off
    // time.
    QTest::newRow("empty texts") << QJsonObject{{"webLockEnable", ""}, {"lcdOffTimeOut", ""}} << "0" << "0" << false
                                 << -1 << false;
    QTest::newRow("absent") << QJsonObject() << "0" << "0" << false << -1 << false;
}

void TestSettingsModels::webLockAndLcdOffTexts()
{
    QFETCH(QJsonObject, state);
    QFETCH(QString, weblock);
    QFETCH(QString, lcdoff);

    LcdConfigModel *model = LcdConfigModel::getInstance();
    model->setJson(state);
    QCOMPARE(model->property("weblock").toString(), weblock);
    QCOMPARE(model->property("lcdoff").toString(), lcdoff);
    QFETCH(bool, webLocked);
    QFETCH(int, lcdOffSeconds);
    QFETCH(bool, screenPaneShown);
    QCOMPARE(model->webLocked(), webLocked);
    QCOMPARE(model->lcdOffSeconds(), lcdOffSeconds);
    QCOMPARE(model->screenPaneShown(), screenPaneShown);
}

void TestSettingsModels::lcdDataIsSentUnaltered()
{
    LcdConfigModel *model = LcdConfigModel::getInstance();
    QSignalSpy webLock(model, &LcdConfigModel::webLockChanged);
    QSignalSpy lcdOff(model, &LcdConfigModel::lcdoffChanged);
    m_registry.middleware().clearRequests();
    const QJsonObject edited{{"webLockEnable", "0"}, {"lcdOffTimeOut", "120"}, {"lcdScreenDisplay", 1}};

    // setlcdData returns 0 once it has sent the write.
    QCOMPARE(model->setlcdData(edited), 0);

    const FakeMiddleware::Request request = m_registry.waitForWrite(0x0143);
    QCOMPARE(request.argumentBytes, bytes({0, 0, 0, 0}));
    // The body arrives exactly as given, with the strings still strings.
    QCOMPARE(request.json, edited);

    // A new state from the Middleware reaches both texts.
    m_registry.middleware().setReply(0x0143, edited);
    // The reply is set to the edited state, so this load brings "120" back from the middleware.
    emit model->requestLoad();
    QTRY_COMPARE(model->property("lcdoff").toString(), QStringLiteral("120"));
    // At least one emission each, since an earlier load may have changed the texts as well.
    QVERIFY(webLock.count() >= 1);
    QVERIFY(lcdOff.count() >= 1);
}

// The advanced pane hands the device's own LCD settings back to it, as they are.
void TestSettingsModels::resendSendsTheWorkingCopy()
{
    LcdConfigModel *model = LcdConfigModel::getInstance();
    const QJsonObject shown{{"deviceId", 0}, {"webLockEnable", 0}, {"lcdOffTimeOut", 45}, {"lcdScreenDisplay", 1}};
    // The state includes deviceId, and resend must send the state exactly as held, deviceId
    // included.
    model->setJson(shown);
    m_registry.middleware().clearRequests();

    model->resend();

    const FakeMiddleware::Request request = m_registry.waitForWrite(0x0143);
    QCOMPARE(request.argumentBytes, bytes({0, 0, 0, 0}));
    // The body equals the held state, numbers and all.
    QCOMPARE(request.json, shown);
}

void TestSettingsModels::languageFallsBackToEnglish_data()
{
    QTest::addColumn<QJsonObject>("state");
    QTest::addColumn<QString>("lang");
    // Both the missing key and an empty string fall back to "en".
    QTest::newRow("no answer yet") << QJsonObject() << "en";
    QTest::newRow("empty") << QJsonObject{{"lang", ""}} << "en";
    QTest::newRow("chinese") << QJsonObject{{"lang", "zh"}} << "zh";
}

void TestSettingsModels::languageFallsBackToEnglish()
{
    QFETCH(QJsonObject, state);
    QFETCH(QString, lang);

    LanguageModel *model = LanguageModel::getInstance();
    model->setJson(state);
    QCOMPARE(model->property("lang").toString(), lang);
    // The log records the raw value: empty for the first two rows, not the "en" fallback.
    QVERIFY(m_registry.log().contains("lang value is: " + state.value("lang").toString().toUtf8()));
}

QTEST_GUILESS_MAIN(TestSettingsModels)
#include "tst_settingsmodels.moc"
