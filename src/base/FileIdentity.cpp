// Comparing two paths, the same on every system; what identifies a file is in
// FileIdentityPosix.cpp and FileIdentityWin32.cpp.
#include "base/FileIdentity.h"

bool NameSameFile(const std::string& a, const std::string& b)
{
    const std::optional<FileIdentity> first = FileIdentity::OfWriteTarget(a);
    if (!first)
        return false;
    const std::optional<FileIdentity> second = FileIdentity::OfWriteTarget(b);
    return second && *first == *second;
}
