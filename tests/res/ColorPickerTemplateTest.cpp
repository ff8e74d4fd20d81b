// The colour picker template (130).

#include "TemplateTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace restest;

TEST(ColorPickerTemplate, MatchesItsTable)
{
    const DialogTemplate& dlg = Template(res::IDD_COLOR_PICKER);
    // Rows give id, kind, text, x, y, width, height and style. The dialog is 209 by 156, so OK
    // ends at 152 + 50 = 202 and the grid at 18 + 131 = 149, both leaving a margin of 7.
    const ControlTemplate expected[] = {
        {1, ControlKind::PushButton, "OK", 152, 7, 50, 14, ui::BS_DEFPUSHBUTTON | ui::WS_TABSTOP},
        {2, ControlKind::PushButton, "Cancel", 152, 24, 50, 14, ui::WS_TABSTOP},
        {1039, ControlKind::Label, "Palette:", 7, 7, 24, 8, ui::WS_GROUP},
        {1038, ControlKind::Static, "", 7, 18, 140, 131,
         ui::WS_BORDER | ui::SS_SUNKEN | ui::SS_NOTIFY | ui::WS_GROUP},
    };
    ExpectControls(dlg, expected);
}

} // namespace
