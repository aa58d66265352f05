/*
 * Parses and prints the text form of a TopicKey: a decimal base code and func code split by a
 * slash, with an optional colon and index after them, each checked to be in 0..255 before the
 * output key is written.
 */
#include "topickey.h"

namespace {

bool parseByte(const QString &text, int *value)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    if (!ok || v < 0 || v > 255)
        return false;
    *value = v;
    return true;
}

} // namespace

bool TopicKey::parse(const QString &text, TopicKey *key)
{
    const int slash = text.indexOf(QLatin1Char('/'));
    // A missing slash, or one at the start (empty base), rejects the text; the colon is only
    // looked for after the slash.
    if (slash <= 0)
        return false;
    const int colon = text.indexOf(QLatin1Char(':'), slash);
    TopicKey parsed;
    if (!parseByte(text.left(slash), &parsed.baseCode))
        return false;
    // Without a colon the func code runs to the end: "4/1" gives func 1 and leaves index -1, while
    // "4/1:2" gives func 1 and index 2.
    const QString func = colon < 0 ? text.mid(slash + 1) : text.mid(slash + 1, colon - slash - 1);
    if (!parseByte(func, &parsed.funcCode))
        return false;
    if (colon >= 0 && !parseByte(text.mid(colon + 1), &parsed.index))
        return false;
    *key = parsed;
    return true;
}

QString TopicKey::toString() const
{
    QString text = QStringLiteral("%1/%2").arg(baseCode).arg(funcCode);
    // Index -1 is printed without the colon, so a key parsed from "1/0" prints back as "1/0".
    if (index >= 0)
        text += QStringLiteral(":%1").arg(index);
    return text;
}
