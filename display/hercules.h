// The BIOS knows nothing of Hercules graphics, so the card is programmed by hand both ways.
#pragma once

#include <cstdint>

constexpr uint16_t herculesSegment = 0xB000;

// Each leaves a blank screen.
void enterHerculesGraphics();
void leaveHerculesGraphics();
