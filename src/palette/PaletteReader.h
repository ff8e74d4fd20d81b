#pragma once
// Reading a 256-colour palette file (768 bytes of red, green, blue triples): the last 768
// bytes of a file whose name ends in ".pcx" (any letter case), the first 768 bytes of any
// other file.

#include "base/Result.h"
#include "palette/Palette.h"

#include <string>
#include <string_view>

// True when the path takes the PCX layout (its last four characters are ".pcx").
bool IsPcxPath(std::string_view path);

// The palette of the file at path, as blue, green, red. Only regular files are read
// (a directory, a FIFO or a device fails to open). Failures: FileStep::Open when the file
// cannot be opened; FileStep::Read when reading fails (errorNumber set) or the file holds
// fewer than 768 bytes (errorNumber 0).
Result<Palette> ReadPaletteFile(const std::string& path);
