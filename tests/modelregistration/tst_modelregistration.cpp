/*
 * Checks the name registry that static registration fills before main(). The set of registered
 * names must match kCatalogue exactly, and each name must give a model whose class name is that
 * same name, the same object on every lookup. The tests register nothing themselves.
 */
#include "modelmanager.h"

#include <QtTest>

// Every model the screens can fetch by name registers itself while the
// program's static objects are built, before main() runs.
class TestModelRegistration : public QObject
{
    Q_OBJECT
private slots:
    void exactlyTheCatalogueIsRegistered();
    void eachNameGivesItsOwnModel_data();
    void eachNameGivesItsOwnModel();
};

namespace {
// Kept in no set order; both sides are sorted before comparing, since the order of static
// construction is not fixed.
const QStringList kCatalogue = {
    "DeviceGuideData",    "DeviceInitStatusModel",     "DeviceUDiskModel",          "DeviceUpgrade",
    "DeviceUpgradeSta",   "LanguageModel",             "DeviceGeneralModel",        "DeviceComModel",
    "DeviceRestoreFactoryModel", "DeviceFirwareVersionModel", "DeviceDetailModel", "ConfigModel",
    "deviceSlotModel",    "DeviceIpModel",             "ScreenDetailModel",         "ScreenListModel",
    "PresetListModel",    "ScreenOsdModel",            "Screen3DModel",             "CmdListModel",
    "CmdPlayModel",       "ScreenBrightnessModel",     "LcdConfigModel",
};
} // namespace

void TestModelRegistration::exactlyTheCatalogueIsRegistered()
{
    QStringList registered = ModelManager::getInstance()->modelNames();
    QStringList expected = kCatalogue;
    registered.sort();
    expected.sort();
    QCOMPARE(registered, expected);
}

void TestModelRegistration::eachNameGivesItsOwnModel_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : kCatalogue)
        QTest::newRow(qPrintable(name)) << name;
}

void TestModelRegistration::eachNameGivesItsOwnModel()
{
    QFETCH(QString, name);
    QObject *model = ModelManager::getInstance()->getModel(name);
    QVERIFY(model);
    // A model of another class registered under this name fails here even when the set of names is
    // right.
    QCOMPARE(QString::fromLatin1(model->metaObject()->className()), name);
    QCOMPARE(ModelManager::getInstance()->getModel(name), model);
}

QTEST_GUILESS_MAIN(TestModelRegistration)
#include "tst_modelregistration.moc"
