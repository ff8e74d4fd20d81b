#include "sheet/FontChoice.h"

#include "base/TextUtil.h"
#include "gdi/Font.h"
#include "sheet/FontSheetSettings.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace {

void SetFaceName(gdi::LOGFONT& description, std::string_view face)
{
    const std::string cut = CutAtCharacterBoundary(face, gdi::LF_FACESIZE - 1);
    std::memset(description.lfFaceName, 0, sizeof description.lfFaceName);
    std::memcpy(description.lfFaceName, cut.data(), cut.size());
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
    settings.m_nPointSize = kDialogFontPoints;
    settings.m_bBold = description.lfWeight > gdi::FW_NORMAL ? 1 : 0;
    settings.m_bItalic = description.lfItalic;
}

void TakeChosenFont(FontSheetSettings& settings, const gdi::LOGFONT& description,
                    std::int32_t points)
{
    if (!settings.m_pLogFont)
        settings.m_pLogFont = std::make_unique<gdi::LOGFONT>();
    *settings.m_pLogFont = description;
    settings.m_strFaceName = FaceNameOf(description);
    settings.m_nPointSize = points;
    settings.m_bBold = description.lfWeight == gdi::FW_BOLD ? 1 : 0;
    settings.m_bItalic = description.lfItalic != 0 ? 1 : 0;
}

std::int32_t CurrentPointSize(const FontSheetSettings& settings)
{
    const std::int32_t height = settings.m_pLogFont ? settings.m_pLogFont->lfHeight : 0;
    if (height < 0) {
        const double points = std::round(-double(height) * 72.0 / gdi::kPixelsPerInch);
        if (points >= kMinPoints && points <= kMaxPoints)
            return std::int32_t(points);
    }
    return settings.m_nPointSize > 0 ? settings.m_nPointSize : kDialogFontPoints;
}
