#pragma once

#include <cstdint>

// A run that a key ends gives that key's character code instead. The entry code gives 4.
enum class ExitCode : uint8_t {
    Success = 0,
    NoAdapter = 1,
    InappropriateAdapter = 2,
    DamagedPicture = 3,
};
