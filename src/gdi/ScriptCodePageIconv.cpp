// Linux: the page of the sheet's character set, converted through iconv.
#include "gdi/ScriptCodePage.h"

#include "gdi/CodePage.h"
#include "gdi/IconvHandle.h"

#include <charconv>

namespace gdi {

namespace {

constexpr unsigned kWesternPage = 1252;

} // namespace

ScriptCodePage ScriptCodePage::ForSheet(std::uint8_t charSet)
{
    // The page names of CodePage are "CP" and the number; the symbol set has none.
    const std::string name = CodePage::NameOf(charSet);
    unsigned number = kWesternPage;
    if (name.starts_with("CP"))
        std::from_chars(name.data() + 2, name.data() + name.size(), number);
    return ScriptCodePage(number);
}

bool ScriptCodePage::EncodeCharacter(unsigned number, char32_t character, std::string& bytes)
{
    const std::string page = "CP" + std::to_string(number);
    const auto cd = IconvHandle::Open(page.c_str(), "UTF-32LE");
    if (!cd)
        return false;
    char in[4] = {char(character & 0xFF), char((character >> 8) & 0xFF),
                  char((character >> 16) & 0xFF), char((character >> 24) & 0xFF)};
    char* inPtr = in;
    std::size_t inLeft = sizeof(in);
    char out[8];
    char* outPtr = out;
    std::size_t outLeft = sizeof(out);
    // Without //TRANSLIT, a character the page lacks fails the conversion (EILSEQ).
    if (iconv(cd->Handle(), &inPtr, &inLeft, &outPtr, &outLeft) == std::size_t(-1) ||
        iconv(cd->Handle(), nullptr, nullptr, &outPtr, &outLeft) == std::size_t(-1))
        return false;
    bytes.append(out, sizeof(out) - outLeft);
    return true;
}

} // namespace gdi
