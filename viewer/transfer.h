#pragma once

// Draws the picture from the top left corner of the screen, as much of it as fits.
void transferPicture();
