#include "languagemodel.h"
#include "translator.h"
#include "translatorhelper.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

class TestTranslation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sourceTextsUntilTheFirstLanguageNotice();
    void catalogueChoice_data();
    void catalogueChoice();
    void sameLanguageTwiceReloadsAndAnnouncesAgain();
    void translatorInstalledOnceHoweverOftenNotified();
    void translatorHandsTextsBack();

private:
    static void deliverLanguage(const QJsonObject &document);
};

void TestTranslation::initTestCase()
{
    TranslatorHelper::getInstance();
}

void TestTranslation::deliverLanguage(const QJsonObject &document)
{
    LanguageModel::getInstance()->setJson(document);
    emit LanguageModel::getInstance()->dataChanged();
}

void TestTranslation::sourceTextsUntilTheFirstLanguageNotice()
{
    QCOMPARE(QCoreApplication::translate("ConfigureAdvanceWin", "关闭"), QString("关闭"));
}

void TestTranslation::catalogueChoice_data()
{
    QTest::addColumn<QJsonObject>("document");
    QTest::addColumn<QString>("advanceClose");
    QTest::addColumn<QString>("notificationClose");

    QTest::newRow("en") << QJsonObject{{"lang", "en"}} << "Off" << "Close";
    QTest::newRow("zh shows the source texts") << QJsonObject{{"lang", "zh"}} << "关闭" << "关闭";
    QTest::newRow("first-run null") << QJsonObject{{"lang", "null"}} << "Off" << "Close";
    QTest::newRow("unknown code") << QJsonObject{{"lang", "fr"}} << "Off" << "Close";
    QTest::newRow("upper-case ZH is not zh") << QJsonObject{{"lang", "ZH"}} << "Off" << "Close";
    QTest::newRow("empty") << QJsonObject{{"lang", ""}} << "Off" << "Close";
    QTest::newRow("absent") << QJsonObject() << "Off" << "Close";
}

void TestTranslation::catalogueChoice()
{
    QFETCH(QJsonObject, document);
    QFETCH(QString, advanceClose);
    QFETCH(QString, notificationClose);

    // From Chinese first, so a catalogue that failed to load cannot pass as English.
    deliverLanguage({{"lang", "zh"}});
    deliverLanguage(document);
    // The same source text reads differently by context.
    QCOMPARE(QCoreApplication::translate("ConfigureAdvanceWin", "关闭"), advanceClose);
    QCOMPARE(QCoreApplication::translate("NotificationPanel", "关闭"), notificationClose);
}

void TestTranslation::sameLanguageTwiceReloadsAndAnnouncesAgain()
{
    QSignalSpy announced(TranslatorHelper::getInstance(), &TranslatorHelper::translatorChanged);
    deliverLanguage({{"lang", "en"}});
    deliverLanguage({{"lang", "en"}});
    QCOMPARE(announced.count(), 2);
    QCOMPARE(QCoreApplication::translate("NotificationPanel", "确定"), QString("OK"));
}

void TestTranslation::translatorInstalledOnceHoweverOftenNotified()
{
    for (int i = 0; i < 10; ++i) {
        deliverLanguage({{"lang", "en"}});
        deliverLanguage({{"lang", "zh"}});
        deliverLanguage({{"lang", "zh"}});
    }
    deliverLanguage({{"lang", "en"}});
    const QList<QTranslator *> translators = TranslatorHelper::getInstance()->findChildren<QTranslator *>();
    QCOMPARE(translators.size(), 1);
    // With the helper's one translator taken out, nothing of it is left to
    // answer: the source text shows.
    QVERIFY(QCoreApplication::removeTranslator(translators.first()));
    QCOMPARE(QCoreApplication::translate("NotificationPanel", "确定"), QString("确定"));
    QVERIFY(!QCoreApplication::removeTranslator(translators.first()));
    QCoreApplication::installTranslator(translators.first());
    QCOMPARE(QCoreApplication::translate("NotificationPanel", "确定"), QString("OK"));
}

void TestTranslation::translatorHandsTextsBack()
{
    QObject *translator = TranslatorHelper::getInstance()->property("translator").value<QObject *>();
    QCOMPARE(translator, Translator::getInstance());
    QString result;
    QVERIFY(QMetaObject::invokeMethod(translator, "tr", Q_RETURN_ARG(QString, result), Q_ARG(QString, "Off")));
    QCOMPARE(result, QString("Off"));
}

QTEST_GUILESS_MAIN(TestTranslation)
#include "tst_translation.moc"
