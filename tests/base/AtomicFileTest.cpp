#include "base/AtomicFile.h"

#include "support/FileLimit.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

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

TEST(AtomicFile, DiscardedOrAbandonedFileChangesNothing)
{
    ScratchDir dir;
    const std::string path = dir.Path("keep.txt");
    WriteBytes(path, "keep");
    {
        AtomicFile file(path);
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Write("partial"));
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
            ASSERT_TRUE(file.Open());
            std::filesystem::rename(dir.Path("before"), dir.Path("after"));
            ASSERT_TRUE(file.Write("new bytes"));
            EXPECT_TRUE(file.Commit()) << file.ErrorText();
        }
        EXPECT_EQ(ReadBytes(dir.Path("after/out.txt")), "new bytes");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path("after")),
                                std::filesystem::directory_iterator()), 1);
        {
            AtomicFile file(dir.Path("after/out.txt"));
            ASSERT_TRUE(file.Open());
            ASSERT_TRUE(file.Write("discarded"));
            std::filesystem::rename(dir.Path("after"), dir.Path("again"));
        }
        EXPECT_EQ(ReadBytes(dir.Path("again/out.txt")), "new bytes");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path("again")),
                                std::filesystem::directory_iterator()), 1);
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"again"});
    }
    AtomicFile::AllowUnnamedTemporaries(true);
}
