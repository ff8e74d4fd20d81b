// letterkiln-cli as a process: killed while its workers draw, writing into a full
// standard output, and taking paths relative to its working directory as they were typed.
#include "CliProcess.h"
#include "CliTestSupport.h"

#include "support/LittleEndian.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <thread>

namespace {

using clitest::Eventually;
using clitest::kPalette;
using clitest::StartCli;
using clitest::WaitFor;
using clitest::WaitForEnd;

// Size and modification time of each entry of dir, to see that nothing changed.
std::map<std::string, std::pair<off_t, long long>> Snapshot(const std::string& dir)
{
    std::map<std::string, std::pair<off_t, long long>> entries;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ignored)) {
        struct stat st {};
        if (::lstat(entry.path().c_str(), &st) == 0)
            entries[entry.path().filename().string()] = {st.st_size, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
    }
    return entries;
}

// The processes of the group that have not ended (a process that has ended and waits to
// be reaped by whoever took it over does nothing more).
std::vector<pid_t> LiveProcessesOf(pid_t group)
{
    std::vector<pid_t> live;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line))
            continue;
        // pid (comm) state ppid pgrp ...; the name may hold blanks and parentheses.
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        char state = 0;
        pid_t parent = 0, pgrp = 0;
        fields >> state >> parent >> pgrp;
        if (pgrp == group && state != 'Z' && state != 'X')
            live.push_back(pid_t(std::stoi(name)));
    }
    return live;
}

// How many threads the processes of the group run: more than one once a worker exists.
std::size_t TasksOf(pid_t group)
{
    std::size_t tasks = 0;
    for (const pid_t pid : LiveProcessesOf(group)) {
        std::error_code ignored;
        for (auto it = std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ignored);
             it != std::filesystem::directory_iterator(); it.increment(ignored))
            ++tasks;
    }
    return tasks;
}

// Whether the pipe whose read end is fd holds as much as it can: its writer is blocked.
bool PipeIsFull(int fd)
{
    int queued = 0;
    const int capacity = ::fcntl(fd, F_GETPIPE_SZ);
    return ::ioctl(fd, FIONREAD, &queued) == 0 && capacity > 0 && queued >= capacity;
}

// The names of the entries made in the watched directory since the last call.
std::vector<std::string> CreatedNames(int watch)
{
    std::vector<std::string> names;
    alignas(inotify_event) char buffer[4096];
    ssize_t length;
    while ((length = ::read(watch, buffer, sizeof buffer)) > 0) {
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0)
                names.emplace_back(event->name);
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    return names;
}

struct FileDescriptor {
    explicit FileDescriptor(int f) : fd(f) {}
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int fd;
};

} // namespace

// The moments a kill aims at, each seen before the signal is sent.
enum class Moment {
    WorkerStarted,  // a worker of the run exists
    TemporaryMade,  // a temporary file has appeared beside the sheets
    WorkerHeld,     // a worker is blocked writing its sheet into a full FIFO
    RunStalled,     // that, and the other worker has written its sheet: nothing is written
};

const char* NameOf(Moment moment)
{
    switch (moment) {
    case Moment::WorkerStarted: return "a worker started";
    case Moment::TemporaryMade: return "a temporary made";
    case Moment::WorkerHeld: return "a worker held";
    case Moment::RunStalled: return "the run stalled";
    }
    return "";
}

