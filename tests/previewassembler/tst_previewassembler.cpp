#include "previewdatagram.h"
#include "previewpictureassembler.h"

#include <QtTest>

namespace {
QByteArray pictureBytes(int size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + seed) & 0xFF);
    return bytes;
}

QByteArray chunk(quint32 sequence, const QByteArray &picture, int offset, int length, int announcedSize = -1)
{
    PreviewDatagram::Header header;
    header.sequence = sequence;
    header.totalSize = announcedSize >= 0 ? announcedSize : picture.size();
    header.chunkOffset = offset;
    return PreviewDatagram::encode(header, picture.constData() + offset, length);
}

QByteArray rawHeader(quint32 sequence, qint32 total, qint32 offset, int payload)
{
    PreviewDatagram::Header header;
    header.sequence = sequence;
    header.totalSize = total;
    header.chunkOffset = offset;
    return PreviewDatagram::encode(header, QByteArray(payload, 'x').constData(), payload);
}
} // namespace

using DatagramList = QList<QByteArray>;

class TestPreviewAssembler : public QObject
{
    Q_OBJECT
private slots:
    void reassembly_data();
    void reassembly();
    void completedPictureIsReportedAndTakenOnce();
    void headerIsLittleEndian();
};

void TestPreviewAssembler::reassembly_data()
{
    QTest::addColumn<DatagramList>("datagrams");
    QTest::addColumn<QByteArray>("expectedPicture");

    const QByteArray seven = pictureBytes(3000, 7);
    const QByteArray eight = pictureBytes(3000, 8);
    const QByteArray first = chunk(7, seven, 0, 1400);
    const QByteArray second = chunk(7, seven, 1400, 1400);
    const QByteArray third = chunk(7, seven, 2800, 200);
    const DatagramList eightInOrder = {chunk(8, eight, 0, 1400), chunk(8, eight, 1400, 1400),
                                       chunk(8, eight, 2800, 200)};

    QTest::newRow("three chunks in order") << DatagramList{first, second, third} << seven;
    QTest::newRow("second and third swapped") << DatagramList{first, third, second} << QByteArray();
    QTest::newRow("swapped picture, then the next starts cleanly")
        << (DatagramList{first, third, second} + eightInOrder) << eight;
    QTest::newRow("duplicate chunk dropped") << DatagramList{first, first, second, third} << seven;
    QTest::newRow("foreign total size with the same sequence dropped")
        << DatagramList{first, chunk(7, seven, 1400, 1400, 5000), second, third} << seven;
    QTest::newRow("first sequence 0xFFFFFFFF is not a new picture")
        << DatagramList{chunk(0xFFFFFFFFu, seven, 0, 1400), chunk(0xFFFFFFFFu, seven, 1400, 1400),
                        chunk(0xFFFFFFFFu, seven, 2800, 200)}
        << QByteArray();
    QTest::newRow("new sequence discards a complete picture")
        << DatagramList{first, second, third, eightInOrder.first()} << QByteArray();
    QTest::newRow("datagram shorter than the header ignored")
        << DatagramList{first, QByteArray(11, '\0'), second, third} << seven;
    QTest::newRow("negative total size changes nothing")
        << DatagramList{first, second, third, rawHeader(9, -5, 0, 0)} << seven;
    QTest::newRow("absurd total size changes nothing")
        << DatagramList{first, second, third, rawHeader(9, 0x7FFFFFFF, 0, 1400)} << seven;
    QTest::newRow("total just above the bound changes nothing")
        << DatagramList{first, second, third, rawHeader(9, PreviewPictureAssembler::kMaxPictureSize + 1, 0, 10)}
        << seven;
    QTest::newRow("payload running past the total dropped")
        << DatagramList{first, second, chunk(7, seven + "zz", 2800, 202, 3000)} << QByteArray();
    QTest::newRow("negative offset dropped")
        << DatagramList{rawHeader(5, 3000, -12, 12)} << QByteArray();
    QTest::newRow("zero-size picture never completes") << DatagramList{rawHeader(5, 0, 0, 0)} << QByteArray();
}

void TestPreviewAssembler::reassembly()
{
    QFETCH(DatagramList, datagrams);
    QFETCH(QByteArray, expectedPicture);

    PreviewPictureAssembler assembler;
    for (const QByteArray &datagram : datagrams)
        assembler.addDatagram(datagram.constData(), datagram.size());

    QCOMPARE(assembler.hasCompletePicture(), !expectedPicture.isEmpty());
    if (!expectedPicture.isEmpty())
        QCOMPARE(assembler.picture(), expectedPicture);
}

void TestPreviewAssembler::completedPictureIsReportedAndTakenOnce()
{
    const QByteArray seven = pictureBytes(3000, 7);
    const QByteArray eight = pictureBytes(2000, 8);
    PreviewPictureAssembler assembler;
    auto add = [&assembler](const QByteArray &datagram) {
        return assembler.addDatagram(datagram.constData(), datagram.size());
    };

    QVERIFY(!add(chunk(7, seven, 0, 1400)));
    QVERIFY(!add(chunk(7, seven, 1400, 1400)));
    QVERIFY(add(chunk(7, seven, 2800, 200)));
    QVERIFY(!add(chunk(7, seven, 2800, 200)));
    QCOMPARE(assembler.takePicture(), seven);
    QVERIFY(!assembler.hasCompletePicture());
    QCOMPARE(assembler.takePicture(), QByteArray());
    // A late repeat of the taken picture does not bring it back.
    QVERIFY(!add(chunk(7, seven, 0, 1400)));
    QVERIFY(!assembler.hasCompletePicture());

    QVERIFY(!add(chunk(8, eight, 0, 1400)));
    QVERIFY(add(chunk(8, eight, 1400, 600)));
    QCOMPARE(assembler.takePicture(), eight);
}

void TestPreviewAssembler::headerIsLittleEndian()
{
    PreviewDatagram::Header header;
    header.sequence = 0x01020304;
    header.totalSize = 3000;
    header.chunkOffset = 1400;
    QCOMPARE(PreviewDatagram::encode(header, "ab", 2), QByteArray::fromHex("04030201b80b000078050000") + "ab");
}

QTEST_GUILESS_MAIN(TestPreviewAssembler)
#include "tst_previewassembler.moc"
