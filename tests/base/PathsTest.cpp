#include "base/Paths.h"
#include "base/TextUtil.h"

#include "support/ScratchDir.h"

#include <gtest/gtest.h>

// The name of a path begins after its directory part: after the last '/' on Linux, where
// a backslash is an ordinary character; after the last '\' or '/' on Windows, where a
// drive letter belongs to the directory part.
TEST(Paths, TheNameFollowsTheDirectoryPart)
{
    struct Case {
        const char* path;
        const char* name;
    } cases[] = {
        {"/home/me/fonts/Arial12.bmp", "Arial12.bmp"},
        {"sheet.bmp", "sheet.bmp"},
        {"dir/", ""},
        {"", ""},
#ifdef _WIN32
        {"D:\\fonts\\a.bmp", "a.bmp"},
        {"D:\\fonts/b\\a.bmp", "a.bmp"},
        {"D:a.bmp", "a.bmp"},
        {"\\\\server\\share\\a.bmp", "a.bmp"},
        {"fonts\\", ""},
#else
        {"D:\\fonts\\a.bmp", "D:\\fonts\\a.bmp"},
        {"D:a.bmp", "D:a.bmp"},
        {"fonts\\a.bmp", "fonts\\a.bmp"},
#endif
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileNamePart(c.path), c.name) << c.path;
        EXPECT_EQ(FileNameStart(c.path), std::string_view(c.path).size() - std::string_view(c.name).size())
            << c.path;
    }
#ifdef _WIN32
    EXPECT_EQ(kCurrentDirectoryPrefix, ".\\");
    EXPECT_TRUE(IsDirectorySeparator('\\'));
#else
    EXPECT_EQ(kCurrentDirectoryPrefix, "./");
    EXPECT_FALSE(IsDirectorySeparator('\\'));
#endif
    EXPECT_TRUE(IsDirectorySeparator('/'));
}

// What a path names, and a directory made once and found again.
TEST(Paths, KindsAndDirectories)
{
    ScratchDir dir;
    WriteBytes(dir.Path("file"), "x");
    EXPECT_EQ(KindOf(dir.Dir()), PathKind::Directory);
    EXPECT_EQ(KindOf(dir.Path("file")), PathKind::Other);
    EXPECT_EQ(KindOf(dir.Path("missing")), PathKind::Missing);
    EXPECT_TRUE(NameExists(dir.Path("file")));
    EXPECT_FALSE(NameExists(dir.Path("missing")));

    const std::string made = dir.Path("Grüße ä ß");
    EXPECT_TRUE(MakeDirectory(made).Ok());
    EXPECT_TRUE(MakeDirectory(made).Ok());
    EXPECT_EQ(KindOf(made), PathKind::Directory);
    const Status onFile = MakeDirectory(dir.Path("file"));
    ASSERT_FALSE(onFile.Ok());
    EXPECT_EQ(onFile.Error().errorNumber, EEXIST);
    EXPECT_FALSE(ExecutableDirectory().empty());
}
