#pragma once
// The path rules of the platform. On Linux '/' separates directories (a backslash is an
// ordinary character of a name); on Windows both '\' and '/' do, and a drive letter
// ("C:") belongs to the directory part. Paths are UTF-8 bytes on both.

#include "base/Result.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The separator the program writes between a directory and a name.
extern const char kDirectorySeparator;
// "./" or ".\": what a name in the working directory is written after.
extern const std::string_view kCurrentDirectoryPrefix;

bool IsDirectorySeparator(char c);

// Where the name of path begins: just after its directory part, 0 when it has none.
std::size_t FileNameStart(std::string_view path);

// How many bytes of path name where it starts from: "/" on Linux; "C:\", "C:", "\" or
// "\\server\share\" on Windows. 0 for a path that starts in the working directory.
std::size_t RootLength(std::string_view path);

// The process's working directory; "." when it cannot be found.
std::string CurrentDirectory();

// The directory this program was started from, with a separator at its end; empty when
// the system does not say.
std::string ExecutableDirectory();

// False only when nothing of that name exists (nor a dangling link): a name that cannot be
// looked at counts as there.
bool NameExists(const std::string& path);

// What a path names, links followed: nothing that can be looked at, a directory, or
// anything else.
enum class PathKind { Missing, Directory, Other };
PathKind KindOf(const std::string& path);

// Makes the directory path (one level); one that exists already is no failure.
Status MakeDirectory(const std::string& path);
