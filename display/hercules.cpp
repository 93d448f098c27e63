#include "display/hercules.h"

#include <array>

#include "display/registers.h"
#include "x86/interrupt_flag.h"
#include "x86/string_instructions.h"

namespace {

// The 6845's registers 0 to 11.
using CrtcValues = std::array<uint8_t, 12>;

// 80 columns by 25 rows of 14 scan lines.
constexpr CrtcValues HerculesTextCrtcValues = {
    0x61, 0x50, 0x52, 0x0F, // horizontal total, displayed, sync position; sync width
    0x19, 0x06, 0x19, 0x19, // vertical total, total adjust, displayed, sync position
    0x02, 0x0D, 0x0B, 0x0C, // interlace mode; last scan line of a row; cursor start, end
};

// 45 columns of 16 pixels by 87 rows of 4 scan lines.
constexpr CrtcValues HerculesGraphicsCrtcValues = {
    0x35, 0x2D, 0x2E, 0x07, // horizontal
    0x5B, 0x02, 0x57, 0x57, // vertical
    0x02, 0x03, 0x00, 0x00, // rows and cursor
};

struct HerculesMode {
    uint8_t modeControl;
    const CrtcValues& crtcValues;
    uint16_t fillWord;
    uint16_t wordCount;
};

constexpr HerculesMode graphicsMode{
    .modeControl = hercules::graphics,
    .crtcValues = HerculesGraphicsCrtcValues,
    .fillWord = 0x0000,
    .wordCount = 0x4000,
};

constexpr HerculesMode textMode{
    .modeControl = hercules::blinkEnable,
    .crtcValues = HerculesTextCrtcValues,
    .fillWord = 0x0720, // a blank, light on dark
    .wordCount = 0x2000,
};

// Half a set of timings can harm a monochrome monitor, so the display is off while they change
// and no interrupt may draw that time out.
void programHerculesCrtc(const HerculesMode& mode) {
    x86::outByte(monochromePorts.modeControl(), mode.modeControl);

    const x86::InterruptsOff interruptsOff;
    for (uint8_t index = 0; index < mode.crtcValues.size(); ++index) {
        const IndexedRegister crtc{monochromePorts.index(), index};
        crtc.select();
        crtc.writeSelected(mode.crtcValues[index]);
    }
    const x86::DestinationSegment videoMemory{herculesSegment};
    x86::Destination{0}.fillWords(mode.fillWord, mode.wordCount);
    x86::outByte(monochromePorts.modeControl(), mode.modeControl | hercules::videoEnable);
}

} // namespace

void enterHerculesGraphics() {
    x86::outByte(hercules::configuration, hercules::allowGraphics);
    programHerculesCrtc(graphicsMode);
}

void leaveHerculesGraphics() {
    x86::outByte(hercules::configuration, hercules::textOnly);
    programHerculesCrtc(textMode);
}
