// What only the Windows program has: the About item in the title bar's own system menu,
// and the application user model id the task bar groups and pins the windows under.

#include "AppTestSupport.h"

#include "app/CFontSheetApp.h"
#include "ui/ResourceTable.h"
#include "ui/win32/WideText.h"
#include "ui/win32/Win32Api.h"

namespace {

using namespace res;
using apptest::MainDialogTest;
using apptest::TestDesktop;

TEST_F(MainDialogTest, TheTitleBarsSystemMenuEndsWithTheAboutItemThatOpensTheAboutBox)
{
    TestDesktop desktop;
    CFontSheetDlg dialog;
    Open(dialog);
    HWND window = dialog.GetSafeHwnd();
    HMENU menu = ::GetSystemMenu(window, FALSE);
    ASSERT_NE(menu, nullptr);
    const int count = ::GetMenuItemCount(menu);
    ASSERT_GE(count, 2);
    MENUITEMINFOW separator{};
    separator.cbSize = sizeof(separator);
    separator.fMask = MIIM_FTYPE;
    ASSERT_TRUE(::GetMenuItemInfoW(menu, UINT(count - 2), TRUE, &separator));
    EXPECT_TRUE(separator.fType & ui::MF_SEPARATOR);  // MFT_SEPARATOR
    EXPECT_EQ(::GetMenuItemID(menu, count - 1), 0x0010u);
    wchar_t text[128] = {};
    ASSERT_GT(::GetMenuStringW(menu, UINT(count - 1), text, 128, MF_BYPOSITION), 0);
    EXPECT_EQ(ui::Narrow(text), "&About Quillet...");
    EXPECT_EQ(::GetMenuState(menu, UINT(count - 1), MF_BYPOSITION) & (ui::MF_GRAYED | MF_DISABLED), 0u);

    // The command the menu sends when the item is chosen opens the About box.
    desktop.AnswerModal([](ui::CDialog& about) {
        ui::TestDriver::PressKey(about, ui::TestDriver::Key::Escape);
    });
    ::SendMessageW(window, WM_SYSCOMMAND, 0x0010, 0);
    ASSERT_EQ(desktop.Requests().size(), 1u);
    EXPECT_EQ(desktop.Requests()[0].kind, ui::ScriptedDesktop::RequestKind::Modal);
    EXPECT_EQ(desktop.Requests()[0].templateId, IDD_ABOUTBOX);
    EXPECT_FALSE(dialog.IsEnded());
}

TEST_F(MainDialogTest, InitInstanceGivesTheProcessItsAppUserModelId)
{
    CFontSheetApp app;
    TestDesktop desktop;
    desktop.AnswerModal([&](ui::CDialog& dialog) { Click(static_cast<CFontSheetDlg&>(dialog), ui::IDCANCEL); });
    desktop.AnswerMessageBox(ui::IDYES);
    EXPECT_FALSE(app.InitInstance());

    PWSTR id = nullptr;
    const HRESULT read = ::GetCurrentProcessExplicitAppUserModelID(&id);
    if (read == E_NOTIMPL)
        GTEST_SKIP() << "this system does not tell a process's AppUserModelID (Wine's call is a stub)";
    ASSERT_EQ(read, S_OK);
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(ui::Narrow(id), LETTERKILN_APP_ID);
    ::CoTaskMemFree(id);
}

} // namespace
