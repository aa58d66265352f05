#ifndef REQUESTLOG_H
#define REQUESTLOG_H

#include <QFile>
#include <QString>

// The conversation as a person follows it, one line per event, each with the
// time of day: "REQ read 1/0 args 0,0,0,0", "REP 1/0 status 0 bytes 4711",
// "CONN ...", "CTL ...". Written to standard error or to a file.
class RequestLog
{
public:
    // Empty path: standard error. Returns false and explains when the file
    // cannot be opened.
    bool open(const QString &path, QString *error);
    void write(const QString &line);

private:
    QFile m_file;
};

#endif
