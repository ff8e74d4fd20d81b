// The application title: the executable's file name without its extension.

#include "ui/AppTitle.h"

#include <gtest/gtest.h>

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

} // namespace
