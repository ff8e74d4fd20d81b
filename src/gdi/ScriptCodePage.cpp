#include "gdi/ScriptCodePage.h"

#include <cstdio>

namespace gdi {

namespace {

constexpr unsigned kUtf8Page = 65001;

// The C1 control codes. Windows' tables give them the holes of a page (0x81 of
// Windows-1252, say), iconv's do not; in a file name they stand for no character at all.
bool IsC1Control(char32_t character)
{
    return character >= 0x80 && character <= 0x9F;
}

// The character that starts text at position at, and its length in bytes; length 0 when
// the bytes there are no well-formed UTF-8 (a stray continuation byte, a cut sequence, an
// overlong form, a surrogate or a value beyond U+10FFFF).
struct Decoded {
    char32_t character = 0;
    std::size_t length = 0;
};

Decoded DecodeUtf8(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return {};
    }
    if (at + length > text.size())
        return {};
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80)
            return {};
        value = (value << 6) | (next & 0x3F);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return {};
    return {value, length};
}

std::string CodePointName(char32_t character)
{
    char name[16];
    std::snprintf(name, sizeof(name), "U+%04X", unsigned(character));
    return name;
}

std::string ByteName(unsigned char byte)
{
    char name[8];
    std::snprintf(name, sizeof(name), "0x%02X", unsigned(byte));
    return name;
}

} // namespace

std::string ScriptCodePage::Name() const
{
    return "code page " + std::to_string(m_number);
}

std::variant<std::string, ScriptCodePage::Unfit> ScriptCodePage::Encode(std::string_view utf8) const
{
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const Decoded decoded = DecodeUtf8(utf8, at);
        if (decoded.length == 0) {
            return Unfit{"the byte " + ByteName(static_cast<unsigned char>(utf8[at])) +
                         " (no UTF-8 character)"};
        }
        const std::string_view character = utf8.substr(at, decoded.length);
        if (decoded.character < 0x80 || m_number == kUtf8Page) {
            bytes += character;
        } else if (IsC1Control(decoded.character) ||
                   !EncodeCharacter(m_number, decoded.character, bytes)) {
            return Unfit{"\"" + std::string(character) + "\" (" +
                         CodePointName(decoded.character) + ")"};
        }
        at += decoded.length;
    }
    return bytes;
}

} // namespace gdi
