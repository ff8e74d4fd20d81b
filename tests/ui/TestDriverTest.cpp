// The test driver on either back end, one text for both: a click changes a check box and
// reaches the handler, typed text lands in the edit, the up-down's arrows step its buddy,
// and the dialog's keys (Tab, Enter, Escape) work as the user's do.

#include "support/ScriptedDesktop.h"

#include "ui/CButton.h"
#include "ui/CDataExchange.h"
#include "ui/CDialog.h"
#include "ui/CSpinButtonCtrl.h"
#include "ui/MessageMap.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

namespace {

using ui::TestDriver;

enum : int { kName = 401, kShadow = 402, kSize = 403, kSizeSpin = 404, kGo = 405 };

constexpr ui::ControlTemplate kControls[] = {
    {kName, ui::ControlKind::Edit, "", 7, 7, 80, 12, ui::WS_TABSTOP | ui::WS_BORDER},
    {kShadow, ui::ControlKind::CheckBox, "Shadow?", 7, 22, 60, 10, ui::WS_TABSTOP},
    {kSize, ui::ControlKind::Edit, "", 90, 7, 30, 12, ui::WS_TABSTOP | ui::WS_BORDER | ui::WS_GROUP},
    {kSizeSpin, ui::ControlKind::UpDown, "", 120, 7, 10, 12, 0},
    {kGo, ui::ControlKind::PushButton, "Go", 90, 30, 50, 14, ui::WS_TABSTOP | ui::BS_DEFPUSHBUTTON},
};
constexpr ui::DialogTemplate kTemplate{951, "Driven", 150, 50, "MS Sans Serif", 8,
                                       ui::DS_MODALFRAME | ui::WS_CAPTION | ui::WS_SYSMENU,
                                       kControls};

class DrivenDialog : public ui::CDialog {
public:
    DrivenDialog() : CDialog(&kTemplate, nullptr) {}

    ui::CSpinButtonCtrl m_spin;
    int m_go = 0;
    int m_shadowClicks = 0;

    void DoDataExchange(ui::CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, kSizeSpin, m_spin);
    }
    bool OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_spin.SetBuddy(GetDlgItem(kSize));
        m_spin.SetRange(1, 20);
        return true;
    }
    void OnGo() { ++m_go; }
    void OnShadow() { ++m_shadowClicks; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DrivenDialog, ui::CDialog)
    ON_BN_CLICKED(kGo, &DrivenDialog::OnGo)
    ON_BN_CLICKED(kShadow, &DrivenDialog::OnShadow)
END_MESSAGE_MAP()

class TestDriverTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dialog.BeginModal());
        dialog.ShowModal();
        TestDriver::ProcessEvents();
    }

    ui::ScriptedDesktop desktop{[](const std::string& m) { ADD_FAILURE() << m; }};
    DrivenDialog dialog;
};

TEST_F(TestDriverTest, ClicksTypingAndTheUpDownsArrowsActAsTheUsersDo)
{
    ASSERT_TRUE(TestDriver::Click(dialog, kShadow));
    EXPECT_EQ(ui::CButton::GetCheckOf(dialog.GetDlgItem(kShadow)), ui::BST_CHECKED);
    EXPECT_EQ(dialog.m_shadowClicks, 1);
    ASSERT_TRUE(TestDriver::Click(dialog, kGo));
    EXPECT_EQ(dialog.m_go, 1);
    EXPECT_FALSE(TestDriver::Click(dialog, 999));

    ASSERT_TRUE(TestDriver::Type(dialog, kName, "Caf\xC3\xA9 \xE2\x9C\x93"));
    EXPECT_EQ(dialog.GetDlgItem(kName)->GetWindowText(), "Caf\xC3\xA9 \xE2\x9C\x93");
    EXPECT_EQ(ui::CWnd::GetFocus(), dialog.GetDlgItem(kName));

    dialog.m_spin.SetPos(7);
    ASSERT_TRUE(TestDriver::ClickSpin(dialog, kSizeSpin, true));
    EXPECT_EQ(dialog.GetDlgItem(kSize)->GetWindowText(), "8");
    TestDriver::ClickSpin(dialog, kSizeSpin, false);
    TestDriver::ClickSpin(dialog, kSizeSpin, false);
    EXPECT_EQ(dialog.GetDlgItem(kSize)->GetWindowText(), "6");
    EXPECT_FALSE(TestDriver::ClickSpin(dialog, kName, true));
}

TEST_F(TestDriverTest, TabEnterAndEscapeAreTheDialogsKeys)
{
    dialog.GetDlgItem(kName)->SetFocus();
    TestDriver::ProcessEvents();
    TestDriver::PressKeyInFocus(dialog, TestDriver::Key::Tab);
    EXPECT_EQ(ui::CWnd::GetFocus(), dialog.GetDlgItem(kShadow));

    // Enter in an edit presses the default button.
    TestDriver::PressKey(*dialog.GetDlgItem(kName), TestDriver::Key::Enter);
    EXPECT_EQ(dialog.m_go, 1);
    EXPECT_FALSE(dialog.IsEnded());
    TestDriver::PressKey(dialog, TestDriver::Key::Escape);
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_EQ(dialog.GetModalResult(), ui::IDCANCEL);
}

} // namespace
