#pragma once
// UTF-8, the program's text, and UTF-16, the text of every Win32 call. Windows only.

#include <cstddef>
#include <string>
#include <string_view>

// An ill-formed byte sequence becomes U+FFFD.
std::wstring Utf8ToUtf16(std::string_view text);
// An unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::wstring_view text);

// Where text holds an unpaired surrogate, which no UTF-8 text can stand for; npos when it
// holds none (well-formed UTF-16).
std::size_t FindUnpairedSurrogate(std::wstring_view text);
