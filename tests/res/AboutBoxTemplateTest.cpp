// The About box template (100).

#include "TemplateTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace restest;

TEST(AboutBoxTemplate, IconVersionOkAndReadMeLine)
{
    const DialogTemplate& dlg = Template(res::IDD_ABOUTBOX);
    const ControlTemplate& ok = Control(dlg, ui::IDOK);
    EXPECT_EQ(ok.kind, ControlKind::PushButton);
    EXPECT_STREQ(ok.text, "OK");
    EXPECT_TRUE(Has(ok, ui::BS_DEFPUSHBUTTON | ui::WS_TABSTOP));

    // Stays null if the template has no icon; the assertion after the loop then ends the test
    // before the pointer is used.
    const ControlTemplate* icon = nullptr;
    for (const ControlTemplate& c : dlg.controls)
        if (c.kind == ControlKind::Icon)
            icon = &c;
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->resource, res::IDR_MAINFRAME);
    const ControlTemplate& version = ControlByText(dlg, ControlKind::Label, "Letterkiln - Version 1.0");

    // Icon top left, version right of it, OK top right, the read-me line at the bottom.
    EXPECT_LE(icon->x + icon->cx, version.x);
    // The version line starts above the icon's bottom edge, so it sits beside the icon and not
    // below it.
    EXPECT_LT(version.y, icon->y + icon->cy);
    EXPECT_GT(ok.x, dlg.cx / 2);
    EXPECT_LT(ok.y, dlg.cy / 4);
    const ControlTemplate* readMe = nullptr;
    // Searching for a fragment leaves the rest of the sentence free to change.
    for (const ControlTemplate& c : dlg.controls)
        if (c.kind == ControlKind::Label && std::string(c.text).find("user's guide") != std::string::npos)
            readMe = &c;
    ASSERT_NE(readMe, nullptr);
    EXPECT_GT(readMe->y, icon->y + icon->cy);
    // The line must end in the bottom quarter: with a height of 86, its lower edge has to lie
    // beyond 86 * 3 / 4 = 64.
    EXPECT_GT(readMe->y + readMe->cy, dlg.cy * 3 / 4);
}

} // namespace
