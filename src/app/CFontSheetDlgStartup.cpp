// The main dialog's start and end: OnInitDialog, the settings file and the remembered
// palette, the system menu and the About box, the minimized picture, and the confirmed
// quit that saves the settings.

#include "app/CFontSheetDlg.h"

#include "app/CAboutDlg.h"
#include "res/Resources.h"
#include "settings/SettingsFile.h"
#include "settings/StartUp.h"
#include "sheet/FontChoice.h"
#include "ui/CPaintDC.h"
#include "ui/ResourceTable.h"
#include "ui/SystemMetrics.h"

using namespace res;
using namespace ui;

namespace {

// The About item's command in the system menu.
constexpr UINT IDM_ABOUTBOX = 0x0010;

} // namespace

bool CFontSheetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    const std::string aboutItem = ui::LoadStringResource(IDS_ABOUTBOX);
    if (!aboutItem.empty()) {
        if (CMenu* menu = GetSystemMenu(false)) {
            menu->AppendMenu(MF_SEPARATOR);
            menu->AppendMenu(MF_STRING, IDM_ABOUTBOX, aboutItem);
        }
    }

    SetIcon(m_hIcon, true);
    SetIcon(m_hIcon, false);

    m_spinShadowSize.SetBuddy(GetDlgItem(IDC_SHADOW_SIZE));
    m_spinShadowSize.SetRangePacked(CSpinButtonCtrl::PackRange(kMinShadowSize, kMaxShadowSize));
    m_spinOutlineSize.SetBuddy(GetDlgItem(IDC_OUTLINE_SIZE));
    m_spinOutlineSize.SetRangePacked(CSpinButtonCtrl::PackRange(kMinOutlineSize, kMaxOutlineSize));
    m_spinCharWidth.SetBuddy(GetDlgItem(IDC_CHAR_WIDTH));
    m_spinCharWidth.SetRangePacked(CSpinButtonCtrl::PackRange(kMinCharWidth, kMaxCharWidth));

    for (CButton* button : {&m_btnBackColor, &m_btnForeColor, &m_btnOutlineColor, &m_btnShadowColor})
        button->SetIcon(m_hColorIcon);
    for (CButton* button : {&m_btnBrowsePalette, &m_btnBrowseOutput, &m_btnBrowseWdl})
        button->SetIcon(m_hBrowseIcon);

    StartFromSettings();
    return true;
}

void CFontSheetDlg::ColorSwatchesFromPalette()
{
    m_swatchBack.SetColorFromPalette(m_palette.data(), m_nBackIndex);
    m_swatchFore.SetColorFromPalette(m_palette.data(), m_nForeIndex);
    m_swatchOutline.SetColorFromPalette(m_palette.data(), m_nOutlineIndex);
    m_swatchShadow.SetColorFromPalette(m_palette.data(), m_nShadowIndex);
}

void CFontSheetDlg::StartFromSettings()
{
    StartUpSteps steps;
    // Without a stored font, the dialog's own: its description names the face actually
    // found here, so the Name field never shows one that does not exist.
    steps.dialogFontWhenNone = GetFont().has_value();
    steps.setFormat = [this](std::int32_t format) { SetFormat(format); };
    steps.settingsLoaded = [this](const StartUpResult& result) {
        if (result.paletteLoaded)
            ColorSwatchesFromPalette();
        EnablePaletteControls(result.paletteLoaded);
        UpdateData(false);
    };
    // The controls show the font, and the names carry the size as the field shows it.
    steps.fontTaken = [this] {
        UpdateData(false);
        UpdateData(true);
    };
    steps.sizeText = [this] { return SizeFieldText(); };
    StartFromSettingsFile(std::string(kSettingsFileName), *this, m_reporter, steps);
    if (m_pLogFont)
        UpdateData(false);
}

void CFontSheetDlg::SaveSettings()
{
    // A settings file that cannot be written ends the program all the same.
    (void)SaveSettingsFile(std::string(kSettingsFileName), *this);
}

void CFontSheetDlg::OnCancel()
{
    if (MessageBox("Do you really want to quit?", "Letterkiln", MB_YESNO | MB_DEFBUTTON1) != IDYES)
        return;
    UpdateData(true);
    SaveSettings();
    CDialog::OnCancel();
}

void CFontSheetDlg::ShowAboutBox()
{
    CAboutDlg about(this);
    about.DoModal();
}

void CFontSheetDlg::OnAbout()
{
    ShowAboutBox();
}

void CFontSheetDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
    if ((nID & 0xFFF0) == IDM_ABOUTBOX)
        ShowAboutBox();
    else
        CDialog::OnSysCommand(nID, lParam);
}

void CFontSheetDlg::OnPaint()
{
    if (!IsIconic()) {
        Default();
        return;
    }
    CPaintDC dc(this);
    dc.EraseBackground();
    CRect client;
    GetClientRect(&client);
    const int x = (client.Width() - GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (client.Height() - GetSystemMetrics(SM_CYICON) + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

HICON CFontSheetDlg::OnQueryDragIcon()
{
    return m_hIcon;
}
