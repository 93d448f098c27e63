/*
 * Builds a picture file as a DOS program: a copy of the stub with the picture data behind it, and
 * then the size fields, header and palette written over places inside the stub. packPicture runs
 * it all. The dimensions are checked first, then each line is split into the rows that are stored,
 * coded if asked, and joined. The size is checked twice, since the first check is only a lower
 * bound and the finished file alone gives the true figure.
 */
#include "tools/pack/picture_file.h"

#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

#include "common/run_length.h"

// From embedded_stub.s.
extern "C" const uint8_t stubBegin[], stubEnd[];

namespace {

// As much of the 640 KB as a well-kept DOS leaves free.
constexpr size_t maxFileKb = 600;
constexpr size_t maxFileBytes = maxFileKb * 1024;

// An MZ header gives the file's size as a count of 512-byte pages and the bytes used in the last
// one.
constexpr size_t mzPageBytes = 512;

// File offsets.
constexpr size_t lastPageBytesAt = 0x02;
constexpr size_t pageCountAt = 0x04;
constexpr size_t loadImageAt = 0x40;
constexpr size_t headerAt = loadImageAt + 0x03;
constexpr size_t paletteAt = loadImageAt + 0x36;

// A negative int becomes a huge size_t on its way in, so a negative width or height is refused as
// well.
void requireAtMost(size_t value, size_t limit, const std::string& what) {
    if (value > limit)
        throw std::runtime_error("too large: " + what + " " + std::to_string(value) +
                                 ", and the limit is " + std::to_string(limit));
}

void requireLoadable(size_t fileBytes) {
    if (fileBytes > maxFileBytes)
        throw std::runtime_error("too large for DOS to load: the picture file would be over " +
                                 std::to_string(maxFileKb) + " KB");
}

// Of one plane, where there are planes.
size_t rowBytes(const Picture& picture) {
    // One bit for each pixel is rounded up to whole bytes: a width of 10 gives 17 / 8 = 2.
    return picture.planes > maxPlanarPlanes ? picture.width : (picture.width + 7) / 8;
}

// The rows that make up line y, in the order in which they are stored.
std::vector<Bytes> rowsOfLine(const Picture& picture, size_t y) {
    const auto pixels = std::span(picture.pixels).subspan(y * picture.width, picture.width);
    if (picture.planes > maxPlanarPlanes)
        return {Bytes(pixels.begin(), pixels.end())};

    std::vector<Bytes> rows(picture.planes, Bytes(rowBytes(picture)));
    for (int plane = 0; plane < picture.planes; ++plane) {
        for (size_t x = 0; x < pixels.size(); ++x) {
            // The leftmost pixel takes the top bit. A pixel of 5 at x = 10 sets 0x20 in byte 1 of
            // planes 0 and 2, and the zeroed rows need nothing for plane 1.
            if (pixels[x] >> plane & 1)
                rows[plane][x / 8] |= 0x80 >> x % 8;
        }
    }
    return rows;
}

Bytes encodeRunLength(const Bytes& row) {
    Bytes encoded;
    for (size_t at = 0; at < row.size();) {
        const uint8_t value = row[at];
        uint8_t count = 1;
        while (count < maxRunCount && at + count < row.size() && row[at + count] == value)
            ++count;
        // A lone byte that is not a literal still needs a count of 1 before it, or the decoder
        // would take it for a run code.
        if (count > 1 || !isLiteral(value))
            encoded.push_back(runMarker | count);
        encoded.push_back(value);
        at += count;
    }
    return encoded;
}

Bytes pictureData(const Picture& picture, Encoding encoding) {
    Bytes data;
    for (int y = 0; y < picture.height; ++y) {
        const size_t lineStart = data.size();
        for (const Bytes& row : rowsOfLine(picture, y)) {
            const Bytes stored = encoding == Encoding::RunLength ? encodeRunLength(row) : row;
            data.insert(data.end(), stored.begin(), stored.end());
        }
        // Coding can double a row whose bytes are no literals and differ from their neighbours, so
        // the limit applies to the stored bytes, all planes together.
        requireAtMost(data.size() - lineStart, maxLineSourceBytes, "a line's size in bytes is");
    }
    return data;
}

// The stub is built on x86 alone, so the host's byte order is the file's.
void put(Bytes& file, size_t offset, const auto& value) {
    std::memcpy(&file[offset], &value, sizeof value);
}

} // namespace

void checkDimensions(const Picture& picture) {
    constexpr size_t maxSide = std::numeric_limits<int16_t>::max();
    // The sides come first: they must fit the header's int16_t fields, and once they do, the sums
    // below cannot overflow.
    requireAtMost(picture.width, maxSide, "the width is");
    requireAtMost(picture.height, maxSide, "the height is");
    requireAtMost(rowBytes(picture), maxBytesPerLine, "a line's size in bytes is");
    // Nothing encodes smaller than two bytes for each longest run.
    requireLoadable(rowBytes(picture) * picture.height / maxRunCount * 2);
}

Bytes packPicture(const Picture& picture, Encoding encoding) {
    checkDimensions(picture);
    const Bytes file =
        assembleFile(headerFor(picture, encoding), picture.palette, pictureData(picture, encoding));
    requireLoadable(file.size());
    return file;
}

PictureHeader headerFor(const Picture& picture, Encoding encoding) {
    // The fields that the viewer does not read are the same in every picture file.
    return {
        .leadingValue = 108'494,
        .secondValue = 5,
        .pictureDataOffset = 0x295F,
        .width = int16_t(picture.width),
        .height = int16_t(picture.height),
        .bytesPerLine = uint16_t(rowBytes(picture)),
        .planes = int16_t(picture.planes),
        .encoding = encoding,
        .reserved = {},
        .creatorText = "LanternflySuite 7.0",
    };
}

Bytes assembleFile(const PictureHeader& header, const Palette& palette,
                   std::span<const uint8_t> data) {
    Bytes file(stubBegin, stubEnd);
    file.insert(file.end(), data.begin(), data.end());
    // The data must be in by now, as both fields count it. A file of 1300 bytes gives 276 and 3;
    // one of 1024 gives 0 and 2, where 0 means a full last page.
    put(file, lastPageBytesAt, uint16_t(file.size() % mzPageBytes));
    put(file, pageCountAt, uint16_t((file.size() + mzPageBytes - 1) / mzPageBytes));
    put(file, headerAt, header);
    put(file, paletteAt, palette);
    return file;
}
