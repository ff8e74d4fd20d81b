// Data exchange: both directions, the check-box rule, the failure of an integer field
// (message, focus and selection, the exchange stopped there) and notifications dropped
// while an exchange runs.

#include "support/DialogTestSupport.h"

#include "gdi/CodePage.h"
#include "ui/AppTitle.h"
#include "ui/CButton.h"
#include "ui/CDataExchange.h"
#include "ui/CEdit.h"
#include "ui/TestView.h"

#include <gtest/gtest.h>

namespace {

using namespace ui;

enum : int { kName = 101, kCount = 102, kFlag = 103, kWidth = 104, kPreview = 105 };

constexpr ControlTemplate kControls[] = {
    {kName, ControlKind::Edit, "", 7, 7, 80, 12, WS_TABSTOP | WS_BORDER},
    {kCount, ControlKind::Edit, "", 7, 22, 40, 12, WS_TABSTOP | WS_BORDER},
    {kFlag, ControlKind::CheckBox, "Flag", 7, 37, 50, 10, WS_TABSTOP},
    {kWidth, ControlKind::Edit, "", 7, 50, 40, 12, WS_TABSTOP | WS_BORDER},
    {kPreview, ControlKind::Edit, "", 7, 65, 80, 12, WS_TABSTOP | WS_BORDER},
    {IDOK, ControlKind::PushButton, "OK", 100, 7, 50, 14, WS_TABSTOP | BS_DEFPUSHBUTTON},
};
constexpr DialogTemplate kTemplate{900, "Exchange", 160, 85, "MS Sans Serif", 8,
                                   WS_CAPTION | WS_SYSMENU, kControls};

// Its members start with values the tests can recognise in the fields, and m_changes counts the
// runs of the change handler, which shows whether a write to a field notified the dialog.
class ExchangeDialog : public CDialog {
public:
    ExchangeDialog() : CDialog(&kTemplate) {}

    std::string m_strName = "first";
    std::int32_t m_nCount = 3;
    // An integer rather than a bool, because a check box also has state 2 and the tests store
    // values such as 5 and -1 here.
    std::int32_t m_bFlag = 0;
    std::int32_t m_nWidth = 7;
    std::string m_strPreview = "Abc";
    int m_changes = 0;

    // The order of these calls is the order of the exchange. A failure at kWidth comes after name,
    // count and flag have been read, and leaves m_strPreview as it was.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, kName, m_strName);
        DDX_Text(pDX, kCount, m_nCount);
        DDX_Check(pDX, kFlag, m_bFlag);
        DDX_Text(pDX, kWidth, m_nWidth);
        DDX_Text(pDX, kPreview, m_strPreview);
    }

    // Reads every field, not just the changed one, so a bad kWidth raises its message on a change
    // of kName or kPreview too. The count goes up even when the read fails.
    void OnSettingChanged()
    {
        ++m_changes;
        UpdateData(true);
    }

    DECLARE_MESSAGE_MAP()
};

// kCount has no entry, so a test can change it without starting a read; the next exchange picks it
// up.
BEGIN_MESSAGE_MAP(ExchangeDialog, CDialog)
    ON_EN_CHANGE(kName, &ExchangeDialog::OnSettingChanged)
    ON_EN_CHANGE(kWidth, &ExchangeDialog::OnSettingChanged)
    ON_EN_CHANGE(kPreview, &ExchangeDialog::OnSettingChanged)
END_MESSAGE_MAP()

std::string Text(const CDialog& d, int id) { return d.GetDlgItem(id)->GetWindowText(); }

TEST(DataExchange, LoadWritesMembersAndSaveReadsThemBack)
{
    uitest::TestDesktop desktop;
    ExchangeDialog dialog;
    dialog.m_bFlag = 1;
    uitest::Open(dialog);  // OnInitDialog writes the members

    EXPECT_EQ(Text(dialog, kName), "first");
    EXPECT_EQ(Text(dialog, kCount), "3");
    EXPECT_EQ(Text(dialog, kWidth), "7");
    EXPECT_EQ(Text(dialog, kPreview), "Abc");
    EXPECT_EQ(static_cast<CButton*>(dialog.GetDlgItem(kFlag))->GetCheck(), 1);
    // The program's own writes raised no handler.
    EXPECT_EQ(dialog.m_changes, 0);

    // Blanks and tabs around the number are skipped, and the sign is kept.
    dialog.GetDlgItem(kCount)->SetWindowText("  -42\t");
    static_cast<CButton*>(dialog.GetDlgItem(kFlag))->SetCheck(0);
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.m_nCount, -42);
    EXPECT_EQ(dialog.m_bFlag, 0);
    EXPECT_TRUE(desktop.Requests().empty());
}

