/*
 * Collects warnings and errors that name a qrc:/ or file: .qml or .js document into a process-wide
 * list, through a message handler chained in front of the one installed before.
 */
#include "qmlproblemlog.h"

#include <QRegularExpression>

namespace {

QStringList *problems = nullptr;
QtMessageHandler previousHandler = nullptr;

bool namesDocument(const QMessageLogContext &context, const QString &message)
{
    static const QRegularExpression document(QStringLiteral("(qrc:/|file:/)\\S*\\.(qml|js)\\b"));
    const QString file = QString::fromUtf8(context.file ? context.file : "");
    return document.match(file).hasMatch() || document.match(message).hasMatch();
}

void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (problems && type != QtDebugMsg && type != QtInfoMsg && namesDocument(context, message))
        problems->append(message);
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

QmlProblemLog::QmlProblemLog()
{
    problems = new QStringList;
    previousHandler = qInstallMessageHandler(collect);
}

QmlProblemLog::~QmlProblemLog()
{
    qInstallMessageHandler(previousHandler);
    delete problems;
    problems = nullptr;
}

QStringList QmlProblemLog::takeProblems()
{
    QStringList taken;
    // Swapping hands over the gathered list and leaves an empty one behind.
    taken.swap(*problems);
    return taken;
}
