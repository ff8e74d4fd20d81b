// The three files the program writes (the sheet bitmap, the definition file and the
// settings file) under faults: a full file system, a read-only one, a missing directory
// and a process killed in the middle of the write. In every case the user sees the
// writer's message (the settings file has none), the file that was to be replaced keeps
// every byte, and no temporary file is left behind. Each case runs with unnamed
// temporaries and with named ones, the way taken where a file system has no O_TMPFILE.

#include "base/AtomicFile.h"
#include "settings/SettingsFile.h"
#include "sheet/FontChoice.h"
#include "sheet/FontMetrics.h"
#include "sheet/FontSheetSettings.h"
#include "sheet/SheetBitmapWriter.h"
#include "sheet/SheetGenerator.h"
#include "sheet/WdlDefinition.h"
#include "support/RecordingReporter.h"
#include "support/ScratchDir.h"
#include "support/TmpfsMount.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string kEarlier = "the earlier file, which must survive\n";

// DejaVu Sans at 8 points, four distinct colours, the 128 format, no viewer.
FontSheetSettings SheetSettings()
{
    FontSheetSettings s;
    TakeChosenFont(s, ChosenFontDescription("DejaVu Sans", 8, false, false), 8);
    UpdateFontMetrics(s, CellWidthRule::Widest);
    s.m_nFormat = kFormat128;
    s.m_strPaletteFile = "palette.raw";
    for (int i = 0; i < 4; ++i)
        s.m_palette[std::size_t(i) * 3 + std::size_t(i % 3)] = std::uint8_t(60 * (i + 1));
    return s;
}

struct WriteRun {
    bool ok = false;
    std::vector<std::string> messages;
};

// One writer as the program runs it: the bitmap and the definition through a press of
// "Generate", the settings file as the dialog saves it when it quits.
struct Writer {
    const char* name;
    std::function<WriteRun(const std::string& target, const std::string& elsewhere)> run;
    std::function<std::vector<std::string>(const std::string& target)> messages;
};

const Writer kWriters[] = {
    {"bitmap",
     [](const std::string& target, const std::string&) {
         FontSheetSettings s = SheetSettings();
         s.m_strOutputFile = target;
         s.m_bGenerateWdl = 0;
         SheetGenerationHooks hooks;
         hooks.loadBack = false;
         RecordingReporter reporter;
         const bool ok = GenerateSheet(s, reporter, hooks).Succeeded();
         return WriteRun{ok, reporter.messages};
     },
     [](const std::string& target) {
         return std::vector<std::string>{"Failed saving bitmap to:\n[" + target +
                                         "].\nThe directory may not exist."};
     }},
    {"definition",
     [](const std::string& target, const std::string& elsewhere) {
         FontSheetSettings s = SheetSettings();
         s.m_strOutputFile = elsewhere + "/sheet.bmp";
         s.m_strWdlFile = target;
         SheetGenerationHooks hooks;
         hooks.loadBack = false;
         RecordingReporter reporter;
         const bool ok = GenerateSheet(s, reporter, hooks).Succeeded();
         return WriteRun{ok, reporter.messages};
     },
     [](const std::string& target) {
         return std::vector<std::string>{"Could not write WDL to file:\n" + target};
     }},
    {"settings",
     [](const std::string& target, const std::string&) {
         const FontSheetSettings s = SheetSettings();
         return WriteRun{SaveSettingsFile(target, s).Ok(), {}};
     },
     [](const std::string&) { return std::vector<std::string>{}; }},
};

class WriterFault : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { AtomicFile::AllowUnnamedTemporaries(GetParam()); }
    void TearDown() override { AtomicFile::AllowUnnamedTemporaries(true); }
};

