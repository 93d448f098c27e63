// What the command line asks for.
#pragma once

#include <cstdint>

#include "common/mode_code.h"

// As a number of seconds: wait for a key instead.
constexpr uint16_t untilKey = 0xFFFF;

struct RunOptions {
    // The mode in force. Where no switch forces one, detection fills it in.
    ModeCode forcedMode = ModeCode::None;
    uint16_t secondsToWait = untilKey;
    bool noTextRestore = false;
    bool keyEndsWait = false;
    bool fade = false;
};

inline RunOptions runOptions;
