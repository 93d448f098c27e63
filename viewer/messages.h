// What the viewer prints. DOS takes the '$' for the end of a text.
#pragma once

// DOS adds no line end of its own, so each text brings its "\r\n". The help text follows this one.
inline constexpr char noAdapterText[] = "No graphics card available\r\n$";
// For a mode that setDisplayMode turns down, whether forced by a switch or detected.
inline constexpr char inappropriateAdapterText[] = "Inappropriate video card.\r\n$";
// Printed before any mode is set, so the screen is still as DOS left it.
inline constexpr char damagedPictureText[] = "Damaged picture.\r\n$";

// Also printed after the help text.
inline constexpr char versionText[] = "selfpic viewer stub version 1.5\r\n"
                                      "\r\n"
                                      "\r\n$";

// One single literal: a '$' in any line but the last would cut off the rest.
inline constexpr char helpText[] =
    "       Command line display overrides:\r\n"
    "       /CGA - CGA card\r\n"
    "       /EGA - EGA card\r\n"
    "       /VGA - VGA and super VGA cards\r\n"
    "       /HER - Hercules monochrome card\r\n"
    "       /PAR - Paradise super VGA 640 by 480 - 512K or better\r\n"
    "       /OAK - Oak Technologies super VGA 640 by 480 - 512K or better\r\n"
    "       /ATI - ATI super VGA 640 by 480 - 512K or better\r\n"
    "       /TRI - Trident 8900 super VGA 640 by 480 - 512K or better\r\n"
    "       /TNG - Tseng Labs 4000 super VGA 640 by 480 - 512K or better\r\n"
    "       /VSA - VESA 640 by 480 - 512K or better\r\n"
    "       /VER - Displays version information\r\n"
    "       /DIS - Disables return to text mode\r\n"
    "       /Wnn - Wait nn seconds (00-99) and then exit\r\n"
    "       /KEY - Allows /Wnn switch to be interrupted by a keypress\r\n"
    "       /FAD - Fade in and out (VGA only)\r\n$";
