// Templates built into widgets: ids, kinds, states, pixel geometry from dialog units and
// the Tab order.

#include "UiTestSupport.h"

#include "ui/qt/DialogBuilder.h"
#include "ui/qt/QtWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ui;

// Opens dialogs from one static template and compares the resulting Qt widgets with what the
// template says. Expected sizes are computed from base units measured on the dialog's own font, so
// they hold for whatever font the platform supplies. Two helpers are also called directly, without
// a window: GroupNumbers on the control table and DialogWindowFlags on single style values. The
// control table is shared by the tests, and its order and styles determine the expected tab order
// and group numbers, so a change to a row can affect several checks.
constexpr ControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::GroupBox, "Group", 4, 4, 120, 60, 0},
    {IDC_STATIC, ControlKind::Label, "Name:", 8, 16, 30, 8, 0},
    {11, ControlKind::Edit, "", 40, 14, 60, 12, WS_TABSTOP | WS_BORDER | ES_READONLY},
    {12, ControlKind::CheckBox, "Box", 8, 30, 50, 10, WS_TABSTOP | WS_DISABLED},
    {13, ControlKind::RadioButton, "Radio", 8, 42, 50, 10, WS_GROUP},
    {14, ControlKind::PushButton, "Hidden", 60, 42, 40, 14, WS_TABSTOP | WS_HIDDEN},
    {15, ControlKind::PushButton, "Default", 130, 4, 50, 14, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON},
    {10, ControlKind::Edit, "typed", 130, 22, 50, 12, WS_TABSTOP | WS_BORDER},
};
// The ids are not in ascending order: 10 comes last, which lets the tests tell template order from
// id order.
constexpr DialogTemplate kTemplate{904, "Built", 190, 70, "MS Sans Serif", 8,
                                   WS_CAPTION | WS_SYSMENU, kControls};

TEST(DialogTemplate, ControlsGetTheirIdsKindsStatesAndGeometry)
{
    uitest::TestDesktop desktop;
    CDialog dialog(&kTemplate);
    uitest::Open(dialog);

    const std::optional<gdi::LOGFONT> font = dialog.GetFont();
    ASSERT_TRUE(font);
    // Matches 8 points at 96 dots per inch: 8 * 96 / 72 is 10.67, rounded to 11. The minus sign
    // marks a character height rather than a cell height.
    EXPECT_EQ(font->lfHeight, -11);
    EXPECT_EQ(font->lfWeight, 0);
    EXPECT_STRNE(font->lfFaceName, "");
    const DialogBaseUnits units = MeasureBaseUnits(ui::DialogWidgetOf(dialog)->font());
    ASSERT_GT(units.x, 0);
    ASSERT_GT(units.y, 0);

    CRect client;
    dialog.GetClientRect(&client);
    // A horizontal dialog unit is a quarter of the base width and a vertical one an eighth of the
    // base height; adding 2 or 4 first rounds to the nearest pixel. With a base height of 13, 70
    // units give (910 + 4) / 8 = 114.
    EXPECT_EQ(client.Width(), (190 * units.x + 2) / 4);
    EXPECT_EQ(client.Height(), (70 * units.y + 4) / 8);
    EXPECT_EQ(dialog.GetWindowText(), "Built");

    auto* edit = qobject_cast<QLineEdit*>(uitest::Widget(dialog, 11));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->geometry(), DialogUnitsToPixels(units, 40, 14, 60, 12));
    auto* box = qobject_cast<QCheckBox*>(uitest::Widget(dialog, 12));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(dialog.GetDlgItem(12)->IsWindowEnabled());
    EXPECT_NE(qobject_cast<QRadioButton*>(uitest::Widget(dialog, 13)), nullptr);
    EXPECT_FALSE(dialog.GetDlgItem(14)->IsWindowVisible());
    // Shows that the hidden state of 14 comes from its own style and not from a dialog that is not
    // on screen.
    EXPECT_TRUE(dialog.GetDlgItem(15)->IsWindowVisible());
    EXPECT_TRUE(qobject_cast<QPushButton*>(uitest::Widget(dialog, 15))->isDefault());
    EXPECT_EQ(dialog.GetDlgItem(10)->GetWindowText(), "typed");
    // An id that the template does not contain gives null.
    EXPECT_EQ(dialog.GetDlgItem(99), nullptr);

    // Template order of the Tab stops; the focus starts at the first one.
    EXPECT_EQ(uitest::TabOrder(dialog), (std::vector<int>{11, 12, 14, 15, 10}));
    EXPECT_EQ(ui::DialogWidgetOf(dialog)->focusWidget(), edit);
    // Without a tab stop the radio button can still take the focus from a mouse click, but not
    // from the Tab key.
    EXPECT_EQ(uitest::Widget(dialog, 13)->focusPolicy(), Qt::ClickFocus);
}

