// The EGA and the VGA.
#pragma once

#include <array>
#include <map>
#include <utility>

#include "tests/pc/adapter.h"

namespace pc {

// A register behind an index port: the port, then the index.
using Register = std::pair<uint16_t, uint8_t>;

constexpr uint16_t attributeController = 0x3C0;
constexpr uint16_t sequencer = 0x3C4;
constexpr uint16_t graphicsController = 0x3CE;

class Ega : public Cga {
public:
    void writePort(uint16_t port, uint8_t value) override;
    void videoBios(Call& call) override;
    std::vector<Rgb> palette() const override;

    // Moves the CRTC ports of a VGA from 3D4h to 3B4h and changes what the BIOS reports about the
    // display.
    bool monochromeDisplay = false;

protected:
    std::optional<Raster> rasterOf(uint16_t mode) const override;
    void enterMode(const Raster& mode) override;
    void write(uint32_t offset, uint8_t value) override;
    int pixel(uint32_t rowStart, int x) const override;

    virtual bool isIndexPort(uint16_t port) const;
    virtual void writeRegister(Register which, uint8_t value);
    virtual Rgb colorOf(uint8_t paletteValue) const;

    // Mode 12h has 80 bytes for 640 pixels and is planar; mode 13h has 320 for 320 and is not.
    // Before a mode is set both tests are false, and the work goes to Cga.
    bool isPlanar() const { return raster && raster->fields == 1 && !isBytePerPixel(); }
    bool isBytePerPixel() const { return raster && raster->rowBytes == raster->width; }

    // An index port not yet written reads as index 0, because the lookup creates the entry.
    std::map<uint16_t, uint8_t> indexAt; // by index port

private:
    uint8_t mapMask = 0;
    std::array<uint8_t, 16> paletteRegisters{};
    std::array<std::vector<uint8_t>, 4> planes;
};

class Vga : public Ega {
public:
    uint8_t readPort(uint16_t port) override;
    void writePort(uint16_t port, uint8_t value) override;
    void videoBios(Call& call) override;
    std::vector<Rgb> palette() const override;

    int retraceReads = 0; // status reads left until the retrace is over

protected:
    std::optional<Raster> rasterOf(uint16_t mode) const override;
    void enterMode(const Raster& mode) override;
    int pixel(uint32_t rowStart, int x) const override;
    bool isIndexPort(uint16_t port) const override;
    // A palette register holds a DAC index here, not a colour, so changing the DAC recolours the
    // 16-colour modes too.
    Rgb colorOf(uint8_t paletteValue) const override { return dac[paletteValue]; }

    // Only a super-VGA's own registers are worth reading.
    virtual uint8_t readRegister(Register) { return openBus; }

    // The input status port lies 6 above this, at 3BAh or 3DAh.
    uint16_t crtc() const { return monochromeDisplay ? 0x3B4 : 0x3D4; }

private:
    void writeDac(uint8_t value);

    std::array<Rgb, 256> dac{};
    int dacPosition = 0; // in components
    // Starts false, so a program that does not read the status port first has its first index
    // taken for data.
    bool attributeTakesIndex = false;
};

} // namespace pc
