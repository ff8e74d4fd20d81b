#pragma once
// The floor the benchmarks compare against: FreeType alone, no layer of ours. Monochrome
// hinted glyphs (and FreeType's own stroker for outlines) drawn into a plain 32-bit
// top-down buffer, and the whole sheet as an 8-bit BMP.

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cstdint>
#include <string>
#include <vector>

namespace floorbench {

struct Options {
    int pixels = 16;      // em size
    int shadow = 0;       // offset, 0 for none
    int outline = 0;      // pen width, 0 for none
};

class BareRenderer {
public:
    BareRenderer(const std::string& fontFile, const Options& options);
    ~BareRenderer();
    BareRenderer(const BareRenderer&) = delete;
    BareRenderer& operator=(const BareRenderer&) = delete;

    bool Ok() const { return m_face != nullptr; }
    int CellWidth() const { return m_widest + m_options.shadow; }
    int CellHeight() const { return m_height + m_options.shadow; }

    // Renders (and strokes) every code and draws it at its place: 256 codes in rows of
    // 32 cells, or the codes of text centred in a width x height rectangle.
    void DrawSheet(std::vector<std::uint32_t>& pixels, int& width, int& height);
    void DrawText(const std::string& text, std::vector<std::uint32_t>& pixels, int width,
                  int height);

private:
    void DrawCode(std::uint8_t code, int x, int y, std::vector<std::uint32_t>& pixels,
                  int width, int height);
    void Blit(const FT_Bitmap& bitmap, int left, int top, std::uint32_t colour,
              std::vector<std::uint32_t>& pixels, int width, int height);

    Options m_options;
    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
    FT_Stroker m_stroker = nullptr;
    int m_ascent = 0;
    int m_height = 0;
    int m_widest = 0;
    int m_advance[256] = {};
    FT_UInt m_glyph[256] = {};
};

constexpr std::uint32_t kBack = 0x000000;
constexpr std::uint32_t kFore = 0xFFFFFF;
constexpr std::uint32_t kOutlineColour = 0xAA0000;
constexpr std::uint32_t kShadowColour = 0x555555;

// The mapping and the file: indexes 0-3 by exact colour, written bottom row first.
bool WriteIndexedBmp(const std::string& path, const std::vector<std::uint32_t>& pixels,
                     int width, int height);

} // namespace floorbench
