#include "base/AtomicFile.h"

#include "support/FileLimit.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

class Umask {
public:
    explicit Umask(mode_t mask) : m_old(::umask(mask)) {}
    ~Umask() { ::umask(m_old); }

private:
    mode_t m_old;
};

} // namespace

TEST(AtomicFile, ReplacesAnEarlierLargerFileAndLeavesNoTemporary)
{
    ScratchDir dir;
    const std::string path = dir.Path("out.bin");
    WriteBytes(path, std::string(5000, 'x'));
    const Status replaced = ReplaceFileContents(path, "new");
    ASSERT_TRUE(replaced.Ok()) << replaced.Reason();
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"out.bin"});
}

TEST(AtomicFile, NewFileGetsThePlainCreateModeAndAReplacedFileKeepsItsMode)
{
    ScratchDir dir;
    {
        Umask mask(027);
        ASSERT_TRUE(ReplaceFileContents(dir.Path("new"), "a").Ok());
        EXPECT_EQ(ModeOf(dir.Path("new")), 0640u);
    }
    WriteBytes(dir.Path("old"), "old");
    ASSERT_EQ(::chmod(dir.Path("old").c_str(), 0604), 0);
    ASSERT_TRUE(ReplaceFileContents(dir.Path("old"), "b").Ok());
    EXPECT_EQ(ModeOf(dir.Path("old")), 0604u);
}

TEST(AtomicFile, FailuresLeaveTheEarlierFileAndNoTemporary)
{
    ScratchDir dir;
    // The directory does not exist: nothing is created.
    const Status missingDir = ReplaceFileContents(dir.Path("missing/out.bin"), "data");
    ASSERT_FALSE(missingDir.Ok());
    EXPECT_EQ(missingDir.Error().errorNumber, ENOENT);
    EXPECT_EQ(missingDir.Error().step, FileStep::Open);
    EXPECT_TRUE(dir.Entries().empty());

    // The target is a directory: the rename fails, the directory stays.
    ASSERT_EQ(::mkdir(dir.Path("adir").c_str(), 0755), 0);
    EXPECT_FALSE(ReplaceFileContents(dir.Path("adir"), "data").Ok());
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"adir"});

    // A write that cannot complete (the disk is full, as far as this process knows).
    const std::string path = dir.Path("out.bin");
    WriteBytes(path, "earlier");
    {
        FileSizeLimit limit(16);
        const Status full = ReplaceFileContents(path, std::string(1000, 'n'));
        ASSERT_FALSE(full.Ok());
        EXPECT_EQ(full.Error().step, FileStep::Write);
        EXPECT_EQ(full.Reason(), std::strerror(EFBIG));
    }
    EXPECT_EQ(ReadBytes(path), "earlier");
    EXPECT_EQ(dir.Entries().size(), 2u);

    EXPECT_FALSE(ReplaceFileContents("", "data").Ok());
}

// After a failed step every later step says why the first one failed, and nothing is
// written; a step out of order fails without touching anything.
TEST(AtomicFile, LaterStepsReturnTheFirstFailure)
{
    ScratchDir dir;
    const std::string path = dir.Path("out.bin");
    WriteBytes(path, "earlier");
    {
        AtomicFile file(path);
        ASSERT_TRUE(file.Open().Ok());
        FileSizeLimit limit(16);
        const Status full = file.Write(std::string(1000, 'n'));
        ASSERT_FALSE(full.Ok());
        for (const Status& later : {file.Write("x"), file.Commit(), file.Open()}) {
            ASSERT_FALSE(later.Ok());
            EXPECT_EQ(later.Error().step, FileStep::Write);
            EXPECT_EQ(later.Error().errorNumber, EFBIG);
        }
    }
    EXPECT_EQ(ReadBytes(path), "earlier");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"out.bin"});

    AtomicFile unopened(path);
    EXPECT_FALSE(unopened.Write("x").Ok());
    EXPECT_FALSE(unopened.Commit().Ok());
    EXPECT_EQ(ReadBytes(path), "earlier");
}

TEST(AtomicFile, DiscardedOrAbandonedFileChangesNothing)
{
    ScratchDir dir;
    const std::string path = dir.Path("keep.txt");
    WriteBytes(path, "keep");
    {
        AtomicFile file(path);
        ASSERT_TRUE(file.Open().Ok());
        ASSERT_TRUE(file.Write("partial").Ok());
    }  // destroyed without Commit
    EXPECT_EQ(ReadBytes(path), "keep");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"keep.txt"});
}

TEST(AtomicFile, NameAtTheLengthLimitStillWorks)
{
    ScratchDir dir;
    const std::string path = dir.Path(std::string(255, 'n'));
    ASSERT_TRUE(ReplaceFileContents(path, "long").Ok());
    EXPECT_EQ(ReadBytes(path), "long");
    EXPECT_EQ(dir.Entries().size(), 1u);
}

