/*
 * Reads XPM strings into ARGB pixels and scales such pictures. ReadXpm takes the size line, fills
 * a palette from the colour lines through ColourOf, then looks up the characters of each pixel in
 * it; the first malformed part ends the reading without a picture.
 */
#include "ui/XpmImage.h"

#include <charconv>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

namespace ui {
namespace {

// The largest picture a resource may have; anything larger is malformed here.
constexpr int kMaxSide = 4096;

std::optional<std::uint32_t> ColourOf(std::string_view definition)
{
    // "c #RRGGBB" or "c None"; other visuals (m, g, s) may follow and are ignored.
    std::istringstream words{std::string(definition)};
    std::string key, value;
    // Goes through pairs of key and value until the c pair: "m white c #FF0000" skips the first
    // pair and gives 0xFFFF0000.
    while (words >> key) {
        if (!(words >> value))
            return std::nullopt;
        if (key != "c")
            continue;
        if (value == "None" || value == "none")
            return 0x00000000u;
        if (value.size() != 7 || value[0] != '#')
            return std::nullopt;
        std::uint32_t rgb = 0;
        const auto [end, error] = std::from_chars(value.data() + 1, value.data() + 7, rgb, 16);
        // from_chars stops at the first character that is no hex digit and reports no error, so
        // "#12G456" is caught only by comparing the end.
        if (error != std::errc() || end != value.data() + 7)
            return std::nullopt;
        return 0xFF000000u | rgb;
    }
    return std::nullopt;
}

} // namespace

std::optional<IconImage> ReadXpm(const char* const* data)
{
    if (!data || !data[0])
        return std::nullopt;
    std::istringstream values{std::string(data[0])};
    int width = 0, height = 0, colours = 0, perPixel = 0;
    if (!(values >> width >> height >> colours >> perPixel) || width <= 0 || height <= 0 ||
        width > kMaxSide || height > kMaxSide || colours <= 0 || perPixel <= 0 || perPixel > 4)
        return std::nullopt;
    // The transparent comparator lets find take a string_view, so no string is built for each
    // pixel.
    std::map<std::string, std::uint32_t, std::less<>> palette;
    for (int i = 1; i <= colours; ++i) {
        const char* line = data[i];
        if (!line || std::strlen(line) < std::size_t(perPixel))
            return std::nullopt;
        const std::optional<std::uint32_t> colour = ColourOf(line + perPixel);
        if (!colour)
            return std::nullopt;
        // emplace keeps the first colour when two lines define the same characters.
        palette.emplace(std::string(line, std::size_t(perPixel)), *colour);
    }
    IconImage image;
    image.width = width;
    image.height = height;
    image.argb.reserve(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        // Rows follow the size line and the colour lines: with 2 colours, row 0 is data[3].
        const char* row = data[1 + colours + y];
        if (!row || std::strlen(row) < std::size_t(width) * std::size_t(perPixel))
            return std::nullopt;
        for (int x = 0; x < width; ++x) {
            const auto it = palette.find(std::string_view(row + std::size_t(x) * perPixel,
                                                          std::size_t(perPixel)));
            if (it == palette.end())
                return std::nullopt;
            image.argb.push_back(it->second);
        }
    }
    return image;
}

IconImage ScaleNearest(const IconImage& image, int width, int height)
{
    IconImage out;
    if (image.width <= 0 || image.height <= 0 || width <= 0 || height <= 0)
        return out;
    out.width = width;
    out.height = height;
    out.argb.reserve(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        // Multiplied in 64 bits so that large sizes do not overflow. Since y is below height, sy
        // stays below image.height: 4 rows scaled to 2 take source rows 0 and 2, 2 scaled to 4
        // take 0, 0, 1, 1.
        const int sy = int(std::int64_t(y) * image.height / height);
        for (int x = 0; x < width; ++x) {
            const int sx = int(std::int64_t(x) * image.width / width);
            out.argb.push_back(image.argb[std::size_t(sy) * std::size_t(image.width) + sx]);
        }
    }
    return out;
}

} // namespace ui
