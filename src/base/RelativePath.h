#pragma once
// One file named from another, as file formats that point at a file beside them write it
// ("sheet.png", "../pages/sheet.png"): relative to the folder of the naming file, with '/'
// between names on every system.

#include <optional>
#include <string>

// The path of file to as seen from the folder of file from. Each path is read as it is
// opened: one that is not absolute starts in the working directory; "." and ".." are
// taken by their names. Nullopt when no relative path leads there (another drive).
std::optional<std::string> RelativeFilePath(const std::string& from, const std::string& to);
