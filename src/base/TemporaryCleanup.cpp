#include "base/TemporaryCleanup.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

namespace {

// Enough for each of many threads to have a file or two on the way at once.
constexpr int kSlots = 160;
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// kNaming: registered, and its thread may be making the name right now; kArmed: the name
// has been made.
enum SlotState : int { kFree, kFilling, kNaming, kArmed };

struct Slot {
    std::atomic<int> state{kFree};
    int dirFd = -1;
    char name[NAME_MAX + 1] = {};
};

Slot g_slots[kSlots];
// Set by the handler before it looks at the slots: from then on no thread makes a name.
std::atomic<bool> g_ending{false};
// The signal mask of the thread before it registered the name it is making.
thread_local sigset_t t_maskBeforeNaming;

sigset_t HandledSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kSignals)
        sigaddset(&set, signal);
    return set;
}

// Runs in the signal's context: only async-signal-safe calls. Other threads go on while it
// runs, so a name another thread is making is waited for (its thread blocks these signals
// meanwhile, so it is never this one), and a thread that registers a name from now on
// stops before it makes it.
void RemoveTemporariesAndDie(int signal)
{
    g_ending.store(true);
    for (Slot& slot : g_slots) {
        int state;
        while ((state = slot.state.load()) == kFilling || state == kNaming)
            ::sched_yield();
        if (state == kArmed)
            ::unlinkat(slot.dirFd, slot.name, 0);
    }
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    // Pending until the handler returns and the signal is unblocked: then the default
    // action ends the process, as it would have without this handler.
    ::raise(signal);
}

void InstallWhereDefault()
{
    for (const int signal : kSignals) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0)
            continue;
        // With SA_SIGINFO set the handler is held in sa_sigaction, so sa_handler says nothing and
        // the flag is tested first. Once our handler is in place this test also skips it, which
        // makes repeated calls harmless.
        if ((current.sa_flags & SA_SIGINFO) || current.sa_handler != SIG_DFL)
            continue;
        struct sigaction ours {};
        ours.sa_handler = RemoveTemporariesAndDie;
        // Blocks the other signals while the handler runs, so that a second one cannot interrupt
        // the removal.
        sigfillset(&ours.sa_mask);
        ours.sa_flags = SA_RESTART;
        ::sigaction(signal, &ours, nullptr);
    }
}

void EndNaming()
{
    ::pthread_sigmask(SIG_SETMASK, &t_maskBeforeNaming, nullptr);
}

} // namespace

int TemporaryCleanup::Register(int dirFd, const std::string& name)
{
    if (name.empty() || name.size() > NAME_MAX)
        return -1;
    InstallWhereDefault();
    const sigset_t handled = HandledSignals();
    sigset_t before;
    ::pthread_sigmask(SIG_BLOCK, &handled, &before);
    for (int i = 0; i < kSlots; ++i) {
        int expected = kFree;
        if (!g_slots[i].state.compare_exchange_strong(expected, kFilling))
            continue;
        g_slots[i].dirFd = dirFd;
        std::memcpy(g_slots[i].name, name.c_str(), name.size() + 1);
        g_slots[i].state.store(kNaming);
        if (g_ending.load()) {
            // The process is being ended by a signal on another thread, which may have
            // looked at this slot already: the name is never made, and this thread waits
            // for the end.
            g_slots[i].state.store(kFree);
            for (;;)
                ::pause();
        }
        t_maskBeforeNaming = before;
        return i;
    }
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return -1;
}

void TemporaryCleanup::Named(int slot)
{
    if (slot < 0 || slot >= kSlots)
        return;
    if (g_slots[slot].state.exchange(kArmed) == kNaming)
        EndNaming();
}

void TemporaryCleanup::Unregister(int slot)
{
    if (slot < 0 || slot >= kSlots)
        return;
    if (g_slots[slot].state.exchange(kFree) == kNaming)
        EndNaming();
}
