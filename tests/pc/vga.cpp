/*
 * Models the ports, BIOS calls and picture memory of an EGA, and of a VGA built on it. A write to
 * an index port is remembered in indexAt, and a write to the port after it reaches the virtual
 * writeRegister with that index. In planar modes memory writes go to the planes the map mask
 * selects, and pixel gathers the bits again into a colour number for palette. Modes, ports and
 * calls that a card does not know go down to the older one. enterMode must run first, as it fills
 * the planes and resets the colours.
 */
#include "tests/pc/vga.h"

namespace pc {
namespace {

constexpr Register mapMaskRegister{sequencer, 0x02};
constexpr uint16_t dacWriteIndex = 0x3C8;
constexpr uint16_t dacData = 0x3C9;
constexpr uint16_t miscellaneousOutput = 0x3CC;

// The bits rgbRGB.
Rgb egaColor(uint8_t value) {
    // The low three bits add 42 each and the high three 21. Value 20 has bits 2 and 4 set, so it
    // gives red 42, green 21, blue 0, which is brown.
    const auto level = [&](int bit) {
        return (value >> bit & 1) * 42 + (value >> (bit + 3) & 1) * 21;
    };
    return {level(2), level(1), level(0)};
}

} // namespace

std::optional<Raster> Ega::rasterOf(uint16_t mode) const {
    if (mode == 0x10)
        return Raster{.window = videoMemoryBegin, .width = 640, .height = 350, .rowBytes = 80};
    return Cga::rasterOf(mode);
}

void Ega::enterMode(const Raster& mode) {
    Cga::enterMode(mode);
    // Each plane starts as a copy of videoMemory, size included, so the base class must have set
    // the mode before this.
    planes.fill(videoMemory);
    mapMask = 0x0F;
    paletteRegisters = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
}

void Ega::videoBios(Call& call) {
    // The low byte picks the register and the high byte the colour: 1406h puts 20 in register 6. A
    // register above 15 throws.
    if (call.ax == 0x1000) // set a palette register
        paletteRegisters.at(call.bx & 0xFF) = call.bx >> 8 & 0x3F;
    else if (call.ah() == 0x12 && (call.bx & 0xFF) == 0x10) // EGA information
        call.bx = monochromeDisplay << 8 | 3;
    else
        Cga::videoBios(call);
}

bool Ega::isIndexPort(uint16_t port) const {
    return port == sequencer || port == graphicsController;
}

void Ega::writePort(uint16_t port, uint8_t value) {
    // The data port is the one after its index port. Writes to other ports are dropped.
    // isIndexPort is virtual, so a chipset adds a register pair just by naming its index port.
    if (isIndexPort(port))
        indexAt[port] = value;
    else if (isIndexPort(port - 1))
        writeRegister({port - 1, indexAt[port - 1]}, value);
}

void Ega::writeRegister(Register which, uint8_t value) {
    if (which == mapMaskRegister)
        mapMask = value;
}

void Ega::write(uint32_t offset, uint8_t value) {
    if (!isPlanar())
        return Cga::write(offset, value);
    // One write can reach several planes: mask 05h stores the byte in planes 0 and 2 and leaves
    // the others alone.
    for (int plane = 0; plane < 4; ++plane) {
        if (mapMask >> plane & 1)
            planes[plane].at(offset) = value;
    }
}

int Ega::pixel(uint32_t rowStart, int x) const {
    if (!isPlanar())
        return Cga::pixel(rowStart, x);
    // The leftmost pixel is the top bit. For x = 10 that means byte 1, bit 5, and plane 2 supplies
    // bit 2 of the colour number.
    int index = 0;
    for (int plane = 0; plane < 4; ++plane)
        index |= (planes[plane][rowStart + x / 8] >> (7 - x % 8) & 1) << plane;
    return index;
}

Rgb Ega::colorOf(uint8_t paletteValue) const {
    return egaColor(paletteValue);
}

std::vector<Rgb> Ega::palette() const {
    if (!isPlanar())
        return Cga::palette();
    std::vector<Rgb> colors;
    for (const uint8_t value : paletteRegisters)
        colors.push_back(colorOf(value));
    return colors;
}

std::optional<Raster> Vga::rasterOf(uint16_t mode) const {
    if (mode == 0x12)
        return Raster{.window = videoMemoryBegin, .width = 640, .height = 480, .rowBytes = 80};
    if (mode == 0x13)
        return Raster{.window = videoMemoryBegin, .width = 320, .height = 200, .rowBytes = 320};
    return Ega::rasterOf(mode);
}

void Vga::enterMode(const Raster& mode) {
    Ega::enterMode(mode);
    // The 64 EGA colours repeat four times, so a palette register value shows its EGA colour until
    // the program changes the DAC.
    for (int index = 0; index < 256; ++index)
        dac[index] = egaColor(index % 64);
}

void Vga::videoBios(Call& call) {
    if (call.ax == 0x1010) { // set a DAC register
        dac.at(call.bx) = {call.dx >> 8, call.cx >> 8, call.cx & 0xFF};
    } else if (call.ah() == 0x1B && call.bx == 0) { // functionality and state
        call.memory.fill(call.buffer(), 64, 0x11);
        call.ax = 0x1B;
    } else {
        Ega::videoBios(call);
    }
}

bool Vga::isIndexPort(uint16_t port) const {
    return port == crtc() || Ega::isIndexPort(port);
}

uint8_t Vga::readPort(uint16_t port) {
    constexpr uint8_t verticalRetrace = 0x08;
    const uint16_t status = crtc() + 6;
    if (port == miscellaneousOutput)
        return monochromeDisplay ? 0x66 : 0x67;
    if (port == status) {
        // A status read makes the next write to the attribute controller an index, whichever it
        // was waiting for.
        attributeTakesIndex = true;
        // With retraceReads at 2, two reads return openBus whole, and later ones have the retrace
        // bit cleared.
        return retraceReads-- > 0 ? openBus : openBus & ~verticalRetrace;
    }
    // The attribute controller is named apart because isIndexPort leaves it out: its writes take
    // index and data at one port, but its data is read at the next.
    if (port - 1 == attributeController || isIndexPort(port - 1))
        return readRegister({port - 1, indexAt[port - 1]});
    return openBus;
}

void Vga::writePort(uint16_t port, uint8_t value) {
    if (port == attributeController) {
        if (attributeTakesIndex)
            indexAt[port] = value & 0x1F;
        else
            writeRegister({port, indexAt[port]}, value);
        attributeTakesIndex = !attributeTakesIndex;
    } else if (port == dacWriteIndex) {
        // Counted in components, so colour 10 starts at 30, and three data writes fill its red,
        // green and blue.
        dacPosition = value * 3;
    } else if (port == dacData) {
        writeDac(value);
    } else {
        Ega::writePort(port, value);
    }
}

void Vga::writeDac(uint8_t value) {
    constexpr int Rgb::*components[] = {&Rgb::red, &Rgb::green, &Rgb::blue};
    // The colour number wraps, so after the blue of colour 255 comes the red of colour 0.
    dac[dacPosition / 3 % 256].*components[dacPosition % 3] = value & 0x3F;
    ++dacPosition;
}

int Vga::pixel(uint32_t rowStart, int x) const {
    return isBytePerPixel() ? videoMemory[rowStart + x] : Ega::pixel(rowStart, x);
}

std::vector<Rgb> Vga::palette() const {
    return isBytePerPixel() ? std::vector<Rgb>(dac.begin(), dac.end()) : Ega::palette();
}

} // namespace pc
