/*
 * Converts loosely typed document values into ints and display text, and gives the caller's
 * fallback instead of any partial result.
 */
#include "documentvalue.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace DocumentValue {

int wholeNumber(const QJsonValue &value, int fallback)
{
    double number = 0;
    if (value.isDouble()) {
        number = value.toDouble();
    } else if (value.isString()) {
        bool isNumber = false;
        number = value.toString().trimmed().toDouble(&isNumber);
        if (!isNumber)
            return fallback;
    } else {
        return fallback;
    }
    // "3" reads 3 and "1e3" reads 1000; "1.5", 3e9, NaN and infinity all give fallback.
    if (!std::isfinite(number) || std::trunc(number) != number || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return fallback;
    return int(number);
}

int flooredNumber(const QJsonValue &value, int fallback)
{
    if (!value.isDouble())
        return fallback;
    // Flooring comes first, so -0.5 reads -1; NaN stays NaN and gives fallback.
    const double number = std::floor(value.toDouble());
    return std::isfinite(number) && number >= std::numeric_limits<int>::min()
            && number <= std::numeric_limits<int>::max()
        ? int(number)
        : fallback;
}

QString text(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        // QString::number ignores the locale, so the decimal point is always a dot.
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString();
    }
}

} // namespace DocumentValue
