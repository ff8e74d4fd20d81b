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
    // The guide installed beside the program, in either system's layout; a guide.md or a
    // guide.html of something else near it never stands in.
    ScratchDir dir;
    for (const char* folder : {"home/.local/bin/doc", "home/.local/share/doc/letterkiln",
                               "home/docs", "home/.local/docs"})
        std::filesystem::create_directories(dir.Path(folder));
    WriteBytes(dir.Path("home/docs/guide.md"), "someone else's\n");
    WriteBytes(dir.Path("home/.local/docs/guide.html"), "someone else's\n");
    WriteBytes(dir.Path("home/.local/share/doc/letterkiln/guide.html"), "<html>\n");
    WriteBytes(dir.Path("home/.local/bin/doc/guide.html"), "<html>\n");
    const std::string found = FindUserGuideFor(dir.Path("home/.local/bin/letterkiln"));
    EXPECT_TRUE(found == dir.Path("home/.local/share/doc/letterkiln/guide.html") ||
                found == dir.Path("home/.local/bin/doc/guide.html"))
        << found;
}

TEST(UserGuide, AProgramInItsBuildTreeOpensTheGuideTheBuildWrote)
{
    // Not a Markdown source: the page the build rendered for this system.
    ScratchDir dir;
    std::filesystem::create_directories(dir.Path("src/build"));
    std::filesystem::create_directories(dir.Path("src/docs"));
    WriteBytes(dir.Path("src/docs/guide.md"), "# Letterkiln: the user's guide\n");
    const std::string found = FindUserGuideFor(dir.Path("src/build/letterkiln"));
    EXPECT_TRUE(found.ends_with("guide.html")) << found;
    EXPECT_TRUE(std::filesystem::is_regular_file(found)) << found;
}

} // namespace
