#ifndef UNPACKEDSIZEWATCH_H
#define UNPACKEDSIZEWATCH_H

#include <QString>

// Counts what a program really writes into a folder while it unpacks an
// archive there, against a bound: the sizes an archive declares are outside
// text, and a small archive can declare a few bytes for a file that unpacks
// to hundreds of megabytes. The unpacker asks withinLimit() between slices of
// waiting for the program, and tests drive it the same way.
class UnpackedSizeWatch
{
public:
    // folder: where the program writes; limit: the most bytes it may write there.
    UnpackedSizeWatch(const QString &folder, qint64 limit);

    // Sums the sizes of the files now below the folder (symbolic links are not
    // followed and weigh nothing); false once the sum passes the limit.
    bool withinLimit();
    // The sum of the last withinLimit().
    qint64 countedBytes() const;

private:
    const QString m_folder;
    const qint64 m_limit;
    qint64 m_counted;
};

#endif
