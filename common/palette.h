#pragma once

#include <array>
#include <cstdint>

struct Color {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

constexpr int paletteEntries = 256;

// Eight bits a component.
using Palette = std::array<Color, paletteEntries>;
static_assert(sizeof(Palette) == 768);

// At offset 36h of the stub's load image.
extern "C" const Palette picturePalette;
