/*
 * Serves the calls a state file makes through "Gallery". sim forwards a line to the simulator's
 * control channel, writeBranding replaces the branding file in one step, and startPreviewStream
 * launches a single sender process that this object owns; chassis and size are fixed at
 * construction.
 */
#include "galleryapi.h"

#include "devicenomarkmodel.h"
#include "devicepath.h"
#include "previewdatagram.h"
#include "simulatorprocess.h"

#include <QDebug>
#include <QJsonDocument>
#include <QSaveFile>

GalleryApi::GalleryApi(const QString &chassis, const QString &size, SimulatorProcess *simulator, QObject *parent)
    : QObject(parent),
      m_chassis(chassis),
      m_size(size),
      m_simulator(simulator)
{
}

GalleryApi::~GalleryApi()
{
    // A sender still running is killed and given up to a second to exit, so the child does not
    // outlive the gallery.
    if (m_previewSender.state() != QProcess::NotRunning) {
        m_previewSender.kill();
        m_previewSender.waitForFinished(1000);
    }
}

QString GalleryApi::chassis() const
{
    return m_chassis;
}

QString GalleryApi::size() const
{
    return m_size;
}

QString GalleryApi::sim(const QString &command)
{
    const QString answer = m_simulator->command(command);
    // section(-1) checks only the last line, so a multi-line answer ending in "ok ..." passes; the
    // empty answer command() gives on a timeout is warned about.
    if (!answer.section(QLatin1Char('\n'), -1).startsWith(QLatin1String("ok")))
        qWarning("gallery: simulator command \"%s\" answered \"%s\"", qUtf8Printable(command), qUtf8Printable(answer));
    return answer;
}

bool GalleryApi::writeBranding(const QJsonObject &branding)
{
    QSaveFile file(DevicePath::fixed(QString::fromLatin1(DeviceNoMarkModel::kBrandingFile)));
    // QSaveFile replaces the target only on commit(), so a failed write leaves the old branding
    // file whole.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(branding).toJson()) < 0 || !file.commit()) {
        qWarning("gallery: cannot write the branding file: %s", qUtf8Printable(file.errorString()));
        return false;
    }
    return true;
}

bool GalleryApi::startPreviewStream()
{
    // A call while the sender runs starts nothing and reports success.
    if (m_previewSender.state() != QProcess::NotRunning)
        return true;
    m_previewSender.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_previewSender.setStandardOutputFile(QProcess::nullDevice());
    m_previewSender.start(QStringLiteral(GALLERY_PREVIEW_SENDER),
                          {QStringLiteral("--address"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                           QString::number(PreviewDatagram::kPort), QStringLiteral("--size"),
                           QStringLiteral("960x540"), QStringLiteral("--rate"), QStringLiteral("25")});
    if (!m_previewSender.waitForStarted(5000)) {
        qWarning("gallery: preview sender did not start: %s", qUtf8Printable(m_previewSender.errorString()));
        return false;
    }
    return true;
}
