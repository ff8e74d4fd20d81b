// Linux: a code page's table through iconv.
#include "gdi/CodePage.h"

#include "gdi/GdiTypes.h"
#include "gdi/IconvHandle.h"

#include "base/TextUtil.h"

namespace gdi {

namespace {

// The Unicode of one byte through cd; CodePage::kUnmapped when the page has no character there.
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
        return CodePage::kUnmapped;
    if (iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == std::size_t(-1))
        return CodePage::kUnmapped;
    // One byte of a single-byte page must give exactly one character.
    if (sizeof(out) - outLeft != 4)
        return CodePage::kUnmapped;
    return char32_t(out[0]) | (char32_t(out[1]) << 8) | (char32_t(out[2]) << 16) |
           (char32_t(out[3]) << 24);
}

} // namespace

bool CodePage::LoadTable(const std::string& name, char32_t* table)
{
    auto cd = IconvHandle::Open("UTF-32LE", name.c_str());
    if (!cd)
        return false;
    for (int c = 0; c < 256; ++c)
        table[c] = ConvertByte(cd->Handle(), std::uint8_t(c));
    return true;
}

std::string AnsiTextToUtf8(std::string_view bytes)
{
    static const CodePage page(ANSI_CHARSET);
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 2);
    for (const char32_t c : page.Decode(bytes))
        AppendUtf8(text, c);
    return text;
}

} // namespace gdi
