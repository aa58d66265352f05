#include "panelstartup.h"
#include "scratchsysroot.h"
#include "widgetmanager.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtTest>

namespace {
const QString kBacklight = QStringLiteral("/sys/class/backlight/gpio-backlight.0/brightness");
}

// The touch models never show the compact model's widget shell, so start-up
// builds it only once the touch UI has put its first frame on the screen;
// the compact model shows it at once and loads no touch UI.
class TestPanelStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void touchUiBuildsTheHiddenShellAfterItsFirstFrame();
    void compactModelShowsTheShellAtOnce();
};

void TestPanelStartup::initTestCase()
{
    // Nothing listens here, so the registry never reaches a real Middleware.
    qputenv("PANEL_MIDDLEWARE", "127.0.0.1:9");
}

void TestPanelStartup::touchUiBuildsTheHiddenShellAfterItsFirstFrame()
{
    ScratchSysroot sysroot;
    QVERIFY(sysroot.write(kBacklight, ""));
    const PanelStartup startup(QStringLiteral("Kite"));
    QCOMPARE(QApplication::font().family(), QStringLiteral("Noto Sans S Chinese"));

    auto *window = qobject_cast<QQuickWindow *>(startup.engine()->rootObjects().value(0));
    QVERIFY(window);
    QVERIFY(!startup.widgetManager());
    QSignalSpy firstFrame(window, &QQuickWindow::frameSwapped);
    QVERIFY(firstFrame.wait(10000));
    // Not from inside the frame's own signal: the frame is shown first.
    QVERIFY(!startup.widgetManager());

    QTRY_VERIFY(startup.widgetManager());
    QVERIFY(!startup.widgetManager()->isVisible());
    QCOMPARE(startup.widgetManager()->currentPage(), 0);
    QCOMPARE(sysroot.read(kBacklight), QByteArray());
}

void TestPanelStartup::compactModelShowsTheShellAtOnce()
{
    ScratchSysroot sysroot;
    QVERIFY(sysroot.write(kBacklight, ""));
    const PanelStartup startup(QStringLiteral("Lark"));

    QVERIFY(startup.engine()->rootObjects().isEmpty());
    QVERIFY(startup.widgetManager());
    QVERIFY(startup.widgetManager()->isVisible());
    QCOMPARE(sysroot.read(kBacklight), QByteArray("10\n"));
}

QTEST_MAIN(TestPanelStartup)
#include "tst_panelstartup.moc"
