#ifndef QMLPROBLEMLOG_H
#define QMLPROBLEMLOG_H

#include <QStringList>

// Collects what the QML engine prints about a QML or JavaScript document
// (warnings and errors naming a qrc:/ or file: document). Every message is
// still printed as usual. One per process: it installs the message handler.
class QmlProblemLog
{
public:
    QmlProblemLog();
    ~QmlProblemLog();
    QmlProblemLog(const QmlProblemLog &) = delete;
    QmlProblemLog &operator=(const QmlProblemLog &) = delete;

    // The problems collected since the last call, which clears them.
    QStringList takeProblems();
};

#endif