// Killed at a moment it has been seen to reach, by SIGINT, SIGTERM or SIGKILL, a run of
// several sheets leaves nothing of itself behind, so nothing changes a file once it has
// ended; what is there is whole: finished sheets under their own names, no temporary.
// One sheet's file is a FIFO that the test holds open and never reads, so that the run
// cannot end before the signal reaches it. Two workers make six sheets, so once the third
// sheet is held the fourth is the last one made. SIGKILL gives the run no say: a sheet's
// temporary caught between getting its name and its rename would stay, so that kill comes
// when nothing is being written.
TEST(CliProcess, KillingTheRunEndsItsWorkers)
{
    const struct {
        int signal;
        Moment moment;
    } cases[] = {
        {SIGTERM, Moment::WorkerStarted}, {SIGTERM, Moment::TemporaryMade}, {SIGTERM, Moment::WorkerHeld},
        {SIGINT, Moment::TemporaryMade},  {SIGHUP, Moment::WorkerHeld},     {SIGKILL, Moment::RunStalled},
    };
    const std::regex finished("DejaVu[0-9]{2}\\.(bmp|txt)");
    const std::string held = "DejaVu28.bmp";
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "signal " << c.signal << " once " << NameOf(c.moment));
        ScratchDir dir;
        const std::string sheets = dir.Path("sheets");
        ASSERT_EQ(::mkdir(sheets.c_str(), 0755), 0);
        ASSERT_EQ(::mkfifo((sheets + "/" + held).c_str(), 0644), 0);
        const FileDescriptor fifo(::open((sheets + "/" + held).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        ASSERT_GE(fifo.fd, 0);
        const FileDescriptor watch(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
        ASSERT_GE(watch.fd, 0);
        ASSERT_GE(::inotify_add_watch(watch.fd, sheets.c_str(), IN_CREATE), 0);

        const pid_t run = StartCli({"--settings", dir.Path("none.ini"), "--font", "DejaVu Sans", "--size",
                                    "20,24,28,32,36,40", "--jobs", "2", "--palette", kPalette, "--out-dir", sheets},
                                   dir.Dir(), dir.Path("out.txt"), dir.Path("err.txt"));
        bool seen = false;
        switch (c.moment) {
        case Moment::WorkerStarted:
            seen = Eventually([&] { return TasksOf(run) > 1; });
            break;
        case Moment::TemporaryMade:
            seen = Eventually([&] {
                for (const std::string& name : CreatedNames(watch.fd)) {
                    if (!std::regex_match(name, finished))
                        return true;
                }
                return false;
            });
            break;
        case Moment::WorkerHeld:
            seen = Eventually([&] { return PipeIsFull(fifo.fd); });
            break;
        case Moment::RunStalled:
            seen = Eventually([&] { return PipeIsFull(fifo.fd) && std::filesystem::exists(sheets + "/DejaVu32.txt"); });
            break;
        }
        EXPECT_TRUE(seen) << ReadBytes(dir.Path("err.txt"));
        ASSERT_EQ(::kill(run, c.signal), 0);
        const std::optional<int> status = WaitForEnd(run);
        ASSERT_TRUE(status) << "the run did not end";
        const auto atEnd = Snapshot(sheets);
        EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == c.signal) << "status " << *status;

        // The workers ended with the run: nothing of it is left that could change a file,
        // and what is there now is what was there when it ended.
        EXPECT_EQ(LiveProcessesOf(run), std::vector<pid_t>{});
        const auto later = Snapshot(sheets);
        EXPECT_EQ(later, atEnd);
        for (const auto& [name, sizeAndTime] : later) {
            if (name == held)
                continue;
            EXPECT_TRUE(std::regex_match(name, finished)) << name;
            if (name.ends_with(".bmp")) {
                const std::string bmp = ReadBytes(sheets + "/" + name);
                ASSERT_GE(bmp.size(), 6u) << name;
                EXPECT_EQ(Le32(bmp, 2), bmp.size()) << name;
            }
        }
        EXPECT_EQ(later.count("DejaVu28.txt"), 0u);
    }
}

// Standard output that cannot take the FONT lines, or the help, fails the run with one
// line that says why.
TEST(CliProcess, AFullStandardOutputFailsTheRun)
{
    ScratchDir dir;
    const std::vector<std::vector<std::string>> cases = {
        {"--settings", dir.Path("none.ini"), "--font", "DejaVu Sans", "--size", "12", "--palette", kPalette,
         "--out", dir.Path("one.bmp")},
        {"--settings", dir.Path("none.ini"), "--font", "DejaVu Sans", "--size", "10,12", "--palette", kPalette,
         "--out-dir", dir.Path("several")},
        {"--list-fonts"},
        {"--help"},
        {"--version"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const int status = WaitFor(StartCli(args, dir.Dir(), "/dev/full", dir.Path("err.txt")));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        EXPECT_EQ(ReadBytes(dir.Path("err.txt")),
                  "letterkiln-cli: cannot write to standard output: No space left on device\n");
    }
}

// Paths from the command line are used exactly as typed, blanks and all, relative to the
// working directory; a palette's name is looked for and loaded as the same name.
TEST(CliProcess, PathsAreTakenAsTyped)
{
    struct Case {
        std::vector<std::string> more;
        std::vector<std::string> written;  // relative to the working directory
    } cases[] = {
        {{"--palette", " pal.raw", "--out", "sheet.bmp"}, {"sheet.bmp", "sheet.txt"}},
        {{"--palette", "pal.raw ", "--out", "sheet.bmp"}, {"sheet.bmp", "sheet.txt"}},
        {{"--palette", "pal.raw", "--out", " sheet.bmp "}, {" sheet.bmp ", " sheet.txt"}},
        {{"--palette", "pal.raw", "--out", "sheet.bmp", "--wdl", "\tdef.txt\t"}, {"sheet.bmp", "\tdef.txt\t"}},
        {{"--palette", "pal.raw", "--out-dir", " sub"}, {" sub/DejaVu12.bmp", " sub/DejaVu12.txt"}},
        {{"--palette", "pal.raw", "--out-dir", "sub "}, {"sub /DejaVu12.bmp", "sub /DejaVu12.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.more));
        ScratchDir dir;
        // Only the names with blanks hold a palette, so that a trimmed name would fail.
        std::filesystem::copy_file(kPalette, dir.Path(" pal.raw"));
        std::filesystem::copy_file(kPalette, dir.Path("pal.raw "));
        if (c.more[1] == "pal.raw")
            std::filesystem::copy_file(kPalette, dir.Path("pal.raw"));
        std::vector<std::string> args = {"--settings", "none.ini", "--font", "DejaVu Sans", "--size", "12"};
        args.insert(args.end(), c.more.begin(), c.more.end());
        const int status = WaitFor(StartCli(args, dir.Dir(), dir.Path("out.txt"), dir.Path("err.txt")));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadBytes(dir.Path("err.txt"));
        for (const std::string& name : c.written)
            EXPECT_TRUE(std::filesystem::is_regular_file(dir.Path(name))) << testing::PrintToString(name);
    }
}
