#include "OutputFolder.h"

#include "base/Paths.h"

#include <vector>

namespace {

// dir and each directory above it that the path names, outermost first: "a/b/c" gives
// "a", "a/b", "a/b/c". Blanks are part of a name, as everywhere else.
std::vector<std::string> Parts(const std::string& dir)
{
    std::vector<std::string> parts;
    for (std::size_t i = 1; i < dir.size(); ++i) {
        if (IsDirectorySeparator(dir[i]) && !IsDirectorySeparator(dir[i - 1]))
            parts.push_back(dir.substr(0, i));
    }
    if (!dir.empty() && !IsDirectorySeparator(dir.back()))
        parts.push_back(dir);
    return parts;
}

} // namespace

std::optional<Refusal> CheckOutputFolder(const std::string& dir)
{
    // A name the system cannot make is refused before any folder is made.
    if (std::optional<Refusal> name = CheckFolderNames(dir)) {
        std::string reason = name->message;
        if (reason.ends_with('.'))
            reason.pop_back();  // the caller ends the sentence
        return Refusal(dir + " cannot be made. " + reason);
    }
    for (const std::string& part : Parts(dir)) {
        const PathKind kind = KindOf(part);
        if (kind == PathKind::Missing)
            return std::nullopt;  // the rest is made, or fails to be made
        if (kind != PathKind::Directory) {
            return Refusal(part == dir ? dir + " is not a directory"
                                       : dir + " cannot be made: " + part + " is not a directory");
        }
    }
    return std::nullopt;
}

Status MakeOutputFolder(const std::string& dir)
{
    for (const std::string& part : Parts(dir)) {
        Status made = MakeDirectory(part);
        if (made)
            continue;
        Failure failure = made.Error();
        failure.reason = part + ": " + failure.reason;
        return failure;
    }
    return {};
}
