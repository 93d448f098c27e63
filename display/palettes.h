// Giving the adapter the picture's colours, at once or by degrees.
#pragma once

// When a fade is to follow, these load a DAC with black and the picture is drawn unseen.
void loadPalette16();
void loadDac256();

// For the modes with a DAC. A fade has no time base: it lasts as long as its 256 steps take.
void fadeIn();
void fadeOut();
