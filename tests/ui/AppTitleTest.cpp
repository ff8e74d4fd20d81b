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
    // A docs/guide.md of something else in the prefix and above it must not stand in.
    ScratchDir dir;
    std::filesystem::create_directories(dir.Path("home/.local/bin"));
    std::filesystem::create_directories(dir.Path("home/docs"));
    std::filesystem::create_directories(dir.Path("home/.local/docs"));
    std::filesystem::create_directories(dir.Path("home/.local/share/doc/letterkiln"));
    WriteBytes(dir.Path("home/docs/guide.md"), "someone else's\n");
    WriteBytes(dir.Path("home/.local/docs/guide.md"), "someone else's\n");
    WriteBytes(dir.Path("home/.local/share/doc/letterkiln/guide.md"), "# Letterkiln\n");
    EXPECT_EQ(FindUserGuideFor(dir.Path("home/.local/bin/letterkiln")),
              dir.Path("home/.local/share/doc/letterkiln/guide.md"));
}

TEST(UserGuide, AProgramInItsBuildTreeOpensTheSourceTreesGuide)
{
    ScratchDir dir;
    // The guide is docs/guide.md of the source tree; the front door README.md beside it is
    // not the guide.
    std::filesystem::create_directories(dir.Path("src/build/tools"));
    std::filesystem::create_directories(dir.Path("src/docs"));
    WriteBytes(dir.Path("src/README.md"), "# Letterkiln\n");
    WriteBytes(dir.Path("src/docs/guide.md"), "# Letterkiln: the user's guide\n");
    EXPECT_EQ(FindUserGuideFor(dir.Path("src/build/letterkiln")), dir.Path("src/docs/guide.md"));
    EXPECT_EQ(FindUserGuideFor(dir.Path("src/build/tools/letterkiln")),
              dir.Path("src/docs/guide.md"));
}

} // namespace
