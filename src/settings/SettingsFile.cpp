#include "settings/SettingsFile.h"

#include "base/TextUtil.h"
#include "gdi/FontMatcher.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// How a key's value enters the record.
enum class KeyKind {
    Text,        // a path, kept as read
    Clamped,     // brought into the range low-high: a hand-edited file may hold anything
    Number,      // kept as read
    Format,      // handed back to the caller (SetFormat), written from m_nFormat
    FontWidth,   // handed back as read; m_nCharWidth takes it, 0 when below zero
};

// Keys 1-15, in the order the file holds them.
struct RecordKey {
    std::string_view name;
    KeyKind kind;
    std::string FontSheetSettings::*text;
    std::int32_t FontSheetSettings::*number;
    std::int32_t def;
    std::int32_t low = 0;   // the range of a Clamped key
    std::int32_t high = 0;
};

// As the default of FONTWIDTH this lets a caller tell a missing key from a stored 0; m_nCharWidth
// becomes 0 in both cases.
constexpr std::int32_t kMissingFontWidth = -1;
constexpr std::int32_t kLastIndex = kPaletteEntries - 1;

// Each row sets the one member pointer its kind uses, text for Text and number for the others,
// because the loops dereference it without a null check. A Clamped row also needs its range: with
// low and high left at 0, every value would become 0.
const RecordKey kRecordKeys[] = {
    {"PALETTEFILE", KeyKind::Text, &FontSheetSettings::m_strPaletteFile, nullptr, 0},
    {"WDLFILE", KeyKind::Text, &FontSheetSettings::m_strWdlFile, nullptr, 0},
    {"OUTPUTFILE", KeyKind::Text, &FontSheetSettings::m_strOutputFile, nullptr, 0},
    {"SCOLOR", KeyKind::Clamped, nullptr, &FontSheetSettings::m_nShadowIndex, kDefaultShadowIndex, 0, kLastIndex},
    {"OCOLOR", KeyKind::Clamped, nullptr, &FontSheetSettings::m_nOutlineIndex, kDefaultOutlineIndex, 0, kLastIndex},
    {"FGCOLOR", KeyKind::Clamped, nullptr, &FontSheetSettings::m_nForeIndex, kDefaultForeIndex, 0, kLastIndex},
    {"BGCOLOR", KeyKind::Clamped, nullptr, &FontSheetSettings::m_nBackIndex, kDefaultBackIndex, 0, kLastIndex},
    {"USESHADOW", KeyKind::Number, nullptr, &FontSheetSettings::m_bUseShadow, 0},
    {"USEOUTLINE", KeyKind::Number, nullptr, &FontSheetSettings::m_bUseOutline, 0},
    // The sizes take the range of their up-down controls, which could not show another.
    {"SHADOWSIZE", KeyKind::Clamped, nullptr, &FontSheetSettings::m_nShadowSize, 1, kMinShadowSize, kMaxShadowSize},
    {"OUTLINESIZE", KeyKind::Clamped, nullptr, &FontSheetSettings::m_nOutlineSize, 1, kMinOutlineSize, kMaxOutlineSize},
    {"GENWDL", KeyKind::Number, nullptr, &FontSheetSettings::m_bGenerateWdl, 1},
    {"FORMAT", KeyKind::Format, nullptr, &FontSheetSettings::m_nFormat, kFormat128},
    {"FIXEDONLY", KeyKind::Number, nullptr, &FontSheetSettings::m_bFixedOnly, 0},
    {"FONTWIDTH", KeyKind::FontWidth, nullptr, &FontSheetSettings::m_nCharWidth, kMissingFontWidth},
};

// Keys 17-29: the numeric fields of the font description, after FACENAME (key 16).
// One-byte fields keep the low eight bits of the number read.
struct FontKey {
    std::string_view name;
    std::int32_t gdi::LOGFONT::*number;
    std::uint8_t gdi::LOGFONT::*byte;
    std::int32_t def;
};

