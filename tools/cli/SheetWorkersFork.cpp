// Linux: a worker is a forked process that sends its report back through a pipe.
#include "SheetWorkers.h"

#include "base/TemporaryCleanup.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

struct SheetWorkers::Worker {
    pid_t pid = -1;
    int fd = -1;  // the read end of the worker's pipe
};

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

// The signals that end a run and are passed on to its workers.
constexpr int kPassedOn[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t kSignalCount = std::size(kPassedOn);

// The workers running now (0: a free place), for the signal handler.
std::atomic<pid_t> g_workers[SheetWorkers::kMaxWorkers];
// Each signal's action before the handler below replaced it.
struct sigaction g_previous[kSignalCount];
bool g_replaced[kSignalCount] = {};
// Whether an instance that forks exists; there is one at a time.
bool g_active = false;

void RestorePreviousActions()
{
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        if (g_replaced[i])
            ::sigaction(kPassedOn[i], &g_previous[i], nullptr);
        g_replaced[i] = false;
    }
}

// Runs in the signal's context: only async-signal-safe calls.
void PassOnAndEnd(int signal)
{
    for (std::atomic<pid_t>& worker : g_workers) {
        if (const pid_t pid = worker.load(); pid > 0)
            ::kill(pid, signal);
    }
    for (std::atomic<pid_t>& worker : g_workers) {
        if (const pid_t pid = worker.load(); pid > 0) {
            while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
    }
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        if (kPassedOn[i] == signal)
            ::sigaction(signal, &g_previous[i], nullptr);
    }
    // Pending until this handler returns; then the earlier action takes it: the
    // temporary-file clean-up, which ends the process by the signal, or the default end.
    ::raise(signal);
}

// Passes the signals on while workers may run, wherever they are not ignored. The
// clean-up of the parent's own temporaries goes first, so that it stays the last step.
void InstallPassOn()
{
    TemporaryCleanup::InstallHandlers();
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        if (::sigaction(kPassedOn[i], nullptr, &g_previous[i]) != 0)
            continue;
        if (!(g_previous[i].sa_flags & SA_SIGINFO) && g_previous[i].sa_handler == SIG_IGN)
            continue;
        struct sigaction ours {};
        ours.sa_handler = PassOnAndEnd;
        sigfillset(&ours.sa_mask);
        ours.sa_flags = SA_RESTART;
        g_replaced[i] = ::sigaction(kPassedOn[i], &ours, nullptr) == 0;
    }
}

sigset_t PassedOnSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kPassedOn)
        sigaddset(&set, signal);
    return set;
}

// The first steps of a worker, with the signals still blocked: the parent's handling of
// them goes, the system is asked for SIGTERM when the parent ends, and a worker whose
// parent has already gone ends before it does anything.
void BecomeWorker(pid_t parent, const sigset_t& mask)
{
    RestorePreviousActions();
    for (std::atomic<pid_t>& worker : g_workers)
        worker.store(0);
    struct sigaction term {};
    if (::sigaction(SIGTERM, nullptr, &term) == 0 && !(term.sa_flags & SA_SIGINFO) &&
        term.sa_handler == SIG_IGN) {
        term.sa_handler = SIG_DFL;
        ::sigaction(SIGTERM, &term, nullptr);
    }
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent)
        ::_exit(1);
    ::sigprocmask(SIG_SETMASK, &mask, nullptr);
}

} // namespace

SheetWorkers::SheetWorkers(std::size_t jobs, int failed, Deliver deliver)
    : m_jobs(std::clamp<std::size_t>(jobs, 1, kMaxWorkers)), m_failed(failed),
      m_deliver(std::move(deliver))
{
    if (m_jobs > 1) {
        assert(!g_active);
        g_active = true;
        InstallPassOn();
    }
}

SheetWorkers::~SheetWorkers()
{
    Finish();
    if (m_jobs > 1) {
        RestorePreviousActions();
        g_active = false;
    }
}

void SheetWorkers::Start(const std::function<Report()>& make)
{
    // When no worker can be started, the sheet is made here, in its turn.
    int fds[2];
    if (::pipe(fds) != 0) {
        Add(make());
        return;
    }
    // A temporary registered now would be the worker's to remove as well.
    assert(!TemporaryCleanup::AnyRegistered());
    const sigset_t passedOn = PassedOnSignals();
    sigset_t mask;
    ::sigprocmask(SIG_BLOCK, &passedOn, &mask);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The worker: its report goes back through the pipe, and it ends without running
        // anything the parent set up to run at exit (or flushing the parent's buffered
        // output a second time). Nothing may unwind out of here into the parent's code.
        BecomeWorker(parent, mask);
        ::close(fds[0]);
        bool sent = false;
        try {
            sent = WriteAll(fds[1], Encode(make()));
        } catch (...) {
        }
        ::_exit(sent ? 0 : 1);
    }
    if (pid > 0) {
        // Known to the handler before a signal can reach it.
        for (std::atomic<pid_t>& worker : g_workers) {
            pid_t free = 0;
            if (worker.compare_exchange_strong(free, pid))
                break;
        }
    }
    ::sigprocmask(SIG_SETMASK, &mask, nullptr);
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        Add(make());
        return;
    }
    m_pending.push_back(Pending{std::make_shared<Worker>(Worker{pid, fds[0]}), {}});
    ++m_running;
}

SheetWorkers::Report SheetWorkers::Receive(const Worker& worker) const
{
    const std::string bytes = ReadAll(worker.fd);
    ::close(worker.fd);
    // Its pipe is closed: it has nothing left to write. The handler forgets it before it
    // is reaped, so that it never signals a process that took the number over.
    for (std::atomic<pid_t>& running : g_workers) {
        pid_t pid = worker.pid;
        if (running.compare_exchange_strong(pid, 0))
            break;
    }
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
