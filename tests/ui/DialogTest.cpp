// The dialog's window on every back end: Enter, Escape and the close box, the system
// menu's items, the Help key, the paint, size and mouse messages of a custom-painted
// static, and an owner that goes first. Input goes through the test driver and the window
// is read through the test view.

#include "support/DialogTestSupport.h"
#include "support/TestDialog.h"
#include "DialogTestDialogs.h"

#include "ui/CButton.h"
#include "ui/CWinApp.h"
#include "ui/TestView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace ui;
using namespace dialogtest;
using Key = TestDriver::Key;

class DialogTest : public uitest::DialogFixture<WindowDialog> {
protected:
    void FocusEdit()
    {
        dialog.GetDlgItem(kEdit)->SetFocus();
        TestDriver::ProcessEvents();
    }
};

TEST_F(DialogTest, EnterInAnEditPressesTheDefaultButton)
{
    FocusEdit();
    TestDriver::PressKeyInFocus(dialog, Key::Enter);
    TestDriver::PressKeyInFocus(dialog, Key::Enter);
    EXPECT_EQ(dialog.m_go, 2);
    EXPECT_FALSE(dialog.IsEnded());
}

TEST_F(DialogTest, EscapeAndTheCloseBoxReachOnCancelWithoutClosing)
{
    FocusEdit();
    TestDriver::PressKeyInFocus(dialog, Key::Escape);
    EXPECT_EQ(dialog.m_cancels, 1);
    EXPECT_TRUE(dialog.IsWindowVisible());

    TestDriver::Close(dialog);
    EXPECT_EQ(dialog.m_cancels, 2);
    EXPECT_EQ(dialog.m_sysCommands, std::vector<UINT>{SC_CLOSE});
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_FALSE(dialog.IsEnded());

    // "Done" carries the cancel id.
    ASSERT_TRUE(TestDriver::Click(dialog, IDCANCEL));
    EXPECT_EQ(dialog.m_cancels, 3);

    dialog.m_endOnCancel = true;
    TestDriver::Close(dialog);
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(dialog.GetModalResult(), IDCANCEL);
    TestDriver::ProcessEvents();
    EXPECT_FALSE(dialog.IsWindowVisible());
}

TEST(DialogEnter, WithoutADefaultButtonEnterRunsOnOK)
{
    uitest::TestDesktop desktop;
    CDialog dialog(&kOkTemplate);
    uitest::Open(dialog);
    dialog.GetDlgItem(kEdit)->SetFocus();
    TestDriver::ProcessEvents();
    TestDriver::PressKeyInFocus(dialog, Key::Enter);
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

    // Its About item's command reaches the handler; Close goes the way of the close box.
    dialog.SendSysCommand(IDM_ABOUTBOX);
    EXPECT_EQ(dialog.m_sysCommands, std::vector<UINT>{IDM_ABOUTBOX});
    EXPECT_EQ(dialog.m_cancels, 0);
    dialog.SendSysCommand(SC_CLOSE);
    EXPECT_EQ(dialog.m_cancels, 1);
}

TEST_F(DialogTest, CustomStaticPaintsItsClientAreaThroughThePaintContext)
{
    CRect client;
    dialog.m_swatch.GetClientRect(&client);
    CRect window;
    dialog.m_swatch.GetWindowRect(&window);
    // The sunken edge and the border, as wide on every side (each back end draws its own).
    const int frame = window.Width() - client.Width();
    EXPECT_GE(frame, 4);
    EXPECT_EQ(frame % 2, 0);
    EXPECT_EQ(window.Height() - client.Height(), frame);

    const TestImage image = TestView::GrabClient(dialog.m_swatch);
    EXPECT_GT(dialog.m_swatch.paints, 0);
    EXPECT_EQ(dialog.m_swatch.paintedClient, client);
    ASSERT_EQ(image.width, client.Width());
    ASSERT_EQ(image.height, client.Height());
    EXPECT_EQ(image.At(0, 0), kSwatchColor);
    EXPECT_EQ(image.At(client.Width() - 1, client.Height() - 1), kSwatchColor);
    // The frame stays the window system's.
    const TestImage around = TestView::GrabClient(dialog);
    dialog.ScreenToClient(&window);
    EXPECT_NE(around.At(window.left, window.top), kSwatchColor);

    // Invalidate and UpdateWindow repaint at once.
    const int before = dialog.m_swatch.paints;
    dialog.m_swatch.Invalidate(true);
    dialog.m_swatch.UpdateWindow();
    EXPECT_EQ(dialog.m_swatch.paints, before + 1);
}

