#pragma once

#include <cstdint>
#include <vector>

#include "common/palette.h"

struct Picture {
    int width = 0;
    int height = 0;
    int planes = 0;
    Palette palette{};
    std::vector<uint8_t> pixels{}; // one palette index each, row by row from the top
};
