#pragma once
// Names of temporary files that must not outlive the process. While a name is registered,
// a SIGINT, SIGTERM or SIGHUP that would end the process (its action is the default one)
// first removes the file, then ends the process by the same signal. A signal the program
// ignores or handles itself is left to it: the process goes on and removes its own files.
// Threads may write files at the same time: a name that a thread is making when the
// signal comes is removed as well, and none is made after it.
// On Windows (TemporaryCleanupWin32.cpp) a console control event (Ctrl+C, Ctrl+Break, the
// console window closed, log-off, shut-down) removes the files before the process ends;
// there dirFd is not used and a name is the temporary's whole path.

#include <string>

class TemporaryCleanup {
public:
    // Registers name in the directory dirFd (which must stay open until Unregister), just
    // before the call that makes the file of that name; Named() or Unregister() follows
    // that call on the same thread, and until then the thread takes no signal the
    // clean-up handles. Returns the slot to pass on, or -1 when every slot is taken (then
    // the name is not protected).
    static int Register(int dirFd, const std::string& name);
    // The call that makes the name has made it. A slot of -1 is ignored.
    static void Named(int slot);
    // The name is gone, no longer temporary, or was never made. A slot of -1 is ignored.
    static void Unregister(int slot);
};
