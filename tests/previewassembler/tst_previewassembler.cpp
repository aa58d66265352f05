/*
 * Checks that PreviewPictureAssembler rebuilds pictures from datagrams built with
 * PreviewDatagram::encode. The reassembly rows feed a list of datagrams and say which picture, if
 * any, must be complete at the end. An empty QByteArray means "no picture". Other cases check that
 * addDatagram returns true only for the chunk that completes a picture, and that takePicture hands
 * it over once. The sender cases pass a sender and an arrival time to show that the first sender
 * keeps the stream until it has been silent for kSourceSilenceMs. A last case pins the header's
 * byte order.
 */
#include "previewdatagram.h"
#include "previewpictureassembler.h"

#include <QtTest>

namespace {
// Byte i is (i * 7 + seed) & 0xFF, so seed 7 gives 7, 14, 21, … and seed 8 gives 8, 15, 22, …:
// pictures of equal size with different content.
QByteArray pictureBytes(int size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + seed) & 0xFF);
    return bytes;
}

// The header announces the whole picture's size unless announcedSize overrides it, and the payload
// is `length` bytes from `offset`. Callers keep offset + length within `picture`.
QByteArray chunk(quint32 sequence, const QByteArray &picture, int offset, int length, int announcedSize = -1)
{
    PreviewDatagram::Header header;
    header.sequence = sequence;
    header.totalSize = announcedSize >= 0 ? announcedSize : picture.size();
    header.chunkOffset = offset;
    return PreviewDatagram::encode(header, picture.constData() + offset, length);
}

// One datagram as it arrives: from which of a few senders, and when.
struct Arrival {
    int sender = 0;
    qint64 atMs = 0;
    QByteArray datagram;
};

PreviewPictureAssembler::Sender senderNumber(int number)
{
    // Senders 0 and 1 are two hosts; sender 2 is host 0 on another port.
    PreviewPictureAssembler::Sender sender;
    sender.address = QHostAddress(number == 1 ? QStringLiteral("10.0.0.9") : QStringLiteral("10.0.0.2"));
    sender.port = number == 2 ? 40001 : 40000;
    return sender;
}

// Sets header fields directly, so values a real picture never has (negative, oversized) can be
// sent, with a payload of 'x' bytes that belongs to no picture.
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
using ArrivalList = QList<Arrival>;
// Needed so that QTest columns can hold an ArrivalList.
Q_DECLARE_METATYPE(ArrivalList)

class TestPreviewAssembler : public QObject
{
    Q_OBJECT
private slots:
    void reassembly_data();
    void reassembly();
    void completedPictureIsReportedAndTakenOnce();
    void firstSenderOwnsTheStream_data();
    void firstSenderOwnsTheStream();
    void headerIsLittleEndian();
};

