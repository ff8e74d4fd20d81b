#pragma once
// Which file a path names, so that two spellings of one file ("a", "./a", a link to it)
// compare equal. A file that exists is its device and inode (on Windows its volume serial
// number and file index); a name that does not exist yet is the directory it would be
// made in and its name there.

#include <cstdint>
#include <optional>
#include <string>

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::string name;  // empty for a file that exists

    // The identity of the file a write to path would replace or create: a symbolic link
    // is followed; on Linux also one that names nothing yet (then the file it would make),
    // on Windows such a link is the link itself. Nullopt when the path names something
    // that is not replaced by a write (a directory, a FIFO, a device) or when its directory
    // cannot be looked at (then no write can succeed either).
    static std::optional<FileIdentity> OfWriteTarget(const std::string& path);

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// True when both paths name the same regular file, or the same name in the same
// directory when it does not exist yet.
bool NameSameFile(const std::string& a, const std::string& b);
