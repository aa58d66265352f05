#include "chassisidentification.h"
#include "devicedetailmodel.h"
#include "devicenomarkmodel.h"
#include "modelmanager.h"
#include "playermcastjpeg.h"
#include "powermanager.h"
#include "qtlog2.h"
#include "sysfsfile.h"
#include "translatorhelper.h"
#include "utility.h"
#include "videoitem.h"
#include "widgetmanager.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QFont>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QtQml>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QString uiSelector = QStringLiteral("Kite");
    if (argc > 1)
        uiSelector = QString::fromLocal8Bit(argv[1]);

    const QString modelId = ChassisIdentification::readModelId();
    const QString designation = ChassisIdentification::designationFor(modelId);
    if (!designation.isEmpty())
        DeviceDetailModel::deviceType = designation;

    LOG_INFO("modelId is %s", qUtf8Printable(modelId));
    std::puts("-----------------TARNIS!!!!-----------------");
    std::fflush(stdout);
    LOG_INFO("deviceType is %s", qUtf8Printable(DeviceDetailModel::deviceType));
    LOG_INFO("localTime is %s",
             qUtf8Printable(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"))));

    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    auto *app = new QApplication(argc, argv);
    QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));

    auto *font = new QFont();
    font->setFamily(QStringLiteral("Noto Sans S Chinese"));
    QApplication::setFont(*font);

    // The preview player, the power watcher and the branding model live as long
    // as the process, like the singletons.
    auto *player = new PlayerMCastJpeg();
    auto *engine = new QQmlApplicationEngine();
    auto *deviceNoMarkModel = new DeviceNoMarkModel();

    qmlRegisterType<VideoItem>("VideoItem", 1, 0, "VideoItem");
    QQmlContext *context = engine->rootContext();
    context->setContextProperty(QStringLiteral("player"), player);
    context->setContextProperty(QStringLiteral("ModelManager"), ModelManager::getInstance());
    context->setContextProperty(QStringLiteral("TranslatorHelper"), TranslatorHelper::getInstance());
    context->setContextProperty(QStringLiteral("Utility"), Utility::getInstance());
    context->setContextProperty(QStringLiteral("PowerManager"), new PowerManager());
    context->setContextProperty(QStringLiteral("DeviceNoMarkModel"), deviceNoMarkModel);

    auto *widgetManager = new WidgetManager(nullptr, deviceNoMarkModel);
    if (uiSelector == QLatin1String("lark") || uiSelector == QLatin1String("Lark")) {
        SysfsFile::writeValue(QStringLiteral("/sys/class/backlight/gpio-backlight.0/brightness"), "10");
        widgetManager->show();
    } else {
        engine->load(QUrl(QStringLiteral("qrc:/main.qml")));
    }

    QTimer::singleShot(0, ModelManager::getInstance(), &ModelManager::init);

    const int exitCode = app->exec();
    delete widgetManager;
    delete engine;
    delete font;
    delete app;
    return exitCode;
}
