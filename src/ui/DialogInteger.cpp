#include "ui/DialogInteger.h"

#include <cstdint>

namespace ui {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The C library's white-space set, which the number conversion skips on its own.
bool IsCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::optional<std::int32_t> ReadDialogInteger(std::string_view field)
{
    const std::string_view text = field.substr(0, kIntegerFieldChars);
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    const char first = i < text.size() ? text[i] : '\0';

    // The conversion: further white space, a sign, digits; without digits it consumes
    // nothing and gives zero.
    std::size_t j = i;
    while (j < text.size() && IsCSpace(text[j]))
        ++j;
    bool negative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
        negative = text[j] == '-';
        ++j;
    }
    std::int64_t magnitude = 0;
    std::size_t digits = 0;
    constexpr std::int64_t kLimit = std::int64_t(INT32_MAX) + 1;
    while (j < text.size() && IsDigit(text[j])) {
        magnitude = magnitude * 10 + (text[j] - '0');
        if (magnitude > kLimit)
            magnitude = kLimit;  // saturated; more digits change nothing
        ++j;
        ++digits;
    }
    std::int64_t value = 0;
    std::size_t end = i;
    if (digits > 0) {
        value = negative ? -magnitude : magnitude;
        if (value > INT32_MAX)
            value = INT32_MAX;
        end = j;
    }

    if (value == 0 && first != '0')
        return std::nullopt;
    while (end < text.size() && IsBlank(text[end]))
        ++end;
    if (end != text.size())
        return std::nullopt;
    return std::int32_t(value);
}

} // namespace ui
