#include "fontdatabasewarmup.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QThread>

FontDatabaseWarmup::FontDatabaseWarmup(const QFont &font)
    : m_thread(QThread::create([font] {
          const QFontDatabase database;
          // Matching the family fills its entry in the shared database and the
          // font configuration's match cache, which the GUI thread reuses.
          database.styles(QFontInfo(font).family());
      }))
{
    m_thread->start();
}

FontDatabaseWarmup::~FontDatabaseWarmup()
{
    m_thread->wait();
    delete m_thread;
}
