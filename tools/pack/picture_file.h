// Making a picture file: a copy of the stub with a header, a palette and picture data put in.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/picture_header.h"
#include "tools/pack/picture.h"

using Bytes = std::vector<uint8_t>;

// Both throw std::runtime_error, with a line for the user, when the picture is too large.
// checkDimensions needs no pixels, and so can refuse a picture before memory is spent on them.
void checkDimensions(const Picture& picture);
Bytes packPicture(const Picture& picture, Encoding encoding);

// The last two steps of packPicture. They check nothing.
PictureHeader headerFor(const Picture& picture, Encoding encoding);
Bytes assembleFile(const PictureHeader& header, const Palette& palette,
                   std::span<const uint8_t> data);
