// A 16-bit register as its two halves.
#pragma once

#include <cstdint>

namespace x86 {

constexpr uint16_t highLow(uint8_t high, uint8_t low) {
    return uint16_t(high << 8 | low);
}

constexpr uint8_t highByte(uint16_t word) {
    return uint8_t(word >> 8);
}

constexpr uint8_t lowByte(uint16_t word) {
    return uint8_t(word);
}

} // namespace x86
