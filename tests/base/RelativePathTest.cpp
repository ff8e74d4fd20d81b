/*
 * Checks RelativeFilePath through a table of from, to and expected paths, then through cases that
 * hold on one platform only; the expected results use '/' on both.
 */
#include "base/RelativePath.h"

#include "base/Paths.h"

#include <gtest/gtest.h>

#include <string>

TEST(RelativePath, NamesOneFileFromAnother)
{
    const std::string cwd = CurrentDirectory();
    const std::string sep(1, kDirectorySeparator);
    struct Case {
        std::string from;
        std::string to;
        std::string relative;
    };
    // The file name of the first path does not count, only its directories: a/b/font.fnt and
    // a/c/sheet.png share a, so leaving b gives one ".." and c/sheet.png follows.
    const Case cases[] = {
        {"font.fnt", "sheet.png", "sheet.png"},
        {"fonts/font.fnt", "sheet.png", "../sheet.png"},
        {"font.fnt", "out/sheets/sheet.png", "out/sheets/sheet.png"},
        {"a/b/font.fnt", "a/c/sheet.png", "../c/sheet.png"},
        {"./a/./font.fnt", "a/x/../sheet.png", "sheet.png"},
        {"a//font.fnt", "a/sheet.png", "sheet.png"},
        // One absolute, one relative: both are read from the working directory.
        {cwd + sep + "font.fnt", "sheet.png", "sheet.png"},
        {"fonts/font.fnt", cwd + sep + "sheet.png", "../sheet.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from + " -> " + c.to);
        EXPECT_EQ(RelativeFilePath(c.from, c.to), c.relative);
    }
#ifdef _WIN32
    // The drive matches in either letter case, and the result keeps the second path's spelling.
    EXPECT_EQ(RelativeFilePath("C:\\fonts\\font.fnt", "c:/Sheets/sheet.png"), "../Sheets/sheet.png");
    // No relative path leads from one drive to another, so there is no value.
    EXPECT_EQ(RelativeFilePath("C:\\font.fnt", "D:\\sheet.png"), std::nullopt);
    EXPECT_EQ(RelativeFilePath("\\\\server\\share\\a\\font.fnt", "\\\\server\\share\\sheet.png"),
              "../sheet.png");
#else
    EXPECT_EQ(RelativeFilePath("/a/font.fnt", "/b/sheet.png"), "../b/sheet.png");
    // A backslash is a character of a name here.
    EXPECT_EQ(RelativeFilePath("/a\\b/font.fnt", "/a\\b/sheet.png"), "sheet.png");
#endif
}
