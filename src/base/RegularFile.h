#pragma once
// Reading files that come from outside: only regular files are read, opened without
// blocking, so that a FIFO without a writer, a device or a directory given as a path can
// neither hang the program nor feed it without end. Every reader of the program (palette,
// settings, bitmap) opens its files here.

#include "base/Result.h"

#include <cstddef>
#include <cstdint>
#include <string>

class RegularFile {
public:
    // Opens path for reading. Fails with ENOENT when it does not exist, EISDIR for a
    // directory, and "Not a regular file" for a FIFO, socket or device.
    static Result<RegularFile> Open(const std::string& path);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    // The size when it was opened.
    std::uint64_t Size() const { return m_size; }
    // Reads exactly size bytes at offset; a file that ends before that is a Read failure.
    Status ReadAt(std::uint64_t offset, void* data, std::size_t size) const;
    // Reads the whole file, which must hold at most maxBytes.
    Result<std::string> ReadAll(std::size_t maxBytes) const;

private:
    RegularFile(int fd, std::uint64_t size) : m_fd(fd), m_size(size) {}

    // RegularFile.cpp holds what both systems do alike; RegularFilePosix.cpp and
    // RegularFileWin32.cpp open, read and close in their own way.
    // Reads up to size bytes at offset: the count read (0 at the end of the file), or -1
    // with errnum set to the errno value of the failure.
    long long ReadSome(std::uint64_t offset, void* data, std::size_t size, int& errnum) const;
    static void CloseDescriptor(int fd);

    int m_fd = -1;
    std::uint64_t m_size = 0;
};

// Opens and reads the whole of path, at most maxBytes (larger: a Read failure, EFBIG).
Result<std::string> ReadRegularFile(const std::string& path, std::size_t maxBytes);
