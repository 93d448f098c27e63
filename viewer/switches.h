#pragma once

// Reads the command tail into runOptions, passing over whatever it does not know. "?" and "/VER"
// print their texts and end the program.
void parseSwitches();
