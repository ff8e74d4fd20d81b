#pragma once
// The reading rule of integer fields: the first 31 characters of the field, blanks and tabs
// around an optionally signed decimal number; a value beyond 32 bits saturates.

#include <cstdint>
#include <optional>
#include <string_view>

namespace ui {

// Characters of a field that an integer read looks at.
constexpr std::size_t kIntegerFieldChars = 31;

// Empty when the field is empty, holds anything after the number, or reads as zero
// although its first character after leading blanks and tabs is not the digit 0.
std::optional<std::int32_t> ReadDialogInteger(std::string_view field);

} // namespace ui
