#pragma once
// The BMFont descriptor as a file: the text form (one tag a line, key=value pairs) or the
// XML form, the same fields in the same order in both. Lines end in LF; text is UTF-8.

#include "base/Result.h"
#include "sheet/BmFontDescriptor.h"

#include <optional>
#include <string>
#include <string_view>

enum class BmFontFormat { Text, Xml };

// Why a page name cannot be written in the form: the text form has no way to hold a
// double quote inside a quoted value, and neither form holds control characters or bytes
// that are not UTF-8. Nullopt when it can.
std::optional<Refusal> CheckBmFontPageName(std::string_view page, BmFontFormat format);

// The file's bytes. The page name must have passed CheckBmFontPageName; a face name is
// written with what neither form can hold replaced ('"' by '\'' in the text form, control
// characters by '?').
std::string FormatBmFont(const BmFontDescriptor& descriptor, BmFontFormat format);

// Writes the file, replacing any earlier one as a whole.
Status WriteBmFont(const std::string& path, const BmFontDescriptor& descriptor,
                   BmFontFormat format);
