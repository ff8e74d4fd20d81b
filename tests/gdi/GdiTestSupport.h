#pragma once
// Helpers shared by the drawing-service tests: fonts of the test face, and FreeType's own
// view of a font file to check metrics against.

#include "gdi/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gdi::test {

inline LOGFONT Description(const char* face, std::int32_t height, std::int32_t weight = FW_NORMAL)
{
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWeight = weight;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

inline std::unique_ptr<Font> MakeFont(const char* face, std::int32_t height,
                                      std::int32_t weight = FW_NORMAL)
{
    return Font::Create(Description(face, height, weight));
}

// Where the tests' font files lie, as the test program sees the folder: under Wine the
// host's root is drive Z:.
inline std::string HostPath(const std::string& path)
{
#ifdef _WIN32
    return path.starts_with('/') ? "Z:" + path : path;
#else
    return path;
#endif
}

// The font file a font draws from (a path in the host's form). On Linux that is its
// FilePath(); on Windows, where GDI hands out a face's bytes rather than its file and
// FilePath() names those bytes ("gdi:<family>:<FNV-1a of the bytes>"), it is the font file
// beside the test faces whose bytes they are; empty when none is.
inline std::string FontFileOf(const Font& font)
{
#ifdef _WIN32
    const std::string& name = font.FilePath();
    const std::string hash = name.substr(name.rfind(':') + 1);
    const std::string folder = "/usr/share/fonts/truetype/dejavu";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(HostPath(folder), error)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::uint64_t value = 14695981039346656037ull;
        for (std::istreambuf_iterator<char> it(in), end; it != end; ++it)
            value = (value ^ std::uint8_t(*it)) * 1099511628211ull;
        char hex[17];
        for (int i = 15; i >= 0; --i, value >>= 4)
            hex[i] = "0123456789abcdef"[value & 0xF];
        hex[16] = '\0';
        if (hash == hex)
            return folder + "/" + entry.path().filename().string();
    }
    return {};
#else
    return font.FilePath();
#endif
}

// A font file opened by FreeType directly, independent of the code under test.
class RawFace {
public:
    explicit RawFace(const std::string& path)
    {
        if (FT_Init_FreeType(&m_library) == 0)
            FT_New_Face(m_library, HostPath(path).c_str(), 0, &m_face);
    }
    ~RawFace()
    {
        if (m_face)
            FT_Done_Face(m_face);
        if (m_library)
            FT_Done_FreeType(m_library);
    }
    RawFace(const RawFace&) = delete;
    RawFace& operator=(const RawFace&) = delete;

    FT_Face Face() const { return m_face; }
    const TT_OS2* Os2() const
    {
        return static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(m_face, FT_SFNT_OS2));
    }
    const TT_Postscript* Post() const
    {
        return static_cast<const TT_Postscript*>(FT_Get_Sfnt_Table(m_face, FT_SFNT_POST));
    }

    // Points along the hinted monochrome outline of a character at an em size in pixels,
    // at most an eighth of a pixel apart, in cell coordinates (y down from the top edge,
    // the baseline ascent pixels down).
    std::vector<std::pair<double, double>> Contour(FT_ULong character, int em, int ascent) const
    {
        std::vector<std::pair<double, double>> points;
        FT_Size_RequestRec request{FT_SIZE_REQUEST_TYPE_NOMINAL, em * 64, em * 64, 0, 0};
        if (FT_Request_Size(m_face, &request) != 0 ||
            FT_Load_Char(m_face, character, FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP) != 0)
            return points;
        struct Walker {
            std::vector<std::pair<double, double>>* out;
            int ascent;
            double x = 0, y = 0;
            void Add(double px, double py) { out->push_back({px / 64, ascent - py / 64}); }
            void Curve(double cx1, double cy1, double cx2, double cy2, double ex, double ey, bool cubic)
            {
                // Enough steps for an eighth of a pixel along the control polygon.
                const double length = std::hypot(cx1 - x, cy1 - y) +
                                      (cubic ? std::hypot(cx2 - cx1, cy2 - cy1) + std::hypot(ex - cx2, ey - cy2)
                                             : std::hypot(ex - cx1, ey - cy1));
                const int steps = 1 + int(length / 8);
                for (int i = 1; i <= steps; ++i) {
                    const double t = double(i) / steps;
                    const double u = 1 - t;
                    if (cubic)
                        Add(u * u * u * x + 3 * u * u * t * cx1 + 3 * u * t * t * cx2 + t * t * t * ex,
                            u * u * u * y + 3 * u * u * t * cy1 + 3 * u * t * t * cy2 + t * t * t * ey);
                    else
                        Add(u * u * x + 2 * u * t * cx1 + t * t * ex, u * u * y + 2 * u * t * cy1 + t * t * ey);
                }
                x = ex;
                y = ey;
            }
        } walker{&points, ascent};
        FT_Outline_Funcs funcs{};
        funcs.move_to = [](const FT_Vector* to, void* user) {
            auto* w = static_cast<Walker*>(user);
            w->x = double(to->x);
            w->y = double(to->y);
            w->Add(w->x, w->y);
            return 0;
        };
        funcs.line_to = [](const FT_Vector* to, void* user) {
            auto* w = static_cast<Walker*>(user);
            w->Curve((w->x + double(to->x)) / 2, (w->y + double(to->y)) / 2, 0, 0, double(to->x),
                     double(to->y), false);
            return 0;
        };
        funcs.conic_to = [](const FT_Vector* c, const FT_Vector* to, void* user) {
            static_cast<Walker*>(user)->Curve(double(c->x), double(c->y), 0, 0, double(to->x),
                                              double(to->y), false);
            return 0;
        };
        funcs.cubic_to = [](const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
            static_cast<Walker*>(user)->Curve(double(c1->x), double(c1->y), double(c2->x),
                                              double(c2->y), double(to->x), double(to->y), true);
            return 0;
        };
        FT_Outline_Decompose(&m_face->glyph->outline, &funcs, &walker);
        return points;
    }

private:
    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
};

} // namespace gdi::test
