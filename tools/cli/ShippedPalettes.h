#pragma once
// The palettes installed with the program, found from where the program itself lies, so
// that an installed tree works under any prefix and wherever it was unpacked.

#include <string>

// The folder of the shipped palettes beside the running executable's installation
// (bin/../share/letterkiln/palettes); empty when the executable's path is unknown.
std::string ShippedPaletteDirectory();

// The path to load for a --palette value. A bare file name (no slash, not "." or "..")
// that names nothing in the working directory stands for the shipped palette of that name
// when shippedDir has one; every other value is used as it stands, so a file of the user's
// always wins and a path never reaches outside shippedDir.
std::string ResolvePaletteArgument(const std::string& value, const std::string& shippedDir);
