// The scripted desktop: it records requests, answers them from its queue, runs a
// sub-dialog through a test action, and reports a script that goes wrong.

#include "UiTestSupport.h"

#include "ui/CDataExchange.h"
#include "ui/CWinApp.h"
#include "ui/qt/QtWindow.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace ui;

// Queues answers on a scripted desktop, triggers the requests that use them, then checks both the
// returned values and the recorded requests. An answer has to be queued before the call that needs
// it, and answers are taken in queue order. The child template and its dialog class supply one
// integer field with OK and Cancel for the modal runs. One test passes its own failure callback,
// so that errors in the script become strings it can compare.
enum : int { kValue = 401 };

constexpr ControlTemplate kChildControls[] = {
    {kValue, ControlKind::Edit, "", 7, 7, 40, 12, WS_TABSTOP | WS_BORDER},
    {IDOK, ControlKind::PushButton, "OK", 60, 7, 50, 14, WS_TABSTOP | BS_DEFPUSHBUTTON},
    {IDCANCEL, ControlKind::PushButton, "Cancel", 60, 24, 50, 14, WS_TABSTOP},
};
constexpr DialogTemplate kChildTemplate{905, "Child", 120, 45, "MS Sans Serif", 8,
                                        DS_MODALFRAME | WS_CAPTION | WS_SYSMENU, kChildControls};

class ChildDialog : public CDialog {
public:
    explicit ChildDialog(CWnd* parent) : CDialog(&kChildTemplate, parent) {}
    // The exchange carries this value both ways: 5 is shown in the field when the dialog opens,
    // and the edited 42 is stored back on OK.
    std::int32_t m_nValue = 5;
    bool m_initialised = false;
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, kValue, m_nValue); }
    bool OnInitDialog() override
    {
        m_initialised = true;
        return CDialog::OnInitDialog();
    }
};

TEST(ScriptedDesktop, AnswersMessageBoxesAndRecordsThem)
{
    uitest::TestDesktop desktop;
    CWnd owner;
    desktop.AnswerMessageBox(IDNO);
    desktop.AnswerMessageBox(IDOK);
    EXPECT_EQ(owner.MessageBox("Do you really want to quit?", "Letterkiln", MB_YESNO), IDNO);
    EXPECT_EQ(AfxMessageBox("Could not read from the palette file."), IDOK);

    ASSERT_EQ(desktop.Requests().size(), 2u);
    const auto& quit = desktop.Requests()[0].messageBox;
    EXPECT_EQ(quit.text, "Do you really want to quit?");
    EXPECT_EQ(quit.caption, "Letterkiln");
    EXPECT_EQ(quit.buttons, Desktop::Buttons::YesNo);
    // MB_YESNO alone names neither a default button nor an icon, so the first button, Yes, is the
    // default and the icon is None.
    EXPECT_EQ(quit.defaultButton, IDYES);
    EXPECT_EQ(quit.icon, Desktop::Icon::None);
    const auto& fail = desktop.Requests()[1].messageBox;
    // AfxMessageBox is given no caption here, so the application title takes its place.
    EXPECT_EQ(fail.caption, AfxGetAppTitle());
    EXPECT_EQ(fail.buttons, Desktop::Buttons::Ok);
}

