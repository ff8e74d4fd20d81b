/*
 * Converts font descriptions between the Win32 wide form and the framework's own, copying the
 * numeric fields unchanged and re-encoding the face name between UTF-16 and UTF-8.
 */
#include "ui/win32/LogFontW.h"

#include "gdi/FontMatcher.h"
#include "ui/win32/WideText.h"
#include "ui/win32/Win32Api.h"

#include <cstring>
#include <cwchar>

namespace ui {

namespace {

// Everything but the face name, which the two descriptions hold in different encodings.
template <typename From, typename To>
void CopyMetrics(const From& font, To& lf)
{
    lf.lfHeight = font.lfHeight;
    lf.lfWidth = font.lfWidth;
    lf.lfEscapement = font.lfEscapement;
    lf.lfOrientation = font.lfOrientation;
    lf.lfWeight = font.lfWeight;
    lf.lfItalic = font.lfItalic;
    lf.lfUnderline = font.lfUnderline;
    lf.lfStrikeOut = font.lfStrikeOut;
    lf.lfCharSet = font.lfCharSet;
    lf.lfOutPrecision = font.lfOutPrecision;
    lf.lfClipPrecision = font.lfClipPrecision;
    lf.lfQuality = font.lfQuality;
    lf.lfPitchAndFamily = font.lfPitchAndFamily;
}

} // namespace

gdi::LOGFONT FromLogFontW(const LOGFONTW& font)
{
    gdi::LOGFONT lf;
    CopyMetrics(font, lf);
    // wcsnlen stops at the array's end when no terminator is found. The limit counts UTF-8 bytes,
    // so a name that fits in UTF-16 can still be shortened: 20 two-byte letters make 40 bytes and
    // are cut to 15 letters, 30 bytes.
    const std::string face = gdi::FontMatcher::FitFaceName(
        Narrow(std::wstring_view(font.lfFaceName, wcsnlen(font.lfFaceName, gdi::LF_FACESIZE))));
    std::memcpy(lf.lfFaceName, face.data(), face.size());
    return lf;
}

LOGFONTW ToLogFontW(const gdi::LOGFONT& font)
{
    // Zero-filled because wcsncpy below writes no terminator when the name takes all the units it
    // may copy; the last element then stays null.
    LOGFONTW lf{};
    CopyMetrics(font, lf);
    const std::wstring face =
        Widen(std::string_view(font.lfFaceName, strnlen(font.lfFaceName, sizeof font.lfFaceName)));
    // The description's face name is held to 31 UTF-16 units (FitFaceName).
    wcsncpy(lf.lfFaceName, face.c_str(), gdi::LF_FACESIZE - 1);
    return lf;
}

} // namespace ui
