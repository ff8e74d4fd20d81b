#include "settings/SettingsFile.h"

#include "palette/PaletteReader.h"
#include "sheet/TextUtil.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Defaults of the keys when they are missing.
constexpr std::int32_t kDefaultShadowIndex = 3;
constexpr std::int32_t kDefaultOutlineIndex = 2;
constexpr std::int32_t kDefaultForeIndex = 1;
constexpr std::int32_t kDefaultBackIndex = 0;
constexpr std::int32_t kDefaultFontWidth = -1;

// A colour index addresses one of the 256 palette entries; a hand-edited file may hold
// anything, so it is held to that range where it enters.
std::int32_t ColorIndex(const PrivateProfile& profile, std::string_view key, std::int32_t def)
{
    return std::clamp(profile.GetInt(kSettingsSection, key, def), 0, kPaletteEntries - 1);
}

std::int32_t Number(const PrivateProfile& profile, std::string_view key, std::int32_t def)
{
    return profile.GetInt(kSettingsSection, key, def);
}

// One-byte fields keep the low eight bits of the number read.
std::uint8_t Byte(const PrivateProfile& profile, std::string_view key, std::int32_t def)
{
    return std::uint8_t(std::uint32_t(Number(profile, key, def)) & 0xFF);
}

void ResetColorIndexes(FontSheetSettings& settings)
{
    settings.m_nBackIndex = kDefaultBackIndex;
    settings.m_nForeIndex = kDefaultForeIndex;
    settings.m_nOutlineIndex = kDefaultOutlineIndex;
    settings.m_nShadowIndex = kDefaultShadowIndex;
}

} // namespace

SettingsReadResult ReadSettings(const PrivateProfile& profile, FontSheetSettings& s)
{
    SettingsReadResult result;
    s.m_strPaletteFile = profile.GetString(kSettingsSection, "PALETTEFILE");
    s.m_strWdlFile = profile.GetString(kSettingsSection, "WDLFILE");
    s.m_strOutputFile = profile.GetString(kSettingsSection, "OUTPUTFILE");

    s.m_nShadowIndex = ColorIndex(profile, "SCOLOR", kDefaultShadowIndex);
    s.m_nOutlineIndex = ColorIndex(profile, "OCOLOR", kDefaultOutlineIndex);
    s.m_nForeIndex = ColorIndex(profile, "FGCOLOR", kDefaultForeIndex);
    s.m_nBackIndex = ColorIndex(profile, "BGCOLOR", kDefaultBackIndex);
    s.m_bUseShadow = Number(profile, "USESHADOW", 0);
    s.m_bUseOutline = Number(profile, "USEOUTLINE", 0);
    s.m_nShadowSize = Number(profile, "SHADOWSIZE", 1);
    s.m_nOutlineSize = Number(profile, "OUTLINESIZE", 1);
    s.m_bGenerateWdl = Number(profile, "GENWDL", 1);
    result.format = Number(profile, "FORMAT", kFormat128);
    s.m_bFixedOnly = Number(profile, "FIXEDONLY", 0);

    result.fontWidth = Number(profile, "FONTWIDTH", kDefaultFontWidth);
    s.m_nCharWidth = std::max(result.fontWidth, 0);

    // The profile layer trims values, so a face name of blanks reads as empty: no font.
    const std::string face = profile.GetString(kSettingsSection, "FACENAME");
    if (!face.empty()) {
        auto font = std::make_unique<gdi::LOGFONT>();
        const std::string cut = CutAtCharacterBoundary(face, gdi::LF_FACESIZE - 1);
        std::memcpy(font->lfFaceName, cut.data(), cut.size());
        font->lfHeight = Number(profile, "HEIGHT", 8);
        font->lfWidth = Number(profile, "WIDTH", 8);
        font->lfEscapement = Number(profile, "ESCAPEMENT", 0);
        font->lfOrientation = Number(profile, "ORIENTATION", 0);
        font->lfWeight = Number(profile, "WEIGHT", gdi::FW_NORMAL);
        font->lfItalic = Byte(profile, "ITALIC", 0);
        font->lfUnderline = Byte(profile, "UNDERLINE", 0);
        font->lfStrikeOut = Byte(profile, "STRIKE", 0);
        font->lfCharSet = Byte(profile, "CHARSET", gdi::DEFAULT_CHARSET);
        font->lfOutPrecision = Byte(profile, "OUTPREC", 0);
        font->lfClipPrecision = Byte(profile, "CLIPPREC", 0);
        font->lfQuality = Byte(profile, "QUALITY", gdi::PROOF_QUALITY);
        font->lfPitchAndFamily = Byte(profile, "PITCHANDFAMILY", 0);
        s.m_pLogFont = std::move(font);
    }
    return result;
}

