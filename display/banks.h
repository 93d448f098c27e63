// Steering stores into video memory: to a bank in the banked modes, to planes in the planar ones.
#pragma once

#include <cstdint>

#include "display/registers.h"

// What two of the banked modes must learn from the card. Their mode set fills these in.
extern Port atiExtendedPort;
extern uint8_t bankShift; // from a bank number to a position of the VESA window

// Shows a 64 KB bank in the window. Asking for the one that is already there costs nothing.
void selectBank(uint8_t bank);
void selectNextBank();

constexpr uint8_t allPlanes = 0x0F;

// Bit p of the mask lets stores reach plane p.
[[gnu::always_inline]] inline void selectWritePlanes(uint8_t mask) {
    vga::mapMask.select();
    vga::mapMask.writeSelected(mask);
}
