/*
 * Starts the panel: takes the UI selector from the first argument (default Kite), replaces the
 * device type when the chassis model id maps to a designation, logs identity and start time, then
 * creates the application with a blank cursor and runs its event loop.
 */
#include "chassisidentification.h"
#include "devicedetailmodel.h"
#include "panelstartup.h"
#include "qtlog2.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>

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

    // Must be set before the application object is constructed to take effect.
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));

    const PanelStartup startup(uiSelector);
    return app.exec();
}
