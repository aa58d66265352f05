#ifndef FONTDATABASEWARMUP_H
#define FONTDATABASEWARMUP_H

#include <QFont>

class QThread;

// Reads the system's font configuration and resolves the application font on
// a worker thread, so that the first text a screen lays out finds the font
// database filled instead of filling it on the GUI thread while the operator
// waits for the first frame. The font database serialises its users, so a
// screen that needs a font before the worker is done simply waits for it.
//
// Start it once the application object exists; the destructor waits for the
// worker to end.
class FontDatabaseWarmup
{
public:
    explicit FontDatabaseWarmup(const QFont &font);
    ~FontDatabaseWarmup();
    FontDatabaseWarmup(const FontDatabaseWarmup &) = delete;
    FontDatabaseWarmup &operator=(const FontDatabaseWarmup &) = delete;

private:
    QThread *m_thread;
};

#endif
