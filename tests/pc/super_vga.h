// The five chipsets. Each moves its window only for the right sequence of accesses.
#pragma once

#include "tests/pc/vga.h"

namespace pc {

// Keeps the state the chipsets share. Their port and register handlers set windowKb, and bankStart
// turns it into bytes, so a window at 192 KB starts at 196608.
class SuperVga : public Vga {
protected:
    explicit SuperVga(uint16_t mode) : ownMode(mode) {}

    std::optional<Raster> rasterOf(uint16_t mode) const override;
    void enterMode(const Raster& mode) override;
    uint32_t bankStart() const override { return windowKb * 1024; }

    // Kilobytes rather than a bank number, since Paradise moves in steps of 4 KB and a VESA card
    // in steps of its own granularity.
    uint32_t windowKb = 0;
    bool unlocked = false; // whatever key the chip has; a mode set locks it again

private:
    uint16_t ownMode; // 640 x 480 in 256 colours
};

class Paradise : public SuperVga {
public:
    Paradise();

protected:
    void writeRegister(Register which, uint8_t value) override;
};

class Ati : public SuperVga {
public:
    // The constructor also writes this port into the ROM, where a program can look it up.
    explicit Ati(uint16_t extendedPort = 0x1CE);

protected:
    bool isIndexPort(uint16_t port) const override;
    uint8_t readRegister(Register which) override;
    void writeRegister(Register which, uint8_t value) override;

private:
    Register pageSelect;
    // Answers reads until the first write. The window does not follow it before then.
    uint8_t pageSelectValue = 0xBF;
};

class Trident : public SuperVga {
public:
    explicit Trident(uint8_t chipVersion = 0x03) : SuperVga(0x5D), version(chipVersion) {}

protected:
    uint8_t readRegister(Register which) override;
    void writeRegister(Register which, uint8_t value) override;

private:
    uint8_t version;
    // Bit 2, which mode control needs, starts clear.
    uint8_t miscellaneous = 0x01;
};

class Oak : public SuperVga {
public:
    explicit Oak(uint8_t chipIdentity = 0x40) : SuperVga(0x53), identity(chipIdentity) {}
    uint8_t readPort(uint16_t port) override;

protected:
    bool isIndexPort(uint16_t port) const override;
    void writeRegister(Register which, uint8_t value) override;

private:
    // Its low five bits should be zero, because the index is OR-ed into them when the port is
    // read.
    uint8_t identity;
};

class Tseng : public SuperVga {
public:
    Tseng() : SuperVga(0x2E) {}
    void writePort(uint16_t port, uint8_t value) override;

    bool is4000 = true; // the chip before it lacks the CRTC register

protected:
    uint8_t readRegister(Register which) override;
    void writeRegister(Register which, uint8_t value) override;

private:
    uint8_t* extendedRegister(Register which);

    // A mode set clears unlocked but leaves this as it was.
    uint8_t firstKey = 0;
    uint8_t attributeMiscellaneous = 0x81;
    uint8_t extendedStartAddress = 0x42;
};

} // namespace pc
