#pragma once
// Reading a 256-colour palette (768 bytes of red, green, blue triples) into the record:
// the last 768 bytes of a file whose name ends in ".pcx" (any letter case), the first
// 768 bytes of any other file.

#include "sheet/FontSheetSettings.h"
#include "sheet/MessageReporter.h"

#include <string_view>

// True when the path takes the PCX layout (its last four characters are ".pcx").
bool IsPcxPath(std::string_view path);

// Trims m_strPaletteFile in place (the trimmed path stays whatever the outcome) and loads
// it into m_palette as blue, green, red. False for an empty path (no message) and on every
// failure, each reported once through reporter; m_palette is then exactly as it was.
// Only regular files are read: a directory, a FIFO or a device "cannot be opened".
bool LoadPalette(FontSheetSettings& settings, MessageReporter& reporter);

// Exchanges the first and the third byte of each entry.
void SwapRedBlue(Palette& palette);
