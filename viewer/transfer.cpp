/*
 * Draws the picture a line at a time. beginTransfer works out the sizes, and writeLine picks the
 * way to write that suits the mode and the picture. The line writers read those sizes from
 * transferState, and the position in the source moves on by sourceAdvance after each line.
 */
#include "viewer/transfer.h"

#include <algorithm>

#include "common/picture_header.h"
#include "common/run_options.h"
#include "display/banks.h"
#include "display/screen.h"
#include "viewer/line_writers.h"

using x86::Destination;
using x86::Source;

TransferState transferState;

namespace {

void beginTransfer() {
    uint16_t unitBytes = pictureHeader.bytesPerLine;
    int unitsPerLine = 1;
    if (pictureHeader.isPlanar()) {
        // The cast covers the sum alone, and the division follows: a width of 10 gives 2 bytes.
        unitBytes = uint16_t(pictureHeader.width + 7) / 8;
        unitsPerLine = pictureHeader.planes;
    }
    transferState = {
        .source = {.offset = pictureHeader.pictureDataOffset, .segment = x86::loadSegment()},
        .currentLine = 0,
        .lineLength = int16_t(unitBytes),
        .copyCount = int16_t(std::min(unitBytes, screenGeometry.bytesPerRow)),
        .sourceAdvance = uint16_t(unitBytes * unitsPerLine),
    };
}

// The planes share their addresses: only the mask tells them apart.
void writePlanarLine(Source source, Destination destination) {
    for (int plane = 0; plane < pictureHeader.planes; ++plane) {
        selectWritePlanes(uint8_t(1 << plane));
        // The planes' rows lie one behind the other in the source, so each starts where the last
        // one ended.
        source = copyLine(source, destination);
    }
    selectWritePlanes(allPlanes);
}

void writeLine(Source source, unsigned row) {
    if (isBanked(runOptions.forcedMode))
        writeBankedLine(source, rowTable.entries[row]);
    else if (pictureHeader.isPlanar())
        writePlanarLine(source, {rowTable.offsets[row]});
    else
        copyLine(source, {rowTable.offsets[row]});
}

} // namespace

void transferPicture() {
    beginTransfer();
    const uint16_t lines = std::min(uint16_t(pictureHeader.height), screenGeometry.height);
    TransferState& state = transferState;

    const x86::DestinationSegment videoMemory{screenGeometry.videoSegment};
    for (; state.currentLine < lines; ++state.currentLine) {
        // The decoders add to this as they read. For raw data the figure from beginTransfer holds
        // for every line.
        if (pictureHeader.isRunLength())
            state.sourceAdvance = 0;
        // Set for each line, because normalizing moves the segment: an offset of 645 becomes 5,
        // with the segment 40 higher.
        x86::setSourceSegment(state.source.segment);
        writeLine({state.source.offset}, state.currentLine);
        // The segment keeps pace with the lines, so the picture may be far larger than 64 KB.
        state.source = state.source.normalized() + state.sourceAdvance;
    }
}
