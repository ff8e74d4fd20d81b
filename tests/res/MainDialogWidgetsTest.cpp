// The program's main dialog template built by the framework: every control in its
// starting state, the default button, the Tab order, and all of it inside the window.

#include "UiTestSupport.h"

#include "res/Resources.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ui;

// Read-only fields (the names, the size, the FONT line, the paths) show the window colour
// behind their text, unlike the fields the user types into; their text is still
// selectable and copyable.
TEST(MainDialogWidgets, ReadOnlyFieldsShowTheWindowColourAndCopy)
{
    uitest::ScopedResources resources(res::ProgramResources());
    uitest::TestDesktop desktop;
    CDialog dialog(res::IDD_FONTSHEET_DIALOG);
    uitest::Open(dialog);
    const QColor window = ui::DialogWidgetOf(dialog)->palette().color(QPalette::Window);
    const auto inside = [](QLineEdit* edit) {
        return edit->grab().toImage().pixelColor(edit->width() - 3, edit->height() / 2);
    };
    for (int id : {1002, 1005, 1010, 1012, 1023}) {
        SCOPED_TRACE(id);
        auto* edit = qobject_cast<QLineEdit*>(uitest::Widget(dialog, id));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->palette().color(QPalette::Base), window);
        EXPECT_EQ(inside(edit), window);
        dialog.GetDlgItem(id)->SetWindowText("/sheets/DejaVu16.bmp");
        edit->selectAll();
        edit->copy();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("/sheets/DejaVu16.bmp"));
    }
    for (int id : {1047, 1050}) {
        SCOPED_TRACE(id);
        auto* edit = qobject_cast<QLineEdit*>(uitest::Widget(dialog, id));
        EXPECT_NE(edit->palette().color(QPalette::Base), window);
    }
}

TEST(MainDialogWidgets, EveryControlInItsStateAndTabOrder)
{
    uitest::ScopedResources resources(res::ProgramResources());
    uitest::TestDesktop desktop;
    CDialog dialog(res::IDD_FONTSHEET_DIALOG);
    ASSERT_NE(dialog.GetTemplate(), nullptr);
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

    EXPECT_EQ(uitest::TabOrder(dialog),
              (std::vector<int>{1000, 1001, 1012, 1013, 1014, 1015, 1019, 1018, 1040, 1017,
                                1016, 1047, 1050, 1010, 1011, 1022, 1023, 1024, 1042, 1020,
                                1032, 2, 1041, 1002, 1005, 1003, 1006}));
    for (int id : {1007, 1052, 1008})
        EXPECT_FALSE(uitest::Widget(dialog, id)->focusPolicy() & Qt::TabFocus) << id;

    // The banner shows the program's bitmap, which reaches the framework through the table.
    int pictures = 0;
    for (const QLabel* label : ui::DialogWidgetOf(dialog)->findChildren<QLabel*>()) {
        if (label->pixmap().isNull())
            continue;
        ++pictures;
        EXPECT_EQ(label->pixmap().size(), QSize(125, 36));
    }
    EXPECT_EQ(pictures, 1);

    // Every control lies inside the dialog's client area.
    CRect client;
    dialog.GetClientRect(&client);
    const QRect area(0, 0, client.Width(), client.Height());
    for (QWidget* w : ui::DialogWidgetOf(dialog)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(area.contains(w->geometry())) << w->property(kControlIdProperty).toInt();
}

} // namespace
