/*
 * Builds a relative path by taking two file paths apart and comparing the pieces. Split first
 * makes each path absolute and resolves its dots as text, without asking the file system.
 * RelativeFilePath then needs equal roots, skips the folders both share, climbs out of what is
 * left of the first and goes down into what is left of the second.
 */
#include "base/RelativePath.h"

#include "base/Paths.h"

#include <algorithm>
#include <vector>

namespace {

struct PathParts {
    std::string root;                 // separators as '/', ASCII letters upper case
    std::vector<std::string> folders;  // from the root down, "." and ".." resolved
    std::string name;
};

PathParts Split(const std::string& path)
{
    std::string full = path;
    if (RootLength(path) == 0) {
        const std::string cwd = CurrentDirectory();
        full = cwd.empty() || IsDirectorySeparator(cwd.back()) ? cwd + path
                                                                 : cwd + kDirectorySeparator + path;
    }
    PathParts parts;
    const std::size_t rootLength = RootLength(full);
    for (std::size_t i = 0; i < rootLength; ++i) {
        const char c = full[i];
        parts.root += IsDirectorySeparator(c) ? '/' : (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    }
    std::vector<std::string> names;
    std::size_t start = rootLength;
    while (start <= full.size()) {
        std::size_t end = start;
        while (end < full.size() && !IsDirectorySeparator(full[end]))
            ++end;
        // Doubled separators give empty names, which are skipped below, so "/a//b/../c.png" yields
        // folder "a" and name "c.png".
        const std::string name = full.substr(start, end - start);
        if (name == "..") {
            // At the root there is nothing left to drop, so a further ".." is ignored.
            if (!names.empty())
                names.pop_back();
        } else if (!name.empty() && name != ".") {
            names.push_back(name);
        }
        start = end + 1;
    }
    if (!names.empty()) {
        parts.name = names.back();
        names.pop_back();
    }
    parts.folders = std::move(names);
    return parts;
}

} // namespace

std::optional<std::string> RelativeFilePath(const std::string& from, const std::string& to)
{
    const PathParts base = Split(from);
    const PathParts target = Split(to);
    if (base.root != target.root)
        return std::nullopt;
    // Folders compare byte for byte. From "/a/b/x" to "/a/c/y.png" they part at "b" and "c",
    // giving "../c/y.png".
    const auto [baseEnd, targetEnd] = std::mismatch(base.folders.begin(), base.folders.end(),
                                                    target.folders.begin(), target.folders.end());
    std::string relative;
    for (auto it = baseEnd; it != base.folders.end(); ++it)
        relative += "../";
    for (auto it = targetEnd; it != target.folders.end(); ++it)
        relative += *it + "/";
    return relative + target.name;
}
