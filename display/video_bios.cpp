/*
 * Asks the video BIOS for its services by interrupt. Each function puts a service number in AX and
 * its arguments in the other registers, and the two probes judge the card by what the registers
 * hold on return.
 */
#include "display/video_bios.h"

#include "x86/firmware_call.h"

using x86::callInterrupt;
using x86::highByte;
using x86::highLow;
using x86::lowByte;
using enum x86::Interrupt;

namespace bios {
namespace {

// As they go into AX.
enum Function : uint16_t {
    SetMode = 0x0000,
    GetMode = 0x0F00,
    SetPaletteRegister = 0x1000,
    SetDacRegister = 0x1010,
    AlternateSelect = 0x1200,
    GetFunctionality = 0x1B00,
};

uint8_t functionalityBuffer[64];

} // namespace

void setVideoMode(VideoMode mode) {
    callInterrupt<Video>({.ax = uint16_t(SetMode | uint8_t(mode))});
}

VideoMode currentVideoMode() {
    return VideoMode{lowByte(callInterrupt<Video>({.ax = GetMode}).ax)};
}

bool reportsFunctionality() {
    const auto answer =
        callInterrupt<Video>({.ax = GetFunctionality, .di = x86::offsetOf(functionalityBuffer)});
    // A BIOS that has the call puts the function number in AL, which went in as 0, so 1Bh there
    // means yes.
    return lowByte(answer.ax) == highByte(GetFunctionality);
}

bool reportsColorEga() {
    constexpr uint8_t getEgaInformation = 0x10;
    constexpr uint8_t colorDisplay = 0;
    // A BIOS from before the EGA returns with BL as it was.
    const auto answer = callInterrupt<Video>({.ax = AlternateSelect, .bx = getEgaInformation});
    // An EGA's BIOS puts its memory size, 0 to 3, in BL, so a BL still at 10h means no answer.
    return lowByte(answer.bx) != getEgaInformation && highByte(answer.bx) == colorDisplay;
}

void setPaletteRegister(uint8_t index, uint8_t value) {
    callInterrupt<Video>({.ax = SetPaletteRegister, .bx = highLow(value, index)});
}

void setDacRegister(uint8_t index, Color color) {
    callInterrupt<Video>({
        .ax = SetDacRegister,
        .bx = index,
        .cx = highLow(color.green, color.blue),
        .dx = highLow(color.red, 0),
    });
}

} // namespace bios
