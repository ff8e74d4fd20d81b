#pragma once
// The folder of the palettes shipped with the program, where the palette's file dialog
// opens while no palette is chosen.

#include <string>

// The installed folder beside the running program (bin/../share/letterkiln/palettes on
// Linux, palettes\ beside the program on Windows), else res/palettes of the source tree a
// build tree's program was built from; empty when neither exists.
std::string ShippedPaletteFolder();

// The same for the program at executableDirectory (ending in a separator).
std::string ShippedPaletteFolderFor(const std::string& executableDirectory);
