// Draws the characters of one font one at a time, each alone in a cell of its own, with
// the glyph renderer's steps of a sheet (shadow, character, outline) and room around for
// what reaches beyond the cell, and prints a digest of each cell's pixels and how many
// pixels show the character, outline and shadow colours and any other, one line a
// character:
//   CODE WIDTH HEIGHT DIGEST CHARACTER OUTLINE SHADOW OTHER
// The Windows build's copy and the Linux build's are compared glyph by glyph
// (tests/windows/same_glyphs.py), at sizes where whole sheets would be hundreds of MB.
//
//   glyph-cells FACE POINTS [--bold] [--italic] [--outline N] [--shadow N]
//               [--codes FIRST-LAST] [--dump DIR]
//
// --dump also writes each cell to DIR/CODE.cell: one byte a pixel, top row first, 0-3 for
// the background, character, outline and shadow colours and 255 for any other.

#include "gdi/DeviceContext.h"
#include "gdi/FontMatcher.h"
#include "gdi/Surface.h"
#include "sheet/FontChoice.h"
#include "sheet/FontMetrics.h"
#include "sheet/FontSheetSettings.h"
#include "sheet/GlyphRenderer.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Request {
    std::string face;
    std::int32_t points = 0;
    bool bold = false;
    bool italic = false;
    std::int32_t outline = 0;  // pen width; 0: no outline
    std::int32_t shadow = 0;   // offset; 0: no shadow
    int first = 0;
    int last = 255;
    std::string dumpDir;
};

// The four colours, palette entries 0-3 in the record's blue, green, red order.
constexpr std::uint8_t kColours[4][3] = {{255, 255, 255}, {0, 0, 0}, {0, 0, 255}, {255, 0, 0}};

std::optional<std::int32_t> Number(std::string_view text, std::int32_t low, std::int32_t high)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<Request> Parse(int argc, char** argv)
{
    if (argc < 3)
        return std::nullopt;
    Request r;
    r.face = argv[1];
    const auto points = Number(argv[2], kMinPoints, kMaxPoints);
    if (!points)
        return std::nullopt;
    r.points = *points;
    for (int i = 3; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--bold") {
            r.bold = true;
        } else if (arg == "--italic") {
            r.italic = true;
        } else if (arg == "--outline" && hasValue) {
            const auto n = Number(argv[++i], kMinOutlineSize, kMaxOutlineSize);
            if (!n)
                return std::nullopt;
            r.outline = *n;
        } else if (arg == "--shadow" && hasValue) {
            const auto n = Number(argv[++i], kMinShadowSize, kMaxShadowSize);
            if (!n)
                return std::nullopt;
            r.shadow = *n;
        } else if (arg == "--codes" && hasValue) {
            const std::string_view range = argv[++i];
            const std::size_t dash = range.find('-');
            const auto first = Number(range.substr(0, dash), 0, 255);
            const auto last = dash == std::string_view::npos ? first
                                                             : Number(range.substr(dash + 1), 0, 255);
            if (!first || !last || *last < *first)
                return std::nullopt;
            r.first = *first;
            r.last = *last;
        } else if (arg == "--dump" && hasValue) {
            r.dumpDir = argv[++i];
        } else {
            return std::nullopt;
        }
    }
    return r;
}

// A pixel as the surface stores it (blue, green, red and a byte never read), without the
// fourth byte.
std::uint32_t Packed(const std::uint8_t* pixel)
{
    std::uint32_t value = 0;
    std::memcpy(&value, pixel, sizeof value);
    return value & 0xffffffu;
}

// A colour of kColours as Packed gives it.
constexpr std::uint32_t PackedColour(int k)
{
    return std::uint32_t(kColours[k][0]) | std::uint32_t(kColours[k][1]) << 8 |
           std::uint32_t(kColours[k][2]) << 16;
}

