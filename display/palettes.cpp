#include "display/palettes.h"

#include "common/palette.h"
#include "common/picture_header.h"
#include "common/run_options.h"
#include "display/registers.h"
#include "display/video_bios.h"
#include "x86/interrupt_flag.h"

namespace {

constexpr int paletteRegisters = 16;
constexpr int fullFade = 255;

// The picture's palette as far as it has faded. It starts out black.
Palette workingPalette;

const Palette& initialPalette() {
    return runOptions.fade ? workingPalette : picturePalette;
}

// The DAC keeps six bits a component.
constexpr Color dacColor(const Color& color) {
    return {uint8_t(color.red >> 2), uint8_t(color.green >> 2), uint8_t(color.blue >> 2)};
}

// An EGA colour is the bits rgbRGB: a capital gives two thirds of full intensity, a small letter
// one third. This gives a component's two bits in blue's place.
constexpr uint8_t egaBits(uint8_t component) {
    constexpr uint8_t oneThird = 0b001'000;
    constexpr uint8_t twoThirds = 0b000'001;
    if (component >= 0xBC)
        return twoThirds | oneThird;
    if (component >= 0x78)
        return twoThirds;
    return component >= 0x34 ? oneThird : 0;
}

constexpr uint8_t egaColor(const Color& color) {
    return uint8_t(egaBits(color.red) << 2 | egaBits(color.green) << 1 | egaBits(color.blue));
}

void loadEgaPalette() {
    for (uint8_t index = 0; index < paletteRegisters; ++index)
        bios::setPaletteRegister(index, egaColor(picturePalette[index]));
}

void loadVgaPalette() {
    for (uint8_t index = 0; index < paletteRegisters; ++index)
        bios::setDacRegister(index, dacColor(initialPalette()[index]));
    // The mode set leaves some of the 16 colours pointing at other DAC entries.
    for (uint8_t index = 0; index < paletteRegisters; ++index)
        bios::setPaletteRegister(index, index);
}

void waitOutRetrace() {
    // A port that no card answers reads as a retrace for ever. A read takes about a microsecond,
    // and a real retrace less than a thousand.
    constexpr int maxReads = 4096;
    const x86::InterruptsOff interruptsOff;
    const Port status = vga::activeCrtcPorts().status();
    for (int reads = 0; reads < maxReads; ++reads) {
        if (!(x86::inByte(status) & vga::verticalRetrace))
            return;
    }
}

void loadDac(const Palette& palette, int entries) {
    waitOutRetrace();
    x86::outByte(vga::pixelMask, vga::allPixelBits);
    for (int index = 0; index < entries; ++index) {
        const Color color = dacColor(palette[index]);
        x86::outByte(vga::dacWriteIndex, uint8_t(index));
        x86::outByte(vga::dacData, color.red);
        x86::outByte(vga::dacData, color.green);
        x86::outByte(vga::dacData, color.blue);
    }
}

int fadeEntries() {
    return pictureHeader.planes < 8 ? 1 << pictureHeader.planes : paletteEntries;
}

constexpr uint8_t darken(uint8_t component, int amount) {
    return uint8_t(component > amount ? component - amount : 0);
}

// Darkens all 256 entries however few are in use: this work is what paces a fade.
void fadeStep(int amount) {
    for (int index = 0; index < paletteEntries; ++index) {
        const auto& [red, green, blue] = picturePalette[index];
        workingPalette[index] = {darken(red, amount), darken(green, amount), darken(blue, amount)};
    }
    loadDac(workingPalette, fadeEntries());
}

} // namespace

void loadPalette16() {
    if (runOptions.forcedMode == ModeCode::Vga)
        loadVgaPalette();
    else
        loadEgaPalette();
}

void loadDac256() {
    loadDac(initialPalette(), paletteEntries);
}

void fadeIn() {
    for (int amount = fullFade; amount >= 0; --amount)
        fadeStep(amount);
}

void fadeOut() {
    for (int amount = 0; amount <= fullFade; ++amount)
        fadeStep(amount);
}
