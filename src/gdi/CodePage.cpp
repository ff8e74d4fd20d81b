#include "gdi/CodePage.h"

#include "gdi/GdiTypes.h"

#include <cstring>

namespace gdi {

namespace {

constexpr char32_t kSymbolBase = 0xF000;

const char* PageName(std::uint8_t charSet)
{
    switch (charSet) {
    case GREEK_CHARSET: return "CP1253";
    case TURKISH_CHARSET: return "CP1254";
    case HEBREW_CHARSET: return "CP1255";
    case ARABIC_CHARSET: return "CP1256";
    case BALTIC_CHARSET: return "CP1257";
    case VIETNAMESE_CHARSET: return "CP1258";
    case RUSSIAN_CHARSET: return "CP1251";
    case EASTEUROPE_CHARSET: return "CP1250";
    case THAI_CHARSET: return "CP874";
    case OEM_CHARSET: return "CP437";
    // ANSI, DEFAULT and the multi-byte East Asian sets: character codes here are single
    // bytes, so those sets read as Windows-1252.
    default: return "CP1252";
    }
}

} // namespace

std::string CodePage::NameOf(std::uint8_t charSet)
{
    return charSet == SYMBOL_CHARSET ? std::string() : PageName(charSet);
}

CodePage::CodePage(std::uint8_t charSet)
{
    if (charSet == SYMBOL_CHARSET) {
        m_symbol = true;
        for (int c = 0; c < 256; ++c)
            m_table[c] = kSymbolBase + char32_t(c);
        return;
    }
    m_name = PageName(charSet);
    // Without the system's page, ASCII is still known; the rest maps to nothing.
    if (!LoadTable(m_name, m_table)) {
        for (int c = 0; c < 256; ++c)
            m_table[c] = c < 128 ? char32_t(c) : kUnmapped;
    }
}

char32_t CodePage::ToUnicode(std::uint8_t code) const
{
    return m_table[code];
}

std::u32string CodePage::Decode(std::string_view bytes) const
{
    std::u32string text;
    text.reserve(bytes.size());
    for (char b : bytes) {
        const char32_t c = m_table[std::uint8_t(b)];
        text.push_back(c == kUnmapped ? U'\uFFFD' : c);
    }
    return text;
}

std::string CodePage::Encode(std::u32string_view text) const
{
    std::string bytes;
    bytes.reserve(text.size());
    for (char32_t c : text) {
        int found = -1;
        for (int b = 0; b < 256; ++b) {
            if (m_table[b] == c && c != kUnmapped) {
                found = b;
                break;
            }
        }
        // A symbol font's text may also name the plain byte.
        if (found < 0 && m_symbol && c < 256)
            found = int(c);
        bytes.push_back(found < 0 ? '?' : char(std::uint8_t(found)));
    }
    return bytes;
}

} // namespace gdi
