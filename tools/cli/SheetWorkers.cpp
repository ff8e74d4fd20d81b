#include "SheetWorkers.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A report on the pipe: the outcome and the length of out, eight bytes each, then out,
// then err up to the end.
std::string Encode(const SheetWorkers::Report& report)
{
    std::string bytes(16, '\0');
    const std::int64_t header[2] = {report.outcome, std::int64_t(report.out.size())};
    std::memcpy(bytes.data(), header, sizeof header);
    return bytes + report.out + report.err;
}

bool WriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

std::string ReadAll(int fd)
{
    std::string bytes;
    char buffer[8192];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return bytes;
        bytes.append(buffer, std::size_t(n));
    }
}

} // namespace

SheetWorkers::SheetWorkers(std::size_t jobs, int failed, Deliver deliver)
    : m_jobs(jobs < 1 ? 1 : jobs), m_failed(failed), m_deliver(std::move(deliver))
{
}

SheetWorkers::~SheetWorkers()
{
    Finish();
}

void SheetWorkers::Run(const std::function<Report()>& make)
{
    if (m_jobs > 1) {
        while (m_running >= m_jobs)
            DeliverOldest();
        int fds[2];
        if (::pipe(fds) == 0) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                // The worker: its report goes back through the pipe, and it ends without
                // running anything the parent set up to run at exit (or flushing the
                // parent's buffered output a second time).
                // Nothing may unwind out of here into the parent's code.
                ::close(fds[0]);
                bool sent = false;
                try {
                    sent = WriteAll(fds[1], Encode(make()));
                } catch (...) {
                }
                ::_exit(sent ? 0 : 1);
            }
            ::close(fds[1]);
            if (pid > 0) {
                m_pending.push_back(Pending{pid, fds[0], {}});
                ++m_running;
                return;
            }
            ::close(fds[0]);
        }
        // No worker could be started: this sheet is made here.
    }
    Add(make());
}

void SheetWorkers::Add(Report report)
{
    m_pending.push_back(Pending{-1, -1, std::move(report)});
    // Nothing runs ahead of it: it is delivered now.
    while (!m_pending.empty() && m_pending.front().pid == -1)
        DeliverOldest();
}

void SheetWorkers::Finish()
{
    while (!m_pending.empty())
        DeliverOldest();
}

void SheetWorkers::DeliverOldest()
{
    Pending oldest = std::move(m_pending.front());
    m_pending.pop_front();
    if (oldest.pid != -1) {
        oldest.report = Receive(oldest);
        --m_running;
    }
    m_deliver(oldest.report);
}

SheetWorkers::Report SheetWorkers::Receive(const Pending& worker) const
{
    const std::string bytes = ReadAll(worker.fd);
    ::close(worker.fd);
    int status = 0;
    while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
    }
    std::int64_t header[2] = {0, 0};
    if (bytes.size() >= sizeof header)
        std::memcpy(header, bytes.data(), sizeof header);
    const bool whole = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                       bytes.size() >= sizeof header && header[1] >= 0 &&
                       std::uint64_t(header[1]) <= bytes.size() - sizeof header;
    if (!whole) {
        Report lost;
        lost.outcome = m_failed;
        lost.err = WIFSIGNALED(status)
                       ? "letterkiln-cli: the process making this sheet was ended by signal " +
                             std::to_string(WTERMSIG(status)) + ".\n"
                       : std::string("letterkiln-cli: the process making this sheet ended without a report.\n");
        return lost;
    }
    Report report;
    report.outcome = int(header[0]);
    report.out = bytes.substr(sizeof header, std::size_t(header[1]));
    report.err = bytes.substr(sizeof header + std::size_t(header[1]));
    return report;
}
