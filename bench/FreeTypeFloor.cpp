/*
 * Draws single-byte codes with FreeType into a 32-bit preview or an 8-bit BMP image, and replaces
 * files on disk. The constructor loads the face and measures all 256 codes; Ok() must hold before
 * either drawing method runs, since both use the face unchecked. Both hand their codes to
 * DrawCode, which blits through a canvas, so only the canvas knows the pixel format. The file
 * replacement stands apart and takes finished bytes.
 */
#include "FreeTypeFloor.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace floorbench {

namespace {

// Windows-1252 for 0x80-0x9F; the rest of the page is Latin-1.
const std::uint16_t kCp1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
    0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

// Codes outside 0x80-0x9F map to themselves, while 0x80 reads entry 0 and gives 0x20AC. A zero
// entry, as for 0x81, marks a code without a character.
std::uint32_t Unicode(std::uint8_t code)
{
    return code >= 0x80 && code < 0xA0 ? kCp1252High[code - 0x80] : code;
}

} // namespace

BareRenderer::BareRenderer(const std::string& fontFile, const Options& options)
    : m_options(options)
{
    if (FT_Init_FreeType(&m_library) != 0)
        return;
    if (FT_New_Face(m_library, fontFile.c_str(), 0, &m_face) != 0) {
        m_face = nullptr;
        return;
    }
    FT_Set_Pixel_Sizes(m_face, 0, FT_UInt(options.pixels));
    FT_Stroker_New(m_library, &m_stroker);
    // The radius is in 1/64 pixel and is half the pen: outline 2 gives 64, one pixel to each side.
    FT_Stroker_Set(m_stroker, FT_Fixed(options.outline) * 32, FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    m_ascent = int(m_face->size->metrics.ascender >> 6);
    m_height = m_ascent - int(m_face->size->metrics.descender >> 6);
    for (int c = 0; c < 256; ++c) {
        m_glyph[c] = FT_Get_Char_Index(m_face, Unicode(std::uint8_t(c)));
        // Adding 32 rounds to the nearest pixel: 630 becomes 662 >> 6 = 10. A glyph that fails to
        // load keeps advance 0.
        if (FT_Load_Glyph(m_face, m_glyph[c], FT_LOAD_TARGET_MONO) == 0)
            m_advance[c] = int((m_face->glyph->advance.x + 32) >> 6);
        m_widest = std::max(m_widest, m_advance[c]);
    }
}

BareRenderer::~BareRenderer()
{
    if (m_stroker)
        FT_Stroker_Done(m_stroker);
    if (m_face)
        FT_Done_Face(m_face);
    if (m_library)
        FT_Done_FreeType(m_library);
}

namespace {

// What a glyph is drawn in: 0 background, 1 characters, 2 outline, 3 shadow.
enum Role { kBackRole, kForeRole, kOutlineRole, kShadowRole };

// The preview: top-down 32-bit colours.
struct ColourCanvas {
    std::vector<std::uint32_t>& pixels;
    int width;
    int height;
    void Set(int x, int y, int role)
    {
        static const std::uint32_t colours[4] = {kBack, kFore, kOutlineColour, kShadowColour};
        pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = colours[role];
    }
};

// The sheet: indexes in the file's rows, bottom row first.
struct IndexCanvas {
    std::uint8_t* rows;
    std::size_t stride;
    int width;
    int height;
    // Checks no bounds, as Blit clips first. With height 152, y 0 goes to stored row 151.
    void Set(int x, int y, int role)
    {
        rows[std::size_t(height - 1 - y) * stride + std::size_t(x)] = std::uint8_t(role);
    }
};

template <typename Canvas>
void Blit(const FT_Bitmap& bitmap, int left, int top, int role, Canvas& canvas)
{
    for (int row = 0; row < int(bitmap.rows); ++row) {
        const int y = top + row;
        if (y < 0 || y >= canvas.height)
            continue;
        const std::uint8_t* bits = bitmap.buffer + row * bitmap.pitch;
        for (int col = 0; col < int(bitmap.width); ++col) {
            const int x = left + col;
            // One bit per pixel, leftmost in the high bit: column 10 tests byte 1 with mask 0x20.
            if (x >= 0 && x < canvas.width && (bits[col >> 3] & (0x80 >> (col & 7))))
                canvas.Set(x, y, role);
        }
    }
}

} // namespace

template <typename Canvas>
void BareRenderer::DrawCode(std::uint8_t code, int x, int y, Canvas& canvas)
{
    if (FT_Load_Glyph(m_face, m_glyph[code], FT_LOAD_TARGET_MONO) != 0)
        return;
    FT_Glyph glyph = nullptr;
    // Copies the outline out of the slot now, because rendering the slot below turns it into a
    // bitmap, which can't be stroked.
    if (FT_Get_Glyph(m_face->glyph, &glyph) != 0)
        return;
    FT_Glyph stroked = nullptr;
    if (m_options.outline > 0) {
        FT_Glyph_Copy(glyph, &stroked);
        FT_Glyph_Stroke(&stroked, m_stroker, 1);
    }
    if (FT_Render_Glyph(m_face->glyph, FT_RENDER_MODE_MONO) == 0) {
        const FT_GlyphSlot slot = m_face->glyph;
        const int left = x + slot->bitmap_left;
        // bitmap_top counts up from the baseline, which lies m_ascent below the cell's top: 15 and
        // 12 start the bitmap at y + 3.
        const int top = y + m_ascent - slot->bitmap_top;
        // Later blits overwrite earlier ones, so the shadow goes first and the outline last.
        if (m_options.shadow > 0)
            Blit(slot->bitmap, left + m_options.shadow, top + m_options.shadow, kShadowRole, canvas);
        Blit(slot->bitmap, left, top, kForeRole, canvas);
    }
    // On success the bitmap glyph replaces the stroked one, which is freed; on failure stroked
    // stays. Either way one FT_Done_Glyph is due.
    if (stroked && FT_Glyph_To_Bitmap(&stroked, FT_RENDER_MODE_MONO, nullptr, 1) == 0) {
        const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(stroked);
        Blit(bitmapGlyph->bitmap, x + bitmapGlyph->left, y + m_ascent - bitmapGlyph->top,
             kOutlineRole, canvas);
    }
    if (stroked)
        FT_Done_Glyph(stroked);
    FT_Done_Glyph(glyph);
}

void BareRenderer::DrawSheet(std::vector<std::uint8_t>& file, int& width, int& height)
{
    width = 32 * CellWidth();
    height = 8 * CellHeight();
    // BMP rows are padded to four bytes: width 354 gives 357 & ~3 = 356.
    const std::size_t stride = std::size_t(width + 3) & ~std::size_t(3);
    const std::uint32_t imageSize = std::uint32_t(stride) * std::uint32_t(height);
    // Every byte once: the headers, then the rows filled with the background's index 0.
    file.assign(1078 + imageSize, 0);
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            file[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, 1078 + imageSize);
    put32(10, 1078);
    put32(14, 40);
    put32(18, std::uint32_t(width));
    put32(22, std::uint32_t(height));
    file[26] = 1;
    file[28] = 8;
    put32(34, imageSize);
    // The order must follow Role, since the pixels hold roles as palette indexes.
    const std::uint32_t colours[4] = {kBack, kFore, kOutlineColour, kShadowColour};
    for (int i = 0; i < 4; ++i)
        put32(54 + 4 * std::size_t(i), colours[i]);
    IndexCanvas canvas{file.data() + 1078, stride, width, height};
    for (int i = 0; i < 256; ++i) {
        const int dx = (m_widest - m_advance[i]) / 2;
        DrawCode(std::uint8_t(i), (i % 32) * CellWidth() + dx, (i / 32) * CellHeight(), canvas);
    }
}

void BareRenderer::DrawText(const std::string& text, std::vector<std::uint32_t>& pixels,
                            int width, int height)
{
    pixels.assign(std::size_t(width) * std::size_t(height), kBack);
    ColourCanvas canvas{pixels, width, height};
    const int cell = m_widest;
    // Goes negative when the text is too wide, and Blit then clips: five cells of 100 in 352 start
    // at -74.
    int x = (width - int(text.size()) * cell) / 2;
    const int y = (height - m_height) / 2;
    for (char ch : text) {
        const auto code = std::uint8_t(ch);
        DrawCode(code, x + (cell - m_advance[code]) / 2, y, canvas);
        x += cell + m_options.shadow;
    }
}

bool ReplaceFileDurably(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += std::size_t(n);
    }
    // The data must be on disk before the rename, or a crash could leave path naming an incomplete
    // file.
    const bool written = done == bytes.size() && ::fsync(fd) == 0;
    // close comes first so that the descriptor is released in every case; on failure the old file
    // stays in place.
    if (::close(fd) != 0 || !written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    // Flushing the folder makes the rename itself durable; a false result from here on comes with
    // the new file already in place.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    const bool synced = ::fsync(dir) == 0;
    return ::close(dir) == 0 && synced;
}

} // namespace floorbench
