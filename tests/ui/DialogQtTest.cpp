// What only the Qt back end has of a dialog's window: the system menu, which this window
// system does not let a program extend, offered on Alt+Space and as the dialog's context
// menu; the keypad's Enter; the modifier keys of a mouse message.

#include "UiTestSupport.h"
#include "DialogTestDialogs.h"

#include "ui/qt/QtWindow.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

using namespace ui;
using namespace dialogtest;

class DialogQtTest : public uitest::DialogFixture<WindowDialog> {
protected:
    QWidget* Edit() { return uitest::Widget(dialog, kEdit); }
};

TEST_F(DialogQtTest, TheKeypadsEnterPressesTheDefaultButton)
{
    Edit()->setFocus();
    QTest::keyClick(Edit(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(dialog.m_go, 1);
}

TEST_F(DialogQtTest, AltSpaceOpensTheSystemMenu)
{
    // Choosing the About item delivers its command.
    bool sawMenu = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        sawMenu = true;
        for (QAction* action : menu->actions()) {
            if (action->data().toUInt() == IDM_ABOUTBOX)
                menu->setActiveAction(action);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::keyClick(Edit(), Qt::Key_Space, Qt::AltModifier);
    EXPECT_TRUE(sawMenu);
    EXPECT_EQ(dialog.m_sysCommands, std::vector<UINT>{IDM_ABOUTBOX});
    EXPECT_EQ(dialog.m_cancels, 0);
}

// What a popup menu opened by act offered (the command of each item; 0 for an item of a
// menu that is not the system menu); when pick is given, that item is chosen, else the
// menu is closed.
std::vector<UINT> MenuOpenedBy(const std::function<void()>& act, std::optional<UINT> pick = {},
                               QPoint* where = nullptr)
{
    std::vector<UINT> offered;
    QTimer poll;
    int polls = 0;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            if (++polls > 300)
                poll.stop();
            return;
        }
        poll.stop();
        if (where)
            *where = menu->pos();
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            offered.push_back(action->data().toUInt());
            if (pick && action->data().toUInt() == *pick)
                menu->setActiveAction(action);
        }
        QTest::keyClick(menu, pick ? Qt::Key_Return : Qt::Key_Escape);
    });
    poll.start();
    act();
    // An edit's own menu pops up without a loop of its own.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !poll.isActive(); }, 5000)) << "the menu's poll never ended";
    return offered;
}

// A right click as the window system reports it: a context menu request to the widget
// under the mouse, which passes it on to its parent when it has no menu of its own.
void RightClick(QWidget* widget, QPoint pos)
{
    QContextMenuEvent click(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &click);
}

bool OffersAbout(const std::vector<UINT>& items)
{
    return std::find(items.begin(), items.end(), UINT(IDM_ABOUTBOX)) != items.end();
}

// A window manager may take Alt+Space for its own menu; the system menu is also the
// dialog's context menu: a right click on its background or on a plain static, or the
// Menu key or Shift+F10 on a control without a menu of its own. An edit keeps its own.
TEST_F(DialogQtTest, TheSystemMenuIsTheDialogsContextMenu)
{
    QWidget* window = ui::DialogWidgetOf(dialog);
    QWidget* plain = uitest::Widget(dialog, kPlain);
    QWidget* go = uitest::Widget(dialog, kGo);
    QPoint where;
    const QPoint background(window->width() - 3, window->height() - 3);
    const std::vector<UINT> clicked = MenuOpenedBy(
        [&] { RightClick(window, background); }, IDM_ABOUTBOX, &where);
    EXPECT_TRUE(OffersAbout(clicked));
    EXPECT_EQ(dialog.m_sysCommands, std::vector<UINT>{IDM_ABOUTBOX});
    // The menu opens where the click was.
    EXPECT_LE((where - window->mapToGlobal(background)).manhattanLength(), 2);

    EXPECT_TRUE(OffersAbout(MenuOpenedBy(
        [&] { RightClick(plain, plain->rect().center()); })));

    go->setFocus();
    EXPECT_TRUE(OffersAbout(MenuOpenedBy([&] { QTest::keyClick(go, Qt::Key_Menu); })));
    EXPECT_TRUE(OffersAbout(MenuOpenedBy([&] { QTest::keyClick(go, Qt::Key_F10, Qt::ShiftModifier); })));

    QWidget* edit = Edit();
    edit->setFocus();
    const std::vector<UINT> editMenu =
        MenuOpenedBy([&] { QTest::keyClick(edit, Qt::Key_F10, Qt::ShiftModifier); });
    EXPECT_FALSE(editMenu.empty());
    EXPECT_FALSE(OffersAbout(editMenu));
    EXPECT_EQ(dialog.m_sysCommands.size(), 1u);
}

TEST_F(DialogQtTest, AMouseMessageCarriesTheModifierKeys)
{
    QWidget* swatch = uitest::Widget(dialog, kSwatch);
    QTest::mouseClick(swatch, Qt::LeftButton, Qt::ShiftModifier, QPoint(2 + 5, 2 + 7));
    const auto& mouse = dialog.m_swatch.mouse;
    ASSERT_EQ(mouse.size(), 1u);
    EXPECT_EQ(mouse[0].param & 0x4u, 0x4u);  // MK_SHIFT
}

} // namespace
