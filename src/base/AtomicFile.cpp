// The steps of replacing a file that are the same on every system: the order of the
// calls, the first failure kept, the write loop and the temporary's name. What each system
// does its own way is in AtomicFilePosix.cpp and AtomicFileWin32.cpp.
#include "base/AtomicFile.h"

#include "base/TemporaryCleanup.h"

#include <cerrno>
#include <random>
#include <utility>

namespace {

std::string RandomSuffix()
{
    thread_local std::minstd_rand generator{std::random_device{}()};
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<int> pick(0, int(sizeof(kChars)) - 2);
    std::string suffix(6, 'X');
    for (char& c : suffix)
        c = kChars[pick(generator)];
    return suffix;
}

} // namespace

AtomicFile::AtomicFile(std::string path)
    : m_path(std::move(path))
{
}

AtomicFile::~AtomicFile()
{
    Discard();
}

Status AtomicFile::Fail(FileStep step, int errnum)
{
    if (!m_failed) {
        m_failed = true;
        m_failure = Failure::FromErrno(step, errnum);
    }
    Discard();
    return m_failure;
}

// A call out of order (Write before Open, Open twice): the first failure if there was
// one, else a failure of our own that leaves the file's state alone.
Status AtomicFile::Misuse(FileStep step)
{
    if (m_failed)
        return m_failure;
    return Failure::Because(step, "The file is not open for writing");
}

void AtomicFile::ForgetName()
{
    TemporaryCleanup::Unregister(m_cleanupSlot);
    m_cleanupSlot = -1;
}

// A temporary's name beside name: name itself with a suffix, or, where that would pass
// the file system's length limit, a short name of its own.
std::string AtomicFile::TemporaryName(const std::string& name, std::size_t maxLength)
{
    if (name.size() + 7 <= maxLength)
        return name + "." + RandomSuffix();
    return ".lk" + RandomSuffix();
}

Status AtomicFile::Write(const void* data, std::size_t size)
{
    if (m_fd < 0 || m_failed)
        return Misuse(FileStep::Write);
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        std::size_t written = 0;
        if (const int error = WriteSome(bytes, size, written); error != 0)
            return Fail(FileStep::Write, error);
        if (written == 0)
            return Fail(FileStep::Write, EIO);
        bytes += written;
        size -= written;
    }
    return {};
}

Status AtomicFile::Commit()
{
    if (m_fd < 0 || m_failed)
        return Misuse(FileStep::Replace);
    return m_inPlace ? FinishInPlace() : ReplaceTarget();
}

Status ReplaceFileContents(const std::string& path, std::string_view bytes)
{
    AtomicFile file(path);
    if (Status opened = file.Open(); !opened)
        return opened;
    if (Status written = file.Write(bytes); !written)
        return written;
    return file.Commit();
}
