// What a modelled DOS or BIOS service works with.
#pragma once

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace pc {

// Something that a well-behaved program never does. It ends the run.
struct Violation : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline std::string hex(unsigned value, int digits = 2) {
    char text[9];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

constexpr uint32_t linear(uint16_t segment, uint16_t offset) {
    return segment * 16 + offset;
}

// The first megabyte. Addresses wrap at its end.
class Memory {
public:
    uint8_t& operator[](uint32_t address) { return bytes[address % size]; }

    uint16_t word(uint32_t address) { return (*this)[address] | (*this)[address + 1] << 8; }

    void setWord(uint32_t address, uint16_t value) {
        (*this)[address] = uint8_t(value);
        (*this)[address + 1] = uint8_t(value >> 8);
    }

    void fill(uint32_t address, uint32_t count, uint8_t value) {
        while (count-- > 0)
            (*this)[address++] = value;
    }

    void copy(uint32_t address, const auto& source) {
        for (const auto byte : source)
            (*this)[address++] = uint8_t(byte);
    }

private:
    static constexpr uint32_t size = 1 << 20;
    std::vector<uint8_t> bytes = std::vector<uint8_t>(size, 0xA5); // nothing starts out zero
};

// The caller's registers. A service answers by changing them.
struct Call {
    Memory& memory;
    uint16_t ax, bx, cx, dx, di, ds, es;
    bool zeroFlag;
    uint32_t stackPointer; // linear

    uint8_t ah() const { return ax >> 8; }
    uint8_t al() const { return ax & 0xFF; }
    uint32_t buffer() const { return linear(es, di); }

    // Firmware runs on its caller's stack.
    void useStack(uint32_t bytes) { memory.fill(stackPointer - bytes, bytes, 0xEE); }

    [[noreturn]] void unknown() const { throw Violation("unknown service, AX=" + hex(ax, 4)); }
};

} // namespace pc
