#ifndef NETADDRESS_H
#define NETADDRESS_H

#include <QObject>
#include <QString>
#include <QVariantList>

#include <array>

// The rules of an IPv4 address as the panel edits it and the network model
// writes it, in one place: the number pad applies them while typing and on
// OK, and DeviceIpModel answers by them under its own names (testIp, toU32,
// checkMask). An address on the pad is four numbers, -1 marking a number not
// entered yet.
//
// QML reaches it as the singleton NetAddress of module SettingsModels 1.0.
class NetAddress : public QObject
{
    Q_OBJECT

public:
    // Which checks an address field gets. Fields say what they hold rather
    // than being told apart by their heading, which is translated.
    enum Kind {
        // Only the checks common to every address.
        Other,
        Ip,
        Mask,
        Gateway
    };
    Q_ENUM(Kind)

    using Bytes = std::array<int, 4>;

    explicit NetAddress(QObject *parent = nullptr);

    // 224.0.0.0 to 239.255.255.255.
    static bool isMulticast(quint32 address);
    // The dotted text as a 32-bit number; parts that are missing or not a
    // number count as 0, and the arithmetic wraps like the device's.
    static quint32 toU32(const QString &dotted);
    // A contiguous mask of at least three leading one bits.
    static bool isMask(quint32 mask);
    // Four numbers 0..255 separated by dots; false (bytes untouched) for any
    // other text.
    static bool parse(const QString &dotted, Bytes *bytes);

    // Whether `value` may stand as number `index` (0..3) of a field of that
    // kind while it is typed: below 256, and for an address or a gateway a
    // first number outside the multicast range.
    Q_INVOKABLE bool acceptsTyped(NetAddress::Kind kind, int index, int value) const;
    // Whether the four numbers pass OK for a field of that kind: the last
    // number set for every kind; for a mask a valid mask; for anything but a
    // mask or a gateway a last number other than 0, 1 and 255; for an
    // address, not multicast. Anything but four numbers fails.
    Q_INVOKABLE bool accepts(NetAddress::Kind kind, const QVariantList &bytes) const;
};

#endif
