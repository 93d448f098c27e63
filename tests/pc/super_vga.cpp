/*
 * Gives five super-VGA chipsets their own ways of moving the video memory window, on top of the
 * plain VGA. Port writes pass through the VGA's split of index and data ports to each chip's
 * writeRegister, or on Tseng first through writePort, and end in windowKb, from which
 * SuperVga::bankStart gets its byte offset. Writes that a chip does not claim fall through to the
 * VGA. A mode set clears unlocked, so on chips that test it the key must be given after the mode
 * is set.
 */
#include "tests/pc/super_vga.h"

#include <algorithm>
#include <string_view>

using namespace std::string_view_literals;

namespace pc {
namespace {

constexpr uint32_t bankKb = 64;

constexpr Register paradiseOffset{graphicsController, 0x09};
constexpr Register paradiseLock{graphicsController, 0x0F};

constexpr Register graphicsMiscellaneous{graphicsController, 0x06};
constexpr Register tridentVersion{sequencer, 0x0B};
constexpr Register tridentModeControl{sequencer, 0x0E};

constexpr uint16_t oakPort = 0x3DE;
constexpr Register oakSegment{oakPort, 0x11};

constexpr uint16_t tsengFirstKeyPort = 0x3BF;
constexpr uint16_t tsengSegmentPort = 0x3CD;

} // namespace

std::optional<Raster> SuperVga::rasterOf(uint16_t mode) const {
    if (mode == ownMode)
        return Raster{.window = videoMemoryBegin, .width = 640, .height = 480, .rowBytes = 640};
    return Vga::rasterOf(mode);
}

// 640 by 480 at a byte a pixel takes 307200 bytes, more than 65536, so the window starts at 128 KB
// and a program must select bank 0 itself. Mode 13h takes 64000 and starts at 0.
void SuperVga::enterMode(const Raster& mode) {
    Vga::enterMode(mode);
    unlocked = false;
    // Nothing promises bank 0 after a banked mode's set.
    windowKb = mode.height * mode.rowBytes > 0x10000 ? 2 * bankKb : 0;
}

Paradise::Paradise() : SuperVga(0x5F) {
    std::ranges::copy("VGA="sv, &rom[0x7D]);
}

void Paradise::writeRegister(Register which, uint8_t value) {
    // Only 05h opens the lock, and any other value closes it. While locked, an offset write goes
    // on to the VGA, which ignores it. The offset counts steps of 4 KB, so 10h means 64 KB.
    if (which == paradiseLock)
        unlocked = value == 0x05;
    else if (which == paradiseOffset && unlocked)
        windowKb = value * 4;
    else
        Vga::writeRegister(which, value);
}

Ati::Ati(uint16_t extendedPort) : SuperVga(0x62), pageSelect{extendedPort, 0xB2} {
    std::ranges::copy("761295520"sv, &rom[0x31]);
    // Low byte first: port 1CEh is stored as CEh, 01h.
    rom[0x10] = extendedPort & 0xFF;
    rom[0x11] = extendedPort >> 8;
}

bool Ati::isIndexPort(uint16_t port) const {
    return port == pageSelect.first || Vga::isIndexPort(port);
}

uint8_t Ati::readRegister(Register which) {
    return which == pageSelect ? pageSelectValue : openBus;
}

void Ati::writeRegister(Register which, uint8_t value) {
    if (which != pageSelect)
        return Vga::writeRegister(which, value);
    pageSelectValue = value;
    // Bits 1 to 4 hold the bank: 06h gives bank 3, at 192 KB.
    windowKb = (value >> 1 & 0x0F) * bankKb;
}

uint8_t Trident::readRegister(Register which) {
    if (which == graphicsMiscellaneous)
        return miscellaneous;
    if (which != tridentVersion)
        return openBus;
    // Reading the version is what unlocks the chip; writing to the same register locks it again.
    unlocked = true;
    return version;
}

void Trident::writeRegister(Register which, uint8_t value) {
    // Mode control moves nothing until the program has set this bit, which starts clear. The bank
    // then arrives with bit 1 inverted: 01h selects bank 3 and 02h bank 0.
    const bool windowIs64Kb = miscellaneous & 0x04;
    if (which == graphicsMiscellaneous)
        miscellaneous = value;
    else if (which == tridentVersion)
        unlocked = false;
    else if (which == tridentModeControl && unlocked && windowIs64Kb)
        windowKb = ((value ^ 0x02) & 0x0F) * bankKb;
    else
        Vga::writeRegister(which, value);
}

uint8_t Oak::readPort(uint16_t port) {
    return port == oakPort ? identity | (indexAt[port] & 0x1F) : Vga::readPort(port);
}

bool Oak::isIndexPort(uint16_t port) const {
    return port == oakPort || Vga::isIndexPort(port);
}

void Oak::writeRegister(Register which, uint8_t value) {
    if (which == oakSegment)
        windowKb = (value >> 4) * bankKb;
    else
        Vga::writeRegister(which, value);
}

void Tseng::writePort(uint16_t port, uint8_t value) {
    // The key takes two writes in order: 03h to the first port, then A0h here, at 3D8h or 3B8h
    // depending on the display. Anything else sent here locks the chip.
    const uint16_t modeControl = crtc() + 4;
    if (port == tsengFirstKeyPort)
        firstKey = value;
    else if (port == modeControl)
        unlocked = firstKey == 0x03 && value == 0xA0;
    else if (port == tsengSegmentPort && unlocked)
        windowKb = (value & 0x0F) * bankKb;
    else
        Vga::writePort(port, value);
}

// Reads and writes both look registers up here, so a locked chip hides them from both. Null sends
// the caller on to the plain VGA's behaviour.
uint8_t* Tseng::extendedRegister(Register which) {
    if (unlocked && which == Register{attributeController, 0x16})
        return &attributeMiscellaneous;
    if (unlocked && is4000 && which == Register{crtc(), 0x33})
        return &extendedStartAddress;
    return nullptr;
}

uint8_t Tseng::readRegister(Register which) {
    const uint8_t* extended = extendedRegister(which);
    return extended ? *extended : openBus;
}

void Tseng::writeRegister(Register which, uint8_t value) {
    if (uint8_t* extended = extendedRegister(which))
        *extended = value;
    else
        Vga::writeRegister(which, value);
}

} // namespace pc