TEST(AtomicFile, WritesThroughASymbolicLink)
{
    ScratchDir dir;
    WriteBytes(dir.Path("real.ini"), "old");
    ASSERT_EQ(::symlink("real.ini", dir.Path("link.ini").c_str()), 0);
    ASSERT_TRUE(ReplaceFileContents(dir.Path("link.ini"), "new").Ok());
    EXPECT_EQ(ReadBytes(dir.Path("real.ini")), "new");
    struct stat st {};
    ASSERT_EQ(::lstat(dir.Path("link.ini").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(dir.Entries().size(), 2u);
}

// A link that names no file yet is written through as well: the file it names is made
// and the link stays. Where that file cannot be made, nothing is written at all.
TEST(AtomicFile, WritesThroughADanglingLinkOrWritesNothing)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // link -> target
        std::string written;  // the file that holds the bytes; empty: the write fails
    };
    ScratchDir dir;
    std::filesystem::create_directory(dir.Path("sub"));
    const Case cases[] = {
        {"relative", {{"a.ini", "sub/real.ini"}}, "sub/real.ini"},
        {"relative to the link's directory", {{"sub/b.ini", "../b-real.ini"}}, "b-real.ini"},
        {"absolute", {{"c.ini", dir.Path("sub/c-real.ini")}}, "sub/c-real.ini"},
        {"chain", {{"d.ini", "sub/d2.ini"}, {"sub/d2.ini", "d-real.ini"}}, "sub/d-real.ini"},
        {"missing directory", {{"e.ini", "/nonexistent/x.ini"}}, ""},
        {"loop", {{"f.ini", "g.ini"}, {"g.ini", "f.ini"}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [link, target] : c.links)
            ASSERT_EQ(::symlink(target.c_str(), dir.Path(link).c_str()), 0);
        const std::string first = dir.Path(c.links.front().first);
        std::vector<std::string> before = dir.Entries();
        std::sort(before.begin(), before.end());
        const Status saved = ReplaceFileContents(first, "saved");
        EXPECT_EQ(saved.Ok(), !c.written.empty()) << saved.Reason();
        std::vector<std::string> after = dir.Entries();
        std::sort(after.begin(), after.end());
        if (c.written.empty()) {
            EXPECT_EQ(after, before);
        } else {
            EXPECT_EQ(ReadBytes(dir.Path(c.written)), "saved");
        }
        for (const auto& [link, target] : c.links) {
            struct stat st {};
            ASSERT_EQ(::lstat(dir.Path(link).c_str(), &st), 0);
            EXPECT_TRUE(S_ISLNK(st.st_mode)) << link;
        }
    }
}

TEST(AtomicFile, RefusesAFileWithoutWritePermission)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "file permissions do not stop root from writing";
    ScratchDir dir;
    WriteBytes(dir.Path("locked.ini"), "locked");
    ASSERT_EQ(::chmod(dir.Path("locked.ini").c_str(), 0444), 0);
    EXPECT_FALSE(ReplaceFileContents(dir.Path("locked.ini"), "new").Ok());
    EXPECT_EQ(ReadBytes(dir.Path("locked.ini")), "locked");
}

// A path that names no regular file (a FIFO, a device such as /dev/null) cannot be
// replaced by renaming: the bytes go to it as a plain open would send them, and it stays
// what it is.
TEST(AtomicFile, WritesIntoAFifoInsteadOfReplacingIt)
{
    ScratchDir dir;
    const std::string fifo = dir.Path("sheet.bmp");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);

    const Status piped = ReplaceFileContents(fifo, "through the pipe");
    EXPECT_TRUE(piped.Ok()) << piped.Reason();
    struct stat st {};
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    char got[64] = {};
    EXPECT_EQ(::read(reader, got, sizeof got), ssize_t(16));
    EXPECT_EQ(std::string(got), "through the pipe");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"sheet.bmp"});
    ::close(reader);

    // With nobody reading, the write fails at once rather than waiting for a reader.
    EXPECT_FALSE(ReplaceFileContents(fifo, "nobody listens").Ok());
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"sheet.bmp"});
}

// A directory renamed while its file is written: the write completes in the directory
// where it began, under the target's name, and no temporary is left in it; a discarded
// write leaves nothing. Both with unnamed temporaries and with named ones.
TEST(AtomicFile, ADirectoryRenamedDuringTheWriteKeepsNoTemporary)
{
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed" : "named");
        AtomicFile::AllowUnnamedTemporaries(unnamed);
        ScratchDir dir;
        std::filesystem::create_directory(dir.Path("before"));
        WriteBytes(dir.Path("before/out.txt"), "earlier");
        {
            AtomicFile file(dir.Path("before/out.txt"));
            ASSERT_TRUE(file.Open().Ok());
            std::filesystem::rename(dir.Path("before"), dir.Path("after"));
            ASSERT_TRUE(file.Write("new bytes").Ok());
            const Status committed = file.Commit();
            EXPECT_TRUE(committed.Ok()) << committed.Reason();
        }
        EXPECT_EQ(ReadBytes(dir.Path("after/out.txt")), "new bytes");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path("after")),
                                std::filesystem::directory_iterator()), 1);
        {
            AtomicFile file(dir.Path("after/out.txt"));
            ASSERT_TRUE(file.Open().Ok());
            ASSERT_TRUE(file.Write("discarded").Ok());
            std::filesystem::rename(dir.Path("after"), dir.Path("again"));
        }
        EXPECT_EQ(ReadBytes(dir.Path("again/out.txt")), "new bytes");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path("again")),
                                std::filesystem::directory_iterator()), 1);
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"again"});
    }
    AtomicFile::AllowUnnamedTemporaries(true);
}
