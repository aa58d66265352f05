/*
 * Tests language switching as the rest of the program sees it, through
 * QCoreApplication::translate. A language arrives as a "lang" document given to the LanguageModel
 * singleton, followed by its dataChanged signal. The TranslatorHelper singleton is expected to
 * answer that signal by loading a catalogue into its one QTranslator and emitting
 * translatorChanged. All tests share the two singletons and the application's installed
 * translators, so each test first delivers the language it needs. QtTest runs the slots in the
 * order they are declared, and the first test relies on running before any language has been
 * delivered.
 */
#include "languagemodel.h"
#include "translator.h"
#include "translatorhelper.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTranslator>
#include <QXmlStreamReader>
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
    void everyTextOfTheCodeHasItsEnglish();

private:
    static void deliverLanguage(const QJsonObject &document);
};

void TestTranslation::initTestCase()
{
    // Creates the helper before any language is delivered, so every later delivery has a listener.
    TranslatorHelper::getInstance();
}

void TestTranslation::deliverLanguage(const QJsonObject &document)
{
    // Setting the document is not enough on its own; the helper is expected to react to the
    // signal, so both steps are needed.
    LanguageModel::getInstance()->setJson(document);
    emit LanguageModel::getInstance()->dataChanged();
}

void TestTranslation::sourceTextsUntilTheFirstLanguageNotice()
{
    // No catalogue has been installed yet, so translate gives back the Chinese source text
    // unchanged.
    QCOMPARE(QCoreApplication::translate("ConfigureUpgradePage", "关闭"), QString("关闭"));
}

void TestTranslation::catalogueChoice_data()
{
    QTest::addColumn<QJsonObject>("document");
    QTest::addColumn<QString>("advanceClose");
    QTest::addColumn<QString>("notificationClose");

    QTest::newRow("en") << QJsonObject{{"lang", "en"}} << "Off" << "Close";
    QTest::newRow("zh shows the source texts") << QJsonObject{{"lang", "zh"}} << "关闭" << "关闭";
    // Only the exact lower-case "zh" keeps the source texts. Every other value falls back to
    // English, including "null", an unknown code, "ZH", an empty text and a missing key.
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
    QCOMPARE(QCoreApplication::translate("ConfigureUpgradePage", "关闭"), advanceClose);
    QCOMPARE(QCoreApplication::translate("NotificationPanel", "关闭"), notificationClose);
}

void TestTranslation::sameLanguageTwiceReloadsAndAnnouncesAgain()
{
    QSignalSpy announced(TranslatorHelper::getInstance(), &TranslatorHelper::translatorChanged);
    deliverLanguage({{"lang", "en"}});
    deliverLanguage({{"lang", "en"}});
    // A count of 2 shows that a second, identical delivery is handled again rather than skipped as
    // a repeat.
    QCOMPARE(announced.count(), 2);
    QCOMPARE(QCoreApplication::translate("NumberInputPanel", "确定"), QString("OK"));
}

void TestTranslation::translatorInstalledOnceHoweverOftenNotified()
{
    // Thirty deliveries that alternate languages and repeat "zh", to show that switching never
    // leaves extra translators behind.
    for (int i = 0; i < 10; ++i) {
        deliverLanguage({{"lang", "en"}});
        deliverLanguage({{"lang", "zh"}});
        deliverLanguage({{"lang", "zh"}});
    }
    deliverLanguage({{"lang", "en"}});
    // The helper's translator is its child object, so a count of 1 shows that switching reuses one
    // QTranslator instead of creating a new one each time.
    const QList<QTranslator *> translators = TranslatorHelper::getInstance()->findChildren<QTranslator *>();
    QCOMPARE(translators.size(), 1);
    // With the helper's one translator taken out, nothing of it is left to
    // answer: the source text shows.
    QVERIFY(QCoreApplication::removeTranslator(translators.first()));
    QCOMPARE(QCoreApplication::translate("NumberInputPanel", "确定"), QString("确定"));
    // The second removal fails, which shows the translator had been installed only once. A second
    // installation of the same pointer would still be in the list.
    QVERIFY(!QCoreApplication::removeTranslator(translators.first()));
    // Puts the translator back so that later tests find English still installed.
    QCoreApplication::installTranslator(translators.first());
    QCOMPARE(QCoreApplication::translate("NumberInputPanel", "确定"), QString("OK"));
}

void TestTranslation::translatorHandsTextsBack()
{
    // The translator is reached through the helper's "translator" property and called by name.
    // invokeMethod returns false when no invokable "tr" with that signature exists.
    QObject *translator = TranslatorHelper::getInstance()->property("translator").value<QObject *>();
    QCOMPARE(translator, Translator::getInstance());
    QString result;
    QVERIFY(QMetaObject::invokeMethod(translator, "tr", Q_RETURN_ARG(QString, result), Q_ARG(QString, "Off")));
    QCOMPARE(result, QString("Off"));
}

// The build extracts every text of the screens and the compact window with
// lupdate (translations/extracted.ts); the compiled English catalogue must
// translate each one in its own context, or the English panel shows Chinese.
void TestTranslation::everyTextOfTheCodeHasItsEnglish()
{
    // PANEL_EXTRACTED_TEXTS is defined by the build as the path of the extracted .ts file. The
    // file name is printed if it cannot be opened.
    QFile extracted(QStringLiteral(PANEL_EXTRACTED_TEXTS));
    QVERIFY2(extracted.open(QIODevice::ReadOnly), qPrintable(extracted.fileName()));
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/tr_en.qm")));

    QStringList missing;
    int texts = 0;
    QString context;
    QXmlStreamReader xml(&extracted);
    // Walks the .ts XML in document order. Each name element sets the current context, and each
    // source element after it is looked up in that context.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            const QString source = xml.readElementText();
            ++texts;
            // An empty result means the catalogue has no entry for this context and text pair.
            if (english.translate(context.toUtf8().constData(), source.toUtf8().constData()).isEmpty())
                missing << context + QLatin1String(": ") + source;
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Guards against an empty or wrong file passing with nothing checked.
    QVERIFY(texts > 0);
    QVERIFY2(missing.isEmpty(), qPrintable("no English (cmake --build build --target lupdate, then write it in "
                                           "resources/tr_en.ts):\n" + missing.join(QLatin1Char('\n'))));
}

// Creates a QCoreApplication without a GUI, which is all that translate and the signals need.
QTEST_GUILESS_MAIN(TestTranslation)
#include "tst_translation.moc"
