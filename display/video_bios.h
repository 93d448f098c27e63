// The services of the video BIOS, and its ROM.
#pragma once

#include <cstdint>

#include "common/palette.h"
#include "x86/far_memory.h"

namespace bios {

enum class VideoMode : uint8_t {
    ColorText = 0x03,
    Cga640x200 = 0x06,
    MonochromeText = 0x07,
    Ega640x350 = 0x10,
    Vga640x480 = 0x12,
    Vga320x200 = 0x13,
};

// Also clears video memory and loads the default palette. A mode that the card lacks is ignored.
void setVideoMode(VideoMode mode);
VideoMode currentVideoMode();

// Only a VGA's BIOS has this call.
bool reportsFunctionality();
bool reportsColorEga();

void setPaletteRegister(uint8_t index, uint8_t value);
// Takes six bits a component.
void setDacRegister(uint8_t index, Color color);

constexpr x86::FarPointer videoRom(uint16_t offset) {
    return {.offset = offset, .segment = 0xC000};
}

} // namespace bios
