/*
 * Converts between UTF-8 and UTF-16 by calling the system's converter twice, first for the length
 * and then to fill a string of that size.
 */
#include "ui/win32/WideText.h"

#include "ui/win32/Win32Api.h"

namespace ui {

std::wstring Widen(std::string_view utf8)
{
    // The converter treats a source length of 0 as an error, so empty text returns early.
    if (utf8.empty())
        return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring out(std::size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), out.data(), length);
    return out;
}

std::string Narrow(std::wstring_view utf16)
{
    if (utf16.empty())
        return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), int(utf16.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string out(std::size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), int(utf16.size()), out.data(), length, nullptr,
                        nullptr);
    return out;
}

} // namespace ui
