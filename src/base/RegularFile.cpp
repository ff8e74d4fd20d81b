// Reading a regular file that is open, the same on every system; opening it and the reads
// themselves are in RegularFilePosix.cpp and RegularFileWin32.cpp.
#include "base/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <utility>

RegularFile::RegularFile(RegularFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_size(other.m_size)
{
}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            CloseDescriptor(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_size = other.m_size;
    }
    return *this;
}

RegularFile::~RegularFile()
{
    if (m_fd >= 0)
        CloseDescriptor(m_fd);
}

Status RegularFile::ReadAt(std::uint64_t offset, void* data, std::size_t size) const
{
    auto* out = static_cast<char*>(data);
    std::size_t done = 0;
    while (done < size) {
        int error = 0;
        const long long got = ReadSome(offset + done, out + done, size - done, error);
        if (got < 0)
            return Failure::FromErrno(FileStep::Read, error);
        if (got == 0)
            return Failure::Because(FileStep::Read, "The file ends too soon");
        done += std::size_t(got);
    }
    return {};
}

Result<std::string> RegularFile::ReadAll(std::size_t maxBytes) const
{
    if (m_size > maxBytes)
        return Failure::FromErrno(FileStep::Read, EFBIG);
    std::string bytes;
    // The size may change while the file is read: read until its end, within the limit.
    // The buffer grows only when the file turns out longer than it was, so that a file
    // of the size it had is read with one allocation of that size.
    bytes.resize(std::size_t(m_size));
    std::size_t done = 0;
    for (;;) {
        int error = 0;
        if (done == bytes.size()) {
            char probe;
            const long long more = ReadSome(done, &probe, 1, error);
            if (more == 0)
                break;
            if (more < 0)
                return Failure::FromErrno(FileStep::Read, error);
            if (bytes.size() >= maxBytes)
                return Failure::FromErrno(FileStep::Read, EFBIG);
            bytes.resize(std::min(maxBytes, bytes.size() + std::max<std::size_t>(65536, bytes.size() / 2)));
            bytes[done++] = probe;
            continue;
        }
        const long long got = ReadSome(done, bytes.data() + done, bytes.size() - done, error);
        if (got < 0)
            return Failure::FromErrno(FileStep::Read, error);
        if (got == 0)
            break;
        done += std::size_t(got);
    }
    bytes.resize(done);
    return bytes;
}

Result<std::string> ReadRegularFile(const std::string& path, std::size_t maxBytes)
{
    Result<RegularFile> file = RegularFile::Open(path);
    if (!file)
        return file.Error();
    return file->ReadAll(maxBytes);
}
