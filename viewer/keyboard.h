// The keyboard BIOS. A key is given as its character code, which is 0 for a key that has none.
#pragma once

#include <cstdint>
#include <optional>

#include "x86/firmware_call.h"

namespace keyboard {

// As they go into AX.
enum Function : uint16_t { ReadKey = 0x0000, CheckForKey = 0x0100 };

// Waits for a key and takes it out of the buffer.
inline uint8_t readKey() {
    return x86::lowByte(x86::callInterrupt<x86::Interrupt::Keyboard>({.ax = ReadKey}).ax);
}

// Leaves the key in the buffer.
inline std::optional<uint8_t> waitingKey() {
    const auto answer = x86::callInterrupt<x86::Interrupt::Keyboard>({.ax = CheckForKey});
    if (answer.zeroFlag)
        return std::nullopt;
    return x86::lowByte(answer.ax);
}

} // namespace keyboard
