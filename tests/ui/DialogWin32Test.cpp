// What only the Win32 back end has of a dialog's window: the items appended to the system
// menu are in the title bar's real system menu, and the native controls hold the UTF-16
// form of the framework's UTF-8 text.

#include "support/DialogTestSupport.h"
#include "support/TestDialog.h"

#include "ui/win32/Win32Api.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using uitest::TestDialog;

class DialogWin32Test : public uitest::DialogFixture<TestDialog> {
protected:
    HWND Item(int id) const { return dialog.GetDlgItem(id)->GetSafeHwnd(); }
};

TEST_F(DialogWin32Test, TheAppendedItemsAreInTheRealSystemMenu)
{
    HMENU menu = GetSystemMenu(dialog.GetSafeHwnd(), FALSE);
    ASSERT_NE(menu, nullptr);
    const int count = GetMenuItemCount(menu);
    ASSERT_GE(count, 2);
    EXPECT_EQ(GetMenuItemID(menu, count - 1), UINT(TestDialog::kAbout));
    wchar_t text[32] = {};
    GetMenuStringW(menu, count - 1, text, 32, MF_BYPOSITION);
    EXPECT_EQ(std::wstring(text), L"&About...");
}

TEST_F(DialogWin32Test, TheNativeControlsHoldTheTextAsUtf16)
{
    dialog.GetDlgItem(TestDialog::kName)->SetWindowText("Gr\xC3\xBC\xC3\x9F" "e \xE2\x9C\x93");
    wchar_t wide[32] = {};
    GetWindowTextW(Item(TestDialog::kName), wide, 32);
    EXPECT_EQ(std::wstring(wide), L"Gr\u00FC\u00DFe \u2713");
    GetWindowTextW(dialog.GetSafeHwnd(), wide, 32);
    EXPECT_EQ(std::wstring(wide), L"Gr\u00FC\u00DFe");
    for (int id : {TestDialog::kName, TestDialog::kShadow, TestDialog::kSizeSpin, TestDialog::kGo})
        EXPECT_EQ(GetDlgCtrlID(Item(id)), id);
}

} // namespace
