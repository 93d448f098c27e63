// The adapters' ports and registers by name, and the ways to reach an indexed register.
#pragma once

#include <cstdint>

#include "x86/ports.h"
#include "x86/words.h"

using x86::Port;

// One of several registers behind a pair of ports: an index port, and a data port after it.
struct IndexedRegister {
    Port indexPort;
    uint8_t index;

    [[gnu::always_inline]] void select() const { x86::outByte(indexPort, index); }
    [[gnu::always_inline]] uint8_t readSelected() const { return x86::inByte(indexPort + 1); }
    [[gnu::always_inline]] void writeSelected(uint8_t value) const {
        x86::outByte(indexPort + 1, value);
    }

    [[gnu::always_inline]] uint8_t read() const {
        select();
        return readSelected();
    }

    // Index and value in one 16-bit access.
    [[gnu::always_inline]] void write(uint8_t value) const {
        x86::outWord(indexPort, x86::highLow(value, index));
    }
};

// The ports that lie at 3Dxh for a colour display and at 3Bxh for a monochrome one.
struct CrtcPorts {
    Port base;

    constexpr Port index() const { return base + 0x4; }
    constexpr Port modeControl() const { return base + 0x8; }
    constexpr Port status() const { return base + 0xA; }
};

constexpr CrtcPorts colorPorts{Port{0x3D0}};
constexpr CrtcPorts monochromePorts{Port{0x3B0}};

namespace hercules {

constexpr Port configuration{0x3BF};
constexpr uint8_t textOnly = 0x00;
constexpr uint8_t allowGraphics = 0x01;

// In the mode-control port.
constexpr uint8_t graphics = 0x02;
constexpr uint8_t videoEnable = 0x08;
constexpr uint8_t blinkEnable = 0x20;

// In the status port. On a text-only monochrome card the bit is reserved, and some may read 1.
constexpr uint8_t outsideRetrace = 0x80;

} // namespace hercules

namespace vga {

constexpr Port attributeWrite{0x3C0}; // takes an index and a value by turns
constexpr Port attributeRead{0x3C1};
constexpr Port sequencer{0x3C4};
constexpr Port pixelMask{0x3C6};
constexpr Port dacWriteIndex{0x3C8};
constexpr Port dacData{0x3C9};
constexpr Port miscellaneousOutput{0x3CC};
constexpr Port graphicsController{0x3CE};

constexpr IndexedRegister mapMask{sequencer, 0x02};
constexpr IndexedRegister graphicsMiscellaneous{graphicsController, 0x06};

constexpr uint8_t keepScreenOn = 0x20;    // in an attribute index
constexpr uint8_t colorAddresses = 0x01;  // in the miscellaneous output
constexpr uint8_t verticalRetrace = 0x08; // in the status port
constexpr uint8_t map64KbAtA000 = 0x04;   // in graphicsMiscellaneous
constexpr uint8_t allPixelBits = 0xFF;    // in the pixel mask

inline CrtcPorts activeCrtcPorts() {
    return x86::inByte(miscellaneousOutput) & colorAddresses ? colorPorts : monochromePorts;
}

} // namespace vga

namespace paradise {

constexpr IndexedRegister bankOffset{vga::graphicsController, 0x09}; // in units of 4 KB
constexpr IndexedRegister lock{vga::graphicsController, 0x0F};
constexpr uint8_t unlockKey = 0x05;

} // namespace paradise

namespace ati {

constexpr uint8_t pageSelectIndex = 0xB2; // behind a port that the ROM names
constexpr uint8_t bankField = 0x1E;

} // namespace ati

namespace trident {

constexpr IndexedRegister version{vga::sequencer, 0x0B};
constexpr IndexedRegister modeControl{vga::sequencer, 0x0E};
constexpr uint8_t invertedBankBit = 0x02; // the chip flips it on the way in

} // namespace trident

namespace oak {

constexpr Port extension{0x3DE};
constexpr IndexedRegister segmentSelect{extension, 0x11};
constexpr uint8_t probeIndex = 0x1A;

} // namespace oak

namespace tseng {

constexpr Port segmentSelect{0x3CD};
constexpr uint8_t miscellaneousAttributeIndex = 0x16;
constexpr uint8_t extendedStartAddressIndex = 0x33; // in the CRTC

// The key to the chip's extended registers is two writes to the Hercules ports.
inline void unlock(CrtcPorts ports) {
    constexpr uint8_t firstKey = 0x03;
    constexpr uint8_t secondKey = 0xA0;
    x86::outByte(hercules::configuration, firstKey);
    x86::outByte(ports.modeControl(), secondKey);
}

} // namespace tseng
