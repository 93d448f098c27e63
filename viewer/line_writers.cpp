#include "viewer/line_writers.h"

#include <algorithm>

#include "common/picture_header.h"
#include "common/run_length.h"
#include "display/banks.h"

using x86::Destination;
using x86::Source;

namespace {

// Stores a byte at a time, and goes on in the next bank when the offset wraps.
struct CrossingDestination {
    Destination window;

    [[gnu::always_inline]] void store(uint8_t value) {
        window.store(value);
        if (window.offset == 0)
            selectNextBank();
    }

    [[gnu::always_inline]] void fill(uint8_t value, uint16_t count) {
        for (; count > 0; --count)
            store(value);
    }
};

// For what lies beyond the right edge of the screen.
struct Nowhere {
    void store(uint8_t) {}
    void fill(uint8_t, uint16_t) {}
};

// An empty run brings the end of its unit no nearer, and a segment full of them would go round for
// ever. Once there have been more than DOS's 640 KB can hold, each one ends its unit.
constexpr uint32_t maxEmptyRuns = 640 * 1024 / 2;
uint32_t emptyRuns;

// Decodes `wanted` bytes. Gives the number by which the last run went beyond them.
[[gnu::always_inline]] inline int decode(Source& source, auto destination, int wanted) {
    while (wanted > 0) {
        const uint8_t code = source.read();
        if (isLiteral(code)) {
            destination.store(code);
            --wanted;
        } else if (const int count = runCount(code); count > 0) {
            destination.fill(source.read(), uint16_t(std::min(count, wanted)));
            wanted -= count;
        } else {
            source.read();
            if (++emptyRuns > maxEmptyRuns)
                return 0;
        }
    }
    return -wanted;
}

// What is not shown is decoded all the same, since only that finds the next unit.
[[gnu::noinline]] Source skip(Source source, int wanted) {
    decode(source, Nowhere{}, wanted);
    return source;
}

Source decodeUnit(Source source, auto destination) {
    const Source start = source;
    const int decoded =
        transferState.copyCount + decode(source, destination, transferState.copyCount);
    if (decoded < transferState.lineLength)
        source = skip(source, transferState.lineLength - decoded);
    transferState.sourceAdvance += source.offset - start.offset;
    return source;
}

Source decodeRunLengthLineBanked(Source source, Destination destination) {
    return decodeUnit(source, CrossingDestination{destination});
}

void copyRawLineBanked(Source source, Destination destination) {
    CrossingDestination crossing{destination};
    for (int left = transferState.copyCount; left > 0; --left)
        crossing.store(source.read());
}

} // namespace

[[gnu::noinline]] Source decodeRunLengthLine(Source source, Destination destination) {
    return decodeUnit(source, destination);
}

void writeBankedLine(Source source, RowEntry row) {
    const Destination destination{row.offset};
    selectBank(row.bankWord.bank);
    if (!row.bankWord.crossing)
        copyLine(source, destination);
    else if (pictureHeader.isRunLength())
        decodeRunLengthLineBanked(source, destination);
    else
        copyRawLineBanked(source, destination);
}
