#pragma once
// The code page the engine reads its script files in, as bytes: the definition file is
// written in it. On Windows that is the system's ANSI code page; elsewhere, where no such
// page exists, the page of the sheet's character set, in which the game's strings in that
// font are written (the symbol set's is Windows-1252). A character the page lacks is never
// replaced: the text is refused and the character named.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace gdi {

class ScriptCodePage {
public:
    // The page of the system (Windows) or of the sheet's character set (elsewhere).
    static ScriptCodePage ForSheet(std::uint8_t charSet);

    // A Windows code page by number: 1252, 1251, ... (65001 is UTF-8).
    explicit ScriptCodePage(unsigned number) : m_number(number) {}

    unsigned Number() const { return m_number; }
    // "code page 1252", as the user is told it.
    std::string Name() const;

    // A character of the text that the page cannot hold, as the user is told it:
    // "ł" (U+0142), or the byte 0xE9 (no UTF-8 character).
    struct Unfit {
        std::string description;
    };
    // The bytes of a UTF-8 text in the page, or the first character it cannot hold.
    std::variant<std::string, Unfit> Encode(std::string_view utf8) const;

private:
    // The bytes of one character in page number; false when the page lacks it. Each
    // system converts with its own tables (iconv, Win32).
    static bool EncodeCharacter(unsigned number, char32_t character, std::string& bytes);

    unsigned m_number;
};

} // namespace gdi
