/*
 * Builds a small dialog from a static template, binds its controls to members in DoDataExchange,
 * and counts clicks on the button and the check box through the message map.
 */
#include "support/TestDialog.h"

namespace uitest {

namespace {

using namespace ui;

// WS_GROUP on kRadioA starts the radio group and on kSize ends it, so the order of these entries
// matters.
constexpr ControlTemplate kControls[] = {
    {TestDialog::kName, ControlKind::Edit, "", 7, 7, 80, 12, WS_TABSTOP | WS_BORDER},
    {TestDialog::kShadow, ControlKind::CheckBox, "Shadow?", 7, 22, 60, 10, WS_TABSTOP},
    {TestDialog::kRadioA, ControlKind::RadioButton, "128", 7, 35, 60, 10, WS_GROUP},
    {TestDialog::kRadioB, ControlKind::RadioButton, "256", 7, 47, 60, 10, 0},
    {TestDialog::kSize, ControlKind::Edit, "", 90, 7, 30, 12, WS_TABSTOP | WS_BORDER | WS_GROUP},
    {TestDialog::kSizeSpin, ControlKind::UpDown, "", 120, 7, 10, 12, 0},
    {TestDialog::kGo, ControlKind::PushButton, "Go", 90, 30, 50, 14, WS_TABSTOP | BS_DEFPUSHBUTTON},
};

} // namespace

// The literal is split before "e" because that letter is a hex digit and would be read as part of
// the \x9F escape.
const DialogTemplate TestDialog::kTemplate{950, "Gr\xC3\xBC\xC3\x9F" "e", 150, 64, "MS Sans Serif", 8,
                                           DS_MODALFRAME | WS_CAPTION | WS_SYSMENU, kControls};

TestDialog::TestDialog(CWnd* parent) : CDialog(&kTemplate, parent) {}

void TestDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kSizeSpin, m_spin);
    DDX_Text(pDX, kName, m_name);
    DDX_Text(pDX, kSize, m_size);
    DDX_Check(pDX, kShadow, m_shadow);
}

bool TestDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // m_spin must be bound by DDX_Control before it is used here, so the base class goes first.
    m_spin.SetBuddy(GetDlgItem(kSize));
    m_spin.SetRange(1, 20);
    if (CMenu* menu = GetSystemMenu(false)) {
        menu->AppendMenu(MF_SEPARATOR);
        menu->AppendMenu(MF_STRING, kAbout, "&About...");
    }
    return true;
}

BEGIN_MESSAGE_MAP(TestDialog, CDialog)
    ON_BN_CLICKED(kGo, &TestDialog::OnGo)
    ON_BN_CLICKED(kShadow, &TestDialog::OnShadow)
END_MESSAGE_MAP()

} // namespace uitest
