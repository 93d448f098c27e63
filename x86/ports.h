// Port input and output.
#pragma once

#include <cstdint>

namespace x86 {

// A type of its own, so that a port and a value cannot change places.
enum class Port : uint16_t {};

constexpr Port operator+(Port port, int distance) {
    return Port(uint16_t(port) + distance);
}

[[gnu::always_inline]] inline uint8_t inByte(Port port) {
    uint8_t value;
    asm volatile("inb %1, %0" : "=a"(value) : "d"(port));
    return value;
}

[[gnu::always_inline]] inline uint16_t inWord(Port port) {
    uint16_t value;
    asm volatile("inw %1, %0" : "=a"(value) : "d"(port));
    return value;
}

[[gnu::always_inline]] inline void outByte(Port port, uint8_t value) {
    asm volatile("outb %0, %1" : : "a"(value), "d"(port));
}

[[gnu::always_inline]] inline void outWord(Port port, uint16_t value) {
    asm volatile("outw %0, %1" : : "a"(value), "d"(port));
}

// A jump empties the prefetch queue, which gives a slow chip a few bus cycles to settle.
[[gnu::always_inline]] inline void ioDelay() {
    asm volatile("jmp 1f\n1:");
}

// Shorter than ioDelay.
[[gnu::always_inline]] inline void nop() {
    asm volatile("nop");
}

} // namespace x86
