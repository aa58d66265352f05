/*
 * Checks the IPv4 address fields that the QML number pad edits, and converts dotted text to 32-bit
 * numbers. The pad calls acceptsTyped for each number as it is typed and calls accepts on OK with
 * four numbers, where -1 is a number not entered. Both rest on the static isMulticast and isMask.
 * toU32 and accepts share combined, so a missing number weighs the same in each. The provider
 * registered at startup creates a new object on each call.
 */
#include "netaddress.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QStringList>

namespace {

void registerType()
{
    qmlRegisterSingletonType<NetAddress>("SettingsModels", 1, 0, "NetAddress",
                                         [](QQmlEngine *, QJSEngine *) -> QObject * { return new NetAddress; });
}

const int NotEntered = -1;

// The pad's numbers in the wire's order, combined with the same wrapping
// arithmetic as toU32, so that a number not entered weighs as toU32 of its
// dotted text would.
quint32 combined(const NetAddress::Bytes &bytes)
{
    // Example: {192,168,1,-1} gives 0xC0A80100 plus 0xFFFFFFFF, which wraps to 0xC0A800FF, the
    // same as toU32("192.168.1.-1").
    quint32 value = 0;
    for (int part : bytes)
        value = value * 256u + quint32(part);
    return value;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerType)

NetAddress::NetAddress(QObject *parent)
    : QObject(parent)
{
}

bool NetAddress::isMulticast(quint32 address)
{
    // The first byte is 224 to 239, so the top four bits are 1110.
    return address >= 0xE0000000u && address <= 0xEFFFFFFFu;
}

quint32 NetAddress::toU32(const QString &dotted)
{
    // KeepEmptyParts keeps later parts in place, so "10..5" reads as 10, 0, 5. Parts after the
    // fourth are ignored, and missing ones stay 0.
    const QStringList parts = dotted.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    Bytes bytes{};
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        bytes[i] = parts.at(i).toInt();
    return combined(bytes);
}

bool NetAddress::isMask(quint32 mask)
{
    if (mask <= 0xDFFFFFFFu)
        return false;
    // Once a zero bit is seen no one bit may follow: ~mask + 1 is then a
    // power of two (or 0 for 255.255.255.255).
    const quint32 hostPart = ~mask;
    return (hostPart & (hostPart + 1u)) == 0;
}

bool NetAddress::parse(const QString &dotted, Bytes *bytes)
{
    // Empty parts are kept, so "1..2.3" has four parts and fails on the empty one, whose toInt
    // does not succeed.
    const QStringList parts = dotted.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    Bytes parsed{};
    for (int i = 0; i < 4; ++i) {
        bool isNumber = false;
        parsed[i] = parts.at(i).toInt(&isNumber);
        if (!isNumber || parsed[i] < 0 || parsed[i] > 255)
            return false;
    }
    *bytes = parsed;
    return true;
}

bool NetAddress::acceptsTyped(Kind kind, int index, int value) const
{
    if (value < 0 || value > 255)
        return false;
    // Example: a first number of 230 for an Ip field gives 0xE6000000, which is multicast and
    // refused; 223 passes. Mask and Other fields only need 0..255.
    const bool firstOfAnAddress = index == 0 && (kind == Ip || kind == Gateway);
    return !(firstOfAnAddress && isMulticast(quint32(value) << 24));
}

bool NetAddress::accepts(Kind kind, const QVariantList &numbers) const
{
    if (numbers.size() != 4)
        return false;
    Bytes bytes{};
    for (int i = 0; i < 4; ++i) {
        bool isNumber = false;
        bytes[i] = numbers.at(i).toInt(&isNumber);
        if (!isNumber)
            return false;
    }
    // Only the last number is tested for being not entered.
    const int last = bytes[3];
    if (last == NotEntered)
        return false;
    if (kind == Mask)
        return isMask(combined(bytes));
    if (kind == Gateway)
        return true;
    // Only Other and Ip reach this test.
    if (last == 0 || last == 1 || last == 255)
        return false;
    // Other passes here, while Ip must also fall outside the multicast range as a whole.
    return kind != Ip || !isMulticast(combined(bytes));
}
