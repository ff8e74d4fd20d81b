/*
 * Checks that BMP bytes become the right surface, and that damaged or unsupported ones give none.
 * One small picture is defined by a formula; MakeBmp writes it in the depth, row order and header
 * size asked for, the loader reads it back, and ExpectPicture compares the pixels with the same
 * formula. The refusal tests start from such a good file and overwrite header fields with Put16
 * and Put32, so the byte positions they use must agree with those in MakeBmp. The last test takes
 * the same bytes through a real file.
 */
#include "gdi/BitmapLoader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <limits>
#include <unistd.h>
#include <vector>

using namespace gdi;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Stores the low 16 bits, lowest byte first whatever the host's byte order: 0x0102 becomes 02 01.
// The buffer must already reach at + 2, as nothing here grows it.
void Put16(Bytes& b, std::size_t at, std::uint32_t v)
{
    b[at] = std::uint8_t(v);
    b[at + 1] = std::uint8_t(v >> 8);
}
// Negative numbers go in as their two's complement, so a height of -2 is stored as FE FF FF FF.
void Put32(Bytes& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}

// The 3 x 2 picture: no two pixels alike, red, green and blue all distinct.
constexpr int kWidth = 3;
constexpr int kHeight = 2;
// Pixel (2, 1) is red 91, green 107, blue 140. Distinct channels expose a swap of red and blue,
// and the dependence on x and y exposes mirrored or flipped rows.
COLORREF Picture(int x, int y)
{
    return RGB(std::uint8_t(10 + 40 * x + y), std::uint8_t(100 + 7 * y), std::uint8_t(200 - 30 * x));
}

// The tests fill this by position, so the order of the fields matters: {8, true, 0, 6, 40} is an
// 8-bit top-down file with a full table and a gap of 6 bytes.
struct BmpLayout {
    int bits = 24;
    bool topDown = false;
    std::uint32_t colorsUsed = 0;  // 8-bit: entries in the table (0 = 256)
    std::uint32_t gap = 0;         // bytes between the table and the pixels
    std::uint32_t headerSize = 40;
};

// Writes the picture as a BMP file. 8-bit files hold the six colours at table entries
// 1 + 2 * (y * 3 + x), so that the index order differs from the pixel order.
Bytes MakeBmp(const BmpLayout& layout)
{
    // A count of 0 in the header still needs the full table in the file, so it is laid out as 256
    // entries. The other depths get no table.
    const std::uint32_t entries = layout.bits == 8 ? (layout.colorsUsed ? layout.colorsUsed : 256) : 0;
    const std::uint32_t table = 14 + layout.headerSize;
    const std::uint32_t offset = table + entries * 4 + layout.gap;
    // Rows are rounded up to whole 32-bit words: three 24-bit pixels are 72 bits, (72 + 31) / 32 =
    // 3 words, so 12 bytes with 3 of padding.
    const std::uint32_t stride = ((kWidth * layout.bits + 31) / 32) * 4;
    Bytes b(offset + stride * kHeight, 0xEE);  // padding and gaps hold junk
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, std::uint32_t(b.size()));
    Put32(b, 6, 0);
    Put32(b, 10, offset);
    // Clears the junk from the header, so that fields not set below, such as the extra ones of a
    // 124-byte header, read as zero.
    std::fill(b.begin() + 14, b.begin() + table, 0);
    Put32(b, 14, layout.headerSize);
    Put32(b, 18, kWidth);
    Put32(b, 22, std::uint32_t(layout.topDown ? -kHeight : kHeight));
    Put16(b, 26, 1);
    Put16(b, 28, std::uint32_t(layout.bits));
    Put32(b, 30, 0);
    Put32(b, 46, layout.colorsUsed);
    // Unused entries are white, a colour the picture lacks, so a wrong index shows up in the
    // comparison.
    for (std::uint32_t i = 0; i < entries; ++i)
        Put32(b, table + i * 4, 0x00FFFFFF);
    for (int y = 0; y < kHeight; ++y) {
        // A positive height means that the bottom row comes first: with two rows, y = 0 lands in
        // file row 1.
        const int fileRow = layout.topDown ? y : kHeight - 1 - y;
        std::uint8_t* row = b.data() + offset + std::size_t(fileRow) * stride;
        for (int x = 0; x < kWidth; ++x) {
            const COLORREF c = Picture(x, y);
            const std::uint8_t bgr[3] = {GetBValue(c), GetGValue(c), GetRValue(c)};
            if (layout.bits == 8) {
                // Gives the odd indexes 1 to 11, so a table of 13 entries is long enough for all
                // six colours.
                const std::uint32_t index = 1 + 2 * std::uint32_t(y * kWidth + x);
                row[x] = std::uint8_t(index);
                std::copy(bgr, bgr + 3, b.begin() + table + index * 4);
                b[table + index * 4 + 3] = 0;
            } else {
                std::uint8_t* p = row + x * (layout.bits / 8);
                std::copy(bgr, bgr + 3, p);
                if (layout.bits == 32)
                    p[3] = 0x55;
            }
        }
    }
    return b;
}

