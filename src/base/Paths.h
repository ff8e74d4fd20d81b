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

// How many bytes of path name where it starts from: "/" on Linux; "C:\", "C:", "\",
// "\\server\share\" and the device forms "\\.\C:\", "\\?\C:\", "\\?\UNC\server\share\",
// "\\.\pipe\" (a device path's first name) on Windows. 0 for a path that starts in the
// working directory.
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

// The file a write to path replaces or creates: a symbolic link is followed through any
// chain of links, and on Linux a link that names nothing yet gives the path of the file it
// would make, so that the link stays a link; nullopt when the chain does not end (ELOOP).
// On Windows a link that names nothing is the link itself, and the result is never nullopt.
std::optional<std::string> ResolveWriteTarget(const std::string& path);

// Why this system cannot make a file of that name, in a sentence for the user; nullopt
// when it can. Windows refuses a name with a character it forbids, a colon after the
// drive (an NTFS stream of another file), a reserved device name with any extension, a
// name that ends in a dot or a blank (Windows drops them) and a name longer than 255
// characters; a device path (a named pipe) is not looked at but for the device names.
// Linux refuses nothing here: its system's own errors say it.
std::optional<Refusal> CheckFileName(const std::string& path);
// The same for each name of a folder to be made ("." and ".." excepted).
std::optional<Refusal> CheckFolderNames(const std::string& path);
