/*
 * Collects small writes in a buffer and passes larger ones straight to the descriptor, after
 * draining what came before so that the order holds. Both ways end in WriteAll, which keeps the
 * first failure and writes nothing once there is one. Close drains a last time and returns that
 * failure.
 */
#include "CheckedOutput.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

CheckedOutput::CheckedOutput(int fd) : m_fd(fd)
{
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

CheckedOutput::~CheckedOutput()
{
    if (m_fd >= 0)
        Drain();
}

bool CheckedOutput::WriteAll(const char* data, std::size_t size)
{
    while (size > 0 && !m_failure) {
        const ssize_t n = ::write(m_fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes sets no errno, so it counts as EIO; retrying it could loop forever.
        if (n <= 0) {
            m_failure = Failure::FromErrno(FileStep::Write, n < 0 ? errno : EIO);
            break;
        }
        data += n;
        size -= std::size_t(n);
    }
    return !m_failure;
}

bool CheckedOutput::Drain()
{
    const bool written = WriteAll(pbase(), std::size_t(pptr() - pbase()));
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return written;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type c)
{
    if (!Drain())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize CheckedOutput::xsputn(const char* data, std::streamsize size)
{
    if (size <= epptr() - pptr()) {
        std::memcpy(pptr(), data, std::size_t(size));
        pbump(int(size));
        return size;
    }
    if (!Drain() || !WriteAll(data, std::size_t(size)))
        return 0;
    return size;
}

int CheckedOutput::sync()
{
    return Drain() ? 0 : -1;
}

Status CheckedOutput::Close()
{
    Drain();
    if (::close(m_fd) != 0 && !m_failure && errno != EINTR)
        m_failure = Failure::FromErrno(FileStep::Replace, errno);
    // Tells the destructor that there is no descriptor left to drain to.
    m_fd = -1;
    if (m_failure)
        return *m_failure;
    return {};
}
