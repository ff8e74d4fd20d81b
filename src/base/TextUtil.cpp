/*
 * Works on narrow text one byte at a time, with ASCII rules that do not depend on the locale.
 * Bytes of 0x80 and up pass unchanged through the case helpers. The UTF-8 part rests on
 * NextUtf8Character, which decodes one character and moves the caller's position; IsValidUtf8
 * walks a whole text with it and tells a fault by how far it moved. AppendUtf8 is the opposite
 * direction.
 */
#include "base/TextUtil.h"

#include "base/Paths.h"

namespace {

bool IsAsciiAlnum(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsUtf8Continuation(char c)
{
    // Continuation bytes have the form 10xxxxxx, so the top two bits decide.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string AsciiLowerCopy(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = AsciiLower(c);
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    }
    return true;
}

void TrimWhiteSpace(std::string& text)
{
    // The end goes first, so erasing at the front has fewer bytes to move. Text of white space
    // alone is already empty by then.
    std::size_t end = text.size();
    while (end > 0 && IsTrimSpace(text[end - 1]))
        --end;
    text.erase(end);
    std::size_t start = 0;
    while (start < text.size() && IsTrimSpace(text[start]))
        ++start;
    text.erase(0, start);
}

std::string TrimmedCopy(std::string_view text)
{
    std::string copy(text);
    TrimWhiteSpace(copy);
    return copy;
}

std::string CleanName(std::string_view text)
{
    std::string cleaned(text);
    for (char& c : cleaned) {
        if (!IsAsciiAlnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return cleaned;
}

bool HasExtension(std::string_view path, std::string_view ext)
{
    // Without this test the subtraction below would wrap round and substr would throw.
    if (path.size() < ext.size())
        return false;
    return EqualsIgnoringCase(path.substr(path.size() - ext.size()), ext);
}

std::string_view FileNamePart(std::string_view path)
{
    return path.substr(FileNameStart(path));
}

std::string CutAtCharacterBoundary(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return std::string(text);
    // Step back over at most three continuation bytes: a longer run is not UTF-8 (Latin-1
    // text, say), and then a byte cut is the best there is.
    std::size_t cut = maxBytes;
    // The early return guarantees that cut is a valid index. For "a" followed by C3 A9 and a limit
    // of 2, text[2] is a continuation byte, so cut goes back to 1, where C3 starts a character,
    // and only "a" is kept.
    for (int back = 0; back < 3 && cut > 0 && IsUtf8Continuation(text[cut]); ++back)
        --cut;
    if (IsUtf8Continuation(text[cut]))
        cut = maxBytes;
    return std::string(text.substr(0, cut));
}

std::string Printable(std::string_view text, bool keepLineBreaks)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so UTF-8 letters stay readable; the escape byte 0x1B is written
        // as \x1B.
        if ((byte >= 0x20 && byte != 0x7F) || (keepLineBreaks && c == '\n')) {
            out += c;
            continue;
        }
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    }
    return out;
}

char32_t NextUtf8Character(std::string_view text, std::size_t& pos)
{
    constexpr char32_t kReplacement = 0xFFFD;
    // The caller must keep pos below text.size(); an empty rest is not checked for.
    const auto lead = std::uint8_t(text[pos]);
    // The length a lead byte starts, and the smallest value of that length.
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        ++pos;
        return kReplacement;
    }
    if (text.size() - pos < length) {
        ++pos;
        return kReplacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = std::uint8_t(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            // Moving only past the lead lets the next call read the offending byte afresh: E2 41
            // gives U+FFFD and then "A".
            ++pos;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (next & 0x3F);
    }
    // Catches what the lead byte alone cannot show: E0 80 80 decodes to 0, below 0x800, and ED A0
    // 80 to the surrogate D800.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += length;
    return value;
}

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t at = pos;
        // U+FFFD itself is three bytes: a one-byte step means it stood for a fault.
        if (NextUtf8Character(text, pos) == 0xFFFD && pos == at + 1)
            return false;
    }
    return true;
}

void AppendUtf8(std::string& text, char32_t c)
{
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = 0xFFFD;
    // The limits match the smallest values in NextUtf8Character, so the shortest form is always
    // written: U+20AC becomes E2 82 AC.
    if (c < 0x80) {
        text += char(c);
    } else if (c < 0x800) {
        text += char(0xC0 | (c >> 6));
        text += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += char(0xE0 | (c >> 12));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    } else {
        text += char(0xF0 | (c >> 18));
        text += char(0x80 | ((c >> 12) & 0x3F));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    }
}
