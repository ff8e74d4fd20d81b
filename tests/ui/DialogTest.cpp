// The dialog's window: Enter, Escape and the close box, the system menu, the Help key,
// and the paint, size and mouse messages of a custom-painted static.

#include "UiTestSupport.h"

#include "ui/CDataExchange.h"
#include "ui/CPaintDC.h"
#include "ui/CStatic.h"
#include "ui/CWinApp.h"
#include "ui/qt/QtWindow.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace ui;

enum : int { kEdit = 301, kGo = 302, kSwatch = 303, kPlain = 304, IDM_ABOUTBOX = 0x0010 };

constexpr ControlTemplate kControls[] = {
    {kEdit, ControlKind::Edit, "", 7, 7, 60, 12, WS_TABSTOP | WS_BORDER},
    {kSwatch, ControlKind::Static, "", 7, 25, 40, 20, SS_SUNKEN | WS_BORDER | SS_NOTIFY},
    {kPlain, ControlKind::Static, "", 50, 25, 20, 20, SS_SUNKEN},
    {kGo, ControlKind::PushButton, "Go", 80, 7, 50, 14, WS_TABSTOP | BS_DEFPUSHBUTTON},
    {IDCANCEL, ControlKind::PushButton, "Done", 80, 24, 50, 14, WS_TABSTOP},
};
constexpr DialogTemplate kTemplate{902, "Window", 140, 50, "MS Sans Serif", 8,
                                   DS_MODALFRAME | WS_CAPTION | WS_SYSMENU, kControls};

constexpr ControlTemplate kOkControls[] = {
    {kEdit, ControlKind::Edit, "", 7, 7, 60, 12, WS_TABSTOP | WS_BORDER},
    {IDOK, ControlKind::PushButton, "OK", 80, 7, 50, 14, WS_TABSTOP},
};
constexpr DialogTemplate kOkTemplate{903, "No default", 140, 30, "MS Sans Serif", 8,
                                     WS_CAPTION | WS_SYSMENU, kOkControls};

constexpr gdi::COLORREF kSwatchColor = gdi::RGB(0x30, 0x20, 0x10);

class Swatch : public CStatic {
public:
    std::vector<Message> mouse;
    int paints = 0;
    CRect paintedClient{};

    void OnPaint()
    {
        ++paints;
        CPaintDC dc(this);
        paintedClient = dc.ClientRect();
        dc.GetDC().FillSolidRect(dc.ClientRect(), kSwatchColor);
    }
    void OnLButtonUp(UINT flags, CPoint p)
    {
        Message m{MessageKind::LButtonUp};
        m.param = flags;
        m.x = p.x;
        m.y = p.y;
        mouse.push_back(m);
    }
    void OnLButtonDblClk(UINT, CPoint p)
    {
        Message m{MessageKind::LButtonDblClk};
        m.x = p.x;
        m.y = p.y;
        mouse.push_back(m);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Swatch, CStatic)
    ON_WM_PAINT()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

class WindowDialog : public CDialog {
public:
    explicit WindowDialog(CWnd* parent = nullptr) : CDialog(&kTemplate, parent) {}

