#include "base/FileIdentity.h"

#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

// Spellings of one file name the same file, whether it exists yet or not, a link as the
// file it names; other files, and what a write does not replace (a directory, a device),
// do not.
TEST(FileIdentity, TwoSpellingsOfOneFileAreOneFile)
{
    ScratchDir dir;
    const std::string previous = std::filesystem::current_path();
    ASSERT_EQ(::chdir(dir.Dir().c_str()), 0);
    WriteBytes("a", "bytes");
    std::filesystem::create_hard_link("a", "hard");
    std::filesystem::create_symlink("a", "link");
    std::filesystem::create_symlink("nowhere", "dangling");
    std::filesystem::create_directory("sub");
    struct Case {
        std::string first;
        std::string second;
        bool same;
    } cases[] = {
        {"a", "./a", true},
        {"a", dir.Dir() + "/sub/../a", true},
        {"a", "hard", true},
        {"a", "link", true},
        {"new", "./new", true},
        {"new", "sub/../new", true},
        {"dangling", "./dangling", true},
        // A write through a link that names nothing makes the file it names.
        {"dangling", "nowhere", true},
        {"dangling", "sub/../nowhere", true},
        {"dangling", "a", false},
        {"a", "b", false},
        {"new", "sub/new", false},
        {"sub", "./sub", false},
        {"/dev/null", "/dev/null", false},
        {"", "", false},
        {"missing/x", "missing/x", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameSameFile(c.first, c.second), c.same) << c.first << " / " << c.second;
    ASSERT_EQ(::chdir(previous.c_str()), 0);
}
