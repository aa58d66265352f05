#ifndef DOCUMENTVALUE_H
#define DOCUMENTVALUE_H

#include <QJsonValue>
#include <QString>

// Reads of single values of a model's document for its typed properties.
// Documents arrive late and partial, and some Middleware versions send a
// number as text; each read gives its fallback for a value it cannot use
// rather than a guess.
namespace DocumentValue {

// A whole number, or the same written as text ("1"); fallback for anything
// else (absent, empty text, a fraction, an object).
int wholeNumber(const QJsonValue &value, int fallback);

// A number rounded down (2.7 reads 2); fallback for anything that is not a
// number in int range, text included. The status document's codes: a bad
// value must leave the neutral picture rather than be read as a code.
int flooredNumber(const QJsonValue &value, int fallback);

// A value shown as text: a text as it is, a number in its shortest form
// (1.2, 300), a bool as "true"/"false"; empty for anything else.
QString text(const QJsonValue &value);

// Stores value in field; true when that changed it.
template <typename T>
bool assign(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace DocumentValue

#endif
