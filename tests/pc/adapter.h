// What every display adapter has: ports, video memory and a BIOS.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tests/pc/firmware.h"
#include "tests/pc/screen.h"

namespace pc {

constexpr uint32_t videoMemoryBegin = 0xA0000;
constexpr uint32_t videoRomBegin = 0xC0000;
constexpr uint8_t openBus = 0xFF;

// How a graphics mode lays the screen out in video memory.
struct Raster {
    uint32_t window; // the linear address at which the processor sees it
    int width;
    int height;
    int rowBytes;
    int fields = 1; // rows go by turns to this many fields of 8 KB
    int pitch = rowBytes;

    uint32_t rowStart(int y) const;
    bool contains(uint32_t offset) const;
};

class Adapter {
public:
    virtual ~Adapter() = default;

    virtual uint8_t readPort(uint16_t) { return openBus; }
    virtual void writePort(uint16_t, uint8_t) {}

    // Interrupt 10h, and a far call into the ROM.
    virtual void videoBios(Call& call);
    virtual void romRoutine(uint16_t offset, Call& call);

    // Gives false for an address that the card does not answer. A store that reaches the card but
    // none of the screen's rows is a Violation.
    virtual bool store(uint32_t address, uint8_t value);

    virtual Screen screen() const;
    virtual std::vector<Rgb> palette() const { return {black, white}; }

    uint8_t biosMode = 0x03;
    std::vector<uint8_t> rom = std::vector<uint8_t>(0x8000);
    std::vector<uint8_t> videoMemory = std::vector<uint8_t>(0x8000, 0x5A);

protected:
    // The graphics modes that the BIOS knows. It ignores a request for any other.
    virtual std::optional<Raster> rasterOf(uint16_t) const { return std::nullopt; }
    virtual void enterMode(const Raster& mode);

    virtual uint32_t bankStart() const { return 0; }
    virtual void write(uint32_t offset, uint8_t value) { videoMemory.at(offset) = value; }
    virtual int pixel(uint32_t rowStart, int x) const;

    std::optional<Raster> raster; // none in a text mode
};

class Cga : public Adapter {
protected:
    std::optional<Raster> rasterOf(uint16_t mode) const override;
};

// The monochrome card without graphics.
class Mda : public Adapter {
public:
    Mda() { biosMode = 0x07; }
    uint8_t readPort(uint16_t port) override;
};

class Hercules : public Mda {
public:
    uint8_t readPort(uint16_t port) override;
    void writePort(uint16_t port, uint8_t value) override;
    bool store(uint32_t address, uint8_t value) override;

    int retraceReads = 0; // status reads left until the retrace is over

private:
    uint8_t configuration = 0;
    uint8_t modeControl = 0x28;
    uint8_t crtcIndex = 0;
    uint8_t crtc[256] = {};
};

} // namespace pc
