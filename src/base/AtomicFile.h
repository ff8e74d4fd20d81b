#pragma once
// Replacing a file as a whole: the bytes go to a temporary file in the target's
// directory, which is flushed to the disk and renamed over the target once every write
// has succeeded, and the directory is flushed after the rename. A failure on any step
// removes the temporary and leaves an earlier file of that name untouched, and a power
// cut leaves the earlier file or the new one, never a part of either.
//
// Where the file system allows, the temporary has no name at all until the moment of the
// rename (O_TMPFILE), so that nothing can be left behind; elsewhere it is named from the
// start. A name exists only while the process can still remove it: a SIGINT, SIGTERM or
// SIGHUP whose default action would end the process removes it first. Every step works
// through a descriptor of the directory, so a directory renamed during the write neither
// strands the temporary nor misplaces the file.

#include "base/Result.h"

#include <cstddef>
#include <string>
#include <string_view>

class AtomicFile {
public:
    // path: UTF-8 bytes, '/' separated. Nothing happens on disk until Open().
    explicit AtomicFile(std::string path);
    // Discards the temporary unless Commit() succeeded.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file. The finished file gets the mode a plain create would
    // give (0666 less the umask), or the mode of the file it replaces. As with a plain
    // open for writing, a symbolic link is written through (the file it names is
    // replaced, the link stays), a link that names nothing yet makes the file it names
    // and stays too, and an existing file without write permission is refused.
    // A path that names a FIFO or a device is written in place, not replaced; a FIFO that
    // nobody reads fails at once.
    Status Open();
    // Writes all of the bytes or fails. After a failure every later call returns that
    // first failure.
    Status Write(const void* data, std::size_t size);
    Status Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
    // Flushes the temporary, closes it and renames it over the target.
    Status Commit();
    // Closes and removes the temporary; the target stays as it was.
    void Discard();

    const std::string& Path() const { return m_path; }

    // For tests: when false, temporaries are named from the start, as on a file system
    // without unnamed temporaries.
    static void AllowUnnamedTemporaries(bool allow);

private:
    // AtomicFile.cpp holds the steps both systems share; AtomicFilePosix.cpp and
    // AtomicFileWin32.cpp the ones below that each system does its own way.
    Status Fail(FileStep step, int errnum);
    Status Misuse(FileStep step);
    void ForgetName();
    // A name for a temporary beside name, within maxLength bytes.
    static std::string TemporaryName(const std::string& name, std::size_t maxLength);

    Status OpenInPlace();
    Status OpenNamed();
    Status NameUnnamed();
    // Writes some of the bytes, at least one unless it fails: 0 with the count written,
    // or the errno value of the failure.
    int WriteSome(const char* bytes, std::size_t size, std::size_t& written);
    // Commit() of a FIFO or device written in place, and of a temporary.
    Status FinishInPlace();
    Status ReplaceTarget();

    std::string m_path;
    std::string m_target;  // m_path with a symbolic link resolved
    std::string m_name;    // the target's name in its directory
    std::string m_tempName;  // the temporary's name in that directory; empty while unnamed
    Failure m_failure;
    int m_fd = -1;
    int m_dirFd = -1;
    int m_cleanupSlot = -1;  // where the signal clean-up knows m_tempName
    bool m_failed = false;
    bool m_inPlace = false;  // writing straight into a FIFO or device
    bool m_unnamed = false;  // an O_TMPFILE temporary; on Windows, one marked for deletion
};

// Replaces path with exactly these bytes.
Status ReplaceFileContents(const std::string& path, std::string_view bytes);