TEST(DialogTemplate, GroupsRunFromOneGroupStyleToTheNext)
{
    // The number goes up at each control with WS_GROUP, and that control belongs to the new group.
    // The radio button, fifth in the table, starts group 1 and the default button, seventh, starts
    // group 2; the controls before the first such style are group 0.
    EXPECT_EQ(GroupNumbers(kControls), (std::vector<int>{0, 0, 0, 0, 1, 1, 2, 2}));
}

} // namespace

namespace {

// The title bar holds what the template style names and nothing a platform adds: no
// minimize or maximize button without its box.
TEST(DialogTemplate, WindowFlagsFollowTheStyle)
{
    using ui::DialogWindowFlags;
    constexpr Qt::WindowFlags kButtons = Qt::WindowMinimizeButtonHint |
                                         Qt::WindowMaximizeButtonHint |
                                         Qt::WindowCloseButtonHint;
    // WS_SYSMENU brings both the system menu and the close button; a caption alone has neither.
    const struct {
        std::uint32_t style;
        Qt::WindowFlags hints;  // of the title-bar hints, those set
    } cases[] = {
        {ui::DS_MODALFRAME | ui::WS_CAPTION | ui::WS_SYSMENU | ui::WS_EX_APPWINDOW,
         Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint},
        {ui::WS_CAPTION, Qt::WindowTitleHint},
        {ui::WS_CAPTION | ui::WS_SYSMENU | ui::WS_MINIMIZEBOX,
         Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
             Qt::WindowMinimizeButtonHint},
        {ui::WS_CAPTION | ui::WS_SYSMENU | ui::WS_MAXIMIZEBOX,
         Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
             Qt::WindowMaximizeButtonHint},
    };
    for (const auto& c : cases) {
        const Qt::WindowFlags flags = DialogWindowFlags(c.style);
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog) << c.style;
        // Without this hint Qt may add default title-bar buttons of its own.
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << c.style;
        // The mask also covers the context help and shade buttons, which no case expects, so
        // either of them turning up fails the comparison.
        EXPECT_EQ(flags & (kButtons | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowContextHelpButtonHint | Qt::WindowShadeButtonHint),
                  c.hints)
            << c.style;
    }

    // The dialog's window carries them.
    uitest::TestDesktop desktop;
    ui::CDialog dialog(&kTemplate);
    ASSERT_TRUE(dialog.BeginModal());
    // The complete flags are compared, so a hint added or lost while the window is created would
    // show here.
    EXPECT_EQ(ui::DialogWidgetOf(dialog)->windowFlags(), DialogWindowFlags(kTemplate.style));
    // The template has neither WS_MINIMIZEBOX nor WS_MAXIMIZEBOX. This check does not depend on
    // DialogWindowFlags, so it would also catch a mistake that both sides of the comparison above
    // share.
    EXPECT_FALSE(ui::DialogWidgetOf(dialog)->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    dialog.DestroyWindow();
}

} // namespace