// A failed ASSERT leaves only this helper, which keeps the loops off a null surface or one of the
// wrong size; the calling test goes on.
void ExpectPicture(const std::unique_ptr<Surface>& s)
{
    ASSERT_TRUE(s);
    ASSERT_EQ(s->Width(), kWidth);
    ASSERT_EQ(s->Height(), kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            EXPECT_EQ(s->GetPixel(x, y), Picture(x, y)) << x << ',' << y;
}

} // namespace

TEST(BitmapLoader, ReadsUncompressedFilesOfEachDepthAndRowOrder)
{
    const BmpLayout layouts[] = {
        {8, false, 0, 0, 40},     // as this program writes its sheets: offset 1078
        {8, false, 13, 0, 40},    // short colour table
        {8, true, 0, 6, 40},      // top-down, gap before the pixels
        {24, false, 0, 0, 40},    // rows padded from 9 to 12 bytes
        {24, true, 0, 0, 40},
        {24, false, 0, 10, 124},  // a longer header, offset honoured
        {32, false, 0, 0, 40},
        {32, true, 0, 0, 108},
    };
    for (const BmpLayout& layout : layouts) {
        SCOPED_TRACE(::testing::Message() << layout.bits << " bits, top-down " << layout.topDown
                                          << ", header " << layout.headerSize);
        const Bytes bmp = MakeBmp(layout);
        if (layout.bits == 8 && layout.colorsUsed == 0 && layout.gap == 0) {
            // 14 + 40 + 256 * 4 = 1078, which fits in the two low bytes of the field.
            EXPECT_EQ(bmp[10] | (bmp[11] << 8), 1078);
        }
        ExpectPicture(LoadBitmapBytes(bmp.data(), bmp.size()));
    }
}

TEST(BitmapLoader, ReadsThirtyTwoBitFilesWithStandardBitFields)
{
    // The 12-byte gap makes room for the three masks, so the pixels start at 14 + 40 + 12 = 66.
    BmpLayout layout{32, false, 0, 12, 40};
    Bytes bmp = MakeBmp(layout);
    Put32(bmp, 30, 3);  // bit fields, masks right after the 40-byte header
    Put32(bmp, 54, 0x00FF0000);
    Put32(bmp, 58, 0x0000FF00);
    Put32(bmp, 62, 0x000000FF);
    ExpectPicture(LoadBitmapBytes(bmp.data(), bmp.size()));
    Put32(bmp, 54, 0x0000FF00);  // other masks: not supported
    Put32(bmp, 58, 0x00FF0000);
    EXPECT_EQ(LoadBitmapBytes(bmp.data(), bmp.size()), nullptr);
}

TEST(BitmapLoader, IndexesBeyondAShortTableAreBlack)
{
    Bytes bmp = MakeBmp({8, false, 13, 0, 40});
    const std::size_t offset = 14 + 40 + 13 * 4;
    // Rows run bottom-up, so this is the first pixel byte. Index 200 lies past the 13 entries,
    // while the pixel beside it keeps a valid index and its colour.
    bmp[offset] = 200;  // bottom-left pixel
    auto s = LoadBitmapBytes(bmp.data(), bmp.size());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->GetPixel(0, kHeight - 1), 0u);
    EXPECT_EQ(s->GetPixel(1, kHeight - 1), Picture(1, kHeight - 1));
}

