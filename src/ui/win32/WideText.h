#pragma once
// Text at the Win32 calls: UTF-8 inside the program, UTF-16 at every W function.

#include <string>
#include <string_view>

namespace ui {

// Bytes that are not UTF-8 become U+FFFD.
std::wstring Widen(std::string_view utf8);
// Unpaired surrogates become U+FFFD.
std::string Narrow(std::wstring_view utf16);

} // namespace ui
