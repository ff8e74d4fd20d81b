#pragma once
// Which characters of a sheet put ink beyond their own cell: a glyph wider than the cell
// width, an italic's overhang, an outline or a shadow past the cell's edge. Such ink lands
// in the neighbouring cells or off the sheet, and the engine, which cuts the sheet into
// cells, shows the character cut off and bits of it beside its neighbours.

#include <cstdint>
#include <vector>

struct FontSheetSettings;

struct ClippedCharacter {
    std::int32_t cell = 0;  // the cell's index in the sheet, counted from 0
    std::uint8_t code = 0;  // the character code drawn in it
    // How many pixels the ink reaches past each edge of the cell; 0 where it stays inside.
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;
};

// The characters of the sheet format, in cell order, whose ink (the character, its
// outline and its shadow, placed as the sheet draws them) reaches beyond its cell: the
// cell width by the font's height, each plus the shadow offset while the shadow is on.
// Empty without a font description or for a format no sheet has. Glyphs that a font of
// the same setup has drawn are not rendered again.
std::vector<ClippedCharacter> FindClippedCharacters(const FontSheetSettings& settings);
