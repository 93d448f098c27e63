#include "display/screen.h"

ScreenGeometry screenGeometry;

// The linker puts this directly under the stack, as spare room for a BIOS that overruns it.
// During a timed wait it is the tick handler's stack, so its rows do not outlast the drawing.
[[gnu::section(".under_stack")]] RowTable rowTable;

void buildDirectRowTable(Interleave interleave) {
    constexpr unsigned fieldBytes = 0x2000;
    const unsigned fields = unsigned(interleave);
    for (unsigned y = 0; y < screenGeometry.height; ++y) {
        rowTable.offsets[y] =
            uint16_t(y % fields * fieldBytes + y / fields * screenGeometry.bytesPerRow);
    }
}

void buildBankedRowTable(uint16_t bytesPerScanLine) {
    constexpr uint32_t bankBytes = 0x10000;
    constexpr uint32_t nearBankEnd = bankBytes - 2;
    for (unsigned y = 0; y < screenGeometry.height; ++y) {
        const uint32_t start = y * bytesPerScanLine;
        RowEntry& row = rowTable.entries[y];
        row.offset = uint16_t(start % bankBytes);
        row.bankWord.bank = uint8_t(start / bankBytes);
        row.bankWord.crossing = uint32_t{row.offset} + bytesPerScanLine >= nearBankEnd;
    }
}
