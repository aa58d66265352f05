#include "startupwarmup.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImageReader>
#include <QThread>

StartupWarmup::StartupWarmup(const QFont &font)
    : m_thread(QThread::create([font] {
          const QFontDatabase database;
          // Matching the family fills its entry in the shared database and the
          // font configuration's match cache, which the GUI thread reuses.
          database.styles(QFontInfo(font).family());
          QImageReader::supportedImageFormats();
      }))
{
    m_thread->start();
}

StartupWarmup::~StartupWarmup()
{
    m_thread->wait();
    delete m_thread;
}
