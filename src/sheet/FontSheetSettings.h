#pragma once
// The one record that decides what a character sheet looks like and where it is written.

#include "base/DeepCopyPtr.h"
#include "gdi/GdiTypes.h"
#include "palette/Palette.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <memory>
#include <string>

// Sheet formats (m_nFormat).
enum : std::int32_t {
    kFormatUnset = -1,
    kFormat128 = 0,
    kFormat256 = 1,
    kFormatDigits = 2,
};

constexpr int kCellsPerRow = 32;
constexpr int kDigitCount = 11;

// The ranges the dialog's controls offer (and the command line accepts).
constexpr std::int32_t kMinShadowSize = 1;
constexpr std::int32_t kMaxShadowSize = 15;
constexpr std::int32_t kMinOutlineSize = 1;
constexpr std::int32_t kMaxOutlineSize = 3;
constexpr std::int32_t kMinCharWidth = 1;
constexpr std::int32_t kMaxCharWidth = 1000;

// How the record's paths are taken when they are used: the dialog trims the blanks around
// what its fields hold; the command line takes its paths exactly as they were typed.
enum class PathRule { Trim, AsGiven };

// The colour indexes of a new record, and after a palette is chosen.
constexpr std::int32_t kDefaultBackIndex = 0;
constexpr std::int32_t kDefaultForeIndex = 1;
constexpr std::int32_t kDefaultOutlineIndex = 2;
constexpr std::int32_t kDefaultShadowIndex = 3;

struct FontSheetSettings {
    FontSheetSettings();

    // Set by code only.
    Palette m_palette{};
    std::int32_t m_nBackIndex = kDefaultBackIndex;
    std::int32_t m_nForeIndex = kDefaultForeIndex;
    std::int32_t m_nOutlineIndex = kDefaultOutlineIndex;
    std::int32_t m_nShadowIndex = kDefaultShadowIndex;
    std::int32_t m_nFormat = kFormatUnset;
    std::int32_t m_nCharHeight = 0;
    std::array<std::uint8_t, 256> m_charTable{};
    std::array<std::uint8_t, kDigitCount> m_digitTable{};
    DeepCopyPtr<gdi::LOGFONT> m_pLogFont;  // a copy of the record has its own

    // Bound to controls of the main dialog, in exchange order.
    std::int32_t m_bFixedOnly = 0;
    std::string m_strFaceName;
    std::int32_t m_nPointSize = 0;
    std::int32_t m_bBold = 0;
    std::int32_t m_bItalic = 0;
    std::int32_t m_bGenerateWdl = 1;
    std::string m_strOutputFile;
    std::string m_strPaletteFile;
    std::int32_t m_bUseOutline = 0;
    std::int32_t m_bUseShadow = 0;
    std::string m_strWdlFile;
    std::int32_t m_nShadowSize = 1;
    std::int32_t m_nOutlineSize = 1;
    std::string m_strWdlLine;
    std::int32_t m_nCharWidth = 1;
    std::string m_strPreviewText = "AaBbCcWWW123!:?";

    // The four colour indexes back to 0, 1, 2, 3.
    void ResetColorIndexes()
    {
        m_nBackIndex = kDefaultBackIndex;
        m_nForeIndex = kDefaultForeIndex;
        m_nOutlineIndex = kDefaultOutlineIndex;
        m_nShadowIndex = kDefaultShadowIndex;
    }

    // The shadow offset while the shadow is on, else 0.
    std::int32_t ShadowExtra() const { return m_bUseShadow ? m_nShadowSize : 0; }
    // Cell sizes; 64-bit because the members arrive unchecked from files and fields.
    std::int64_t CellWidth() const { return std::int64_t(m_nCharWidth) + ShadowExtra(); }
    std::int64_t CellHeight() const { return std::int64_t(m_nCharHeight) + ShadowExtra(); }

    // The drawing colour of palette entry index (0-255).
    gdi::COLORREF PaletteColor(std::int32_t index) const
    {
        assert(index >= 0 && index < kPaletteEntries);
        const std::size_t i = std::size_t(index) * 3;
        return gdi::RGB(m_palette[i + 2], m_palette[i + 1], m_palette[i]);
    }
};
