#pragma once

#include <cstdint>

enum class ModeCode : uint16_t {
    // The basic adapters. Their whole screen lies in one segment.
    Cga = 1,
    Ega = 3,
    Hercules = 7,
    Vga = 9,

    // Each code is its BIOS's number for 640 x 480 in 256 colours.
    Tseng = 0x2E,
    Oak = 0x53,
    Trident = 0x5D,
    Paradise = 0x5F,
    Ati = 0x62,
    Vesa = 0x101,

    None = 0xFFFF,
};

// Whether video memory shows through a window, one 64 KB bank at a time.
constexpr bool isBanked(ModeCode mode) {
    return mode >= ModeCode::Tseng && mode <= ModeCode::Vesa;
}

// Whether the colours come from a DAC, which is what a fade needs.
constexpr bool hasDac(ModeCode mode) {
    return mode == ModeCode::Vga || isBanked(mode);
}
