/*
 * Answers the VESA calls a program makes, with results taken from the VesaBios options. videoBios
 * hands the 4Fh functions to their handlers and passes other calls on to the super-VGA's BIOS. The
 * window moves either through function 4F05h or through the routine in the ROM, and both end in
 * moveWindow. Arguments other than the expected ones throw a Violation.
 */
#include "tests/pc/vesa.h"

#include <string_view>

namespace pc {
namespace {

constexpr uint16_t modeNumber = 0x101;
constexpr uint16_t windowFunctionOffset = 0x4000;
constexpr uint16_t modeListSegment = 0xE000;
constexpr uint8_t farReturn = 0xCB;

enum Status : uint16_t { Success = 0x004F, Failure = 0x014F };

void require(bool condition, const Call& call) {
    if (!condition)
        throw Violation("wrong arguments to VESA function " + hex(call.ax, 4));
}

} // namespace

Vesa::Vesa(VesaBios options) : SuperVga(modeNumber), bios(std::move(options)) {
    rom[windowFunctionOffset] = farReturn;
}

void Vesa::videoBios(Call& call) {
    if (call.ah() != 0x4F)
        return SuperVga::videoBios(call);

    // A failing call fills its buffer all the same, so that only the status gives it away.
    const bool fails = call.ax == bios.failingFunction;
    // A failing mode set is skipped, so the screen stays as it was. A failing function that has no
    // handler gets the failure status instead of reaching call.unknown().
    if (call.al() == 0x00)
        describeController(call);
    else if (call.al() == 0x01)
        describeMode(call);
    else if (call.al() == 0x02 && !fails)
        setMode(call);
    else if (call.al() == 0x05)
        moveWindow(call);
    else if (!fails)
        call.unknown();
    // Set last, because moveWindow and require still read the function number from ax.
    call.ax = fails ? Failure : Success;
}

void Vesa::romRoutine(uint16_t offset, Call& call) {
    if (offset != windowFunctionOffset)
        return SuperVga::romRoutine(offset, call);
    moveWindow(call);
    call.ax = call.dx = 0xDEAD; // the window function need not keep these
}

void Vesa::describeController(Call& call) const {
    Memory& memory = call.memory;
    const uint32_t block = call.buffer();
    // The caller must have cleared the first four bytes, or an old signature left there could pass
    // for an answer.
    require(memory.word(block) == 0 && memory.word(block + 2) == 0, call);
    call.useStack(bios.stackBytes);

    memory.fill(block, 256, 0);
    memory.copy(block, std::string_view("VESA"));
    const uint16_t segment = bios.modeListOffset ? modeListSegment : call.es;
    uint16_t offset = bios.modeListOffset.value_or(call.di + 0x22);
    memory.setWord(block + 0x0E, offset);
    memory.setWord(block + 0x10, segment);

    // This must come before the loop, since the list may lie in this segment and would be wiped.
    // Each word around it reads 0202h.
    memory.fill(linear(modeListSegment, 0), 0x10000, 0x02);
    for (const uint16_t mode : bios.modeList) {
        memory.setWord(linear(segment, offset), mode);
        // The offset is 16 bits wide, so a list that reaches FFFEh goes on at offset 0 of the same
        // segment.
        offset += 2;
    }
}

void Vesa::describeMode(Call& call) const {
    require(call.cx == modeNumber, call);
    call.useStack(bios.stackBytes);

    Memory& memory = call.memory;
    const uint32_t block = call.buffer();
    memory.fill(block, 256, 0);
    memory.setWord(block + 0x04, bios.granularityKb);
    memory.setWord(block + 0x06, 64);
    memory.setWord(block + 0x0C, windowFunctionOffset);
    memory.setWord(block + 0x0E, bios.hasWindowFunction ? videoRomBegin / 16 : 0);
    memory.setWord(block + 0x10, bios.bytesPerScanLine);
    memory.setWord(block + 0x14, bios.yResolution);
}

void Vesa::setMode(Call& call) {
    require(call.bx == modeNumber, call);
    Raster mode = *rasterOf(modeNumber);
    // rowBytes stays 640, so isBytePerPixel still holds whatever the pitch.
    mode.pitch = bios.bytesPerScanLine;
    enterMode(mode);
}

void Vesa::moveWindow(Call& call) {
    require(call.ax == 0x4F05 && call.bx == 0, call);
    // The position counts units of the granularity: with units of 4 KB, position 16 is 64 KB.
    windowKb = call.dx * bios.granularityKb;
    call.ds = call.es = videoRomBegin / 16;
}

} // namespace pc
