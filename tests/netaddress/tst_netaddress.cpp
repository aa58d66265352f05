/*
 * Table-driven checks of NetAddress. acceptsTyped judges one number as it is typed into one
 * position of an address of a given Kind. accepts judges the whole list of four values, and parse
 * turns dotted text into four bytes, cross-checked against toU32. The rows fix which Kinds refuse
 * a multicast first number and which refuse a last number of 0, 1 or 255.
 */
#include "netaddress.h"

#include <QtTest>

// The rules the number pad applies while typing and on OK. The numeric rules
// under them (multicast, mask, toU32) are tested through DeviceIpModel's
// names in tst_devicemodels.
class TestNetAddress : public QObject
{
    Q_OBJECT

private slots:
    void acceptsTyped_data();
    void acceptsTyped();
    void accepts_data();
    void accepts();
    void parse_data();
    void parse();
};

void TestNetAddress::acceptsTyped_data()
{
    QTest::addColumn<NetAddress::Kind>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepted");
    // 255 is the largest value a position accepts; Other at position 2 shows the limit holds
    // outside the first position too.
    QTest::newRow("256") << NetAddress::Other << 2 << 256 << false;
    QTest::newRow("255") << NetAddress::Other << 2 << 255 << true;
    // Ip and Gateway refuse 224 to 239 as the first number, bounds fixed by the rows for 223 and
    // 240; other positions and Kinds accept 230.
    QTest::newRow("224 first in an address") << NetAddress::Ip << 0 << 224 << false;
    QTest::newRow("239 first in a gateway") << NetAddress::Gateway << 0 << 239 << false;
    QTest::newRow("223 first in an address") << NetAddress::Ip << 0 << 223 << true;
    QTest::newRow("240 first in an address") << NetAddress::Ip << 0 << 240 << true;
    QTest::newRow("230 second in an address") << NetAddress::Ip << 1 << 230 << true;
    QTest::newRow("230 first in a mask") << NetAddress::Mask << 0 << 230 << true;
    QTest::newRow("230 first in another address") << NetAddress::Other << 0 << 230 << true;
}

void TestNetAddress::acceptsTyped()
{
    QFETCH(NetAddress::Kind, kind);
    QFETCH(int, index);
    QFETCH(int, value);
    QFETCH(bool, accepted);
    QCOMPARE(NetAddress().acceptsTyped(kind, index, value), accepted);
}

void TestNetAddress::accepts_data()
{
    QTest::addColumn<NetAddress::Kind>("kind");
    QTest::addColumn<QVariantList>("bytes");
    QTest::addColumn<bool>("accepted");
    const auto bytes = [](int a, int b, int c, int d) { return QVariantList{a, b, c, d}; };
    // -1 is a number not typed yet; an Ip address ending in 0, 1, 255 or an unset number is
    // refused.
    for (int last : {0, 1, 255, -1})
        QTest::addRow("address ending in %d", last) << NetAddress::Ip << bytes(192, 168, 0, last) << false;
    QTest::newRow("address") << NetAddress::Ip << bytes(192, 168, 0, 10) << true;
    QTest::newRow("multicast address") << NetAddress::Ip << bytes(230, 0, 0, 10) << false;
    QTest::newRow("multicast other address") << NetAddress::Other << bytes(230, 0, 0, 10) << true;
    QTest::newRow("other address ending in 255") << NetAddress::Other << bytes(10, 0, 0, 255) << false;
    QTest::newRow("gateway ending in 1") << NetAddress::Gateway << bytes(192, 168, 0, 1) << true;
    QTest::newRow("gateway ending in 255") << NetAddress::Gateway << bytes(192, 168, 0, 255) << true;
    QTest::newRow("gateway not finished") << NetAddress::Gateway << bytes(192, 168, 0, -1) << false;
    QTest::newRow("mask /24") << NetAddress::Mask << bytes(255, 255, 255, 0) << true;
    QTest::newRow("mask /32") << NetAddress::Mask << bytes(255, 255, 255, 255) << true;
    QTest::newRow("mask with a hole") << NetAddress::Mask << bytes(255, 0, 255, 0) << false;
    QTest::newRow("mask of two bits") << NetAddress::Mask << bytes(192, 0, 0, 0) << false;
    QTest::newRow("mask not finished") << NetAddress::Mask << bytes(255, 255, 255, -1) << false;
    QTest::newRow("mask with an unset middle number") << NetAddress::Mask << bytes(255, -1, 255, 0) << false;
    // A list of the wrong length, or one holding a non-number, is refused whatever the Kind.
    QTest::newRow("three numbers") << NetAddress::Gateway << QVariantList{192, 168, 1} << false;
    QTest::newRow("not a number") << NetAddress::Gateway << QVariantList{192, 168, 1, QStringLiteral("x")} << false;
}

void TestNetAddress::accepts()
{
    QFETCH(NetAddress::Kind, kind);
    QFETCH(QVariantList, bytes);
    QFETCH(bool, accepted);
    QCOMPARE(NetAddress().accepts(kind, bytes), accepted);
}

void TestNetAddress::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("parsed");
    QTest::newRow("address") << "192.168.0.10" << true;
    QTest::newRow("all zero") << "0.0.0.0" << true;
    QTest::newRow("above 255") << "192.168.0.256" << false;
    QTest::newRow("negative") << "192.168.-1.1" << false;
    QTest::newRow("three parts") << "192.168.0" << false;
    QTest::newRow("five parts") << "1.2.3.4.5" << false;
    QTest::newRow("empty part") << "10..0.1" << false;
    QTest::newRow("not a number") << "10.x.0.1" << false;
}

void TestNetAddress::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, parsed);
    // Filled with 7s so a failed parse can be seen to leave the output untouched.
    NetAddress::Bytes bytes{7, 7, 7, 7};
    QCOMPARE(NetAddress::parse(text, &bytes), parsed);
    if (parsed)
        QCOMPARE(NetAddress::toU32(text), (quint32(bytes[0]) << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]);
    else
        QCOMPARE(bytes, (NetAddress::Bytes{7, 7, 7, 7}));
}

// QTEST_APPLESS_MAIN creates no QCoreApplication for these tests.
QTEST_APPLESS_MAIN(TestNetAddress)
#include "tst_netaddress.moc"
