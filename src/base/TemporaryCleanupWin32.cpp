// Windows: a console control event (Ctrl+C, Ctrl+Break, the console window closed, log-off,
// shut-down) is handled on a thread of its own, which removes every registered temporary
// and then lets the next handler (in the end the system's, which ends the process) run.
// The directory descriptor is not used: a name is the temporary's whole path. A temporary
// that a thread is making while this runs, and every one still open when the process
// ends, is removed by the system: it is marked for deletion while it is written (where the
// file system can mark it).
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

void InstallHandlers()
{
    static const bool installed = ::SetConsoleCtrlHandler(RemoveTemporaries, TRUE) != 0;
    (void)installed;
}

} // namespace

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

void TemporaryCleanup::Named(int)
{
}

void TemporaryCleanup::Unregister(int slot)
{
    if (slot < 0)
        return;
    std::lock_guard lock(g_mutex);
    g_names.erase(slot);
}
