#pragma once

namespace x86 {

inline void enableInterrupts() {
    asm volatile("sti" : : : "memory");
}

// Holds hardware interrupts off until the end of the scope. These scopes do not nest.
class InterruptsOff {
public:
    InterruptsOff() { asm volatile("cli" : : : "memory"); }
    ~InterruptsOff() { enableInterrupts(); }
    InterruptsOff(const InterruptsOff&) = delete;
};

} // namespace x86
