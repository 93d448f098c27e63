// Copying or decoding one unit of the picture into video memory. A unit is a whole line, or in a
// planar picture one plane's row of a line.
#pragma once

#include <cstdint>

#include "common/picture_header.h"
#include "display/screen.h"
#include "x86/far_memory.h"
#include "x86/string_instructions.h"

struct TransferState {
    x86::FarPointer source; // of the current line
    uint16_t currentLine;
    int16_t lineLength;     // bytes in a unit, once decoded
    int16_t copyCount;      // those of them that fit on the screen
    uint16_t sourceAdvance; // source bytes in the line; the decoders add what they read
};

// transferPicture sets it up and moves it on.
extern TransferState transferState;

// Both give the position of the next unit.
x86::Source decodeRunLengthLine(x86::Source source, x86::Destination destination);

// Inlined, because a call would cost as many instructions as the raw copy does.
[[gnu::always_inline]] inline x86::Source copyLine(x86::Source source,
                                                   x86::Destination destination) {
    if (pictureHeader.isRunLength())
        return decodeRunLengthLine(source, destination);
    destination.copy(source, transferState.copyCount);
    return {uint16_t(source.offset + transferState.lineLength)};
}

// For the banked modes: selects the row's bank, and the next one if the row runs on into it.
void writeBankedLine(x86::Source source, RowEntry row);