void WriteSettings(const FontSheetSettings& s, PrivateProfile& profile)
{
    const std::string_view sec = kSettingsSection;
    profile.WriteString(sec, "PALETTEFILE", s.m_strPaletteFile);
    profile.WriteString(sec, "WDLFILE", s.m_strWdlFile);
    profile.WriteString(sec, "OUTPUTFILE", s.m_strOutputFile);
    profile.WriteInt(sec, "SCOLOR", s.m_nShadowIndex);
    profile.WriteInt(sec, "OCOLOR", s.m_nOutlineIndex);
    profile.WriteInt(sec, "FGCOLOR", s.m_nForeIndex);
    profile.WriteInt(sec, "BGCOLOR", s.m_nBackIndex);
    profile.WriteInt(sec, "USESHADOW", s.m_bUseShadow);
    profile.WriteInt(sec, "USEOUTLINE", s.m_bUseOutline);
    profile.WriteInt(sec, "SHADOWSIZE", s.m_nShadowSize);
    profile.WriteInt(sec, "OUTLINESIZE", s.m_nOutlineSize);
    profile.WriteInt(sec, "GENWDL", s.m_bGenerateWdl);
    profile.WriteInt(sec, "FORMAT", s.m_nFormat);
    profile.WriteInt(sec, "FIXEDONLY", s.m_bFixedOnly);
    profile.WriteInt(sec, "FONTWIDTH", s.m_nCharWidth);

    if (const gdi::LOGFONT* font = s.m_pLogFont.get()) {
        const std::size_t faceLength = ::strnlen(font->lfFaceName, gdi::LF_FACESIZE);
        profile.WriteString(sec, "FACENAME", std::string_view(font->lfFaceName, faceLength));
        profile.WriteInt(sec, "HEIGHT", font->lfHeight);
        profile.WriteInt(sec, "WIDTH", font->lfWidth);
        profile.WriteInt(sec, "ESCAPEMENT", font->lfEscapement);
        profile.WriteInt(sec, "ORIENTATION", font->lfOrientation);
        profile.WriteInt(sec, "WEIGHT", font->lfWeight);
        profile.WriteInt(sec, "ITALIC", font->lfItalic);
        profile.WriteInt(sec, "UNDERLINE", font->lfUnderline);
        profile.WriteInt(sec, "STRIKE", font->lfStrikeOut);
        profile.WriteInt(sec, "CHARSET", font->lfCharSet);
        profile.WriteInt(sec, "OUTPREC", font->lfOutPrecision);
        profile.WriteInt(sec, "CLIPPREC", font->lfClipPrecision);
        profile.WriteInt(sec, "QUALITY", font->lfQuality);
        profile.WriteInt(sec, "PITCHANDFAMILY", font->lfPitchAndFamily);
    }
}

SettingsReadResult LoadSettingsFile(const std::string& path, FontSheetSettings& settings)
{
    PrivateProfile profile(path);
    profile.Load();
    return ReadSettings(profile, settings);
}

bool SaveSettingsFile(const std::string& path, const FontSheetSettings& settings)
{
    PrivateProfile profile(path);
    if (!profile.Load())
        return false;
    WriteSettings(settings, profile);
    return profile.Save();
}

StartUpResult LoadSettingsAtStartUp(const std::string& path, FontSheetSettings& settings,
                                    MessageReporter& reporter)
{
    const SettingsReadResult read = LoadSettingsFile(path, settings);
    settings.m_nFormat = read.format;
    StartUpResult result;
    result.fontWidth = read.fontWidth;
    result.paletteLoaded = LoadPalette(settings, reporter);
    if (!result.paletteLoaded) {
        settings.m_strPaletteFile.clear();
        ResetColorIndexes(settings);
    }
    return result;
}
