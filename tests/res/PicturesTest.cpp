/*
 * Checks the program's icons and bitmaps by parsing their XPM text and looking at the result.
 * ParseXpm reads the header, the colour lines and the pixel rows in that order, hands each colour
 * to ParseColor, and reports malformed data through expectations as it goes. The tests fetch the
 * text by id from the resource lookups, then check sizes, transparency and where the colours lie.
 * The last one walks the dialog templates and makes sure that the pictures they name can be found.
 */
#include "res/Resources.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Rgb {
    int r, g, b;
};

// An XPM picture with one character per pixel, checked while it is read.
struct Xpm {
    int width = 0, height = 0;
    std::map<char, std::optional<Rgb>> colors;  // nullopt: transparent ("None")
    std::vector<std::string> rows;
};

// Accepts "None" or '#' with six hex digits. "#3060C0" is read as one number and split by shifts
// into r 48, g 96 and b 192.
std::optional<Rgb> ParseColor(const std::string& value)
{
    if (value == "None")
        return std::nullopt;
    EXPECT_EQ(value.size(), 7u) << value;
    EXPECT_EQ(value[0], '#') << value;
    EXPECT_EQ(value.find_first_not_of("0123456789abcdefABCDEF", 1), std::string::npos) << value;
    const unsigned long v = std::stoul(value.substr(1), nullptr, 16);
    return Rgb{int(v >> 16 & 0xFF), int(v >> 8 & 0xFF), int(v & 0xFF)};
}

Xpm ParseXpm(const char* const* data)
{
    Xpm xpm;
    int ncolors = 0, cpp = 0;
    std::istringstream header(data[0]);
    header >> xpm.width >> xpm.height >> ncolors >> cpp;
    EXPECT_FALSE(header.fail()) << data[0];
    std::string rest;
    // This read has to fail: a header such as "32 32 4 1 0 0" still has text after its four
    // numbers.
    EXPECT_FALSE(header >> rest) << "extra header fields: " << data[0];
    EXPECT_EQ(cpp, 1);
    EXPECT_GE(ncolors, 1);
    EXPECT_LE(ncolors, 16);
    for (int i = 1; i <= ncolors; ++i) {
        // A colour line is the key, then " c ", then the value from position 4 on: "a c None"
        // makes 'a' transparent. Five characters is the least that leaves a value.
        const std::string line = data[i];
        EXPECT_GE(line.size(), 5u) << line;
        EXPECT_EQ(line.substr(1, 3), " c ") << line;
        EXPECT_EQ(xpm.colors.count(line[0]), 0u) << "key defined twice: " << line;
        xpm.colors[line[0]] = ParseColor(line.substr(4));
    }
    for (int y = 0; y < xpm.height; ++y) {
        // Rows follow the header and the colour lines, so with 4 colours row 0 is data[5].
        const std::string row = data[1 + ncolors + y];
        EXPECT_EQ(int(row.size()), xpm.width) << "row " << y;
        for (char c : row)
            EXPECT_EQ(xpm.colors.count(c), 1u) << "undefined pixel '" << c << "' in row " << y;
        xpm.rows.push_back(row);
    }
    return xpm;
}

TEST(Pictures, IconsComeAt32And16Pixels)
{
    for (int id : {res::IDR_MAINFRAME, res::IDI_BROWSE, res::IDI_COLOR}) {
        for (int size : {32, 16}) {
            SCOPED_TRACE(std::to_string(id) + " at " + std::to_string(size));
            const char* const* data = res::FindIconXpm(id, size);
            ASSERT_NE(data, nullptr);
            const Xpm xpm = ParseXpm(data);
            EXPECT_EQ(xpm.width, size);
            EXPECT_EQ(xpm.height, size);
        }
        // The two sizes must be separate pictures, not one table returned for both.
        EXPECT_NE(res::FindIconXpm(id, 32), res::FindIconXpm(id, 16));
        for (int size : {0, -1, 24, 48})
            EXPECT_EQ(res::FindIconXpm(id, size), nullptr) << id << " at " << size;
    }
    for (int id : {0, 101, 102, 129, int(res::IDB_BANNER), 135})
        EXPECT_EQ(res::FindIconXpm(id, 32), nullptr) << id;
}

TEST(Pictures, BannerIsAnOpaque125By36Bitmap)
{
    const char* const* data = res::FindBitmapXpm(res::IDB_BANNER);
    ASSERT_NE(data, nullptr);
    const Xpm xpm = ParseXpm(data);
    EXPECT_EQ(xpm.width, 125);
    EXPECT_EQ(xpm.height, 36);
    // A transparent key fails even if no pixel uses it.
    for (const auto& [key, color] : xpm.colors)
        EXPECT_TRUE(color.has_value()) << "transparent key '" << key << "'";
    for (int id : {0, 128, 130, 133, 134})
        EXPECT_EQ(res::FindBitmapXpm(id), nullptr) << id;
}

// The application icon shows a red letter on the left and a blue one on the right.
TEST(Pictures, ApplicationIconHasRedLeftOfBlue)
{
    for (int size : {32, 16}) {
        SCOPED_TRACE(size);
        const Xpm xpm = ParseXpm(res::FindIconXpm(res::IDR_MAINFRAME, size));
        int redLeft = 0, redRight = 0, blueLeft = 0, blueRight = 0;
        for (int y = 0; y < xpm.height; ++y) {
            for (int x = 0; x < xpm.width; ++x) {
                const std::optional<Rgb> c = xpm.colors.at(xpm.rows[y][x]);
                if (!c)
                    continue;
                const bool left = x < xpm.width / 2;
                // A pixel is red if r is at least 128 and the others are below half of it: (200,
                // 90, 90) counts, (200, 120, 0) does not. The blue test mirrors this, so no pixel
                // counts as both.
                if (c->r >= 128 && c->g < c->r / 2 && c->b < c->r / 2)
                    ++(left ? redLeft : redRight);
                if (c->b >= 128 && c->r < c->b / 2 && c->g < c->b / 2)
                    ++(left ? blueLeft : blueRight);
            }
        }
        // The letter must cover more than a sixteenth of the icon: 64 pixels at size 32, 16 at
        // size 16.
        EXPECT_GT(redLeft, size * size / 16);
        EXPECT_GT(blueRight, size * size / 16);
        EXPECT_EQ(redRight, 0);
        EXPECT_EQ(blueLeft, 0);
    }
}

// Icon and bitmap statics of every template name a picture that exists.
TEST(Pictures, TemplatesReferOnlyToExistingPictures)
{
    int pictures = 0;
    for (int id : {res::IDD_ABOUTBOX, res::IDD_FONTSHEET_DIALOG, res::IDD_COLOR_PICKER, res::IDD_SHEET_VIEWER}) {
        for (const ui::ControlTemplate& c : res::FindDialogTemplate(id)->controls) {
            if (c.kind == ui::ControlKind::Icon) {
                EXPECT_NE(res::FindIconXpm(c.resource, 32), nullptr) << id;
                ++pictures;
            } else if (c.kind == ui::ControlKind::Bitmap) {
                EXPECT_NE(res::FindBitmapXpm(c.resource), nullptr) << id;
                ++pictures;
            }
        }
    }
    // The count shows that the loop really met pictures; without it, templates with none would
    // pass. A picture added to a template changes this number.
    EXPECT_EQ(pictures, 2);  // the About box's icon and the main dialog's banner
}

} // namespace
