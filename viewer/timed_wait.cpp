#include "viewer/timed_wait.h"

#include <atomic>

#include "common/run_options.h"
#include "viewer/dos.h"
#include "viewer/keyboard.h"

using enum x86::Interrupt;

namespace {

// The clock's rate is 18.2, so a wait comes out one part in a hundred short.
constexpr uint16_t ticksPerSecond = 18;

// The handler stores the exit code before it takes the countdown to 0.
std::atomic<uint16_t> tickCountdown = 0;
ExitCode exitCode = ExitCode::Success;

} // namespace

extern "C" void timerTickEntry();

// The previous handler gets no ticks meanwhile.
extern "C" [[gnu::used]] void timerTickHandler() {
    if (tickCountdown == 0)
        return;
    if (runOptions.keyEndsWait) {
        if (const auto key = keyboard::waitingKey()) {
            tickCountdown = 1;
            exitCode = ExitCode{*key};
        }
    }
    --tickCountdown;
}

ExitCode waitSeconds() {
    // Or a Ctrl-C would end the program with the tick still pointing into it.
    const dos::BreakOff breakOff;

    const x86::FarPointer previousTickHandler = dos::interruptVector(UserTimerTick);
    dos::setInterruptVector(
        UserTimerTick, {.offset = x86::offsetOf(timerTickEntry), .segment = x86::loadSegment()});

    tickCountdown = uint16_t(runOptions.secondsToWait * ticksPerSecond);
    while (tickCountdown != 0) {
    }

    dos::setInterruptVector(UserTimerTick, previousTickHandler);
    return exitCode;
}
