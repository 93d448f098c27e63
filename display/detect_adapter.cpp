#include "display/detect_adapter.h"

#include "display/registers.h"
#include "display/video_bios.h"
#include "x86/firmware_call.h"

namespace {

uint32_t readBiosTicks() {
    constexpr uint16_t getTickCount = 0x0000;
    const auto count = x86::callInterrupt<x86::Interrupt::TimeOfDay>({.ax = getTickCount});
    return uint32_t{count.cx} << 16 | count.dx;
}

// To the BIOS a Hercules is a text-only monochrome card. One status bit tells most such cards
// from it, and is given until the clock next ticks to show itself.
bool probeHercules() {
    uint32_t ticksBefore;
    do {
        ticksBefore = readBiosTicks();
        if (x86::inByte(monochromePorts.status()) & hercules::outsideRetrace)
            return true;
    } while (readBiosTicks() == ticksBefore);
    return false;
}

} // namespace

ModeCode detectAdapter() {
    if (bios::reportsFunctionality())
        return ModeCode::Vga;
    if (bios::reportsColorEga())
        return ModeCode::Ega;
    if (bios::currentVideoMode() != bios::VideoMode::MonochromeText)
        return ModeCode::Cga;
    return probeHercules() ? ModeCode::Hercules : ModeCode::None;
}