    Swatch m_swatch;
    int m_go = 0;
    int m_cancels = 0;
    bool m_endOnCancel = false;
    std::vector<UINT> m_sysCommands;
    std::vector<std::pair<int, int>> m_sizes;

    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kSwatch, m_swatch); }
    bool OnInitDialog() override
    {
        CDialog::OnInitDialog();
        if (CMenu* menu = GetSystemMenu(false)) {
            menu->AppendMenu(MF_SEPARATOR);
            menu->AppendMenu(MF_STRING, IDM_ABOUTBOX, "&About Quillet...");
        }
        return true;
    }
    void OnCancel() override
    {
        ++m_cancels;
        if (m_endOnCancel)
            CDialog::OnCancel();
    }
    void OnGo() { ++m_go; }
    void OnSysCommand(UINT id, LPARAM lParam)
    {
        m_sysCommands.push_back(id);
        if ((id & 0xFFF0) != IDM_ABOUTBOX)
            CDialog::OnSysCommand(id, lParam);
    }
    void OnSize(UINT, int cx, int cy) { m_sizes.emplace_back(cx, cy); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(WindowDialog, CDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_SIZE()
    ON_BN_CLICKED(kGo, &WindowDialog::OnGo)
END_MESSAGE_MAP()

class DialogTest : public testing::Test {
protected:
    void SetUp() override { uitest::Open(dialog); }
    QWidget* Edit() { return uitest::Widget(dialog, kEdit); }
    uitest::TestDesktop desktop;
    WindowDialog dialog;
};

TEST_F(DialogTest, EnterInAnEditPressesTheDefaultButton)
{
    Edit()->setFocus();
    QTest::keyClick(Edit(), Qt::Key_Return);
    QTest::keyClick(Edit(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(dialog.m_go, 2);
    EXPECT_FALSE(dialog.IsEnded());
}

TEST_F(DialogTest, EscapeAndTheCloseBoxReachOnCancelWithoutClosing)
{
    QTest::keyClick(Edit(), Qt::Key_Escape);
    EXPECT_EQ(dialog.m_cancels, 1);
    EXPECT_TRUE(ui::DialogWidgetOf(dialog)->isVisible());

    ui::DialogWidgetOf(dialog)->close();
    EXPECT_EQ(dialog.m_cancels, 2);
    EXPECT_EQ(dialog.m_sysCommands, std::vector<UINT>{SC_CLOSE});
    EXPECT_TRUE(ui::DialogWidgetOf(dialog)->isVisible());
    EXPECT_FALSE(dialog.IsEnded());

    // "Done" carries the cancel id.
    QTest::mouseClick(uitest::Widget(dialog, IDCANCEL), Qt::LeftButton);
    EXPECT_EQ(dialog.m_cancels, 3);

    dialog.m_endOnCancel = true;
    ui::DialogWidgetOf(dialog)->close();
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(dialog.GetModalResult(), IDCANCEL);
    EXPECT_FALSE(ui::DialogWidgetOf(dialog)->isVisible());
}

TEST(DialogEnter, WithoutADefaultButtonEnterRunsOnOK)
{
    uitest::TestDesktop desktop;
    CDialog dialog(&kOkTemplate);
    uitest::Open(dialog);
    QWidget* edit = uitest::Widget(dialog, kEdit);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(dialog.GetModalResult(), IDOK);
}

TEST_F(DialogTest, SystemMenuOffersTheWindowCommandsThenTheAppendedItems)
{
    const std::vector<CMenu::Item> items = dialog.SystemMenuItems();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].id, SC_MOVE);
    EXPECT_TRUE(items[1].flags & MF_SEPARATOR);
    EXPECT_EQ(items[2].id, SC_CLOSE);
    EXPECT_TRUE(items[3].flags & MF_SEPARATOR);
    EXPECT_EQ(items[4], (CMenu::Item{MF_STRING, IDM_ABOUTBOX, "&About Quillet..."}));

    // Alt+Space opens it; choosing the About item delivers its command.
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

    // Close from the menu goes the way of the close box.
    dialog.SendSysCommand(SC_CLOSE);
    EXPECT_EQ(dialog.m_cancels, 1);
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
TEST_F(DialogTest, TheSystemMenuIsTheDialogsContextMenu)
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

TEST_F(DialogTest, CustomStaticPaintsItsClientAreaThroughThePaintContext)
{
    QWidget* swatch = uitest::Widget(dialog, kSwatch);
    ASSERT_NE(swatch, nullptr);
    CRect client;
    dialog.m_swatch.GetClientRect(&client);
    CRect window;
    dialog.m_swatch.GetWindowRect(&window);
    EXPECT_EQ(window.Width() - client.Width(), 4);  // sunken edge and border, both sides
    EXPECT_EQ(window.Height() - client.Height(), 4);

    const QImage image = swatch->grab().toImage();
    EXPECT_GT(dialog.m_swatch.paints, 0);
    EXPECT_EQ(dialog.m_swatch.paintedClient, client);
    const QColor inside = image.pixelColor(2, 2);
    EXPECT_EQ(inside, QColor(0x30, 0x20, 0x10));
    const QColor last = image.pixelColor(2 + client.Width() - 1, 2 + client.Height() - 1);
    EXPECT_EQ(last, QColor(0x30, 0x20, 0x10));
    EXPECT_NE(image.pixelColor(0, 0), QColor(0x30, 0x20, 0x10));  // the frame stays

    // Invalidate and UpdateWindow repaint at once.
    const int before = dialog.m_swatch.paints;
    dialog.m_swatch.Invalidate(true);
    dialog.m_swatch.UpdateWindow();
    EXPECT_EQ(dialog.m_swatch.paints, before + 1);
}

TEST_F(DialogTest, NotifyStaticGetsMouseMessagesInClientCoordinates)
{
    QWidget* swatch = uitest::Widget(dialog, kSwatch);
    QTest::mouseClick(swatch, Qt::LeftButton, Qt::ShiftModifier, QPoint(2 + 5, 2 + 7));
    QTest::mouseDClick(swatch, Qt::LeftButton, {}, QPoint(2 + 17, 2));
    const auto& mouse = dialog.m_swatch.mouse;
    ASSERT_GE(mouse.size(), 2u);
    EXPECT_EQ(mouse[0].kind, MessageKind::LButtonUp);
    EXPECT_EQ(mouse[0].x, 5);
    EXPECT_EQ(mouse[0].y, 7);
    EXPECT_EQ(mouse[0].param & 0x4u, 0x4u);  // MK_SHIFT
    bool sawDouble = false;
    for (const Message& m : mouse)
        sawDouble |= m.kind == MessageKind::LButtonDblClk && m.x == 17 && m.y == 0;
    EXPECT_TRUE(sawDouble);
}

TEST_F(DialogTest, NotifyStaticHearsOnlyWhatHappensOverItsClientArea)
{
    // The swatch's sunken edge and border take 2 pixels on each side.
    QWidget* swatch = uitest::Widget(dialog, kSwatch);
    CRect client;
    dialog.m_swatch.GetClientRect(&client);
    const int w = swatch->width();
    const int h = swatch->height();
    const struct {
        QPoint release;  // widget coordinates; every press is inside the client area
        bool heard;
    } cases[] = {
        {{2, 2}, true},
        {{2 + client.Width() - 1, 2 + client.Height() - 1}, true},
        {{1, 5}, false},          // on the frame
        {{5, h - 1}, false},      // on the frame
        {{w + 20, 5}, false},     // dragged off the control
        {{5, -30}, false},
    };
    for (const auto& c : cases) {
        dialog.m_swatch.mouse.clear();
        QTest::mousePress(swatch, Qt::LeftButton, {}, QPoint(6, 6));
        QTest::mouseRelease(swatch, Qt::LeftButton, {}, c.release);
        const auto& mouse = dialog.m_swatch.mouse;
        if (c.heard) {
            ASSERT_EQ(mouse.size(), 1u) << c.release.x() << "," << c.release.y();
            EXPECT_EQ(mouse[0].x, c.release.x() - 2);
            EXPECT_EQ(mouse[0].y, c.release.y() - 2);
        } else {
            EXPECT_TRUE(mouse.empty()) << c.release.x() << "," << c.release.y();
        }
    }

    // A double click on the frame is not the control's either.
    dialog.m_swatch.mouse.clear();
    QTest::mouseDClick(swatch, Qt::LeftButton, {}, QPoint(w - 1, 5));
    for (const Message& m : dialog.m_swatch.mouse)
        EXPECT_NE(m.kind, MessageKind::LButtonDblClk);
}

TEST_F(DialogTest, MoveWindowSizesTheWindowInOneStepAndSendsOneSize)
{
    CRect before;
    dialog.GetWindowRect(&before);
    CRect client;
    dialog.GetClientRect(&client);
    const int frameW = before.Width() - client.Width();
    const int frameH = before.Height() - client.Height();
    dialog.m_sizes.clear();

    dialog.MoveWindow(before.left, before.top, 300, 200);
    QApplication::processEvents();
    CRect after;
    dialog.GetWindowRect(&after);
    EXPECT_EQ(after, (CRect{before.left, before.top, before.left + 300, before.top + 200}));
    dialog.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 300 - frameW);
    EXPECT_EQ(client.Height(), 200 - frameH);
    EXPECT_EQ(dialog.m_sizes, (std::vector<std::pair<int, int>>{{300 - frameW, 200 - frameH}}));

    // A control moves in its dialog's client coordinates.
    dialog.GetDlgItem(kGo)->MoveWindow(10, 20, 60, 25);
    CRect go;
    dialog.GetDlgItem(kGo)->GetWindowRect(&go);
    dialog.ScreenToClient(&go);
    EXPECT_EQ(go, (CRect{10, 20, 70, 45}));
}

class HelpApp : public CWinApp {
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(HelpApp, CWinApp)
    ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

TEST_F(DialogTest, F1OpensTheUsersGuideThroughTheApplication)
{
    HelpApp app;
    desktop.AnswerHelp(true);
    QTest::keyClick(Edit(), Qt::Key_F1);
    ASSERT_EQ(desktop.Requests().size(), 1u);
    EXPECT_EQ(desktop.Requests()[0].kind, ScriptedDesktop::RequestKind::Help);
    const std::string& path = desktop.Requests()[0].path;
    EXPECT_TRUE(path.ends_with("/guide.html")) << path;

    // A guide that cannot be opened is said so: at once, or when its viewer fails later.
    desktop.AnswerHelp(false);
    desktop.AnswerMessageBox(IDOK);
    QTest::keyClick(Edit(), Qt::Key_F1);
    EXPECT_EQ(desktop.Requests().back().messageBox.text, kUserGuideMissing);
    desktop.AnswerHelp(true);
    QTest::keyClick(Edit(), Qt::Key_F1);
    EXPECT_EQ(desktop.Requests().back().kind, ScriptedDesktop::RequestKind::Help);
    desktop.AnswerMessageBox(IDOK);
    desktop.FailHelpLater();
    EXPECT_EQ(desktop.Requests().back().messageBox.text, kUserGuideMissing);
}

} // namespace

TEST(DialogOwner, AnOwnerThatGoesFirstTakesTheWindowAndLeavesNothingToDelete)
{
    uitest::TestDesktop desktop;
    auto owner = std::make_unique<CDialog>(&kOkTemplate);
    uitest::Open(*owner);
    {
        WindowDialog child(owner.get());
        uitest::Open(child);
        ASSERT_NE(child.GetSafeHwnd(), nullptr);
        ASSERT_EQ(ui::DialogWidgetOf(child)->parentWidget(), ui::DialogWidgetOf(*owner));
        // The owner's window goes with its children, the child dialog's window among them.
        owner.reset();
        EXPECT_EQ(child.GetSafeHwnd(), nullptr);
        EXPECT_EQ(child.m_swatch.GetSafeHwnd(), nullptr);
        EXPECT_EQ(child.GetDlgItem(kEdit), nullptr);
        child.m_swatch.Invalidate();
        child.SetWindowText("gone");
        // The child's own end deletes nothing a second time.
    }
}
