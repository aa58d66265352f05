/*
 * Encodes same-sized frames as a looping GIF89a animation. encode first converts the frames to
 * straight ARGB32 and builds one colour table shared by all frames. Only pixels at least half
 * opaque count, low channel bits are dropped until 255 or fewer colours remain, and index 0 is
 * kept for transparency. It then writes the header, the table and a loop block, and for each frame
 * a control block, an image descriptor and LZW data. compress produces that data through
 * CodePacker.
 */
#include "gifwriter.h"

#include <QHash>
#include <QMap>

namespace {

// Index 0 never holds a colour: the table is filled from index 1, and pixels below half opacity
// map to 0.
const int kTransparentIndex = 0;
const int kMaxCodeBits = 12;
const int kMaxColours = 255; // one entry of the 256 is the transparent one

// Writes the low byte first, as the format stores 16-bit values.
void putWord(QByteArray *out, int value)
{
    out->append(char(value & 0xFF));
    out->append(char((value >> 8) & 0xFF));
}

// Codes of variable width, packed from the low bit up into sub-blocks of at
// most 255 bytes, as the format wants them.
class CodePacker
{
public:
    explicit CodePacker(QByteArray *out)
        : m_out(out)
    {
    }

    // New bits go above those still pending: a 3-bit code 5 and then a 3-bit code 2 leave 21
    // (010101) with 6 bits pending and no byte written yet.
    void put(int code, int bits)
    {
        m_buffer |= quint32(code) << m_bitCount;
        m_bitCount += bits;
        while (m_bitCount >= 8) {
            putByte(char(m_buffer & 0xFF));
            m_buffer >>= 8;
            m_bitCount -= 8;
        }
    }

    // Pads the last partial byte with zero bits, writes the final sub-block, then the zero-length
    // block that ends the data.
    void finish()
    {
        if (m_bitCount > 0)
            putByte(char(m_buffer & 0xFF));
        flushBlock();
        m_out->append('\0');
    }

private:
    // A sub-block holds at most 255 bytes because its length is a single byte.
    void putByte(char byte)
    {
        m_block.append(byte);
        if (m_block.size() == 255)
            flushBlock();
    }

    void flushBlock()
    {
        if (m_block.isEmpty())
            return;
        m_out->append(char(m_block.size()));
        m_out->append(m_block);
        m_block.clear();
    }

    QByteArray *m_out;
    QByteArray m_block;
    quint32 m_buffer = 0;
    int m_bitCount = 0;
};

// LZW over colour indices with the format's clear and end codes. The code
// width grows once the decoder's table will need the wider codes, and the
// table starts again when it is full.
void compress(const QVector<uchar> &indices, int minCodeSize, QByteArray *out)
{
    out->append(char(minCodeSize));
    CodePacker packer(out);
    // With minCodeSize 2, the clear code is 4, the end code is 5, new codes start at 6, and codes
    // start at 3 bits.
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    int nextCode = endCode + 1;
    int codeBits = minCodeSize + 1;
    QHash<quint32, int> table;

    // encode rejects empty sides, so indices has at least one entry to start the first prefix.
    packer.put(clearCode, codeBits);
    int prefix = indices.at(0);
    for (int i = 1; i < indices.size(); ++i) {
        const uchar index = indices.at(i);
        // A code below 4096 and an 8-bit index fit into one 32-bit key.
        const quint32 key = (quint32(prefix) << 8) | index;
        const auto found = table.constFind(key);
        if (found != table.constEnd()) {
            prefix = found.value();
            continue;
        }
        packer.put(prefix, codeBits);
        if (nextCode < (1 << kMaxCodeBits)) {
            table.insert(key, nextCode++);
            // Width grows one entry after the table reaches the power of two: with 3-bit codes,
            // assigning code 8 makes nextCode 9, which is greater than 8, so the next code is
            // written in 4 bits.
            if (nextCode > (1 << codeBits) && codeBits < kMaxCodeBits)
                ++codeBits;
        } else {
            // When all 4096 codes are used, a clear code is written at the current width and the
            // table and width start over; the current index then begins a new prefix.
            packer.put(clearCode, codeBits);
            table.clear();
            nextCode = endCode + 1;
            codeBits = minCodeSize + 1;
        }
        prefix = index;
    }
    // The pending prefix and the end code are written at the final width before padding.
    packer.put(prefix, codeBits);
    packer.put(endCode, codeBits);
    packer.finish();
}

// Keeps the high bits of each channel and makes alpha 255: with droppedBits 2 the mask is 0xFC, so
// red 0x7F becomes 0x7C.
QRgb reduced(QRgb colour, int droppedBits)
{
    const int mask = (0xFF << droppedBits) & 0xFF;
    return qRgb(qRed(colour) & mask, qGreen(colour) & mask, qBlue(colour) & mask);
}

} // namespace