TEST(BitmapLoader, MalformedFilesGiveNoBitmap)
{
    const Bytes good8 = MakeBmp({8, false, 0, 0, 40});
    const Bytes good24 = MakeBmp({24, false, 0, 0, 40});
    // Several cases depend on exact sizes. The 24-bit file has 54 + 2 * 12 = 78 bytes, so a third
    // row would need 12 more. The 8-bit one has 1078 + 2 * 4 = 1086, so an offset of 1079 leaves 7
    // of the 8 pixel bytes. The huge values go beyond 32-bit arithmetic: 100000 rows of 300000
    // bytes are 30 billion bytes.
    const struct {
        const char* what;
        const Bytes& base;
        std::function<void(Bytes&)> spoil;
    } cases[] = {
        {"bad magic", good24, [](Bytes& b) { b[1] = 'A'; }},
        {"core header", good24, [](Bytes& b) { Put32(b, 14, 12); }},
        {"header beyond the file", good24, [](Bytes& b) { Put32(b, 14, 100000); }},
        {"two planes", good24, [](Bytes& b) { Put16(b, 26, 2); }},
        {"4 bits", good24, [](Bytes& b) { Put16(b, 28, 4); }},
        {"16 bits", good24, [](Bytes& b) { Put16(b, 28, 16); }},
        {"0 bits", good24, [](Bytes& b) { Put16(b, 28, 0); }},
        {"run-length", good8, [](Bytes& b) { Put32(b, 30, 1); }},
        {"jpeg", good24, [](Bytes& b) { Put32(b, 30, 4); }},
        {"zero width", good24, [](Bytes& b) { Put32(b, 18, 0); }},
        {"negative width", good24, [](Bytes& b) { Put32(b, 18, std::uint32_t(-3)); }},
        {"zero height", good24, [](Bytes& b) { Put32(b, 22, 0); }},
        {"most negative height", good24, [](Bytes& b) { Put32(b, 22, 0x80000000u); }},
        {"huge", good24, [](Bytes& b) { Put32(b, 18, 100000); Put32(b, 22, 100000); }},
        {"huge width", good24, [](Bytes& b) { Put32(b, 18, 0x7FFFFFFF); }},
        {"huge height", good8, [](Bytes& b) { Put32(b, 22, 0x7FFFFFFF); }},
        {"height beyond the pixels", good24, [](Bytes& b) { Put32(b, 22, 3); }},
        {"table of 257", good8, [](Bytes& b) { Put32(b, 46, 257); }},
        {"table of 2^32 - 1", good8, [](Bytes& b) { Put32(b, 46, 0xFFFFFFFFu); }},
        {"offset beyond the file", good24, [](Bytes& b) { Put32(b, 10, 0x7FFFFFF0); }},
        {"offset at the end", good24, [](Bytes& b) { Put32(b, 10, std::uint32_t(b.size())); }},
        {"offset in the header", good24, [](Bytes& b) { Put32(b, 10, 20); }},
        {"offset in the table", good8, [](Bytes& b) { Put32(b, 10, 600); }},
        {"offset past the pixels", good8, [](Bytes& b) { Put32(b, 10, 1079); }},
    };
    for (const auto& c : cases) {
        // Spoils a copy, because base refers to a file that the other cases share.
        Bytes bmp = c.base;
        c.spoil(bmp);
        EXPECT_EQ(LoadBitmapBytes(bmp.data(), bmp.size()), nullptr) << c.what;
    }
    // Every truncation of a good file.
    for (const Bytes* good : {&good8, &good24}) {
        // Even the last padding byte must be present: 77 of the 78 bytes of the 24-bit file give
        // nothing.
        for (std::size_t size = 0; size < good->size(); ++size) {
            const Bytes cut(good->begin(), good->begin() + std::ptrdiff_t(size));
            EXPECT_EQ(LoadBitmapBytes(cut.data(), cut.size()), nullptr) << size;
        }
    }
    EXPECT_EQ(LoadBitmapBytes(nullptr, 100), nullptr);
}

TEST(BitmapLoader, LoadsFilesFromDisk)
{
    EXPECT_FALSE(LoadBitmapFile("/nonexistent/sheet.bmp").Ok());
    EXPECT_FALSE(LoadBitmapFile("/tmp").Ok());  // a directory
    // A writable array, since mkstemp puts the chosen name over the X's.
    char path[] = "/tmp/letterkiln-bmp-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    const Bytes bmp = MakeBmp({8, false, 0, 0, 40});
    ASSERT_EQ(write(fd, bmp.data(), bmp.size()), ssize_t(bmp.size()));
    close(fd);
    auto loaded = LoadBitmapFile(path);
    ASSERT_TRUE(loaded.Ok()) << loaded.Reason();
    auto s = std::move(*loaded);
    // The file is removed before the pixels are compared, so the surface has to stand on its own.
    std::remove(path);
    ExpectPicture(s);
}
