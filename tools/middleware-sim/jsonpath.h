#ifndef JSONPATH_H
#define JSONPATH_H

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// Dotted paths into a JSON object for the control channel: "temp",
// "genlock.extSignal", "slotList.3.status" (numbers index arrays).
namespace JsonPath {

// The value at path, or undefined when a step does not exist.
QJsonValue value(const QJsonObject &root, const QString &path);

// Sets the value at path, creating missing objects on the way. An array index
// may be at most the array's size (which appends). Returns false and explains
// in *error when the path runs through a value that is neither object nor array
// or uses an index that is out of range.
bool setValue(QJsonObject *root, const QString &path, const QJsonValue &value, QString *error);

// Reads a control-channel value: JSON text ("1", "\"en\"", "{...}", "true"),
// or, when it is not JSON, the text itself as a string.
QJsonValue parseLooseValue(const QString &text);

} // namespace JsonPath

#endif
