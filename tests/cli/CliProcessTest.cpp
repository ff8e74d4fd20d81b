// letterkiln-cli as a process: killed while its workers draw, writing into a full
// standard output, and taking paths relative to its working directory as they were typed.
#include "CliProcess.h"
#include "CliTestSupport.h"

#include "support/LittleEndian.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <sys/stat.h>
#include <thread>

namespace {

using clitest::kPalette;
using clitest::StartCli;
using clitest::WaitFor;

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

} // namespace

// Killed at any moment, by SIGTERM or SIGKILL, a run of several sheets leaves no process
// behind and writes nothing after it was killed; what is there is whole: finished sheets
// under their own names, no temporary.
TEST(CliProcess, KillingTheRunEndsItsWorkers)
{
    const struct {
        int signal;
        int afterMs;
    } cases[] = {{SIGTERM, 150}, {SIGTERM, 500}, {SIGTERM, 900}, {SIGKILL, 150}, {SIGKILL, 500}, {SIGKILL, 900}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "signal " << c.signal << " after " << c.afterMs << " ms");
        ScratchDir dir;
        const std::string sheets = dir.Path("sheets");
        const pid_t run = StartCli({"--settings", dir.Path("none.ini"), "--font", "DejaVu Sans", "--size",
                                    "300,305,310,315,320,325", "--shadow", "15", "--outline", "3", "--jobs",
                                    "2", "--palette", kPalette, "--out-dir", sheets},
                                   dir.Dir(), dir.Path("out.txt"), dir.Path("err.txt"));
        std::this_thread::sleep_for(std::chrono::milliseconds(c.afterMs));
        ASSERT_EQ(::kill(run, c.signal), 0);
        const int status = WaitFor(run);
        const auto atKill = Snapshot(sheets);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << "status " << status;

        std::this_thread::sleep_for(std::chrono::seconds(1));
        EXPECT_EQ(LiveProcessesOf(run), std::vector<pid_t>{});
        const auto later = Snapshot(sheets);
        EXPECT_EQ(later, atKill);
        const std::regex finished("DejaV3[0-2][05]\\.(bmp|txt)");
        for (const auto& [name, sizeAndTime] : later) {
            EXPECT_TRUE(std::regex_match(name, finished)) << name;
            if (name.ends_with(".bmp")) {
                const std::string bmp = ReadBytes(sheets + "/" + name);
                ASSERT_GE(bmp.size(), 6u) << name;
                EXPECT_EQ(Le32(bmp, 2), bmp.size()) << name;
            }
        }
    }
}

// A worker killed on its own is one font that failed: named like any other, while the
// rest of the run goes on.
TEST(CliProcess, AKilledWorkerIsNamedLikeAFailedFont)
{
    ScratchDir dir;
    const pid_t run = StartCli({"--settings", dir.Path("none.ini"), "--font", "DejaVu Sans", "--size", "400,410",
                                "--jobs", "2", "--palette", kPalette, "--out-dir", dir.Path("sheets")},
                               dir.Dir(), dir.Path("out.txt"), dir.Path("err.txt"));
    pid_t worker = 0;
    for (int tries = 0; tries < 500 && worker == 0; ++tries) {
        std::ifstream children("/proc/" + std::to_string(run) + "/task/" + std::to_string(run) + "/children");
        if (!(children >> worker))
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_GT(worker, 0);
    ASSERT_EQ(::kill(worker, SIGKILL), 0);
    const int status = WaitFor(run);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    const std::string err = ReadBytes(dir.Path("err.txt"));
    const std::regex failed("letterkiln-cli: the process making this sheet was ended by signal 9\\.\n"
                            "letterkiln-cli: DejaVu Sans at 4[01]0 points: not generated\\.\n");
    EXPECT_TRUE(std::regex_search(err, failed)) << err;
    const std::string out = ReadBytes(dir.Path("out.txt"));
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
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
