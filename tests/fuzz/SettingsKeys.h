#pragma once
// The keys of the settings file, for the targets that probe a profile with them.

#include <string_view>

namespace fuzz {

inline constexpr std::string_view kSettingsKeys[] = {
    "PALETTEFILE", "WDLFILE",    "OUTPUTFILE", "SCOLOR",      "OCOLOR",    "FGCOLOR",
    "BGCOLOR",     "USESHADOW",  "USEOUTLINE", "SHADOWSIZE",  "OUTLINESIZE", "GENWDL",
    "FORMAT",      "FIXEDONLY",  "FONTWIDTH",  "FACENAME",    "HEIGHT",    "WIDTH",
    "ESCAPEMENT",  "ORIENTATION", "WEIGHT",    "ITALIC",      "UNDERLINE", "STRIKE",
    "CHARSET",     "OUTPREC",    "CLIPPREC",   "QUALITY",     "PITCHANDFAMILY",
};

// What a profile value cannot carry through a save and a load: a line break ends it, a
// zero byte ends it, blanks at either end are trimmed and one pair of surrounding quotes
// is taken off when it is read.
inline bool ProfileCanHold(std::string_view value)
{
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
        return false;
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    };
    if (!value.empty() && (blank(value.front()) || blank(value.back())))
        return false;
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return false;
    return true;
}

} // namespace fuzz
