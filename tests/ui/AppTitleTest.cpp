// The application title: the executable's file name without its extension; the user's
// guide that Help opens.

#include "ui/AppTitle.h"

#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace ui;

TEST(AppTitle, ExecutableNameWithoutItsExtension)
{
    EXPECT_EQ(AppTitleFromPath("/opt/bin/Letterkiln.exe"), "Letterkiln");
    EXPECT_EQ(AppTitleFromPath("/usr/bin/letterkiln"), "letterkiln");
    EXPECT_EQ(AppTitleFromPath("my.tool.bin"), "my.tool");
    EXPECT_EQ(AppTitleFromPath("/home/u/.hidden"), ".hidden");
    EXPECT_EQ(AfxGetAppTitle(), "ui_tests");
}

TEST(UserGuide, AnInstalledProgramOpensTheGuideInstalledWithIt)
{
    // A README.md of something else in the prefix and above it must not stand in.
    ScratchDir dir;
    std::filesystem::create_directories(dir.Path("home/.local/bin"));
    std::filesystem::create_directories(dir.Path("home/.local/share/doc/letterkiln"));
    WriteBytes(dir.Path("home/README.md"), "someone else's\n");
    WriteBytes(dir.Path("home/.local/README.md"), "someone else's\n");
    WriteBytes(dir.Path("home/.local/share/doc/letterkiln/README.md"), "# Letterkiln\n");
    EXPECT_EQ(FindUserGuideFor(dir.Path("home/.local/bin/letterkiln")),
              dir.Path("home/.local/share/doc/letterkiln/README.md"));
}

TEST(UserGuide, AProgramInItsBuildTreeOpensTheSourceTreesGuide)
{
    ScratchDir dir;
    std::filesystem::create_directories(dir.Path("src/build/tools"));
    WriteBytes(dir.Path("src/README.md"), "# Letterkiln\n");
    EXPECT_EQ(FindUserGuideFor(dir.Path("src/build/letterkiln")), dir.Path("src/README.md"));
    EXPECT_EQ(FindUserGuideFor(dir.Path("src/build/tools/letterkiln")), dir.Path("src/README.md"));
}

} // namespace
