/*
 * Turns a mode code into a screen that is ready to be drawn on, and later brings text back.
 * setDisplayMode hands over to one setter for each kind of card, and any check of the picture or
 * the card comes before the mode set. The colours follow, then screenGeometry and the row table,
 * which say where each row lies. The palette and bank code choose by runOptions.forcedMode, so it
 * must already equal the mode passed in.
 */
#include "display/modes.h"

#include "common/picture_header.h"
#include "common/run_options.h"
#include "display/banks.h"
#include "display/hercules.h"
#include "display/palettes.h"
#include "display/screen.h"
#include "display/vesa_bios.h"
#include "display/video_bios.h"

using bios::VideoMode;

namespace {

constexpr uint16_t cgaSegment = 0xB800;
constexpr uint16_t graphicsSegment = 0xA000;

// clang-format off
//                                      width height bytes a row
constexpr ScreenGeometry cgaScreen      {640,  200,   80, cgaSegment};
constexpr ScreenGeometry herculesScreen {720,  348,   90, herculesSegment};
constexpr ScreenGeometry egaScreen      {640,  350,   80, graphicsSegment};
constexpr ScreenGeometry vga16Screen    {640,  480,   80, graphicsSegment};
constexpr ScreenGeometry vga256Screen   {320,  200,  320, graphicsSegment};
constexpr ScreenGeometry bankedScreen   {640,  480,  640, graphicsSegment};
// clang-format on

void useDirectScreen(const ScreenGeometry& screen, Interleave interleave = Interleave::None) {
    // Stored first, because the table builder takes its row count and row length from it.
    screenGeometry = screen;
    buildDirectRowTable(interleave);
}

void useBankedScreen(uint16_t bytesPerScanLine) {
    screenGeometry = bankedScreen;
    // The card's scan line may be longer than the 640 bytes shown: at 1024 bytes, row 64 starts at
    // 65536, which is bank 1, offset 0.
    buildBankedRowTable(bytesPerScanLine);
}

bool setCgaMode() {
    if (!pictureHeader.isMonochrome())
        return false;
    bios::setVideoMode(VideoMode::Cga640x200);
    // Odd rows lie in the second 8 KB field: row 3 starts at 2000h + 80 = 2050h.
    useDirectScreen(cgaScreen, Interleave::TwoWay);
    return true;
}

bool setHerculesMode() {
    if (!pictureHeader.isMonochrome())
        return false;
    enterHerculesGraphics();
    useDirectScreen(herculesScreen, Interleave::FourWay);
    return true;
}

bool set16ColorMode(VideoMode mode, const ScreenGeometry& screen) {
    if (pictureHeader.isBytePerPixel())
        return false;
    bios::setVideoMode(mode);
    // A monochrome picture goes into all four planes: white on black in the default palette.
    if (!pictureHeader.isMonochrome())
        loadPalette16();
    useDirectScreen(screen);
    return true;
}

bool setVgaMode() {
    if (!pictureHeader.isBytePerPixel())
        return set16ColorMode(VideoMode::Vga640x480, vga16Screen);
    bios::setVideoMode(VideoMode::Vga320x200);
    loadDac256();
    useDirectScreen(vga256Screen);
    return true;
}

bool setChipsetMode(ModeCode mode) {
    constexpr x86::FarPointer atiPortInRom = bios::videoRom(0x10);
    bios::setVideoMode(VideoMode(mode));
    // Bank selection on an ATI goes through this port, so it must be known before the first
    // selectBank.
    if (mode == ModeCode::Ati)
        atiExtendedPort = x86::peek<Port>(atiPortInRom);
    loadDac256();
    useBankedScreen(bankedScreen.width);
    return true;
}

// The base-2 logarithm of the window's size in granules, or 0 if there is no whole one up to 6.
uint8_t vesaBankShift(const VesaModeInfo& info) {
    // A 64 KB window with 4 KB granules gives 16, so the loop stops at shift 4, and bank 3 becomes
    // window position 3 << 4 = 48.
    const int granules = info.winSizeKb / info.winGranularityKb;
    uint8_t shift = 6;
    while (shift > 0 && granules != 1 << shift)
        --shift;
    return shift;
}

// A granularity of zero would make vesaBankShift divide by zero. Longer scan lines are accepted
// because the row table is built from the length the BIOS reports.
bool isUsable(const VesaModeInfo& info) {
    return info.winGranularityKb != 0 && info.bytesPerScanLine >= bankedScreen.bytesPerRow &&
           info.yResolution >= bankedScreen.height;
}

bool setVesaMode() {
    if (!vesa::queryController())
        return false;
    const VesaModeInfo* info = vesa::queryMode();
    if (!info || !isUsable(*info) || !vesa::setMode())
        return false;
    loadDac256();
    bankShift = vesaBankShift(*info);
    useBankedScreen(info->bytesPerScanLine);
    return true;
}

} // namespace

bool setDisplayMode(ModeCode mode) {
    switch (mode) {
    case ModeCode::Cga:
        return setCgaMode();
    case ModeCode::Hercules:
        return setHerculesMode();
    case ModeCode::Ega:
        return set16ColorMode(VideoMode::Ega640x350, egaScreen);
    case ModeCode::Vga:
        return setVgaMode();
    case ModeCode::Tseng:
    case ModeCode::Oak:
    case ModeCode::Trident:
    case ModeCode::Paradise:
    case ModeCode::Ati:
        return setChipsetMode(mode);
    case ModeCode::Vesa:
        return setVesaMode();
    default:
        return false;
    }
}

// Goes by forcedMode, which must therefore still hold the mode that was set.
void restoreTextDisplay() {
    if (runOptions.noTextRestore)
        return;
    if (runOptions.forcedMode == ModeCode::Hercules) {
        leaveHerculesGraphics();
        bios::setVideoMode(VideoMode::MonochromeText);
    } else {
        bios::setVideoMode(VideoMode::ColorText);
    }
}
