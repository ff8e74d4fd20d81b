// The string table.

#include "TemplateTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace restest;

TEST(StringTable, AboutItemAndMissingStrings)
{
    EXPECT_STREQ(res::LoadStringResource(res::IDS_ABOUTBOX), "&About Quillet...");
    // Ids without a text, zero and negative ones included, must give an empty string and not a
    // null pointer.
    for (int id : {0, -1, 100, 102, 128})
        EXPECT_STREQ(res::LoadStringResource(id), "") << id;
}

} // namespace
