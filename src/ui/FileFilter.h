#pragma once
// Filter strings of the open-file dialog: "description|pattern|description|pattern||",
// patterns of one pair separated by ";".

#include <string>
#include <string_view>
#include <vector>

namespace ui {

struct FileFilter {
    std::string description;
    std::vector<std::string> patterns;
    friend bool operator==(const FileFilter&, const FileFilter&) = default;
};

// The pairs in order, up to the empty description that ends the string; a description
// without a pattern is dropped.
std::vector<FileFilter> ParseFileFilter(std::string_view filter);

// A wildcard pattern that matches letters of either case: "*.bmp" gives "*.[bB][mM][pP]".
std::string CaseInsensitivePattern(std::string_view pattern);

// A filter pattern as the file dialog here must match it: letters of either case, and
// "*.*" (every file, in the filters' own convention) as "*", which also matches names
// without a dot.
std::string DialogPattern(std::string_view pattern);

} // namespace ui
