// Feeds arbitrary datagram streams to the preview picture reassembly. The
// input is a series of datagrams, each preceded by a 2-byte length.
#include "previewdatagram.h"
#include "previewpictureassembler.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    PreviewPictureAssembler assembler;
    size_t pos = 0;
    while (pos + 2 <= size) {
        size_t length = size_t(data[pos]) | (size_t(data[pos + 1]) << 8);
        pos += 2;
        if (length > size - pos)
            length = size - pos;
        assembler.addDatagram(reinterpret_cast<const char *>(data + pos), qint64(length));
        pos += length;

        if (assembler.picture().size() > PreviewPictureAssembler::kMaxPictureSize)
            abort();
        if (assembler.hasCompletePicture() && assembler.picture().isEmpty())
            abort();
    }
    return 0;
}
