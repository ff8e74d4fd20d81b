// What only the Qt back end has of the controls: a scroll bar's keys and its context
// menu's "Scroll here", which reach the bar as scroll codes.

#include "ControlsTestDialog.h"
#include "UiTestSupport.h"

#include "ui/qt/ScrollBarWidget.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ui;
using namespace controlstest;
using Code = RecordingBar::Code;

using ControlsQtTest = uitest::DialogFixture<ControlsDialog>;

TEST_F(ControlsQtTest, TheBarsKeysReachItAsScrollCodes)
{
    auto* bar = dynamic_cast<ScrollBarWidget*>(uitest::Widget(dialog, kHorz));
    ASSERT_NE(bar, nullptr);
    dialog.m_horz.SetScrollPos(500);
    QTest::keyClick(bar, Qt::Key_Home);
    QTest::keyClick(bar, Qt::Key_End);
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Left);
    EXPECT_EQ(dialog.m_horz.codes,
              (std::vector<Code>{{SB_TOP, 0}, {SB_ENDSCROLL, 0}, {SB_BOTTOM, 1000}, {SB_ENDSCROLL, 0},
                                 {SB_LINEDOWN, 501}, {SB_ENDSCROLL, 0}, {SB_LINEUP, 499},
                                 {SB_ENDSCROLL, 0}}));
    EXPECT_EQ(dialog.m_horz.GetScrollPos(), 500);
}

// Opens the bar's context menu at point and chooses its entry "Scroll here".
void ScrollHere(QScrollBar* bar, QPoint point)
{
    bool chosen = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("Scroll here")) {
                menu->setActiveAction(action);
                chosen = true;
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, bar->mapToGlobal(point));
    QApplication::sendEvent(bar, &event);
    ASSERT_TRUE(chosen);
}

TEST_F(ControlsQtTest, ScrollHereReachesTheBarAsAThumbPosition)
{
    auto* bar = dynamic_cast<ScrollBarWidget*>(uitest::Widget(dialog, kHorz));
    ASSERT_NE(bar, nullptr);
    dialog.m_horz.SetScrollPos(100);
    const QPoint farRight(bar->width() * 3 / 4, bar->height() / 2);

    // The handler hears the jump; one that ignores it keeps the bar where it was.
    ScrollHere(bar, farRight);
    const auto& codes = dialog.m_horz.codes;
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[0].code, SB_THUMBPOSITION);
    EXPECT_GT(codes[0].pos, 500u);
    EXPECT_EQ(codes[1], (Code{SB_ENDSCROLL, 0}));
    EXPECT_EQ(dialog.m_horz.GetScrollPos(), 100);

    // One that follows moves it there.
    dialog.m_horz.follow = true;
    dialog.m_horz.codes.clear();
    ScrollHere(bar, farRight);
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(dialog.m_horz.GetScrollPos(), int(codes[0].pos));
}

} // namespace
