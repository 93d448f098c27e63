// A modelled PC that runs a picture file as DOS would, and is strict about what the file does.
#pragma once

#include <climits>
#include <memory>
#include <span>
#include <string>

#include "tests/pc/adapter.h"

namespace pc {

enum class Processor { I8086, I286, I386 };

constexpr uint8_t ctrlC = 0x03;

struct Setup {
    std::shared_ptr<Adapter> adapter;
    std::string tail = "";

    // The user presses this when the program asks for a key, or so many ticks into a timed wait.
    // With a negative number it is waiting from the start.
    uint8_t key = 'x';
    int keyAfterTicks = INT_MAX;

    bool breakOn = false; // DOS's BREAK setting

    Processor processor = Processor::I386;
    long instructionsPerTick = 2'000;
    long instructionLimit = 30'000'000;
};

struct Outcome {
    // Empty unless the program broke a rule: a processor fault, a store outside its own variables
    // and the screen's rows, an unknown service, a hang, a register lost in a tick, more than 16
    // bytes on a tick's stack, or an exit with interrupts off, the tick still hooked or BREAK
    // changed.
    std::string violation;

    int exitCode = -1;
    bool endedByCtrlC = false;
    std::string printed;

    // As the wait began, and as the program ended.
    Screen screen;
    std::vector<Rgb> palette;
    Screen screenAtExit;

    // Every event, each followed by ", ": "in 3CC", "inw 3C0", "out 3C4 02", "outw 3CE 050F",
    // "delay", "nop", "cli", "sti", and with AX "video 0012", "far 4F05" and "dos 251C".
    std::string trace;

    int ticksHooked = 0; // ticks that went to the program's handler
    int ticksNested = 0; // further ones, which came while it ran
    bool keyTaken = false;

    long instructions = 0;     // a repeated string instruction counts once
    long videoStores = 0;      // a store of any width counts once
    long unansweredStores = 0; // bytes that went where the card has no memory in its mode
    int stackBytes = 0;        // without what firmware and interrupts use
};

Outcome run(std::span<const uint8_t> file, const Setup& setup);

} // namespace pc
