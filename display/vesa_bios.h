// The VESA BIOS extension, as far as one mode needs it: 101h, 640 x 480 in 256 colours.
#pragma once

#include <cstddef>
#include <cstdint>

#include "x86/far_memory.h"

struct [[gnu::packed]] VesaControllerInfo {
    uint32_t signature;
    uint8_t notRead1[10];
    x86::FarPointer videoModePtr; // may point into this block
    uint8_t notRead2[238];
};
static_assert(offsetof(VesaControllerInfo, videoModePtr) == 0x0E);
static_assert(sizeof(VesaControllerInfo) == 256);

struct VesaModeInfo {
    uint8_t notRead1[4];
    uint16_t winGranularityKb;
    uint16_t winSizeKb;
    uint8_t notRead2[4];
    x86::FarPointer winFuncPtr;
    uint16_t bytesPerScanLine;
    uint8_t notRead3[2];
    uint16_t yResolution;
    uint8_t notRead4[234];
};
static_assert(offsetof(VesaModeInfo, winGranularityKb) == 0x04);
static_assert(offsetof(VesaModeInfo, winFuncPtr) == 0x0C);
static_assert(offsetof(VesaModeInfo, yResolution) == 0x14);
static_assert(sizeof(VesaModeInfo) == 256);

namespace vesa {

// Each gives null when the BIOS lacks the call or fails it. Some BIOSes need more stack for these
// two than the program has, and overrun the RowTable: call them before that is built.
const VesaControllerInfo* queryController();
const VesaModeInfo* queryMode();

[[nodiscard]] bool setMode();

// Moves window A to a position in units of its granularity. Needs queryMode's answer.
void moveWindow(uint16_t position);

} // namespace vesa
