// Windows: a console control event (Ctrl+C, Ctrl+Break, the console window closed, log-off,
// shut-down) is handled on a thread of its own, which removes every registered temporary
// and then lets the next handler (in the end the system's, which ends the process) run.
// The directory descriptor is not used: a name is the temporary's whole path.
#include "base/TemporaryCleanup.h"

#include "base/Win32Files.h"

#include <map>
#include <mutex>

#include <windows.h>

namespace {

std::mutex g_mutex;
std::map<int, std::wstring> g_names;
int g_nextSlot = 0;

BOOL WINAPI RemoveTemporaries(DWORD)
{
    std::lock_guard lock(g_mutex);
    for (const auto& [slot, name] : g_names)
        ::DeleteFileW(name.c_str());
    g_names.clear();
    return FALSE;
}

} // namespace

void TemporaryCleanup::InstallHandlers()
{
    static const bool installed = ::SetConsoleCtrlHandler(RemoveTemporaries, TRUE) != 0;
    (void)installed;
}

bool TemporaryCleanup::AnyRegistered()
{
    std::lock_guard lock(g_mutex);
    return !g_names.empty();
}

int TemporaryCleanup::Register(int, const std::string& name)
{
    if (name.empty())
        return -1;
    InstallHandlers();
    std::wstring wide = Win32Path(name);
    std::lock_guard lock(g_mutex);
    const int slot = g_nextSlot++;
    if (g_nextSlot < 0)
        g_nextSlot = 0;
    g_names[slot] = std::move(wide);
    return slot;
}

void TemporaryCleanup::Unregister(int slot)
{
    if (slot < 0)
        return;
    std::lock_guard lock(g_mutex);
    g_names.erase(slot);
}
