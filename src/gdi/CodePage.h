#pragma once
// The single-byte code page of a font's character set: ANSI and DEFAULT use Windows-1252,
// the other Windows character sets use their own Windows code pages, and OEM uses 437.
// The multi-byte East Asian sets have no single-byte page and read as Windows-1252.
// Converts between those bytes and Unicode; a character the page lacks becomes '?'.

#include <cstdint>
#include <string>
#include <string_view>

namespace gdi {

class CodePage {
public:
    explicit CodePage(std::uint8_t charSet);

    // The name of the page, e.g. "CP1252"; empty for the symbol character set.
    const std::string& Name() const { return m_name; }
    // The name of the page of a character set, without loading its table.
    static std::string NameOf(std::uint8_t charSet);
    bool IsSymbol() const { return m_symbol; }

    // Unicode of one byte; 0xFFFF when the page maps the byte to nothing.
    // For the symbol set: 0xF000 + byte, the symbol area of a symbol font.
    char32_t ToUnicode(std::uint8_t code) const;
    // Text of bytes; a byte the page maps to nothing reads as U+FFFD.
    std::u32string Decode(std::string_view bytes) const;
    // Bytes of a text; characters the page lacks become '?'.
    std::string Encode(std::u32string_view text) const;

    // What ToUnicode says of a byte the page maps to nothing.
    static constexpr char32_t kUnmapped = 0xFFFF;

private:
    // Fills the 256 entries of table from the system's page of that name ("CP1252"); false
    // when the system has no such page. Each system has its own (iconv, Win32).
    static bool LoadTable(const std::string& name, char32_t* table);

    std::string m_name;
    bool m_symbol = false;
    char32_t m_table[256];
};

// Text in the system's ANSI code page as UTF-8: on Windows the code page of CP_ACP, on
// Linux, which has none, Windows-1252. A byte the page does not map reads as U+FFFD.
// Each system has its own (Win32, iconv).
std::string AnsiTextToUtf8(std::string_view bytes);

} // namespace gdi
