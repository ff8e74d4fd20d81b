#include "sheet/DefaultFileNames.h"

#include "base/AtomicFile.h"
#include "base/Paths.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

TEST(DefaultFileNames, BaseNameBySize)
{
    struct Case {
        const char* face;
        std::int32_t size;
        const char* base;
    } cases[] = {
        {"Arial", 8, "Arial8"},
        {"MS Sans Serif", 8, "MS_Sans8"},
        {"Times New Roman", 12, "Times_12"},
        {"Courier New", 100, "Couri100"},
        {"Wingdings", 1000, "Wing1000"},
        {"Arial", 10000, "Arial"},
        {"Times New Roman", 10000, "Times_New_Roman"},
        {"Arial", 9, "Arial9"},
        {"Verdana Pro", 99, "Verdan99"},
        {"Georgia", 999, "Georg999"},
        {"Arial", -5, "Arial_5"},  // signed: a negative size takes the first row
        {"", 12, "12"},
        {"Caf\xC3\xA9 Sans", 8, "Caf___S8"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultBaseName(c.face, c.size, std::to_string(c.size)), c.base)
            << c.face << " " << c.size;
}

TEST(DefaultFileNames, EachPathKeepsItsDirectoryOrTakesTheWorkingDirectory)
{
    const DefaultFileNames names =
        DeriveDefaultFileNames("Times New Roman", 12, "12", "/data/fonts/old.bmp", "", "/tools");
    EXPECT_EQ(names.outputFile, "/data/fonts/Times_12.bmp");
    EXPECT_EQ(names.wdlFile, std::string("/tools") + kDirectorySeparator + "Times_12.txt");

    struct Case {
        const char* path;
        const char* workingDir;
        const char* dir;
    } cases[] = {
        {"fonts/a.txt", "/w", "fonts/"},
        {"/a.def", "/w", "/"},
        {"dir/", "/w", "dir/"},
#ifdef _WIN32
        // Both separators separate, a drive letter belongs to the directory part, and a
        // name without one goes after the working directory and a backslash.
        {"old.bmp", "C:\\w", "C:\\w\\"},
        {"", "C:\\w", "C:\\w\\"},
        {"D:\\fonts\\old.bmp", "C:\\w", "D:\\fonts\\"},
        {"D:old.bmp", "C:\\w", "D:"},
        {"D:\\fonts/sub\\old.bmp", "C:\\w", "D:\\fonts/sub\\"},
#else
        {"old.bmp", "/w", "/w/"},
        {"", "/w", "/w/"},
        {"D:\\fonts\\old.bmp", "/w", "/w/"},  // a backslash is no separator
        {"", "/", "//"},                       // the root gets one more slash
#endif
    };
    for (const Case& c : cases)
        EXPECT_EQ(DirectoryOf(c.path, c.workingDir), c.dir) << c.path;
}

TEST(DefaultFileNames, UpdateReplacesBothNamesInTheRecord)
{
    FontSheetSettings s;
    s.m_strFaceName = "DejaVu Sans";
    s.m_nPointSize = 16;
    s.m_strOutputFile = "/out/previous.bmp";
    s.m_strWdlFile = "/defs/previous.wdl";
    UpdateDefaultFileNames(s, "16", "/cwd");
    EXPECT_EQ(s.m_strOutputFile, "/out/DejaVu16.bmp");
    EXPECT_EQ(s.m_strWdlFile, "/defs/DejaVu16.txt");
}

TEST(DefaultFileNames, WorkingDirectoryIsTheProcesses)
{
    EXPECT_EQ(CurrentWorkingDirectory(), std::filesystem::current_path().string());
}

// A working directory whose path is longer than the system opens (PATH_MAX): the default
// names are relative to it, and a file of that name can be written. Made and removed one
// level at a time, as no path of the deepest level can be used whole.
#ifndef _WIN32
// (Windows programs open no path beyond MAX_PATH without the long-path form; a working
// directory cannot be longer than that to begin with.)
TEST(DefaultFileNames, AWorkingDirectoryTooLongToNameGivesNamesThatOpen)
{
    ScratchDir dir;
    const std::string previous = std::filesystem::current_path();
    ASSERT_EQ(::chdir(dir.Dir().c_str()), 0);
    const std::string level(200, 'd');
    int depth = 0;
    while (dir.Dir().size() + std::size_t(depth) * (level.size() + 1) < std::size_t(PATH_MAX) + 300) {
        ASSERT_EQ(::mkdir(level.c_str(), 0700), 0);
        ASSERT_EQ(::chdir(level.c_str()), 0);
        ++depth;
    }
    FontSheetSettings s;
    s.m_strFaceName = "DejaVu Sans";
    s.m_nPointSize = 8;
    UpdateDefaultFileNames(s, "8", CurrentWorkingDirectory());
    EXPECT_EQ(s.m_strOutputFile, "./DejaVu_8.bmp");
    EXPECT_EQ(s.m_strWdlFile, "./DejaVu_8.txt");
    const Status written = ReplaceFileContents(s.m_strOutputFile, "sheet");
    EXPECT_TRUE(written.Ok()) << written.Reason();
    ::unlink("DejaVu_8.bmp");
    for (; depth > 0; --depth) {
        ASSERT_EQ(::chdir(".."), 0);
        ASSERT_EQ(::rmdir(level.c_str()), 0);
    }
    ASSERT_EQ(::chdir(previous.c_str()), 0);
}
#endif
