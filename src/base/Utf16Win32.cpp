/*
 * Converts between UTF-8 and UTF-16 through the system's two conversion calls, and finds
 * surrogates that lack their other half. Each conversion runs twice, first to measure and then to
 * fill a string of that size; if measuring fails, the result is empty.
 */
#include "base/Utf16.h"

#include <windows.h>

std::wstring Utf8ToUtf16(std::string_view text)
{
    // The call treats a length of zero as an error, so empty text is answered here.
    if (text.empty())
        return {};
    const int size = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(std::size_t(size > 0 ? size : 0), L'\0');
    if (size > 0)
        ::MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), size);
    return wide;
}

std::string Utf16ToUtf8(std::wstring_view text)
{
    if (text.empty())
        return {};
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string narrow(std::size_t(size > 0 ? size : 0), '\0');
    if (size > 0)
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), narrow.data(), size,
                              nullptr, nullptr);
    return narrow;
}

std::size_t FindUnpairedSurrogate(std::wstring_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // Steps over the low half, which would otherwise be reported as unpaired on the next
            // round.
            ++i;
            continue;
        }
        if (unit >= 0xD800 && unit <= 0xDFFF)
            return i;
    }
    return std::wstring_view::npos;
}
