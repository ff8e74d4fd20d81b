#pragma once
// The note letterkiln-cli prints after a sheet whose characters reach beyond their cells.

#include "gdi/CodePage.h"
#include "sheet/ClippedCharacters.h"

#include <cstdint>
#include <string>
#include <vector>

// A character code as the user can find it: its number, and the character in the code
// page of the font's character set when it is a visible one ("87 'W'", "233 'é'", "7").
std::string CharacterName(std::uint8_t code, const gdi::CodePage& page);

// One line: how many characters of the sheet at sheetPath reach beyond their cells, how
// far at most on each side, and which they are, in cell order. Empty when none do.
std::string ClippedCharactersNote(const std::string& sheetPath,
                                  const std::vector<ClippedCharacter>& clipped,
                                  std::uint8_t charSet);
