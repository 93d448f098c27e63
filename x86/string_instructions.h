// The string instructions, reading at FS:SI and storing at ES:DI. The segments are loaded once
// for many operations. Offsets wrap from FFFFh to 0.
#pragma once

#include <cstdint>

namespace x86 {

// Chooses the segment that every Source reads. The compiler has no use for FS.
inline void setSourceSegment(uint16_t segment) {
    asm volatile("movw %0, %%fs" : : "rm"(segment));
}

struct Source {
    uint16_t offset;

    [[gnu::always_inline]] uint8_t read() {
        uint8_t value;
        asm volatile("lodsb %%fs:(%%si)" : "=a"(value), "+S"(offset));
        return value;
    }
};

// Chooses the segment that every Destination stores into, until the end of the scope. The compiler
// takes ES for the load segment, so inside the scope there must be no copying or clearing of large
// objects, and no BIOS call that fills a buffer.
class DestinationSegment {
public:
    explicit DestinationSegment(uint16_t segment) {
        asm volatile("movw %0, %%es" : : "rm"(segment) : "memory");
    }
    ~DestinationSegment() { asm volatile("pushw %%ds\npopw %%es" : : : "memory"); }
    DestinationSegment(const DestinationSegment&) = delete;
};

struct Destination {
    uint16_t offset;

    [[gnu::always_inline]] void store(uint8_t value) {
        asm volatile("stosb" : "+D"(offset) : "a"(value));
    }

    [[gnu::always_inline]] void fill(uint8_t value, uint16_t count) {
        asm volatile("rep stosb" : "+D"(offset), "+c"(count) : "a"(value));
    }

    void fillWords(uint16_t value, uint16_t count) {
        asm volatile("rep stosw" : "+D"(offset), "+c"(count) : "a"(value));
    }

    // Moves four bytes at a time, so neither block may run past the end of its segment.
    [[gnu::always_inline]] void copy(Source source, uint16_t bytes) {
        uint16_t count = bytes / 4;
        asm volatile("rep movsl %%fs:(%%si), %%es:(%%di)"
                     : "+D"(offset), "+S"(source.offset), "+c"(count));
        count = bytes % 4;
        asm volatile("rep movsb %%fs:(%%si), %%es:(%%di)"
                     : "+D"(offset), "+S"(source.offset), "+c"(count));
    }
};

} // namespace x86
