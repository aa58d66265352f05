/*
 * Loads fixtures in layers into one topic map: the built-in common resource first, then a built-in
 * chassis resource, then an optional file, each inserted over the keys of the layers before it. A
 * failure at any layer stops the load, and the caller's map is written only after every layer has
 * loaded.
 */
#include "fixtureloader.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A fixture is a few hundred kilobytes at most; refuse anything absurd.
constexpr qint64 MaxFixtureBytes = 32 * 1024 * 1024;

// Built-in fixtures are Qt resources, e.g. chassis "kite" is read from :/fixtures/kite.json.
QString resourcePath(const QString &name)
{
    return QStringLiteral(":/fixtures/%1.json").arg(name);
}

} // namespace

QStringList FixtureLoader::chassisNames()
{
    return {QStringLiteral("lark"), QStringLiteral("wren"), QStringLiteral("kite"), QStringLiteral("ibis"),
            QStringLiteral("ibis-pro"), QStringLiteral("custom"), QStringLiteral("20u")};
}

QString FixtureLoader::defaultChassis()
{
    return QStringLiteral("kite");
}

bool FixtureLoader::load(const QString &chassis, const QString &file, TopicStore::Topics *topics,
                         QString *error)
{
    // Built in a local map so that a failure in any layer leaves *topics unchanged.
    TopicStore::Topics loaded;
    if (!readFixture(resourcePath(QStringLiteral("common")), &loaded, error))
        return false;
    // An empty chassis skips the chassis layer; main passes one only when a fixture file is given.
    if (!chassis.isEmpty()) {
        if (!chassisNames().contains(chassis)) {
            *error = QStringLiteral("unknown chassis '%1' (known: %2)")
                         .arg(chassis, chassisNames().join(QStringLiteral(", ")));
            return false;
        }
        if (!readFixture(resourcePath(chassis), &loaded, error))
            return false;
    }
    if (!file.isEmpty() && !readFixture(file, &loaded, error))
        return false;
    *topics = loaded;
    return true;
}

bool FixtureLoader::readFixture(const QString &path, TopicStore::Topics *topics, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open fixture %1: %2").arg(path, file.errorString());
        return false;
    }
    // Checked before readAll so that an oversized file is never read into memory.
    if (file.size() > MaxFixtureBytes) {
        *error = QStringLiteral("fixture %1 is larger than %2 bytes").arg(path).arg(MaxFixtureBytes);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        *error = QStringLiteral("fixture %1 is not a JSON object: %2").arg(path, parseError.errorString());
        return false;
    }
    // A missing or non-object "topics" becomes an empty object, so such a fixture loads with no
    // topics and no error; other top-level keys such as description are ignored.
    const QJsonObject entries = doc.object().value(QStringLiteral("topics")).toObject();
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        TopicKey key;
        // The first bad key stops the load; load() then discards its local map, so the caller's
        // map is not touched.
        if (!TopicKey::parse(it.key(), &key)) {
            *error = QStringLiteral("fixture %1: '%2' is not a topic (B/F or B/F:N)").arg(path, it.key());
            return false;
        }
        if (!it.value().isObject()) {
            *error = QStringLiteral("fixture %1: topic %2 is not an object").arg(path, it.key());
            return false;
        }
        topics->insert(key, it.value().toObject());
    }
    return true;
}
