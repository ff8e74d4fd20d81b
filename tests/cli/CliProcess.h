#pragma once
// letterkiln-cli started as a process of its own, for what a run in this process cannot
// show: its working directory, its standard output, signals and its workers.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace clitest {

// Starts the program with args in cwd, standard output and error into the files named,
// as the leader of a process group of its own (anything it starts joins it). The signals that end
// a run act as they do from a terminal, whatever this process was started with.
inline pid_t StartCli(const std::vector<std::string>& args, const std::string& cwd,
                      const std::string& outPath, const std::string& errPath)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(LK_CLI_PATH));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            ::signal(signal, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 || ::chdir(cwd.c_str()) != 0)
            ::_exit(127);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    EXPECT_GT(pid, 0);
    return pid;
}

// The wait status of a process started above.
inline int WaitFor(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// How long a test waits for what it waits for before it gives up: far longer than any
// step takes on a busy machine.
inline constexpr std::chrono::seconds kPatience{60};

// Polls until done() holds; false when it still does not after kPatience.
template <typename Done> bool Eventually(Done done)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The wait status of a process started above once it has ended; nullopt when it has not
// after kPatience (its group is then killed, so that nothing of it stays).
inline std::optional<int> WaitForEnd(pid_t pid)
{
    int status = 0;
    if (Eventually([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }))
        return status;
    ::kill(-pid, SIGKILL);
    WaitFor(pid);
    return std::nullopt;
}

} // namespace clitest
