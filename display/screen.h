// The shape of the screen in the mode in force, and where each of its rows starts.
#pragma once

#include <cstdint>

struct ScreenGeometry {
    uint16_t width;       // pixels
    uint16_t height;      // rows
    uint16_t bytesPerRow; // of one plane
    uint16_t videoSegment;
};

struct BankWord {
    uint8_t bank;
    bool crossing; // the row may run on into the next bank
};

// Where a row starts in a banked mode.
struct RowEntry {
    uint16_t offset;
    BankWord bankWord;
};

constexpr int maxScreenRows = 480;

union RowTable {
    uint16_t offsets[maxScreenRows]; // in the direct modes
    RowEntry entries[maxScreenRows]; // in the banked modes
};

extern ScreenGeometry screenGeometry;
extern RowTable rowTable;

// The CGA and the Hercules deal their rows out by turns to several 8 KB fields of video memory.
enum class Interleave : uint8_t { None = 1, TwoWay = 2, FourWay = 4 };

// Both work from screenGeometry.
void buildDirectRowTable(Interleave interleave);
void buildBankedRowTable(uint16_t bytesPerScanLine);