void TestPreviewAssembler::reassembly_data()
{
    QTest::addColumn<DatagramList>("datagrams");
    QTest::addColumn<QByteArray>("expectedPicture");

    // Each 3000-byte picture is split 1400 + 1400 + 200, at offsets 0, 1400 and 2800.
    const QByteArray seven = pictureBytes(3000, 7);
    const QByteArray eight = pictureBytes(3000, 8);
    const QByteArray first = chunk(7, seven, 0, 1400);
    const QByteArray second = chunk(7, seven, 1400, 1400);
    const QByteArray third = chunk(7, seven, 2800, 200);
    const DatagramList eightInOrder = {chunk(8, eight, 0, 1400), chunk(8, eight, 1400, 1400),
                                       chunk(8, eight, 2800, 200)};

    QTest::newRow("three chunks in order") << DatagramList{first, second, third} << seven;
    // The expected empty picture means chunks arriving out of offset order do not complete a
    // picture.
    QTest::newRow("second and third swapped") << DatagramList{first, third, second} << QByteArray();
    QTest::newRow("swapped picture, then the next starts cleanly")
        << (DatagramList{first, third, second} + eightInOrder) << eight;
    QTest::newRow("duplicate chunk dropped") << DatagramList{first, first, second, third} << seven;
    // A chunk that carries sequence 7 but announces 5000 bytes must not disturb the 3000-byte
    // picture 7.
    QTest::newRow("foreign total size with the same sequence dropped")
        << DatagramList{first, chunk(7, seven, 1400, 1400, 5000), second, third} << seven;
    // This first sequence is expected to yield no complete picture, even with all three chunks in
    // order.
    QTest::newRow("first sequence 0xFFFFFFFF is not a new picture")
        << DatagramList{chunk(0xFFFFFFFFu, seven, 0, 1400), chunk(0xFFFFFFFFu, seven, 1400, 1400),
                        chunk(0xFFFFFFFFu, seven, 2800, 200)}
        << QByteArray();
    // Picture 7 is complete but untaken when sequence 8 starts, and it is then gone.
    QTest::newRow("new sequence discards a complete picture")
        << DatagramList{first, second, third, eightInOrder.first()} << QByteArray();
    // The 11 zero bytes are shorter than the header and must be ignored.
    QTest::newRow("datagram shorter than the header ignored")
        << DatagramList{first, QByteArray(11, '\0'), second, third} << seven;
    // These three rows add one bad header for sequence 9 after picture 7 is complete. The picture
    // must survive it.
    QTest::newRow("negative total size changes nothing")
        << DatagramList{first, second, third, rawHeader(9, -5, 0, 0)} << seven;
    QTest::newRow("absurd total size changes nothing")
        << DatagramList{first, second, third, rawHeader(9, 0x7FFFFFFF, 0, 1400)} << seven;
    QTest::newRow("total just above the bound changes nothing")
        << DatagramList{first, second, third, rawHeader(9, PreviewPictureAssembler::kMaxPictureSize + 1, 0, 10)}
        << seven;
    // seven + "zz" is 3002 bytes, so the last chunk covers 2800..3002 while only 3000 bytes are
    // announced.
    QTest::newRow("payload running past the total dropped")
        << DatagramList{first, second, chunk(7, seven + "zz", 2800, 202, 3000)} << QByteArray();
    QTest::newRow("negative offset dropped")
        << DatagramList{rawHeader(5, 3000, -12, 12)} << QByteArray();
    // An empty picture must never count as complete.
    QTest::newRow("zero-size picture never completes") << DatagramList{rawHeader(5, 0, 0, 0)} << QByteArray();
}

void TestPreviewAssembler::reassembly()
{
    QFETCH(DatagramList, datagrams);
    QFETCH(QByteArray, expectedPicture);

    PreviewPictureAssembler assembler;
    for (const QByteArray &datagram : datagrams)
        assembler.addDatagram(datagram.constData(), datagram.size());

    // Tests both ways: the assembler must report no picture when none is expected.
    QCOMPARE(assembler.hasCompletePicture(), !expectedPicture.isEmpty());
    // picture() is read here without taking it.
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
    // Only the chunk that completes the picture returns true.
    QVERIFY(add(chunk(7, seven, 2800, 200)));
    // A repeat of the last chunk is a duplicate and does not report the picture again.
    QVERIFY(!add(chunk(7, seven, 2800, 200)));
    QCOMPARE(assembler.takePicture(), seven);
    QVERIFY(!assembler.hasCompletePicture());
    QCOMPARE(assembler.takePicture(), QByteArray());
    // A late repeat of the taken picture does not bring it back.
    QVERIFY(!add(chunk(7, seven, 0, 1400)));
    QVERIFY(!assembler.hasCompletePicture());

    // The 2000-byte picture takes two chunks: 1400 + 600 bytes.
    QVERIFY(!add(chunk(8, eight, 0, 1400)));
    QVERIFY(add(chunk(8, eight, 1400, 600)));
    QCOMPARE(assembler.takePicture(), eight);
}