TEST(ScriptedDesktop, RunsASubDialogThroughTheTestAction)
{
    uitest::TestDesktop desktop;
    CDialog parent(&kChildTemplate);
    // The parent is opened without DoModal and leaves no request behind, which is why exactly one
    // is expected after the child's run.
    uitest::Open(parent);

    ChildDialog child(&parent);
    desktop.AnswerModal([](CDialog& d) {
        // The cast holds because this action is consumed by child.DoModal() below, and child is a
        // ChildDialog.
        auto& c = static_cast<ChildDialog&>(d);
        EXPECT_TRUE(c.m_initialised);
        EXPECT_EQ(c.GetDlgItem(kValue)->GetWindowText(), "5");
        c.GetDlgItem(kValue)->SetWindowText("42");
        QTest::keyClick(uitest::Widget(c, kValue), Qt::Key_Return);  // the default OK
    });
    EXPECT_EQ(child.DoModal(), IDOK);
    EXPECT_EQ(child.m_nValue, 42);
    EXPECT_EQ(ui::DialogWidgetOf(child), nullptr);  // the window is gone after the run
    ASSERT_EQ(desktop.Requests().size(), 1u);
    EXPECT_EQ(desktop.Requests()[0].kind, ScriptedDesktop::RequestKind::Modal);
    EXPECT_EQ(desktop.Requests()[0].templateId, 905);

    // Cancel by Escape; a field that does not read keeps OK from ending the dialog.
    desktop.AnswerModal([&desktop](CDialog& d) {
        d.GetDlgItem(kValue)->SetWindowText("x");
        // Queued inside the action, whose own answer is already in use, so the message box raised
        // by the next click finds this one.
        desktop.AnswerMessageBox(IDOK);
        QTest::mouseClick(uitest::Widget(d, IDOK), Qt::LeftButton);
        EXPECT_FALSE(d.IsEnded());
        QTest::keyClick(uitest::Widget(d, kValue), Qt::Key_Escape);
    });
    EXPECT_EQ(child.DoModal(), IDCANCEL);
    // The rejected "x" and the Escape both leave the member alone, so it keeps 42 from the first
    // run.
    EXPECT_EQ(child.m_nValue, 42);
    EXPECT_EQ(desktop.Requests().back().messageBox.text, "Please enter an integer.");
}

TEST(ScriptedDesktop, ReportsAScriptThatGoesWrong)
{
    std::vector<std::string> failures;
    {
        // The inner scope matters: the unused answer is reported when the desktop is destroyed, so
        // the failures are counted after the block, in a vector that outlives it.
        ScriptedDesktop desktop([&](const std::string& m) { failures.push_back(m); });
        CWnd owner;
        // No answer queued: reported, and the safe answer comes back.
        EXPECT_EQ(owner.MessageBox("Question?", "T", MB_YESNO), IDNO);
        // An answer of another kind.
        desktop.AnswerOpenFile("/tmp/x.bmp");
        EXPECT_EQ(owner.MessageBox("Note", "T", MB_OK), IDOK);
        // The mismatched message box did not consume the file answer; it is still queued and is
        // returned here.
        EXPECT_EQ(desktop.GetOpenFileName(&owner, {}), std::optional<std::string>("/tmp/x.bmp"));
        // An action that leaves the dialog open.
        ChildDialog child(nullptr);
        desktop.AnswerModal([](CDialog&) {});
        EXPECT_EQ(child.DoModal(), IDCANCEL);
        // An answer never asked for.
        desktop.AnswerMessageBox(IDOK);
    }
    // One failure per mistake, in order: no answer, wrong kind, dialog left open, answer left
    // over.
    ASSERT_EQ(failures.size(), 4u);
    EXPECT_NE(failures[0].find("Question?"), std::string::npos);
    EXPECT_NE(failures[2].find("left modal dialog 905 open"), std::string::npos);
    EXPECT_NE(failures[3].find("never asked for"), std::string::npos);
}

TEST(ScriptedDesktop, RecordsFileAndFontRequests)
{
    uitest::TestDesktop desktop;
    CWnd owner;
    // An empty optional plays the user cancelling the file dialog, so the call below returns no
    // name.
    desktop.AnswerOpenFile(std::nullopt);
    Desktop::FontChoice choice;
    choice.logFont.lfHeight = -14;
    choice.pointSizeTenths = 105;
    desktop.AnswerChooseFont(choice);

    Desktop::OpenFileRequest file;
    file.initialName = "Sheet.bmp";
    file.filter = "Windows Bitmap Files (*.bmp)|*.bmp|All Files (*.*)|*.*||";
    file.flags = 0x20000E;
    EXPECT_FALSE(Desktop::Current().GetOpenFileName(&owner, file));
    Desktop::FontRequest font;
    font.fixedPitchOnly = true;
    const auto chosen = Desktop::Current().ChooseFont(&owner, font);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->pointSizeTenths, 105);

    ASSERT_EQ(desktop.Requests().size(), 2u);
    EXPECT_EQ(desktop.Requests()[0].openFile.flags, 0x20000Eu);
    EXPECT_EQ(desktop.Requests()[0].openFile.initialName, "Sheet.bmp");
    EXPECT_TRUE(desktop.Requests()[1].font.fixedPitchOnly);
}

} // namespace
