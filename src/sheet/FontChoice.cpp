#include "sheet/FontChoice.h"

#include "base/TextUtil.h"
#include "gdi/Font.h"
#include "gdi/FontMatcher.h"
#include "sheet/FontSheetSettings.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

namespace {

void SetFaceName(gdi::LOGFONT& description, std::string_view face)
{
    const std::string cut = gdi::FontMatcher::FitFaceName(face);
    std::memset(description.lfFaceName, 0, sizeof description.lfFaceName);
    std::memcpy(description.lfFaceName, cut.data(), cut.size());
}

// Whether a font can be drawn at the description's height. One beyond kMaxFontPixels is
// drawn smaller (Font::ScaledDown): a size taken from it would be neither the size asked
// for nor the one drawn. Its width plays no part here.
bool HeightCanBeDrawn(const gdi::LOGFONT& description)
{
    if (description.lfHeight <= 0)
        return -std::int64_t(description.lfHeight) <= gdi::kMaxFontPixels;
    gdi::LOGFONT natural = description;
    natural.lfWidth = 0;
    return !gdi::Font::Create(natural)->ScaledDown();
}

// The description's size in whole points as a chooser gives them (tenths truncated);
// empty when it lies outside the sizes a font can be chosen at, or when the height cannot
// be drawn.
std::optional<std::int32_t> WholePoints(const gdi::LOGFONT& description)
{
    if (!HeightCanBeDrawn(description))
        return std::nullopt;
    const std::int64_t points = ChooserPointTenths(description) / 10;
    if (points < kMinPoints || points > kMaxPoints)
        return std::nullopt;
    return std::int32_t(points);
}

std::string FaceNameOf(const gdi::LOGFONT& description)
{
    return std::string(description.lfFaceName,
                       strnlen(description.lfFaceName, sizeof description.lfFaceName));
}

} // namespace

std::string ResolvedFamily(const gdi::LOGFONT& description)
{
    return gdi::Font::Create(description)->FamilyName();
}

gdi::LOGFONT DialogFontDescription()
{
    gdi::LOGFONT description;
    description.lfHeight = gdi::PointsToHeight(kDialogFontPoints);
    // A dialog template's font carries no weight of its own: 0, drawn as normal.
    description.lfWeight = gdi::FW_DONTCARE;
    description.lfCharSet = gdi::DEFAULT_CHARSET;
    SetFaceName(description, kDialogFontFace);
    // Resolving needs the description complete with the requested face, so this second call has to
    // come after the first.
    SetFaceName(description, ResolvedFamily(description));
    return description;
}

gdi::LOGFONT ChosenFontDescription(std::string_view face, std::int32_t points, bool bold,
                                   bool italic)
{
    gdi::LOGFONT description;
    description.lfHeight = gdi::PointsToHeight(points);
    description.lfWeight = bold ? gdi::FW_BOLD : gdi::FW_NORMAL;
    description.lfItalic = italic ? 1 : 0;
    description.lfCharSet = gdi::DEFAULT_CHARSET;
    description.lfQuality = gdi::PROOF_QUALITY;
    SetFaceName(description, face);
    return description;
}

void TakeStartUpFont(FontSheetSettings& settings)
{
    if (!settings.m_pLogFont)
        settings.m_pLogFont = std::make_unique<gdi::LOGFONT>(DialogFontDescription());
    const gdi::LOGFONT& description = *settings.m_pLogFont;
    settings.m_strFaceName = FaceNameOf(description);
    settings.m_nPointSize = WholePoints(description).value_or(kDialogFontPoints);
    // A weight of 600 counts as bold here but not in TakeChosenFont, which accepts only FW_BOLD.
    settings.m_bBold = description.lfWeight > gdi::FW_NORMAL ? 1 : 0;
    settings.m_bItalic = description.lfItalic;
}

void TakeChosenFont(FontSheetSettings& settings, const gdi::LOGFONT& description,
                    std::int32_t points)
{
    // An existing description is overwritten in place, so the argument may even be that same
    // object.
    if (!settings.m_pLogFont)
        settings.m_pLogFont = std::make_unique<gdi::LOGFONT>();
    *settings.m_pLogFont = description;
    settings.m_strFaceName = FaceNameOf(description);
    settings.m_nPointSize = points;
    settings.m_bBold = description.lfWeight == gdi::FW_BOLD ? 1 : 0;
    settings.m_bItalic = description.lfItalic != 0 ? 1 : 0;
}

std::int64_t ChooserPointTenths(const gdi::LOGFONT& description)
{
    // In 64 bits even the lowest 32-bit height can be negated without overflow.
    const std::int64_t height = description.lfHeight;
    // A negative height already is the em size; any other needs the font created to learn it.
    const std::int64_t em = height < 0 ? -height
                                       : std::llround(gdi::Font::Create(description)->EmPixels());
    // A whole size p has the height round(p * 96 / 72), so each height has at most one;
    // rounding em * 72 / 96 to a tenth instead would turn 13 px (10 points) into 9.8.
    const std::int64_t whole = std::llround(double(em) * 72.0 / gdi::kPixelsPerInch);
    // An em of 13 gives 9.75, rounded to 10, and 10 points map back to 13, so the result is 100.
    // An em of 14 gives 11, which maps back to 15, so it falls through to 105.
    if (std::llround(double(whole) * gdi::kPixelsPerInch / 72.0) == em)
        return whole * 10;
    return std::llround(double(em) * 720.0 / gdi::kPixelsPerInch);
}

std::int32_t CurrentPointSize(const FontSheetSettings& settings)
{
    if (settings.m_pLogFont) {
        if (const std::optional<std::int32_t> points = WholePoints(*settings.m_pLogFont))
            return *points;
    }
    return settings.m_nPointSize > 0 ? settings.m_nPointSize : kDialogFontPoints;
}
