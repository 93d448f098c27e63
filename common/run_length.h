// The run-length encoding. Each row is encoded by itself, as a sequence of:
//
//     00h..BFh           a literal, which stands for itself
//     C0h + count, value a run: the value, count times
#pragma once

#include <cstdint>

constexpr uint8_t runMarker = 0xC0;
constexpr uint8_t maxRunCount = 0x3F;

constexpr bool isLiteral(uint8_t code) {
    return code < runMarker;
}

constexpr uint8_t runCount(uint8_t code) {
    return code & maxRunCount;
}