TEST_F(DialogTest, NotifyStaticGetsMouseMessagesInClientCoordinates)
{
    TestDriver::ClickAt(dialog.m_swatch, CPoint{5, 7});
    TestDriver::DoubleClickAt(dialog.m_swatch, CPoint{17, 0});
    const auto& mouse = dialog.m_swatch.mouse;
    ASSERT_GE(mouse.size(), 2u);
    EXPECT_EQ(mouse[0].kind, MessageKind::LButtonUp);
    EXPECT_EQ(mouse[0].x, 5);
    EXPECT_EQ(mouse[0].y, 7);
    bool sawDouble = false;
    for (const Message& m : mouse)
        sawDouble |= m.kind == MessageKind::LButtonDblClk && m.x == 17 && m.y == 0;
    EXPECT_TRUE(sawDouble);
}

TEST_F(DialogTest, NotifyStaticHearsOnlyWhatHappensOverItsClientArea)
{
    CRect client;
    dialog.m_swatch.GetClientRect(&client);
    const int w = client.Width();
    const int h = client.Height();
    const struct {
        CPoint release;  // client coordinates; every press is inside the client area
        bool heard;
    } cases[] = {
        {{0, 0}, true},
        {{w - 1, h - 1}, true},
        {{-1, 3}, false},       // on the frame
        {{3, h + 1}, false},    // on the frame
        {{w + 20, 3}, false},   // dragged off the control
        {{3, -32}, false},
    };
    for (const auto& c : cases) {
        dialog.m_swatch.mouse.clear();
        TestDriver::DragFromTo(dialog.m_swatch, CPoint{4, 4}, c.release);
        const auto& mouse = dialog.m_swatch.mouse;
        if (c.heard) {
            ASSERT_EQ(mouse.size(), 1u) << c.release.x << "," << c.release.y;
            EXPECT_EQ(mouse[0].x, c.release.x);
            EXPECT_EQ(mouse[0].y, c.release.y);
        } else {
            EXPECT_TRUE(mouse.empty()) << c.release.x << "," << c.release.y;
        }
    }

    // A double click on the frame is not the control's either.
    dialog.m_swatch.mouse.clear();
    TestDriver::DoubleClickAt(dialog.m_swatch, CPoint{w + 1, 3});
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
    TestDriver::ProcessEvents();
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
    FocusEdit();
    desktop.AnswerHelp(true);
    TestDriver::PressKeyInFocus(dialog, Key::F1);
    ASSERT_EQ(desktop.Requests().size(), 1u);
    EXPECT_EQ(desktop.Requests()[0].kind, ScriptedDesktop::RequestKind::Help);
    const std::string& path = desktop.Requests()[0].path;
    EXPECT_TRUE(path.ends_with("guide.html")) << path;

    // A guide that cannot be opened is said so: at once, or when its viewer fails later.
    desktop.AnswerHelp(false);
    desktop.AnswerMessageBox(IDOK);
    TestDriver::PressKeyInFocus(dialog, Key::F1);
    EXPECT_EQ(desktop.Requests().back().messageBox.text, kUserGuideMissing);
    desktop.AnswerHelp(true);
    TestDriver::PressKeyInFocus(dialog, Key::F1);
    EXPECT_EQ(desktop.Requests().back().kind, ScriptedDesktop::RequestKind::Help);
    desktop.AnswerMessageBox(IDOK);
    desktop.FailHelpLater();
    EXPECT_EQ(desktop.Requests().back().messageBox.text, kUserGuideMissing);
}

