// Windows: a code page's table through MultiByteToWideChar. Where the system's tables give
// a byte that the page leaves undefined a C1 control code or a private-use character (the
// five holes of Windows-1252, say), the byte maps to nothing, as it does through iconv, so
// that a sheet shows the same cells on both systems.
#include "gdi/CodePage.h"

#include "base/Utf16.h"

#include <charconv>

#include <windows.h>

namespace gdi {

bool CodePage::LoadTable(const std::string& name, char32_t* table)
{
    unsigned number = 0;
    if (!name.starts_with("CP") ||
        std::from_chars(name.data() + 2, name.data() + name.size(), number).ec != std::errc())
        return false;
    if (!::IsValidCodePage(number))
        return false;
    for (int c = 0; c < 256; ++c) {
        const char byte = char(c);
        wchar_t out[4] = {};
        const int got = ::MultiByteToWideChar(number, MB_ERR_INVALID_CHARS, &byte, 1, out, 4);
        const char32_t unicode = out[0];
        const bool undefined = got != 1 || (c >= 0x80 && unicode >= 0x80 && unicode <= 0x9F) ||
                               (unicode >= 0xE000 && unicode <= 0xF8FF);
        table[c] = undefined ? kUnmapped : unicode;
    }
    return true;
}

std::string AnsiTextToUtf8(std::string_view bytes)
{
    if (bytes.empty())
        return {};
    const int size = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), int(bytes.size()), nullptr, 0);
    if (size <= 0)
        return {};
    std::wstring wide(std::size_t(size), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), int(bytes.size()), wide.data(), size);
    return Utf16ToUtf8(wide);
}

} // namespace gdi
