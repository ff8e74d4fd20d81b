#pragma once
// Finds the installed face for a font description through the platform's font catalogue,
// as the font mapper of a desktop does: the face name first; for a name that does not
// exist, a face of the asked pitch and family; weight, slant and character set decide
// among the candidates. On Linux that is fontconfig (FontMatcherFontconfig.cpp), on
// Windows GDI's own font mapper (FontMatcherWin32.cpp). Matches are remembered, so asking
// again for the same font costs a map lookup.

#include "gdi/GdiTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace gdi {

// The face that a description resolves to.
struct FontMatch {
    std::string file;        // empty when the catalogue has no font at all
    long index = 0;          // face index within the file
    // The file's bytes, where the platform hands out a face's data rather than its path
    // (GDI); file then names the face for the face cache. Null on Linux.
    std::shared_ptr<const std::string> data;
    std::string family;      // family name of the face
    // As the catalogue reports them: for a face it would embolden or slant, the asked values.
    std::int32_t weight = FW_NORMAL;  // on the 100-900 scale
    bool italic = false;
};

// A family a font chooser offers.
struct FontFamily {
    std::string name;
    bool fixedPitch = false;  // every scalable face of the family is fixed-pitch
};

class FontMatcher {
public:
    // Null when the catalogue cannot be started.
    static std::unique_ptr<FontMatcher> Create();

    ~FontMatcher();
    FontMatcher(const FontMatcher&) = delete;
    FontMatcher& operator=(const FontMatcher&) = delete;

    const FontMatch& Match(const LOGFONT& description);
    // The face the desktop uses when nothing is asked for (the default sans-serif).
    const FontMatch& DefaultFace();

    // The families of the installed scalable faces, as the platform's font chooser lists
    // them. Over fontconfig: each face's first family name, and a further name of the face
    // in the same language with a style name of its own (a subfamily, "DejaVu Sans
    // Condensed"); other further names are aliases and not listed; names starting with "."
    // are the system's own and left out. On Windows: the TrueType and OpenType families
    // GDI enumerates, without the vertical ("@") ones. Sorted, letter case ignored, each
    // name once.
    std::vector<FontFamily> Families() const;

    // The face name of a description as valid UTF-8: it ends at the first zero byte or
    // at the end of the field, and a byte sequence that is not UTF-8 makes it empty.
    static std::string FaceName(const LOGFONT& description);

    // A face name as a description holds it, cut at a character boundary where it is
    // longer than the system's font descriptions take: over fontconfig 31 bytes, on Windows
    // 31 UTF-16 units (GDI's LOGFONT). Each system's file has its own.
    static std::string FitFaceName(std::string_view face);

    // Whether a description's face name names family: the two are equal, letter case
    // ignored, once family is cut as a description holds a face name (FitFaceName). A
    // longer family is named by its cut.
    static bool FaceNamesFamily(std::string_view face, std::string_view family);

private:
    // The catalogue's own state, defined by each platform's file.
    struct Catalogue;
    explicit FontMatcher(std::unique_ptr<Catalogue> catalogue);
    FontMatch Resolve(const std::string& face, std::int32_t weight, bool italic,
                      std::uint8_t pitchAndFamily, std::uint8_t charSet) const;
    // The installed family that a face name cut to the description's length stands for:
    // face itself when a family has that name, else the first family (in sorted order,
    // letter case ignored) whose cut name it is; face when none is.
    std::string UncutFamily(const std::string& face) const;

    using Key = std::tuple<std::string, std::int32_t, bool, std::uint8_t, std::uint8_t>;
    std::unique_ptr<Catalogue> m_catalogue;
    std::map<Key, FontMatch> m_matches;
};

} // namespace gdi