std::vector<std::string> EntriesOf(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Forks a child that runs writes and then ends, and returns once the child has called
// the ready function that writes is handed (its writes are under way); -1 when it cannot.
// The signals that end a process act in the child as they do by default, whatever this
// process was started with (a background job ignores SIGINT, nohup SIGHUP).
pid_t StartWriting(const std::function<void(const std::function<void()>& ready)>& writes)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            ::signal(signal, SIG_DFL);
        ::close(ready[0]);
        writes([fd = ready[1]] { (void)!::write(fd, "r", 1); });
        ::_exit(0);
    }
    ::close(ready[1]);
    char byte;
    const bool started = child > 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    return started ? child : -1;
}

// Fills the file system of dir until not one more byte fits.
void FillUp(const std::string& dir)
{
    const int fd = ::open((dir + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, block.data(), 1) > 0) {
    }
    EXPECT_EQ(errno, ENOSPC);
    ::close(fd);
}

} // namespace

TEST_P(WriterFault, AFullFileSystemKeepsTheEarlierFile)
{
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        ScratchDir scratch;
        const std::string mountPoint = scratch.Path("fs");
        std::filesystem::create_directory(mountPoint);
        TmpfsMount fs(mountPoint, 256 * 1024);
        if (!fs.Mounted())
            GTEST_SKIP() << "mounting a tmpfs needs root";
        const std::string target = mountPoint + "/target";
        WriteBytes(target, kEarlier);
        FillUp(mountPoint);

        const WriteRun run = writer.run(target, scratch.Dir());
        EXPECT_FALSE(run.ok);
        EXPECT_EQ(run.messages, writer.messages(target));
        EXPECT_EQ(ReadBytes(target), kEarlier);
        EXPECT_EQ(EntriesOf(mountPoint), (std::vector<std::string>{"filler", "target"}));
    }
}

TEST_P(WriterFault, AReadOnlyDirectoryKeepsTheEarlierFile)
{
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        ScratchDir scratch;
        const std::string dir = scratch.Path("ro");
        std::filesystem::create_directory(dir);
        // Root writes into any directory whatever its mode: a read-only mount stops it.
        TmpfsMount fs(dir, 256 * 1024);
        const std::string target = dir + "/target";
        WriteBytes(target, kEarlier);
        if (fs.Mounted())
            ASSERT_TRUE(fs.RemountReadOnly());
        else if (::geteuid() == 0)
            GTEST_SKIP() << "root needs a read-only mount, and mounting failed";
        else
            std::filesystem::permissions(dir, std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::owner_exec);

        const WriteRun run = writer.run(target, scratch.Dir());
        EXPECT_FALSE(run.ok);
        EXPECT_EQ(run.messages, writer.messages(target));
        EXPECT_EQ(ReadBytes(target), kEarlier);
        EXPECT_EQ(EntriesOf(dir), (std::vector<std::string>{"target"}));
    }
}

TEST_P(WriterFault, AMissingDirectoryCreatesNothing)
{
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        ScratchDir scratch;
        const std::string target = scratch.Path("nowhere/target");
        const std::vector<std::string> before = EntriesOf(scratch.Dir());
        const WriteRun run = writer.run(target, scratch.Dir());
        EXPECT_FALSE(run.ok);
        EXPECT_EQ(run.messages, writer.messages(target));
        std::vector<std::string> after = EntriesOf(scratch.Dir());
        std::erase(after, "sheet.bmp");  // the definition's bitmap, written before it
        EXPECT_EQ(after, before);
    }
}