QByteArray GifWriter::encode(const QVector<QImage> &frames, int frameMs)
{
    if (frames.isEmpty())
        return QByteArray();
    const QSize size = frames.first().size();
    if (size.width() < 1 || size.height() < 1 || size.width() > 0xFFFF || size.height() > 0xFFFF)
        return QByteArray();
    QVector<QImage> straight;
    for (const QImage &frame : frames) {
        if (frame.size() != size)
            return QByteArray();
        // Straight alpha gives a half-transparent pixel its unpremultiplied colour, so it matches
        // an opaque pixel of the same colour.
        straight.append(frame.convertToFormat(QImage::Format_ARGB32));
    }

    // The opaque colours of every frame, in one table for the whole animation.
    int droppedBits = 0;
    // The QMap orders colours by value, so the same frames always give the same table; the values
    // become indices below.
    QMap<QRgb, int> colours;
    for (;;) {
        colours.clear();
        for (const QImage &frame : qAsConst(straight)) {
            for (int y = 0; y < size.height(); ++y) {
                const QRgb *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
                for (int x = 0; x < size.width(); ++x) {
                    if (qAlpha(line[x]) >= 128)
                        colours.insert(reduced(line[x], droppedBits), 0);
                }
            }
        }
        // With 8 dropped bits every colour reduces to black, so the loop always ends.
        if (colours.size() <= kMaxColours)
            break;
        ++droppedBits;
    }
    // The smallest power of two holding the colours plus the transparent entry: 5 colours need 6
    // entries, giving 3 bits, 8 entries and 24 bytes.
    int tableBits = 1;
    while ((1 << tableBits) < colours.size() + 1)
        ++tableBits;
    QByteArray table(3 << tableBits, '\0');
    int next = kTransparentIndex + 1;
    for (auto it = colours.begin(); it != colours.end(); ++it, ++next) {
        it.value() = next;
        table[3 * next] = char(qRed(it.key()));
        table[3 * next + 1] = char(qGreen(it.key()));
        table[3 * next + 2] = char(qBlue(it.key()));
    }

    QByteArray out("GIF89a");
    putWord(&out, size.width());
    putWord(&out, size.height());
    // With tableBits 3 this byte is 0x80 | 0x20 | 0x02, or 0xA2.
    out.append(char(0x80 | ((tableBits - 1) << 4) | (tableBits - 1))); // global table, its size
    out.append('\0');                                                     // background index
    out.append('\0');                                                     // no aspect ratio
    out.append(table);
    // Loop for ever.
    out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
    // A loop count of 0, then the end of the block.
    putWord(&out, 0);
    out.append('\0');

    // 125 ms rounds to 13 hundredths, and 4 ms rounds to 0, which is raised to 1.
    const int delay = qMax(1, (frameMs + 5) / 10);
    for (const QImage &frame : qAsConst(straight)) {
        // Each frame replaces the last: disposal "restore to background".
        out.append("\x21\xF9\x04", 3);
        // Disposal 2 in bits 2 to 4 and the transparency flag in bit 0, giving 0x09.
        out.append(char((2 << 2) | 0x01));
        putWord(&out, delay);
        out.append(char(kTransparentIndex));
        out.append('\0');

        // Each frame covers the whole screen from 0,0 and has no local colour table.
        out.append(',');
        putWord(&out, 0);
        putWord(&out, 0);
        putWord(&out, size.width());
        putWord(&out, size.height());
        out.append('\0');

        QVector<uchar> indices;
        indices.reserve(size.width() * size.height());
        for (int y = 0; y < size.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                // The same reduction as the table pass, so every counted pixel finds its index.
                indices.append(qAlpha(line[x]) >= 128 ? uchar(colours.value(reduced(line[x], droppedBits)))
                                                      : uchar(kTransparentIndex));
            }
        }
        // The starting code size is never below 2, even for a two-entry table.
        compress(indices, qMax(2, tableBits), &out);
    }
    // The trailer byte ends the file.
    out.append(';');
    return out;
}
