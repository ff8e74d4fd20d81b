/*
 * Keeps a fixed table of temporary file names that a signal handler can walk without locks or
 * allocation. Register claims a slot, fills it and arms it; the handler unlinks what is armed and
 * lets the signal end the process; Unregister frees the slot. The atomic state of a slot is what
 * orders these steps between ordinary code and the handler.
 */
#include "base/TemporaryCleanup.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSlots = 32;
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// A slot goes from kFree to kFilling to kArmed and back to kFree. The handler acts on kArmed
// alone, so a signal that arrives while a name is being copied never unlinks half a name.
enum SlotState : int { kFree, kFilling, kArmed };

struct Slot {
    std::atomic<int> state{kFree};
    int dirFd = -1;
    char name[NAME_MAX + 1] = {};
};

Slot g_slots[kSlots];

// Runs in the signal's context: only async-signal-safe calls.
void RemoveTemporariesAndDie(int signal)
{
    for (Slot& slot : g_slots) {
        if (slot.state.load(std::memory_order_acquire) == kArmed)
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

} // namespace

int TemporaryCleanup::Register(int dirFd, const std::string& name)
{
    if (name.empty() || name.size() > NAME_MAX)
        return -1;
    InstallWhereDefault();
    for (int i = 0; i < kSlots; ++i) {
        int expected = kFree;
        if (!g_slots[i].state.compare_exchange_strong(expected, kFilling, std::memory_order_acquire))
            continue;
        g_slots[i].dirFd = dirFd;
        std::memcpy(g_slots[i].name, name.c_str(), name.size() + 1);
        // The release store comes last: whoever sees kArmed with an acquire load also sees the
        // descriptor and the whole name.
        g_slots[i].state.store(kArmed, std::memory_order_release);
        return i;
    }
    return -1;
}

void TemporaryCleanup::Unregister(int slot)
{
    if (slot >= 0 && slot < kSlots)
        g_slots[slot].state.store(kFree, std::memory_order_release);
}

void TemporaryCleanup::InstallHandlers()
{
    InstallWhereDefault();
}

bool TemporaryCleanup::AnyRegistered()
{
    for (const Slot& slot : g_slots) {
        // A slot still being filled counts as registered too.
        if (slot.state.load(std::memory_order_acquire) != kFree)
            return true;
    }
    return false;
}
