/*
 * Reads and writes JSON values by dotted path, where each step names an object key or, on an
 * array, an index. value() walks down and returns undefined at the first missing step. setValue()
 * rejects empty steps and hands off to setIn, which recurses to the end of the path and rebuilds
 * each object or array on the way back up, because Qt JSON containers hand out copies, not
 * references. parseLooseValue turns control-channel text into a JSON value.
 */
#include "jsonpath.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

namespace {

// When at equals the step count the path is used up and the node is replaced. An undefined or null
// node is treated as an empty object, which is how missing objects get created; an array node
// needs a numeric step.
bool setIn(QJsonValue *node, const QStringList &steps, int at, const QJsonValue &value, QString *error)
{
    if (at == steps.size()) {
        *node = value;
        return true;
    }
    const QString &step = steps.at(at);
    if (node->isArray()) {
        QJsonArray array = node->toArray();
        bool ok = false;
        const int index = step.toInt(&ok);
        // index equal to the size is allowed and appends: for an array of 3, step 3 adds a fourth
        // element and step 4 fails.
        if (!ok || index < 0 || index > array.size()) {
            *error = QStringLiteral("index %1 out of range (array of %2)").arg(step).arg(array.size());
            return false;
        }
        QJsonValue child = index < array.size() ? array.at(index) : QJsonValue(QJsonValue::Undefined);
        if (!setIn(&child, steps, at + 1, value, error))
            return false;
        if (index < array.size())
            array.replace(index, child);
        else
            array.append(child);
        *node = array;
        return true;
    }
    // Scalars cannot be descended into. Arrays are never created on the way, so a numeric step
    // under a missing node becomes an object key.
    if (!node->isObject() && !node->isUndefined() && !node->isNull()) {
        *error = QStringLiteral("'%1' is not inside an object or array").arg(step);
        return false;
    }
    QJsonObject object = node->toObject();
    QJsonValue child = object.value(step);
    if (!setIn(&child, steps, at + 1, value, error))
        return false;
    object.insert(step, child);
    *node = object;
    return true;
}

} // namespace

namespace JsonPath {

QJsonValue value(const QJsonObject &root, const QString &path)
{
    QJsonValue node = root;
    // An empty path or step looks up the key "" rather than failing.
    for (const QString &step : path.split(QLatin1Char('.'))) {
        if (node.isArray()) {
            bool ok = false;
            const int index = step.toInt(&ok);
            const QJsonArray array = node.toArray();
            if (!ok || index < 0 || index >= array.size())
                return QJsonValue(QJsonValue::Undefined);
            node = array.at(index);
        } else if (node.isObject()) {
            node = node.toObject().value(step);
        } else {
            return QJsonValue(QJsonValue::Undefined);
        }
    }
    return node;
}

bool setValue(QJsonObject *root, const QString &path, const QJsonValue &value, QString *error)
{
    const QStringList steps = path.split(QLatin1Char('.'));
    for (const QString &step : steps) {
        if (step.isEmpty()) {
            *error = QStringLiteral("empty step in path '%1'").arg(path);
            return false;
        }
    }
    QJsonValue node = *root;
    if (!setIn(&node, steps, 0, value, error))
        return false;
    *root = node.toObject();
    return true;
}

QJsonValue parseLooseValue(const QString &text)
{
    // Wrapping in an array lets the parser accept scalars as well.
    QJsonParseError error;
    // "1" parses as [1] and yields the number. "en" is not valid inside brackets and comes back as
    // the string. "1,2" parses to two elements, so it too comes back as the string.
    const QJsonDocument doc = QJsonDocument::fromJson("[" + text.toUtf8() + "]", &error);
    if (error.error == QJsonParseError::NoError && doc.isArray() && doc.array().size() == 1)
        return doc.array().at(0);
    return QJsonValue(text);
}

} // namespace JsonPath
