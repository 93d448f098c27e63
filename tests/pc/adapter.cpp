#include "tests/pc/adapter.h"

namespace pc {
namespace {

constexpr uint32_t fieldBytes = 0x2000;
constexpr uint32_t herculesPage = 0xB0000;
constexpr uint32_t herculesPageBytes = 0x8000;

enum MonochromePort : uint16_t {
    CrtcIndex = 0x3B4,
    CrtcData = 0x3B5,
    ModeControl = 0x3B8,
    Status = 0x3BA,
    Configuration = 0x3BF,
};
enum ModeControlBit { Graphics = 0x02, VideoEnable = 0x08, SecondPage = 0x80 };
enum ConfigurationBit { AllowGraphics = 0x01 };
enum StatusBit { OutsideRetrace = 0x80 };
enum CrtcRegister { Columns = 1, Rows = 6, LastScanLine = 9 };

} // namespace

uint32_t Raster::rowStart(int y) const {
    return y % fields * fieldBytes + y / fields * pitch;
}

bool Raster::contains(uint32_t offset) const {
    const int field = fields > 1 ? offset / fieldBytes : 0;
    const int inField = offset - field * fieldBytes;
    return field < fields && inField / pitch < height / fields && inField % pitch < rowBytes;
}

void Adapter::videoBios(Call& call) {
    switch (call.ah()) {
    case 0x00: // set mode
        if (const auto mode = rasterOf(call.al()))
            enterMode(*mode);
        else if (call.al() == 0x03 || call.al() == 0x07)
            raster.reset();
        else
            return;
        biosMode = call.al();
        return;
    case 0x0F: // get mode
        call.ax = 80 << 8 | biosMode;
        return;
    case 0x10: // the services of later cards, which an older BIOS passes over
    case 0x12:
    case 0x1B:
    case 0x4F:
        return;
    default:
        call.unknown();
    }
}

void Adapter::romRoutine(uint16_t offset, Call&) {
    throw Violation("no routine at " + hex(offset, 4) + " of the video ROM");
}

void Adapter::enterMode(const Raster& mode) {
    raster = mode;
    videoMemory.assign(mode.fields * fieldBytes + mode.height * mode.pitch, 0);
}

bool Adapter::store(uint32_t address, uint8_t value) {
    if (!raster || address - raster->window > 0xFFFF)
        return false;
    const uint32_t offset = bankStart() + (address - raster->window);
    if (!raster->contains(offset))
        throw Violation("store outside the screen's rows, at " + hex(offset));
    write(offset, value);
    return true;
}

int Adapter::pixel(uint32_t rowStart, int x) const {
    return videoMemory.at(rowStart + x / 8) >> (7 - x % 8) & 1;
}

Screen Adapter::screen() const {
    if (!raster)
        return {};
    const std::vector<Rgb> colors = palette();
    return Screen::paint({raster->width, raster->height},
                         [&](int x, int y) { return colors.at(pixel(raster->rowStart(y), x)); });
}

std::optional<Raster> Cga::rasterOf(uint16_t mode) const {
    if (mode == 0x06)
        return Raster{.window = 0xB8000, .width = 640, .height = 200, .rowBytes = 80, .fields = 2};
    return std::nullopt;
}

uint8_t Mda::readPort(uint16_t port) {
    return port == Status ? openBus & ~OutsideRetrace : openBus;
}

uint8_t Hercules::readPort(uint16_t port) {
    if (port == Status && retraceReads-- <= 0)
        return Mda::readPort(port) | OutsideRetrace;
    return Mda::readPort(port);
}

void Hercules::writePort(uint16_t port, uint8_t value) {
    if (port == CrtcIndex)
        crtcIndex = value;
    else if (port == CrtcData)
        crtc[crtcIndex] = value;
    else if (port == ModeControl)
        modeControl = value;
    else if (port == Configuration)
        configuration = value;

    raster.reset();
    const int shown = modeControl & (Graphics | VideoEnable | SecondPage);
    if ((configuration & AllowGraphics) && shown == (Graphics | VideoEnable)) {
        const int scanLines = crtc[LastScanLine] + 1;
        raster = Raster{.window = herculesPage,
                        .width = crtc[Columns] * 16,
                        .height = crtc[Rows] * scanLines,
                        .rowBytes = crtc[Columns] * 2,
                        .fields = scanLines};
    }
}

// While the display is off there are no rows, and the whole page may be cleared.
bool Hercules::store(uint32_t address, uint8_t value) {
    if ((modeControl & VideoEnable) || address - herculesPage >= herculesPageBytes)
        return Adapter::store(address, value);
    write(address - herculesPage, value);
    return true;
}

} // namespace pc
