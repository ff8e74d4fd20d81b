/*
 * Builds the one-line note that tells the user which characters of a sheet spill out of their
 * cells. ClippedCharactersNote finds the largest overhang on each side, joins the sides that have
 * one into a phrase, then lists the characters through CharacterName. That adds the character
 * itself to its number only when it can be shown.
 */
#include "ClippedNote.h"

#include "base/TextUtil.h"

#include <algorithm>

namespace {

std::string Utf8(char32_t c)
{
    std::string text;
    AppendUtf8(text, c);
    return text;
}

// Control characters, a code the page leaves empty and the private symbols of a symbol
// font show as their number alone.
bool Visible(char32_t c)
{
    return c > 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && c != 0xFFFF &&
           !(c >= 0xD800 && c <= 0xDFFF) && !(c >= 0xE000 && c <= 0xF8FF) && c <= 0x10FFFF;
}

std::string Pixels(std::int64_t n)
{
    return std::to_string(n) + (n == 1 ? " pixel" : " pixels");
}

} // namespace

std::string CharacterName(std::uint8_t code, const gdi::CodePage& page)
{
    std::string name = std::to_string(code);
    if (code == ' ')
        return name + " (space)";
    // For a symbol page the lookup is skipped: 0xFFFF fails Visible, so the name stays a bare
    // number such as "65".
    const char32_t c = page.IsSymbol() ? 0xFFFF : page.ToUnicode(code);
    if (Visible(c))
        name += " '" + Utf8(c) + "'";
    return name;
}

std::string ClippedCharactersNote(const std::string& sheetPath,
                                  const std::vector<ClippedCharacter>& clipped,
                                  std::uint8_t charSet)
{
    if (clipped.empty())
        return {};
    // Each side's maximum is taken on its own, so the four figures may come from different
    // characters.
    std::int64_t left = 0, top = 0, right = 0, bottom = 0;
    for (const ClippedCharacter& c : clipped) {
        left = std::max(left, c.left);
        top = std::max(top, c.top);
        right = std::max(right, c.right);
        bottom = std::max(bottom, c.bottom);
    }
    std::vector<std::string> reach;
    if (left)
        reach.push_back(Pixels(left) + " left");
    if (right)
        reach.push_back(Pixels(right) + " right");
    if (top)
        reach.push_back(Pixels(top) + " above");
    if (bottom)
        reach.push_back(Pixels(bottom) + " below");

    std::string note = "letterkiln-cli: note: in " + sheetPath + ", " + std::to_string(clipped.size()) +
                       (clipped.size() == 1 ? " character reaches beyond its cell"
                                            : " characters reach beyond their cells");
    note += ", by up to ";
    // The last part is joined with "and", those between with a comma: "3 pixels left, 1 pixel
    // right and 2 pixels below".
    for (std::size_t i = 0; i < reach.size(); ++i)
        note += (i == 0 ? "" : i + 1 == reach.size() ? " and " : ", ") + reach[i];
    note += ":";
    const gdi::CodePage page(charSet);
    for (std::size_t i = 0; i < clipped.size(); ++i)
        note += (i == 0 ? " " : ", ") + CharacterName(clipped[i].code, page);
    return note;
}