// A lone 0xE9 is not valid UTF-8, so the field cannot give the path back from its displayed text.
// An untouched field must therefore leave the member's own bytes in place.
TEST(DataExchange, ReadingAnUntouchedFieldKeepsTextThatIsNotUtf8)
{
    uitest::TestDesktop desktop;
    ExchangeDialog dialog;
    const std::string latin1Path = "/data/caf\xE9.pcx";  // as a settings file may hold it
    dialog.m_strName = latin1Path;
    uitest::Open(dialog);
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.m_strName, latin1Path);
    // A second write and read checks that the bytes also survive a repeated round trip.
    dialog.UpdateData(false);
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.m_strName, latin1Path);

    // What the user puts in the field is taken.
    dialog.GetDlgItem(kName)->SetWindowText("/data/caf\xC3\xA9.pcx");
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.m_strName, "/data/caf\xC3\xA9.pcx");
}

TEST(DataExchange, CodePageTextIsShownAsUnicodeAndReadBackInThePage)
{
    uitest::TestDesktop desktop;
    // Exchanges a single field through a code page. It has no message map of its own, so setting
    // the text reads nothing until UpdateData is called.
    struct PageDialog : CDialog {
        explicit PageDialog(std::uint8_t charSet) : CDialog(&kTemplate), page(charSet) {}
        gdi::CodePage page;
        std::string bytes;
        void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, kPreview, bytes, page); }
    };

    // The character set decides the meaning of a byte: 0xE1 is a Cyrillic letter in the Russian
    // page and alpha in the Greek one.
    const struct {
        std::uint8_t charSet;
        std::string bytes;   // the member, in the page
        std::string shown;   // the field, UTF-8
    } cases[] = {
        {gdi::ANSI_CHARSET, "caf\xE9 \x80", "caf\xC3\xA9 \xE2\x82\xAC"},
        {gdi::RUSSIAN_CHARSET, "\xC0\xE1", "\xD0\x90\xD0\xB1"},
        {gdi::GREEK_CHARSET, "\xE1", "\xCE\xB1"},
    };
    for (const auto& c : cases) {
        PageDialog dialog(c.charSet);
        dialog.bytes = c.bytes;
        uitest::Open(dialog);
        EXPECT_EQ(Text(dialog, kPreview), c.shown) << int(c.charSet);
        // Emptied so that the bytes compared below can come only from the field.
        dialog.bytes.clear();
        dialog.GetDlgItem(kPreview)->SetWindowText(c.shown);
        ASSERT_TRUE(dialog.UpdateData(true));
        EXPECT_EQ(dialog.bytes, c.bytes) << int(c.charSet);
    }

    // A character the page lacks becomes '?'; a byte the page maps to nothing survives a
    // read of the untouched field.
    PageDialog dialog(gdi::ANSI_CHARSET);
    // 0x81 has no character in the Western page, so converting the displayed text back could not
    // be relied on to restore it.
    dialog.bytes = "a\x81";
    uitest::Open(dialog);
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.bytes, "a\x81");
    dialog.GetDlgItem(kPreview)->SetWindowText("\xD0\x96x");  // Cyrillic Zhe, then x
    ASSERT_TRUE(dialog.UpdateData(true));
    // The two UTF-8 bytes of the Cyrillic letter are one character and give one '?'.
    EXPECT_EQ(dialog.bytes, "?x");
}

TEST(DataExchange, CheckBoxFlagsOutsideZeroToTwoBecomeZero)
{
    uitest::TestDesktop desktop;
    ExchangeDialog dialog;
    uitest::Open(dialog);
    auto* box = static_cast<CButton*>(dialog.GetDlgItem(kFlag));

    // Writing to the box also corrects the member: a flag of 5 shows as 0 and m_bFlag is 0
    // afterwards, with no read in between.
    const struct {
        std::int32_t flag;
        int shown;
        std::int32_t after;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {5, 0, 0}, {-1, 0, 0}, {255, 0, 0}};
    for (const auto& c : cases) {
        dialog.m_bFlag = c.flag;
        dialog.UpdateData(false);
        EXPECT_EQ(box->GetCheck(), c.shown) << "flag " << c.flag;
        EXPECT_EQ(dialog.m_bFlag, c.after) << "flag " << c.flag;
    }
}