// A child process replaces the file again and again and is sent a signal at a random
// moment, so that the signal always comes during a write, at any of its steps: the first
// write or a later one. The file then holds the earlier bytes or the complete new ones,
// nothing else is in the directory, and the child died of that signal (the clean-up
// passes it on).
TEST_P(WriterFault, AKillDuringTheWriteLeavesNoTemporary)
{
    std::vector<std::uint8_t> pixels(std::size_t(1024) * 1024);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = std::uint8_t(i * 13);
    const FontSheetSettings sheet = SheetSettings();
    const std::function<void(const std::string&)> writes[] = {
        [&](const std::string& target) {
            (void)WriteSheetBitmap(target, {.width = 1024, .height = 1024}, sheet.m_palette, pixels);
        },
        [&](const std::string& target) {
            FontSheetSettings s = SheetSettings();
            s.m_strOutputFile = "sheet.bmp";
            s.m_strWdlFile = target;
            (void)WriteWdlDefinition(s, "8", 10, 12);
        },
        [&](const std::string& target) { (void)SaveSettingsFile(target, sheet); },
    };
    std::mt19937 random(1234);
    for (std::size_t w = 0; w < std::size(writes); ++w) {
        SCOPED_TRACE(kWriters[w].name);
        ScratchDir scratch;
        const std::string target = scratch.Path("target");

        // The complete new file, and how long one write takes.
        WriteBytes(target, kEarlier);
        const auto start = std::chrono::steady_clock::now();
        writes[w](target);
        const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - start);
        const std::string complete = ReadBytes(target);
        ASSERT_NE(complete, kEarlier);

        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            for (int round = 0; round < 12; ++round) {
                WriteBytes(target, kEarlier);
                const pid_t child = StartWriting([&](const std::function<void()>& ready) {
                    ready();
                    for (int again = 0; again < 100000; ++again)
                        writes[w](target);
                });
                ASSERT_GT(child, 0);
                std::uniform_int_distribution<long> delay(0, 2 * took.count() + 1);
                ::usleep(useconds_t(delay(random)));
                ::kill(child, signal);
                int status = 0;
                ASSERT_EQ(::waitpid(child, &status, 0), child);

                const std::string bytes = ReadBytes(target);
                EXPECT_TRUE(bytes == kEarlier || bytes == complete) << bytes.size() << " bytes";
                EXPECT_EQ(scratch.Entries(), std::vector<std::string>{"target"});
                ASSERT_TRUE(WIFSIGNALED(status)) << "the child was not writing any more";
                EXPECT_EQ(WTERMSIG(status), signal);
            }
        }
    }
}

// Threads that replace their files again and again while the process is killed: a
// temporary that a thread is naming when the signal comes is removed too, and none is
// made after it. The files hold the earlier bytes or the complete new ones.
TEST_P(WriterFault, AKillWhileThreadsWriteLeavesNoTemporary)
{
    constexpr int kThreads = 4;
    const FontSheetSettings sheet = SheetSettings();
    ScratchDir scratch;
    std::vector<std::string> targets, names;
    for (int t = 0; t < kThreads; ++t) {
        names.push_back("target" + std::to_string(t));
        targets.push_back(scratch.Path(names.back()));
    }
    // What one save makes of the earlier file.
    WriteBytes(targets[0], kEarlier);
    ASSERT_TRUE(SaveSettingsFile(targets[0], sheet).Ok());
    const std::string complete = ReadBytes(targets[0]);
    ASSERT_NE(complete, kEarlier);

    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        for (int round = 0; round < 12; ++round) {
            SCOPED_TRACE(testing::Message() << "signal " << signal << ", round " << round);
            for (const std::string& target : targets)
                WriteBytes(target, kEarlier);
            // Ready once every thread has replaced its file once.
            const pid_t child = StartWriting([&](const std::function<void()>& ready) {
                std::atomic<int> started{0};
                std::vector<std::thread> threads;
                for (int t = 0; t < kThreads; ++t) {
                    threads.emplace_back([&, t] {
                        for (int again = 0; again < 100000; ++again) {
                            (void)SaveSettingsFile(targets[std::size_t(t)], sheet);
                            if (again == 0 && ++started == kThreads)
                                ready();
                        }
                    });
                }
                for (std::thread& thread : threads)
                    thread.join();
            });
            ASSERT_GT(child, 0);
            ::kill(child, signal);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);

            for (const std::string& target : targets) {
                const std::string bytes = ReadBytes(target);
                EXPECT_TRUE(bytes == kEarlier || bytes == complete) << bytes.size() << " bytes";
            }
            EXPECT_EQ(EntriesOf(scratch.Dir()), names);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the child was not writing any more";
            EXPECT_EQ(WTERMSIG(status), signal);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Temporaries, WriterFault, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Unnamed" : "Named";
                         });
