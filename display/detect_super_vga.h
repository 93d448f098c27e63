#pragma once

#include "common/mode_code.h"

// Looks for a way to show 640 x 480 in 256 colours. Gives a banked mode, or Vga when it finds none.
// Not for a CGA or a Hercules: the last probe's key would turn their display off.
ModeCode detectSuperVga();