TEST(DataExchange, FailingFieldShowsTheMessageSelectsTheFieldAndStopsThere)
{
    uitest::TestDesktop desktop;
    ExchangeDialog dialog;
    uitest::Open(dialog);
    // This change runs the handler, whose read succeeds because kWidth still holds 7.
    dialog.GetDlgItem(kName)->SetWindowText("second");   // before the failing field
    dialog.GetDlgItem(kCount)->SetWindowText("11");      // before too
    desktop.AnswerMessageBox(IDOK);                       // the change of kWidth reads...
    dialog.GetDlgItem(kWidth)->SetWindowText("12a");     // ...and fails here
    // An answer is queued before the change because the message box opens inside SetWindowText:
    // the handler's read fails at kWidth again.
    desktop.AnswerMessageBox(IDOK);
    dialog.GetDlgItem(kPreview)->SetWindowText("new");   // after the failing field
    const int changesBefore = dialog.m_changes;

    // Known values here make the checks below speak for the next exchange alone.
    dialog.m_nWidth = 7;
    dialog.m_strPreview = "Abc";
    desktop.AnswerMessageBox(IDOK);
    EXPECT_FALSE(dialog.UpdateData(true));
    // Moving the focus and selecting the text during the failed read must not count as a change.
    EXPECT_EQ(dialog.m_changes, changesBefore);

    EXPECT_EQ(dialog.m_strName, "second");
    EXPECT_EQ(dialog.m_nCount, 11);
    EXPECT_EQ(dialog.m_nWidth, 7);
    EXPECT_EQ(dialog.m_strPreview, "Abc");

    ASSERT_FALSE(desktop.Requests().empty());
    // The two earlier failures left requests as well; the last one belongs to the explicit
    // UpdateData.
    const auto& request = desktop.Requests().back();
    ASSERT_EQ(request.kind, ScriptedDesktop::RequestKind::MessageBox);
    EXPECT_EQ(request.messageBox.text, "Please enter an integer.");
    EXPECT_EQ(request.messageBox.caption, AfxGetAppTitle());
    EXPECT_EQ(request.messageBox.buttons, Desktop::Buttons::Ok);
    EXPECT_EQ(request.messageBox.icon, Desktop::Icon::Warning);

    const CWnd* width = dialog.GetDlgItem(kWidth);
    EXPECT_TRUE(TestView::HasFocus(*width));
    // The whole text is selected, so typing replaces the bad entry.
    EXPECT_EQ(TestView::SelectedText(*width), "12a");
}

TEST(DataExchange, EveryTextChangeOfAFailingFieldAsksAgain)
{
    // Typing into another field while the cell width is empty reads all fields, so the
    // message comes at once and the later member keeps its earlier value.
    uitest::TestDesktop desktop;
    // The members start valid, so opening the dialog needs no answer; each of the two changes
    // below needs one.
    ExchangeDialog dialog;
    uitest::Open(dialog);
    desktop.AnswerMessageBox(IDOK);
    dialog.GetDlgItem(kWidth)->SetWindowText("");
    desktop.AnswerMessageBox(IDOK);
    dialog.GetDlgItem(kPreview)->SetWindowText("Abcd");

    EXPECT_EQ(dialog.m_changes, 2);
    EXPECT_EQ(dialog.m_strPreview, "Abc");
    // No answer is left over, which shows that both changes brought up the message.
    EXPECT_EQ(desktop.PendingAnswers(), 0u);
}

TEST(DataExchange, DataExchangeAttachesControlsOnce)
{
    uitest::TestDesktop desktop;
    struct BindingDialog : CDialog {
        BindingDialog() : CDialog(&kTemplate) {}
        CEdit m_edit;
        int m_runs = 0;
        void DoDataExchange(CDataExchange* pDX) override
        {
            ++m_runs;
            // Runs once when the dialog opens and again on UpdateData, so the second call meets a
            // control that is already attached and must leave it so.
            DDX_Control(pDX, kName, m_edit);
        }
    } dialog;
    uitest::Open(dialog);
    dialog.UpdateData(false);
    EXPECT_EQ(dialog.m_runs, 2);
    // The lookup by id returns the member itself, not a separate wrapper, so text set through
    // m_edit reaches the same window.
    EXPECT_EQ(dialog.GetDlgItem(kName), &dialog.m_edit);
    EXPECT_EQ(dialog.m_edit.GetDlgCtrlID(), kName);
    dialog.m_edit.SetWindowText("through the member");
    EXPECT_EQ(Text(dialog, kName), "through the member");
}

} // namespace
