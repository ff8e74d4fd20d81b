#pragma once
// Small text helpers shared by the name logic, the palette reader and the settings file.
// Text is narrow: bytes, UTF-8 where it names a file or a face.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Space, tab, line feed, vertical tab, form feed, carriage return.
inline bool IsTrimSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Removes white space from the end and then from the start, in place.
void TrimWhiteSpace(std::string& text);
std::string TrimmedCopy(std::string_view text);

// Every byte that is not an ASCII letter or digit becomes '_'; the length stays.
std::string CleanName(std::string_view text);

// ASCII capitals made small; every other byte stays.
inline char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}
std::string AsciiLowerCopy(std::string_view text);

// Equal, ASCII letter case ignored.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// True when the last ext.size() characters of path equal ext, letter case ignored
// (ASCII). A path shorter than ext is compared whole, so it never matches.
bool HasExtension(std::string_view path, std::string_view ext);

// The part after the directory part (see Paths.h), or the whole path when it has none.
std::string_view FileNamePart(std::string_view path);

// Whether text is well-formed UTF-8: no stray or missing continuation byte, no overlong
// form, no surrogate, nothing beyond U+10FFFF.
bool IsValidUtf8(std::string_view text);
// The next character of well-formed or ill-formed UTF-8 text at pos, which moves past
// it; an ill-formed sequence reads as U+FFFD and moves one byte.
char32_t NextUtf8Character(std::string_view text, std::size_t& pos);
// Appends the UTF-8 bytes of c; a surrogate or a value beyond U+10FFFF as U+FFFD.
void AppendUtf8(std::string& text, char32_t c);

// At most maxBytes bytes of text, cut so that no UTF-8 character is split.
std::string CutAtCharacterBoundary(std::string_view text, std::size_t maxBytes);

// Text from files, the command line or the environment as a terminal may show it: each
// control character (codes 0-31 and 127; an escape sequence would act on the terminal) is
// written as \xNN. Line feeds stay when keepLineBreaks is set.
std::string Printable(std::string_view text, bool keepLineBreaks = false);
