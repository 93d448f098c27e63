#pragma once

#include "viewer/exit_code.h"

// Waits for as long as /Wnn says. After /KEY a key ends the wait and gives the exit code; the key
// stays in the keyboard buffer.
ExitCode waitSeconds();
