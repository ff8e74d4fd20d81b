// Templates built into widgets: ids, kinds, states, pixel geometry from dialog units and
// the Tab order; the program's main dialog template.

#include "UiTestSupport.h"

#include "res/Resources.h"
#include "ui/DialogBuilder.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using namespace ui;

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
constexpr DialogTemplate kTemplate{904, "Built", 190, 70, "MS Sans Serif", 8,
                                   WS_CAPTION | WS_SYSMENU, kControls};

// Ids of the dialog's Tab chain, in order, starting at the first widget.
std::vector<int> TabOrder(const CDialog& dialog)
{
    std::vector<int> ids;
    QWidget* root = dialog.GetDialogWidget();
    std::set<QWidget*> seen;
    for (QWidget* w = root->nextInFocusChain(); w != root && !seen.count(w); w = w->nextInFocusChain()) {
        seen.insert(w);
        if ((w->focusPolicy() & Qt::TabFocus) && w->parentWidget() == root)
            ids.push_back(w->property("letterkiln_id").toInt());
    }
    return ids;
}

TEST(DialogTemplate, ControlsGetTheirIdsKindsStatesAndGeometry)
{
    uitest::TestDesktop desktop;
    CDialog dialog(&kTemplate);
    uitest::Open(dialog);

    const std::optional<gdi::LOGFONT> font = dialog.GetFont();
    ASSERT_TRUE(font);
    EXPECT_EQ(font->lfHeight, -11);
    EXPECT_EQ(font->lfWeight, 0);
    EXPECT_STRNE(font->lfFaceName, "");
    const DialogBaseUnits units = MeasureBaseUnits(dialog.GetDialogWidget()->font());
    ASSERT_GT(units.x, 0);
    ASSERT_GT(units.y, 0);

    CRect client;
    dialog.GetClientRect(&client);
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
    EXPECT_TRUE(dialog.GetDlgItem(15)->IsWindowVisible());
    EXPECT_TRUE(qobject_cast<QPushButton*>(uitest::Widget(dialog, 15))->isDefault());
    EXPECT_EQ(dialog.GetDlgItem(10)->GetWindowText(), "typed");
    EXPECT_EQ(dialog.GetDlgItem(99), nullptr);

    // Template order of the Tab stops; the focus starts at the first one.
    EXPECT_EQ(TabOrder(dialog), (std::vector<int>{11, 12, 14, 15, 10}));
    EXPECT_EQ(dialog.GetDialogWidget()->focusWidget(), edit);
    EXPECT_EQ(uitest::Widget(dialog, 13)->focusPolicy(), Qt::ClickFocus);
}

TEST(DialogTemplate, GroupsRunFromOneGroupStyleToTheNext)
{
    EXPECT_EQ(GroupNumbers(kControls), (std::vector<int>{0, 0, 0, 0, 1, 1, 2, 2}));
}

TEST(DialogTemplate, MainDialogHasEveryControlInItsStateAndTabOrder)
{
    const DialogTemplate* tmpl = res::FindDialogTemplate(res::IDD_FONTSHEET_DIALOG);
    ASSERT_NE(tmpl, nullptr);
    uitest::TestDesktop desktop;
    CDialog dialog(tmpl);
    uitest::Open(dialog);
    EXPECT_EQ(dialog.GetWindowText(), "Letterkiln");

    const int disabled[] = {1003, 1006, 1014, 1015, 1016, 1017, 1018, 1019, 1029, 1030, 1034,
                            1035, 1036, 1037, 1038, 1039, 1040, 1041, 1047, 1048, 1049};
    const int enabled[] = {1000, 1001, 1002, 1005, 1010, 1011, 1012, 1013, 1020, 1022, 1023,
                           1024, 1025, 1026, 1027, 1028, 1031, 1032, 1033, 1042, 1044, 1045,
                           1050, 1007, 1052, 2};
    for (int id : disabled) {
        ASSERT_NE(dialog.GetDlgItem(id), nullptr) << id;
        EXPECT_FALSE(dialog.GetDlgItem(id)->IsWindowEnabled()) << id;
    }
    for (int id : enabled) {
        ASSERT_NE(dialog.GetDlgItem(id), nullptr) << id;
        EXPECT_TRUE(dialog.GetDlgItem(id)->IsWindowEnabled()) << id;
        EXPECT_TRUE(dialog.GetDlgItem(id)->IsWindowVisible()) << id;
    }
    ASSERT_NE(dialog.GetDlgItem(1008), nullptr);
    EXPECT_FALSE(dialog.GetDlgItem(1008)->IsWindowVisible());
    // "Generate" is the default button whenever the focus is not on another button.
    uitest::Widget(dialog, 1050)->setFocus();
    EXPECT_TRUE(qobject_cast<QPushButton*>(uitest::Widget(dialog, 1020))->isDefault());
    for (int id : {1002, 1005, 1010, 1012, 1023, 1040, 1041})
        EXPECT_TRUE(qobject_cast<QLineEdit*>(uitest::Widget(dialog, id))->isReadOnly()) << id;
    for (int id : {1047, 1050, 1042})
        EXPECT_FALSE(qobject_cast<QLineEdit*>(uitest::Widget(dialog, id))->isReadOnly()) << id;
    EXPECT_EQ(dialog.GetDlgItem(1000)->GetWindowText(), "( * ) Choose...");
    EXPECT_EQ(dialog.GetDlgItem(2)->GetWindowText(), "Done");

    EXPECT_EQ(TabOrder(dialog),
              (std::vector<int>{1000, 1001, 1012, 1013, 1014, 1015, 1019, 1018, 1040, 1017,
                                1016, 1047, 1050, 1010, 1011, 1022, 1023, 1024, 1042, 1020,
                                1032, 2, 1041, 1002, 1005, 1003, 1006}));
    for (int id : {1007, 1052, 1008})
        EXPECT_FALSE(uitest::Widget(dialog, id)->focusPolicy() & Qt::TabFocus) << id;

    // Every control lies inside the dialog's client area.
    CRect client;
    dialog.GetClientRect(&client);
    const QRect area(0, 0, client.Width(), client.Height());
    for (QWidget* w : dialog.GetDialogWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(area.contains(w->geometry())) << w->property("letterkiln_id").toInt();
}

} // namespace