// Exactly one of number and byte is set in each row; both loops test number and otherwise use byte
// unchecked.
const FontKey kFontKeys[] = {
    {"HEIGHT", &gdi::LOGFONT::lfHeight, nullptr, 8},
    {"WIDTH", &gdi::LOGFONT::lfWidth, nullptr, 8},
    {"ESCAPEMENT", &gdi::LOGFONT::lfEscapement, nullptr, 0},
    {"ORIENTATION", &gdi::LOGFONT::lfOrientation, nullptr, 0},
    {"WEIGHT", &gdi::LOGFONT::lfWeight, nullptr, gdi::FW_NORMAL},
    {"ITALIC", nullptr, &gdi::LOGFONT::lfItalic, 0},
    {"UNDERLINE", nullptr, &gdi::LOGFONT::lfUnderline, 0},
    {"STRIKE", nullptr, &gdi::LOGFONT::lfStrikeOut, 0},
    {"CHARSET", nullptr, &gdi::LOGFONT::lfCharSet, gdi::DEFAULT_CHARSET},
    {"OUTPREC", nullptr, &gdi::LOGFONT::lfOutPrecision, 0},
    {"CLIPPREC", nullptr, &gdi::LOGFONT::lfClipPrecision, 0},
    {"QUALITY", nullptr, &gdi::LOGFONT::lfQuality, gdi::PROOF_QUALITY},
    {"PITCHANDFAMILY", nullptr, &gdi::LOGFONT::lfPitchAndFamily, 0},
};

constexpr std::string_view kFaceNameKey = "FACENAME";

} // namespace

SettingsReadResult ReadSettings(const PrivateProfile& profile, FontSheetSettings& s)
{
    SettingsReadResult result;
    for (const RecordKey& key : kRecordKeys) {
        if (key.kind == KeyKind::Text) {
            s.*key.text = profile.GetString(kSettingsSection, key.name);
            continue;
        }
        const std::int32_t value = profile.GetInt(kSettingsSection, key.name, key.def);
        switch (key.kind) {
        case KeyKind::Clamped:
            s.*key.number = std::clamp(value, key.low, key.high);
            break;
        case KeyKind::Number:
            s.*key.number = value;
            break;
        case KeyKind::Format:
            result.format = value;
            break;
        case KeyKind::FontWidth:
            result.fontWidth = value;
            s.*key.number = std::max(value, 0);
            break;
        case KeyKind::Text:
            break;
        }
    }

    // The profile layer trims values, so a face name of blanks reads as empty: no font.
    const std::string face = profile.GetString(kSettingsSection, kFaceNameKey);
    if (!face.empty()) {
        auto font = std::make_unique<gdi::LOGFONT>();
        const std::string cut = gdi::FontMatcher::FitFaceName(face);
        std::memcpy(font->lfFaceName, cut.data(), cut.size());
        for (const FontKey& key : kFontKeys) {
            const std::int32_t value = profile.GetInt(kSettingsSection, key.name, key.def);
            if (key.number)
                (*font).*key.number = value;
            else
                (*font).*key.byte = std::uint8_t(std::uint32_t(value) & 0xFF);
        }
        s.m_pLogFont = std::move(font);
    }
    return result;
}

void WriteSettings(const FontSheetSettings& s, PrivateProfile& profile)
{
    for (const RecordKey& key : kRecordKeys) {
        if (key.kind == KeyKind::Text)
            profile.WriteString(kSettingsSection, key.name, s.*key.text);
        else
            profile.WriteInt(kSettingsSection, key.name, s.*key.number);
    }
    if (const gdi::LOGFONT* font = s.m_pLogFont.get()) {
        const std::size_t faceLength = ::strnlen(font->lfFaceName, sizeof font->lfFaceName);
        profile.WriteString(kSettingsSection, kFaceNameKey,
                            std::string_view(font->lfFaceName, faceLength));
        for (const FontKey& key : kFontKeys)
            profile.WriteInt(kSettingsSection, key.name,
                             key.number ? (*font).*key.number : (*font).*key.byte);
    }
}

SettingsReadResult LoadSettingsFile(const std::string& path, FontSheetSettings& settings)
{
    PrivateProfile profile(path);
    // A missing or unreadable file: every key takes its default.
    const Status loaded = profile.Load();
    SettingsReadResult result = ReadSettings(profile, settings);
    if (!loaded)
        result.failure = loaded.Error();
    return result;
}

Status SaveSettingsFile(const std::string& path, const FontSheetSettings& settings)
{
    PrivateProfile profile(path);
    // Loading first brings the file's other contents into memory, so that saving writes them back.
    // If the load fails the function must stop here, or the save would replace an unread file with
    // these keys alone.
    if (Status loaded = profile.Load(); !loaded)
        return loaded;
    WriteSettings(settings, profile);
    return profile.Save();
}
