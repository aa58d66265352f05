/*
 * Runs the artwork renderer as a separate process and checks what it leaves behind: the exit code,
 * the text on standard error, and the pictures, QML and C++ files it writes. init() rebuilds a
 * temporary folder before every test function and data row, holding a palette and a few SVG
 * sources, so nothing written in one case reaches the next. Each case then writes its own manifest
 * or template and calls run(). With no arguments, run() renders art/ into out/; the --theme,
 * --header and --fill modes are reached by passing arguments explicitly. Pictures are checked by
 * reading back sizes, pixel colours and alpha, and generated text by loading it in QML or
 * searching it.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

// Runs the real renderer over a small artwork folder, as the build does.
class TestArtworkRender : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void rendersEveryLineAtItsPathSizeAndState();
    void opaquePicturesCarryNoAlphaChannel();
    void faultyLineStopsTheBuildNamingTheLine_data();
    void faultyLineStopsTheBuildNamingTheLine();
    void faultyPaletteStopsTheBuildNamingTheLine_data();
    void faultyPaletteStopsTheBuildNamingTheLine();
    void themeGivesScreensEveryPaletteColour();
    void headerGivesCodeEveryPaletteColour();
    void fillColoursTemplatesOrStopsAtUnknownNames();

private:
    void write(const QString &name, const QByteArray &content);
    int run(QString *errors, const QStringList &arguments = {});

    // Recreated by init() for every test function and data row; reset() destroys the previous
    // folder together with its files.
    QScopedPointer<QTemporaryDir> m_dir;
};

static const QByteArray kPalette = "# states\nlive #27bc0d\nalert #ed3e3e\nbg #292952\n# screens\nveil #80000000\n";
// A square of the state colour inside a frame of the background colour.
static const QByteArray kStateSquare =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" viewBox=\"0 0 10 10\">"
    "<rect width=\"10\" height=\"10\" fill=\"@bg@\"/><rect x=\"2\" y=\"2\" width=\"6\" height=\"6\" fill=\"@state@\"/>"
    "</svg>";
// Fills its whole 4 by 2 viewBox with @bg@, so no pixel is transparent; at 64x32 it keeps its 2:1
// shape.
static const QByteArray kPlain = "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" viewBox=\"0 0 4 2\">"
                                 "<rect width=\"4\" height=\"2\" fill=\"@bg@\"/></svg>";
// A round dot: its corners stay transparent.
static const QByteArray kDot = "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" viewBox=\"0 0 10 10\">"
                               "<circle cx=\"5\" cy=\"5\" r=\"4\" fill=\"@bg@\"/></svg>";

void TestArtworkRender::init()
{
    // reset() deletes the previous directory before the new one is made, so every case starts from
    // the same set of files.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // mkpath creates art/ and art/icons together, because write() creates no directories of its
    // own.
    QVERIFY(QDir(m_dir->path()).mkpath("art/icons"));
    write("art/palette.txt", kPalette);
    write("art/icons/square.svg", kStateSquare);
    write("art/icons/plain.svg", kPlain);
    write("art/icons/dot.svg", kDot);
    // The fault cases rely on three sources: broken.svg stops mid-attribute, unknown.svg names
    // @glow@, which the palette lacks, and veil.svg fills with a translucent palette colour.
    write("art/icons/broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=");
    write("art/icons/unknown.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect fill=\"@glow@\"/></svg>");
    write("art/icons/veil.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect fill=\"@veil@\"/></svg>");
}

// Overwrites any file of that name. A failed QVERIFY returns only from this helper, so the calling
// test goes on and fails later, at its own checks.
void TestArtworkRender::write(const QString &name, const QByteArray &content)
{
    QFile file(QDir(m_dir->path()).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Renders art/ into out/ unless other arguments are given.
int TestArtworkRender::run(QString *errors, const QStringList &arguments)
{
    // ARTWORK_RENDER_EXECUTABLE is a macro naming the program under test.
    QProcess process;
    process.start(ARTWORK_RENDER_EXECUTABLE,
                  arguments.isEmpty() ? QStringList{m_dir->filePath("art"), m_dir->filePath("out")} : arguments);
    // A program that never starts, or does not finish within 30 seconds, gives -1, which no case
    // expects. In that case errors is left untouched.
    if (!process.waitForFinished(30000))
        return -1;
    *errors = QString::fromUtf8(process.readAllStandardError());
    // A crash gives -1 instead of its exit code, so it can pass neither as success (0) nor as the
    // deliberate build failure (1).
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void TestArtworkRender::rendersEveryLineAtItsPathSizeAndState()
{
    // One manifest exercises every accepted form: a '#' comment, a blank line, a quoted output
    // path with a space, a tab separator, a quoted source, a line with no state, and a .gif line
    // that joins two sources with '+' and ends with a frame time.
    write("art/manifest.txt", "# --- test ---\n"
                              "\"image/main_page/A LOGO.png\"\ticons/square.svg 40x40 live\n"
                              "image/alert.png icons/square.svg 20x20 alert\n"
                              "\n"
                              "image/1024x600/wide.png \"icons/plain.svg\" 64x32\n"
                              "image/turn.gif icons/square.svg+icons/plain.svg 10x10 live 300ms\n");
    QString errors;
    // Other tools may write to standard error, but nothing here may carry the renderer's own name.
    QCOMPARE(run(&errors), 0);
    QVERIFY2(errors.isEmpty() || !errors.contains("artwork-render"), qPrintable(errors));

    const QImage live(m_dir->filePath("out/image/main_page/A LOGO.png"));
    QCOMPARE(live.size(), QSize(40, 40));
    // At 40x40 the 10-unit viewBox scales by 4, so the inner square covers pixels 8 to 31. Pixel
    // (20,20) lies inside it and shows live; pixel (2,2) lies in the frame and shows bg.
    QCOMPARE(live.pixelColor(20, 20), QColor("#27bc0d"));
    QCOMPARE(live.pixelColor(2, 2), QColor("#292952"));
    const QImage alert(m_dir->filePath("out/image/alert.png"));
    QCOMPARE(alert.size(), QSize(20, 20));
    QCOMPARE(alert.pixelColor(10, 10), QColor("#ed3e3e"));
    const QImage wide(m_dir->filePath("out/image/1024x600/wide.png"));
    QCOMPARE(wide.size(), QSize(64, 32));
    // The bottom-right pixel shows that the 4x2 drawing fills all of 64x32, with no margin.
    QCOMPARE(wide.pixelColor(63, 31), QColor("#292952"));

    // An animation: its frames in order, each for its time, looping, with the
    // transparent parts of a frame left transparent.
    QImageReader animation(m_dir->filePath("out/image/turn.gif"), "gif");
    // Two '+'-joined sources give two frames. For QImageReader, a loopCount of -1 means the
    // animation loops forever.
    QCOMPARE(animation.imageCount(), 2);
    QCOMPARE(animation.loopCount(), -1);
    const QImage first = animation.read();
    // Read after the first frame, nextImageDelay is that frame's delay: 300ms in the manifest
    // comes back as 300.
    QCOMPARE(animation.nextImageDelay(), 300);
    const QImage second = animation.read();
    QCOMPARE(first.size(), QSize(10, 10));
    QCOMPARE(first.pixelColor(5, 5), QColor("#27bc0d"));
    // (1,1) lies in the bg frame, which starts 2 units in.
    QCOMPARE(first.pixelColor(1, 1), QColor("#292952"));
    QCOMPARE(second.pixelColor(5, 5), QColor("#292952"));
    QCOMPARE(second.pixelColor(5, 0).alpha(), 0);
}

void TestArtworkRender::opaquePicturesCarryNoAlphaChannel()
{
    // A picture that covers its whole size is drawn without blending on the
    // board only when its file has no alpha channel; one with transparent
    // parts keeps it.
    write("art/manifest.txt", "image/plain.png icons/plain.svg 64x32\n"
                              "image/dot.png icons/dot.svg 20x20\n");
    QString errors;
    QCOMPARE(run(&errors), 0);
    const QImage plain(m_dir->filePath("out/image/plain.png"));
    // plain.svg covers every pixel, so its PNG must have no alpha channel; the round dot, whose
    // corners are transparent, must keep one.
    QVERIFY(!plain.hasAlphaChannel());
    QCOMPARE(plain.pixelColor(0, 0), QColor("#292952"));
    const QImage dot(m_dir->filePath("out/image/dot.png"));
    QVERIFY(dot.hasAlphaChannel());
    QCOMPARE(dot.pixelColor(0, 0).alpha(), 0);
    // (10,10) is the centre of the 20x20 dot.
    QCOMPARE(dot.pixelColor(10, 10), QColor("#292952"));
}

void TestArtworkRender::faultyLineStopsTheBuildNamingTheLine_data()
{
    // Each row gives one manifest line and a fragment that the error message must contain.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing source") << QByteArray("image/a.png icons/none.svg 8x8") << "not found";
    QTest::newRow("too few fields") << QByteArray("image/a.png icons/plain.svg") << "got 2 fields";
    QTest::newRow("too many fields") << QByteArray("image/a.png icons/plain.svg 8x8 live extra") << "got 5 fields";
    QTest::newRow("bad size") << QByteArray("image/a.png icons/plain.svg 8by8") << "size \"8by8\"";
    QTest::newRow("zero size") << QByteArray("image/a.png icons/plain.svg 0x8") << "size \"0x8\"";
    // Sizes must have two positive numbers joined by 'x', and a side as large as 99999 is refused
    // too.
    QTest::newRow("huge size") << QByteArray("image/a.png icons/plain.svg 99999x8") << "size \"99999x8\"";
    QTest::newRow("unknown state") << QByteArray("image/a.png icons/square.svg 8x8 blinking") << "state \"blinking\"";
    // square.svg uses @state@, so it needs a state field; plain.svg uses no state and can do
    // without one.
    QTest::newRow("state token without state") << QByteArray("image/a.png icons/square.svg 8x8") << "@state@";
    QTest::newRow("unknown colour") << QByteArray("image/a.png icons/unknown.svg 8x8") << "@glow@";
    QTest::newRow("translucent colour") << QByteArray("image/a.png icons/veil.svg 8x8") << "@veil@, a translucent";
    // veil is a palette name, but a state colour must be opaque.
    QTest::newRow("translucent state") << QByteArray("image/a.png icons/square.svg 8x8 veil") << "translucent";
    QTest::newRow("not SVG") << QByteArray("image/a.png icons/broken.svg 8x8") << "not a valid SVG";
    QTest::newRow("unterminated quote") << QByteArray("\"image/a b.png icons/plain.svg 8x8") << "quote";
    QTest::newRow("path leaves the tree") << QByteArray("../a.png icons/plain.svg 8x8") << "not a relative .png or .gif";
    QTest::newRow("animation without frame time") << QByteArray("image/a.gif icons/plain.svg+icons/plain.svg 8x8")
                                                  << "frame time";
    QTest::newRow("animation frame missing") << QByteArray("image/a.gif icons/plain.svg+icons/none.svg 8x8 100ms")
                                             << "\"icons/none.svg\" not found";
    QTest::newRow("frames of a picture") << QByteArray("image/a.png icons/plain.svg+icons/plain.svg 8x8")
                                         << "only a .gif animation";
    // An absolute source is refused for its form, before any question of whether the file exists.
    QTest::newRow("absolute source") << QByteArray("image/a.png /etc/passwd 8x8") << "not a relative .svg path";
    QTest::newRow("listed twice") << QByteArray("image/b.png icons/plain.svg 8x8\nimage/b.png icons/plain.svg 4x4")
                                  << "listed twice";
}

void TestArtworkRender::faultyLineStopsTheBuildNamingTheLine()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, reason);

    const int lastLine = 2 + line.count('\n');
    // A valid line comes first, so the error must name the faulty line rather than simply the
    // first one.
    write("art/manifest.txt", "image/ok.png icons/plain.svg 4x2\n" + line + "\n");
    QString errors;
    // Exit code 1 is the failure that stops the build; -1 from run() would mean a crash or a
    // timeout.
    QCOMPARE(run(&errors), 1);
    QVERIFY2(errors.contains(QStringLiteral("manifest.txt:%1:").arg(lastLine)), qPrintable(errors));
    QVERIFY2(errors.contains(reason), qPrintable(errors));
}

void TestArtworkRender::faultyPaletteStopsTheBuildNamingTheLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("reason");

    // Every name is also a QML property of the Theme, which must begin in lower case.
    QTest::newRow("upper-case initial") << QByteArray("Glow #ffffff") << "lower-case initial";
    // Six digits (the states) and eight (veil) are accepted; seven digits and colour names are
    // not.
    QTest::newRow("seven digits") << QByteArray("glow #1234567") << "expected";
    QTest::newRow("named colour") << QByteArray("glow transparent") << "expected";
    // live is already defined in kPalette.
    QTest::newRow("defined twice") << QByteArray("live #ffffff") << "defined twice";
}

void TestArtworkRender::faultyPaletteStopsTheBuildNamingTheLine()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, reason);

    write("art/palette.txt", kPalette + line + "\n");
    write("art/manifest.txt", "image/ok.png icons/plain.svg 4x2\n");
    const int lineNumber = kPalette.count('\n') + 1;
    // Both the default render and --theme read the palette, so both must reject it at the same
    // line. The empty list makes run() fall back to art/ and out/.
    for (const QStringList &arguments :
         {QStringList(), QStringList{"--theme", m_dir->filePath("art"), m_dir->filePath("out/Theme.qml")}}) {
        QString errors;
        QCOMPARE(run(&errors, arguments), 1);
        QVERIFY2(errors.contains(QStringLiteral("palette.txt:%1:").arg(lineNumber)), qPrintable(errors));
        QVERIFY2(errors.contains(reason), qPrintable(errors));
    }
}

void TestArtworkRender::themeGivesScreensEveryPaletteColour()
{
    QString errors;
    QCOMPARE(run(&errors, {"--theme", m_dir->filePath("art"), m_dir->filePath("out/Theme.qml")}), 0);
    // Screens reach it as a singleton of the resource root, as here.
    write("out/qmldir", "singleton Theme 1.0 Theme.qml\n");
    // user.qml imports its own folder, and the qmldir written there declares Theme.qml a
    // singleton, so Theme.live and the other names resolve by type name.
    write("out/user.qml", "import QtQuick 2.12\nimport \".\"\n"
                          "QtObject {\n"
                          "    property color live: Theme.live\n"
                          "    property color bg: Theme.bg\n"
                          "    property color veil: Theme.veil\n"
                          "}\n");
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl::fromLocalFile(m_dir->filePath("out/user.qml")));
    QScopedPointer<QObject> user(component.create());
    // create() returns null if Theme.qml fails to load or lacks one of these properties;
    // errorString() then says which.
    QVERIFY2(user, qPrintable(component.errorString()));
    QCOMPARE(user->property("live").value<QColor>(), QColor("#27bc0d"));
    QCOMPARE(user->property("bg").value<QColor>(), QColor("#292952"));
    // Translucent colours keep their alpha, in Qt's #aarrggbb order.
    QCOMPARE(user->property("veil").value<QColor>(), QColor::fromRgb(0, 0, 0, 0x80));
}

void TestArtworkRender::headerGivesCodeEveryPaletteColour()
{
    QString errors;
    QCOMPARE(run(&errors, {"--header", m_dir->filePath("art"), m_dir->filePath("out/palette.h")}), 0);
    QFile header(m_dir->filePath("out/palette.h"));
    QVERIFY(header.open(QIODevice::ReadOnly));
    // The header is checked as text, one constexpr QRgb line per palette name, with the alpha byte
    // first.
    const QByteArray text = header.readAll();
    // Opaque colours carry a full alpha, translucent ones their own.
    for (const QByteArray &line : {QByteArray("constexpr QRgb live = 0xff27bc0du;"),
                                   QByteArray("constexpr QRgb bg = 0xff292952u;"),
                                   QByteArray("constexpr QRgb veil = 0x80000000u;")})
        QVERIFY2(text.contains(line), text.constData());
}

void TestArtworkRender::fillColoursTemplatesOrStopsAtUnknownNames()
{
    // The template holds two palette names and a lone '@' in "a@b", which has no closing '@' and
    // must be copied through unchanged.
    write("art/form.ui", "<string>QLabel { color: @live@; background-color: @veil@; } a@b</string>\n");
    QString errors;
    QCOMPARE(run(&errors, {"--fill", m_dir->filePath("art"), m_dir->filePath("art/form.ui"),
                           m_dir->filePath("out/form.ui")}),
             0);
    QFile filled(m_dir->filePath("out/form.ui"));
    QVERIFY(filled.open(QIODevice::ReadOnly));
    // live is opaque and becomes #27bc0d; veil keeps its eight-digit #80000000.
    QCOMPARE(filled.readAll(), QByteArray("<string>QLabel { color: #27bc0d; background-color: #80000000; } a@b</string>\n"));

    // The template is overwritten with one that names a colour missing from the palette.
    write("art/form.ui", "color: @glow@;\n");
    QCOMPARE(run(&errors, {"--fill", m_dir->filePath("art"), m_dir->filePath("art/form.ui"),
                           m_dir->filePath("out/other.ui")}),
             1);
    QVERIFY2(errors.contains("form.ui") && errors.contains("@glow@"), qPrintable(errors));
    // A failed fill leaves no output file behind, not even a partial one.
    QVERIFY(!QFile::exists(m_dir->filePath("out/other.ui")));
}

QTEST_MAIN(TestArtworkRender)
#include "tst_artworkrender.moc"
