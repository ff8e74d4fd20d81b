// The sheet viewer template (131).

#include "TemplateTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace restest;

TEST(SheetViewerTemplate, MatchesItsTable)
{
    const DialogTemplate& dlg = Template(res::IDD_SHEET_VIEWER);
    // The bars meet at the corner: the horizontal one ends at x 7 + 321 = 328, where the vertical
    // one starts, which ends at y 258, one unit above it.
    const ControlTemplate expected[] = {
        {1, ControlKind::PushButton, "OK", 343, 7, 50, 14, ui::BS_DEFPUSHBUTTON | ui::WS_TABSTOP},
        {1031, ControlKind::VScrollBar, "", 328, 7, 10, 251, 0},
        {1032, ControlKind::HScrollBar, "", 7, 259, 321, 11, 0},
    };
    ExpectControls(dlg, expected);
}

} // namespace
