// Memory outside the load segment, where no C++ pointer reaches.
#pragma once

#include <cstdint>

namespace x86 {

constexpr unsigned paragraphBytes = 16;

// Laid out as the processor, DOS and the BIOS store one.
struct FarPointer {
    uint16_t offset;
    uint16_t segment;

    // The offset wraps within the segment.
    constexpr FarPointer operator+(unsigned bytes) const {
        return {uint16_t(offset + bytes), segment};
    }

    // The same address, with an offset below 16.
    constexpr FarPointer normalized() const {
        return {uint16_t(offset % paragraphBytes), uint16_t(segment + offset / paragraphBytes)};
    }
};
static_assert(sizeof(FarPointer) == 4);

// The segment that holds all of the program's code and data.
inline uint16_t loadSegment() {
    uint16_t segment;
    asm("movw %%cs, %0" : "=r"(segment));
    return segment;
}

// A C++ pointer is an offset into the load segment.
inline uint16_t offsetOf(auto* pointer) {
    return uint16_t(reinterpret_cast<uintptr_t>(pointer));
}

// Reads a byte or a word through GS, which nothing else uses. A word at offset FFFFh faults.
template <typename Value>
Value peek(FarPointer address) {
    Value value;
    asm volatile("movw %[segment], %%gs\n"
                 "mov %%gs:(%[offset]), %[value]"
                 : [value] "=q"(value)
                 : [segment] "r"(address.segment), [offset] "r"(uint32_t{address.offset}));
    return value;
}

} // namespace x86
