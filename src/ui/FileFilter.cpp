/*
 * Turns a filter string into pairs of description and patterns, and rewrites single patterns for
 * the dialog. ParseFileFilter splits twice, first at the bars and then at the semicolons, working
 * on views into the caller's string and copying text only into the result. DialogPattern handles
 * "*.*" itself and leaves other patterns to CaseInsensitivePattern.
 */
#include "ui/FileFilter.h"

namespace ui {
namespace {

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> Split(std::string_view s, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Runs one step past the last character so that the final part is pushed too: "a|b||" gives
    // "a", "b" and two empty parts.
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == separator) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

} // namespace

std::vector<FileFilter> ParseFileFilter(std::string_view filter)
{
    std::vector<FileFilter> filters;
    const std::vector<std::string_view> fields = Split(filter, '|');
    // A last description with no field after it is not read.
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
        if (fields[i].empty())
            break;
        FileFilter f;
        f.description = std::string(fields[i]);
        for (std::string_view p : Split(fields[i + 1], ';')) {
            if (!Trim(p).empty())
                f.patterns.emplace_back(Trim(p));
        }
        if (!f.patterns.empty())
            filters.push_back(std::move(f));
    }
    return filters;
}

std::string CaseInsensitivePattern(std::string_view pattern)
{
    std::string out;
    bool inSet = false;
    for (char c : pattern) {
        const bool lower = c >= 'a' && c <= 'z';
        const bool upper = c >= 'A' && c <= 'Z';
        if (c == '[')
            inSet = true;
        else if (c == ']')
            inSet = false;
        // Letters inside a set are copied unchanged, as brackets do not nest: "[a-c]x" gives
        // "[a-c][xX]".
        if ((lower || upper) && !inSet) {
            const char other = lower ? char(c - 'a' + 'A') : char(c - 'A' + 'a');
            out += '[';
            out += c;
            out += other;
            out += ']';
        } else {
            out += c;
        }
    }
    return out;
}

std::string DialogPattern(std::string_view pattern)
{
    if (pattern == "*.*")
        return "*";
    return CaseInsensitivePattern(pattern);
}

} // namespace ui
