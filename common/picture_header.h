// What a picture file says about its picture. The packer writes it and the viewer reads it.
#pragma once

#include <cstddef>
#include <cstdint>

// The viewer takes any value but RunLength for Raw.
enum class Encoding : uint16_t { Raw = 1, RunLength = 2 };

// Pictures of 2 to this many planes are planar. Above it, a pixel is a byte.
constexpr int maxPlanarPlanes = 4;

// A run at the very end of such a line still leaves the decoded count within 16 signed bits.
constexpr unsigned maxBytesPerLine = 32'705;

// A line is read from the segment of the line before it, so any two lines must fit in one.
constexpr unsigned maxLineSourceBytes = 32'760;

struct [[gnu::packed]] PictureHeader {
    uint32_t leadingValue;      // not read
    uint16_t secondValue;       // not read
    uint16_t pictureDataOffset; // start-up overwrites the stored value
    int16_t width;              // pixels
    int16_t height;             // lines
    uint16_t bytesPerLine;      // not used for planar pictures
    int16_t planes;             // bits per pixel
    Encoding encoding;
    uint8_t reserved[8];  // not read
    char creatorText[25]; // not read

    constexpr bool isMonochrome() const { return planes == 1; }
    constexpr bool isBytePerPixel() const { return planes > maxPlanarPlanes; }
    constexpr bool isPlanar() const { return !isMonochrome() && !isBytePerPixel(); }
    constexpr bool isRunLength() const { return encoding == Encoding::RunLength; }
};
static_assert(sizeof(PictureHeader) == 51);
static_assert(offsetof(PictureHeader, pictureDataOffset) == 6);
static_assert(offsetof(PictureHeader, encoding) == 16);

// At offset 03h of the stub's load image.
extern "C" PictureHeader pictureHeader;