void TestPreviewAssembler::firstSenderOwnsTheStream_data()
{
    QTest::addColumn<ArrivalList>("arrivals");
    QTest::addColumn<DatagramList>("expectedPictures");

    const QByteArray seven = pictureBytes(3000, 7);
    const QByteArray eight = pictureBytes(3000, 8);
    const QByteArray foreign = pictureBytes(1000, 9);
    const DatagramList sevenChunks = {chunk(7, seven, 0, 1400), chunk(7, seven, 1400, 1400),
                                      chunk(7, seven, 2800, 200)};
    const DatagramList eightChunks = {chunk(8, eight, 0, 1400), chunk(8, eight, 1400, 1400),
                                      chunk(8, eight, 2800, 200)};
    const qint64 silence = PreviewPictureAssembler::kSourceSilenceMs;

    // The source's pictures, 10 ms apart, with an arrival of the other
    // sender's after each chunk.
    const auto interleaved = [&](int intruder, const QByteArray &intrusion) {
        ArrivalList arrivals;
        qint64 at = 0;
        for (const DatagramList &picture : {sevenChunks, eightChunks}) {
            for (const QByteArray &datagram : picture) {
                // Each chunk from sender 0 is followed, at the same millisecond, by one datagram
                // from the intruder. Times step 10 ms per chunk.
                arrivals << Arrival{0, at, datagram} << Arrival{intruder, at, intrusion};
                at += 10;
            }
        }
        return arrivals;
    };
    QTest::newRow("another host's new sequence after each chunk")
        << interleaved(1, rawHeader(99, 3000, 0, 100)) << DatagramList{seven, eight};
    QTest::newRow("another host's whole picture after each chunk")
        << interleaved(1, chunk(99, foreign, 0, 1000)) << DatagramList{seven, eight};
    QTest::newRow("the same host from another port")
        << interleaved(2, chunk(99, foreign, 0, 1000)) << DatagramList{seven, eight};

    // The intruder arrives silence − 1 ms after the source's last datagram, which is too soon to
    // take over. The source then finishes picture 7 at time `silence`.
    ArrivalList justBefore{{0, 0, sevenChunks.at(0)}, {1, silence - 1, chunk(99, foreign, 0, 1000)}};
    justBefore << Arrival{0, silence, sevenChunks.at(1)} << Arrival{0, silence, sevenChunks.at(2)};
    QTest::newRow("a source silent for less than the limit keeps its picture") << justBefore << DatagramList{seven};

    // At exactly `silence` ms the source counts as gone. The foreign one-chunk picture completes
    // at once, and the old source's later chunks, including all of picture 8, are ignored.
    ArrivalList takeover{{0, 0, sevenChunks.at(0)}, {1, silence, chunk(99, foreign, 0, 1000)}};
    takeover << Arrival{0, silence, sevenChunks.at(1)} << Arrival{0, silence, sevenChunks.at(2)};
    for (const QByteArray &datagram : eightChunks)
        takeover << Arrival{0, silence + 10, datagram};
    QTest::newRow("a silent source is given up; then it is the foreign one")
        << takeover << DatagramList{foreign};

    // The new source's sequence equals the old source's: its first chunk
    // must not be added to the old picture's bytes.
    const QByteArray sameSequence = pictureBytes(3000, 10);
    // The new source sends only offsets 1400 and 2800 of its own sequence 7. Combined with the old
    // source's first chunk they would complete a picture, so none is expected.
    ArrivalList fresh{{0, 0, sevenChunks.at(0)}};
    fresh << Arrival{1, silence, chunk(7, sameSequence, 1400, 1400)}
          << Arrival{1, silence, chunk(7, sameSequence, 2800, 200)};
    QTest::newRow("a new source starts afresh") << fresh << DatagramList{};

    // The 5-byte datagram at 1 ms is malformed, so silence is still measured from 0 ms and the
    // foreign sender at `silence` takes over.
    ArrivalList malformed{{0, 0, sevenChunks.at(0)}, {0, 1, QByteArray(5, '\0')}};
    malformed << Arrival{1, silence, chunk(99, foreign, 0, 1000)};
    QTest::newRow("a malformed datagram does not keep the source alive") << malformed << DatagramList{foreign};
}

void TestPreviewAssembler::firstSenderOwnsTheStream()
{
    QFETCH(ArrivalList, arrivals);
    QFETCH(DatagramList, expectedPictures);

    PreviewPictureAssembler assembler;
    DatagramList pictures;
    for (const Arrival &arrival : arrivals) {
        // Each picture is taken as soon as it is reported, so the list keeps completion order.
        if (assembler.addDatagram(arrival.datagram.constData(), arrival.datagram.size(), senderNumber(arrival.sender),
                                  arrival.atMs))
            pictures << assembler.takePicture();
    }
    QCOMPARE(pictures, expectedPictures);
}

// Each header field must be written lowest byte first, and the payload follows the header
// unchanged.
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