// The framework's test dialog as the back end builds it: the template's controls by id,
// text in UTF-8 through and through, the template font at 96 pixels per inch, and a check
// box that a click takes from its third state to checked, then to cleared.
TEST(FrameworkDialog, ControlsAreTheTemplatesTextIsUtf8AndClicksAreTheFrameworks)
{
    using uitest::TestDialog;
    uitest::TestDesktop desktop;
    TestDialog dialog;
    dialog.m_name = "Gr\xC3\xBC\xC3\x9F" "e \xE2\x9C\x93";
    uitest::Open(dialog);
    EXPECT_EQ(dialog.GetWindowText(), "Gr\xC3\xBC\xC3\x9F" "e");
    for (int id : {TestDialog::kName, TestDialog::kShadow, TestDialog::kRadioA, TestDialog::kRadioB,
                   TestDialog::kSize, TestDialog::kSizeSpin, TestDialog::kGo}) {
        ASSERT_NE(dialog.GetDlgItem(id), nullptr) << id;
        EXPECT_EQ(dialog.GetDlgItem(id)->GetDlgCtrlID(), id);
    }
    EXPECT_EQ(dialog.GetDlgItem(TestDialog::kName)->GetWindowText(), dialog.m_name);
    const std::optional<gdi::LOGFONT> font = dialog.GetFont();
    ASSERT_TRUE(font);
    EXPECT_EQ(font->lfHeight, -11);
    EXPECT_NE(font->lfFaceName[0], '\0');

    CWnd* shadow = dialog.GetDlgItem(TestDialog::kShadow);
    EXPECT_EQ(CButton::GetCheckOf(shadow), BST_INDETERMINATE);  // m_shadow = 2
    TestDriver::Click(dialog, TestDialog::kShadow);
    EXPECT_EQ(CButton::GetCheckOf(shadow), BST_CHECKED);
    TestDriver::Click(dialog, TestDialog::kShadow);
    EXPECT_EQ(CButton::GetCheckOf(shadow), BST_UNCHECKED);
    EXPECT_EQ(dialog.m_shadowClicks, 2);

    TestDriver::Click(dialog, TestDialog::kRadioA);
    TestDriver::Click(dialog, TestDialog::kRadioB);
    EXPECT_EQ(CButton::GetCheckOf(dialog.GetDlgItem(TestDialog::kRadioA)), BST_UNCHECKED);
    EXPECT_EQ(CButton::GetCheckOf(dialog.GetDlgItem(TestDialog::kRadioB)), BST_CHECKED);
    // Code may clear the whole group, which an automatic radio group could not show.
    CButton::SetCheckOf(dialog.GetDlgItem(TestDialog::kRadioB), BST_UNCHECKED);
    EXPECT_EQ(CButton::GetCheckOf(dialog.GetDlgItem(TestDialog::kRadioB)), BST_UNCHECKED);
}

// The one owner test of the framework: the owner's window goes with its children, the
// child dialog's window among them, and the child's own end deletes nothing twice.
TEST(DialogOwner, AnOwnerThatGoesFirstTakesTheDialogsWindowWithIt)
{
    uitest::TestDesktop desktop;
    auto owner = std::make_unique<uitest::TestDialog>();
    uitest::Open(*owner);
    {
        uitest::TestDialog child(owner.get());
        uitest::Open(child);
        ASSERT_NE(child.GetSafeHwnd(), nullptr);
        ASSERT_EQ(TestView::OwnerWindow(child), owner.get());
        owner.reset();
        EXPECT_EQ(child.GetSafeHwnd(), nullptr);
        EXPECT_EQ(child.m_spin.GetSafeHwnd(), nullptr);
        EXPECT_EQ(child.GetDlgItem(uitest::TestDialog::kName), nullptr);
        child.m_spin.Invalidate();
        child.SetWindowText("gone");
    }
}

} // namespace
