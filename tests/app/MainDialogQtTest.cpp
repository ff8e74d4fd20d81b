// What only the Linux program has: the system menu offered as the dialog's context menu
// (a window manager's title bar may have none), and the desktop file name that Wayland
// compositors match the window to its desktop entry by.

#include "AppTestSupport.h"

#include "app/CFontSheetApp.h"
#include "ui/qt/QtWindow.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

using namespace res;
using namespace ui;
using apptest::MainDialogTest;
using apptest::TestDesktop;

TEST_F(MainDialogTest, ARightClickOnTheBackgroundOffersTheSystemMenuWithItsAboutItem)
{
    TestDesktop desktop;
    CFontSheetDlg dialog;
    Open(dialog);
    desktop.AnswerModal([](CDialog& about) {
        ui::TestDriver::PressKey(about, ui::TestDriver::Key::Escape);
    });
    QStringList offered;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll.stop();
        for (QAction* action : menu->actions()) {
            offered << action->text();
            if (action->data().toUInt() == 0x0010u)
                menu->setActiveAction(action);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    poll.start();
    QWidget* window = ui::DialogWidgetOf(dialog);
    const QPoint background(window->width() - 2, window->height() - 2);
    QContextMenuEvent click(QContextMenuEvent::Mouse, background, window->mapToGlobal(background));
    QApplication::sendEvent(window->childAt(background) ? window->childAt(background) : window, &click);
    EXPECT_FALSE(poll.isActive()) << "no menu came up";
    EXPECT_TRUE(offered.contains(QStringLiteral("&About Quillet..."))) << offered.join('|').toStdString();
    // The item chosen opened the About box.
    ASSERT_EQ(desktop.Requests().size(), 1u);
    EXPECT_EQ(desktop.Requests()[0].kind, ScriptedDesktop::RequestKind::Modal);
    EXPECT_EQ(desktop.Requests()[0].templateId, IDD_ABOUTBOX);
    EXPECT_FALSE(dialog.IsEnded());
}

TEST_F(MainDialogTest, InitInstanceGivesQtTheDesktopFileName)
{
    QGuiApplication::setDesktopFileName(QString());
    CFontSheetApp app;
    TestDesktop desktop;
    desktop.AnswerModal([&](CDialog& dialog) { Click(static_cast<CFontSheetDlg&>(dialog), IDCANCEL); });
    desktop.AnswerMessageBox(IDYES);
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), LETTERKILN_APP_ID);
}

} // namespace
