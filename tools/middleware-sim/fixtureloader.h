#ifndef FIXTURELOADER_H
#define FIXTURELOADER_H

#include "topicstore.h"

#include <QString>
#include <QStringList>

// Builds the simulated device's starting state from fixture files. A fixture
// is a JSON object {"description": text, "topics": {"1/0": {...}, "4/1:2": {...}}}.
// The built-in settings fixture ("common") comes first, then the chosen
// chassis, then an optional fixture file, each laying its topics over the
// previous ones.
class FixtureLoader
{
public:
    // The built-in chassis: lark, wren, kite, ibis, ibis-pro, custom, 20u.
    static QStringList chassisNames();
    static QString defaultChassis();

    // chassis may be empty when a file is given (common settings + the file).
    // On failure returns false and explains in *error.
    static bool load(const QString &chassis, const QString &file, TopicStore::Topics *topics,
                     QString *error);

    // Reads one fixture file (a resource path or a file system path).
    static bool readFixture(const QString &path, TopicStore::Topics *topics, QString *error);
};

#endif
