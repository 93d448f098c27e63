#pragma once

#include "common/mode_code.h"

// Gives Vga, Ega, Cga or Hercules, or None for a card without graphics. Changes nothing.
ModeCode detectAdapter();
