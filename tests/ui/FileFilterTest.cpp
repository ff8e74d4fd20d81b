// File-dialog filters: the description and pattern pairs, and the patterns the dialog
// matches names with.

#include "ui/FileFilter.h"

#include <QDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ui;

TEST(FileFilter, PairsUpToTheEmptyDescription)
{
    // Text between bars is read as alternating description and pattern. The "||" at the end leaves
    // an empty third description, which stops the parse after two filters.
    EXPECT_EQ(ParseFileFilter("Windows Bitmap Files (*.bmp)|*.bmp|All Files (*.*)|*.*||"),
              (std::vector<FileFilter>{{"Windows Bitmap Files (*.bmp)", {"*.bmp"}},
                                       {"All Files (*.*)", {"*.*"}}}));
    // Semicolons split one pattern field into a list. Parsing stops at the empty description after
    // the second pair, so "ignored" and "*.x" do not become a third filter.
    EXPECT_EQ(ParseFileFilter("All Palette Files (*.raw;*.lmp;*.pcx)|*.raw;*.lmp;*.pcx|"
                              "Pcx Files (*.pcx)|*.pcx||ignored|*.x"),
              (std::vector<FileFilter>{
                  {"All Palette Files (*.raw;*.lmp;*.pcx)", {"*.raw", "*.lmp", "*.pcx"}},
                  {"Pcx Files (*.pcx)", {"*.pcx"}}}));
    EXPECT_TRUE(ParseFileFilter("").empty());
    // A description whose pattern is empty yields no filter at all, rather than a filter with an
    // empty pattern list.
    EXPECT_TRUE(ParseFileFilter("No pattern|").empty());
    EXPECT_EQ(CaseInsensitivePattern("*.bmp"), "*.[bB][mM][pP]");
    EXPECT_EQ(CaseInsensitivePattern("*.*"), "*.*");
}

TEST(FileFilter, DialogPatternsMatchAsTheFiltersMean)
{
    const struct {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {
        {"*.*", "Sheet", true},  // every file, a name without a dot included
        {"*.*", "Sheet.bmp", true},
        {"*.bmp", "SHEET.BMP", true},
        {"*.bmp", "Sheet", false},
        {"*.pcx", "colours.pcx.bak", false},
        {"*.raw", "pal.Raw", true},
    };
    for (const auto& c : cases) {
        // A plain "*.*" wildcard needs a dot in the name, so "Sheet" matches only because
        // DialogPattern widens it.
        EXPECT_EQ(QDir::match(QString::fromStdString(DialogPattern(c.pattern)), c.name), c.matches)
            << c.pattern << " against " << c.name;
    }
}

} // namespace
