#pragma once
// Names of temporary files that must not outlive the process. While a name is registered,
// a SIGINT, SIGTERM or SIGHUP that would end the process (its action is the default one)
// first removes the file, then ends the process by the same signal. A signal the program
// ignores or handles itself is left to it: the process goes on and removes its own files.
// On Windows (TemporaryCleanupWin32.cpp) a console control event (Ctrl+C, Ctrl+Break, the
// console window closed, log-off, shut-down) removes the files before the process ends;
// there dirFd is not used and a name is the temporary's whole path.

#include <string>

class TemporaryCleanup {
public:
    // Registers name in the directory dirFd (which must stay open until Unregister).
    // Returns the slot to unregister, or -1 when every slot is taken (then the name is
    // not protected).
    static int Register(int dirFd, const std::string& name);
    // The name is gone or no longer temporary. A slot of -1 is ignored.
    static void Unregister(int slot);
    // Installs the clean-up now where a signal's action is the default one (Register does
    // so itself), so that a handler installed afterwards can pass the signal on to it.
    static void InstallHandlers();
    // Whether a name is registered: a process that forks then would hand the name to a
    // child that could remove the temporary under it.
    static bool AnyRegistered();
};
