#include "chassisidentification.h"
#include "devicedetailmodel.h"
#include "modelmanager.h"
#include "panelcontext.h"
#include "qtlog2.h"
#include "sysfsfile.h"
#include "widgetmanager.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QFont>
#include <QQmlApplicationEngine>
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

    // The player, the power watcher and the branding model live as long as the
    // process, like the singletons, so the context is never deleted.
    auto *panelContext = new PanelContext();
    auto *engine = new QQmlApplicationEngine();
    panelContext->publish(engine);

    auto *widgetManager = new WidgetManager(nullptr, panelContext->deviceNoMarkModel());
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
