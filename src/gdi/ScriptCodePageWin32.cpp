// Windows: the system's ANSI code page, the one the engine reads its scripts in, converted
// by the system without best-fit replacements (an "ł" never becomes "l").
#include "gdi/ScriptCodePage.h"

#include <windows.h>

namespace gdi {

ScriptCodePage ScriptCodePage::ForSheet(std::uint8_t)
{
    return ScriptCodePage(::GetACP());
}

bool ScriptCodePage::EncodeCharacter(unsigned number, char32_t character, std::string& bytes)
{
    wchar_t wide[2];
    int units = 1;
    if (character >= 0x10000) {
        wide[0] = wchar_t(0xD800 + ((character - 0x10000) >> 10));
        wide[1] = wchar_t(0xDC00 + ((character - 0x10000) & 0x3FF));
        units = 2;
    } else {
        wide[0] = wchar_t(character);
    }
    char out[8];
    BOOL usedDefault = FALSE;
    const int got = ::WideCharToMultiByte(number, WC_NO_BEST_FIT_CHARS, wide, units, out,
                                          int(sizeof(out)), nullptr, &usedDefault);
    if (got <= 0 || usedDefault)
        return false;
    bytes.append(out, std::size_t(got));
    return true;
}

} // namespace gdi
