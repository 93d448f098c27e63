// Into a graphics mode, and back to text.
#pragma once

#include "common/mode_code.h"

// Sets the mode, loads the palette, and fills in screenGeometry and rowTable. When the mode cannot
// show the picture it gives false and leaves the display as it was. Only a VESA BIOS says whether
// it has the mode; any other card is taken on trust.
[[nodiscard]] bool setDisplayMode(ModeCode mode);

// Does nothing after /DIS.
void restoreTextDisplay();