// The colour of a packed pixel: 0-3, or 255 for none of the four.
std::uint8_t ColourOf(std::uint32_t pixel)
{
    for (std::uint8_t k = 0; k < 4; ++k)
        if (pixel == PackedColour(k))
            return k;
    return 255;
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Request> request = Parse(argc, argv);
    if (!request) {
        std::fputs("usage: glyph-cells FACE POINTS [--bold] [--italic] [--outline 1-3] "
                   "[--shadow 1-15] [--codes FIRST-LAST] [--dump DIR]\n",
                   stderr);
        return 2;
    }

    FontSheetSettings settings;
    for (int k = 0; k < 4; ++k)
        std::copy(kColours[k], kColours[k] + 3, settings.m_palette.begin() + 3 * k);
    const gdi::LOGFONT description =
        ChosenFontDescription(request->face, request->points, request->bold, request->italic);
    // A face another system substitutes differently would compare other glyphs.
    const std::string family = ResolvedFamily(description);
    if (!gdi::FontMatcher::FaceNamesFamily(gdi::FontMatcher::FaceName(description), family)) {
        std::fprintf(stderr, "glyph-cells: no font named \"%s\" here (\"%s\" instead)\n",
                     request->face.c_str(), family.c_str());
        return 1;
    }
    TakeChosenFont(settings, description, request->points);
    UpdateFontMetrics(settings, CellWidthRule::Widest);
    settings.m_bUseOutline = request->outline > 0;
    settings.m_nOutlineSize = std::max(request->outline, 1);
    settings.m_bUseShadow = request->shadow > 0;
    settings.m_nShadowSize = std::max(request->shadow, 1);

    // The cell and an eighth of the font's height on every side.
    const std::int32_t margin = settings.m_nCharHeight / 8 + settings.m_nOutlineSize;
    const auto width = std::int32_t(settings.CellWidth()) + 2 * margin;
    const auto height = std::int32_t(settings.CellHeight()) + 2 * margin;
    const std::unique_ptr<gdi::Surface> surface = gdi::Surface::Create(width, height);
    if (!surface) {
        std::fprintf(stderr, "glyph-cells: no surface of %d x %d pixels\n", int(width), int(height));
        return 1;
    }

    const std::uint32_t background = PackedColour(0);
    std::vector<std::uint8_t> cell;
    for (int code = request->first; code <= request->last; ++code) {
        settings.m_strPreviewText.assign(1, char(std::uint8_t(code)));
        {
            gdi::DeviceContext dc(*surface);
            RenderGlyphs(dc, settings, surface->Bounds(), RenderMode::Preview);
            dc.Flush();
        }
        if (!request->dumpDir.empty())
            cell.assign(std::size_t(width) * std::size_t(height), 0);
        // FNV-1a over the place and colour of every pixel that is not background, top row
        // first; and how many pixels show each of the other colours.
        std::uint64_t digest = 0xcbf29ce484222325u;
        unsigned long long counts[5] = {};
        for (std::int32_t y = 0; y < height; ++y) {
            const std::uint8_t* pixel = surface->Row(y);
            for (std::int32_t x = 0; x < width; ++x, pixel += gdi::Surface::kBytesPerPixel) {
                const std::uint32_t packed = Packed(pixel);
                if (packed == background)
                    continue;
                const std::uint8_t colour = ColourOf(packed);
                const std::uint64_t place = std::uint64_t(y) * std::uint64_t(width) + std::uint64_t(x);
                ++counts[std::min<int>(colour, 4)];
                digest = (digest ^ (place << 8 | colour)) * 0x100000001b3u;
                if (!cell.empty())
                    cell[place] = colour;
            }
        }
        std::printf("%d %d %d %016llx %llu %llu %llu %llu\n", code, int(width), int(height),
                    static_cast<unsigned long long>(digest), counts[1], counts[2], counts[3],
                    counts[4]);
        if (!cell.empty()) {
            std::ofstream file(request->dumpDir + "/" + std::to_string(code) + ".cell",
                               std::ios::binary);
            file.write(reinterpret_cast<const char*>(cell.data()), std::streamsize(cell.size()));
            if (!file.flush()) {
                std::fprintf(stderr, "glyph-cells: cannot write into %s\n", request->dumpDir.c_str());
                return 1;
            }
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
