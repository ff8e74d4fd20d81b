#include "gdi/CodePage.h"

#include "gdi/GdiTypes.h"
#include "gdi/IconvHandle.h"

#include <cstring>

namespace gdi {

namespace {

constexpr char32_t kUnmapped = 0xFFFF;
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

// The Unicode of one byte through cd; kUnmapped when the page has no character there.
// Each byte is converted and flushed on its own: the Vietnamese page holds a base letter
// back until it knows whether a combining mark follows.
char32_t ConvertByte(iconv_t cd, std::uint8_t code)
{
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char in[1] = {char(code)};
    char* inPtr = in;
    std::size_t inLeft = 1;
    unsigned char out[16];
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t outLeft = sizeof(out);
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == std::size_t(-1))
        return kUnmapped;
    if (iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == std::size_t(-1))
        return kUnmapped;
    // One byte of a single-byte page must give exactly one character.
    if (sizeof(out) - outLeft != 4)
        return kUnmapped;
    return char32_t(out[0]) | (char32_t(out[1]) << 8) | (char32_t(out[2]) << 16) |
           (char32_t(out[3]) << 24);
}

} // namespace

CodePage::CodePage(std::uint8_t charSet)
{
    if (charSet == SYMBOL_CHARSET) {
        m_symbol = true;
        for (int c = 0; c < 256; ++c)
            m_table[c] = kSymbolBase + char32_t(c);
        return;
    }
    m_name = PageName(charSet);
    auto cd = IconvHandle::Open("UTF-32LE", m_name.c_str());
    for (int c = 0; c < 256; ++c) {
        // Without iconv's page, ASCII is still known; the rest maps to nothing.
        if (!cd)
            m_table[c] = c < 128 ? char32_t(c) : kUnmapped;
        else
            m_table[c] = ConvertByte(cd->Handle(), std::uint8_t(c));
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
