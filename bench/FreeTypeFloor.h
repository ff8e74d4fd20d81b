#pragma once
// The floor the benchmarks compare against: FreeType alone, no layer of ours. Monochrome
// hinted glyphs (and FreeType's own stroker for outlines) drawn as palette indexes 0-3
// straight into the rows of an 8-bit BMP file in memory, replaced on disk as durably as
// the program replaces its files; the preview text into a plain 32-bit top-down buffer.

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
    // 32 cells into file, the whole BMP (headers, colour table, rows bottom row first);
    // or the codes of text centred in a width x height rectangle of 32-bit colours.
    void DrawSheet(std::vector<std::uint8_t>& file, int& width, int& height);
    void DrawText(const std::string& text, std::vector<std::uint32_t>& pixels, int width,
                  int height);

private:
    template <typename Canvas> void DrawCode(std::uint8_t code, int x, int y, Canvas& canvas);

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

// Replaces path with bytes as the program replaces a file: a temporary beside it, written,
// flushed to the disk, renamed over it, and the folder flushed.
bool ReplaceFileDurably(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace floorbench
