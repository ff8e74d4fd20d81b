#pragma once
// Replacing a file as a whole: the bytes go to a temporary file beside the target, which
// is renamed over the target once every write and the close have succeeded. A failure on
// any step removes the temporary and leaves an earlier file of that name untouched.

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
    // replaced, the link stays) and an existing file without write permission is refused.
    // A path that names a FIFO or a device is written in place, not replaced; a FIFO that
    // nobody reads fails at once.
    bool Open();
    // Writes all of the bytes or fails; after a failure every later call fails too.
    bool Write(const void* data, std::size_t size);
    bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
    // Closes the temporary and renames it over the target.
    bool Commit();
    // Closes and removes the temporary; the target stays as it was.
    void Discard();

    const std::string& Path() const { return m_path; }
    // The system's description of the first failure, empty while none occurred.
    const std::string& ErrorText() const { return m_failure.reason; }
    // The first failure: success while none occurred.
    Status Outcome() const { return m_failed ? Status(m_failure) : Status(); }

private:
    bool Fail(FileStep step, int errnum);
    bool OpenInPlace();

    std::string m_path;
    std::string m_target;  // m_path with a symbolic link resolved
    std::string m_tempPath;
    Failure m_failure;
    int m_fd = -1;
    bool m_failed = false;
    bool m_inPlace = false;  // writing straight into a FIFO or device
};

// Replaces path with exactly these bytes.
Status ReplaceFileContents(const std::string& path, std::string_view bytes);
