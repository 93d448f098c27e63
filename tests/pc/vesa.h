// A card that can be driven through its VESA BIOS alone.
#pragma once

#include "tests/pc/super_vga.h"

namespace pc {

struct VesaBios {
    uint16_t granularityKb = 64;
    uint16_t bytesPerScanLine = 640;
    uint16_t yResolution = 480;
    bool hasWindowFunction = true;
    uint16_t failingFunction = 0; // answers 014Fh
    uint32_t stackBytes = 0;      // of the caller's, used by the two information calls

    // The list lies in the caller's own block unless it is given an offset in a segment apart.
    // The rest of that segment is full of another mode's number.
    std::vector<uint16_t> modeList = {0x100, 0x101, 0x103, 0xFFFF};
    std::optional<uint16_t> modeListOffset = std::nullopt;
};

class Vesa : public SuperVga {
public:
    explicit Vesa(VesaBios options = {});

    void videoBios(Call& call) override;
    void romRoutine(uint16_t offset, Call& call) override;

private:
    void describeController(Call& call) const;
    void describeMode(Call& call) const;
    void setMode(Call& call);
    void moveWindow(Call& call);

    VesaBios bios;
};

} // namespace pc
