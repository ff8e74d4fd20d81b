// The main dialog: construction, the binding table, the handler table, the enable rules,
// the sheet format and the edit-change handler.

#include "app/CFontSheetDlg.h"

#include "gdi/CodePage.h"
#include "res/Resources.h"
#include "ui/CDataExchange.h"
#include "ui/CIcon.h"

using namespace res;
using namespace ui;

// The four edits whose text feeds the preview share OnSettingChanged. The check boxes for bold,
// italic and fixed width and the WDL line have no entry here, so their state reaches the members
// only when some other handler calls UpdateData(true).
BEGIN_MESSAGE_MAP(CFontSheetDlg, CDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_BN_CLICKED(IDC_CHOOSE_FONT, &CFontSheetDlg::OnChooseFont)
    ON_BN_CLICKED(IDC_USE_OUTLINE, &CFontSheetDlg::OnToggleOutline)
    ON_BN_CLICKED(IDC_USE_SHADOW, &CFontSheetDlg::OnToggleShadow)
    ON_BN_CLICKED(IDC_GENERATE_WDL, &CFontSheetDlg::OnToggleWdl)
    ON_BN_CLICKED(IDC_BROWSE_OUTPUT, &CFontSheetDlg::OnBrowseOutput)
    ON_BN_CLICKED(IDC_BROWSE_PALETTE, &CFontSheetDlg::OnBrowsePalette)
    ON_BN_CLICKED(IDC_BROWSE_WDL, &CFontSheetDlg::OnBrowseWdl)
    ON_BN_CLICKED(IDC_ABOUT, &CFontSheetDlg::OnAbout)
    ON_BN_CLICKED(IDC_BACK_COLOR, &CFontSheetDlg::OnBackColor)
    ON_BN_CLICKED(IDC_FORE_COLOR, &CFontSheetDlg::OnForeColor)
    ON_BN_CLICKED(IDC_OUTLINE_COLOR, &CFontSheetDlg::OnOutlineColor)
    ON_BN_CLICKED(IDC_SHADOW_COLOR, &CFontSheetDlg::OnShadowColor)
    ON_EN_CHANGE(IDC_SHADOW_SIZE, &CFontSheetDlg::OnSettingChanged)
    ON_BN_CLICKED(IDC_GENERATE, &CFontSheetDlg::OnGenerate)
    ON_EN_CHANGE(IDC_CHAR_WIDTH, &CFontSheetDlg::OnSettingChanged)
    ON_EN_CHANGE(IDC_PREVIEW_TEXT, &CFontSheetDlg::OnSettingChanged)
    ON_EN_CHANGE(IDC_OUTLINE_SIZE, &CFontSheetDlg::OnSettingChanged)
    ON_BN_CLICKED(IDC_FORMAT_128, &CFontSheetDlg::OnFormat128)
    ON_BN_CLICKED(IDC_FORMAT_256, &CFontSheetDlg::OnFormat256)
    ON_BN_CLICKED(IDC_FORMAT_DIGITS, &CFontSheetDlg::OnFormatDigits)
END_MESSAGE_MAP()

namespace {

// The radio button of a sheet format; 0 for a value that has none.
int FormatRadio(int format)
{
    // The 0 for an unknown format is what SetRadio ignores, so such a value can be stored without
    // touching a button.
    switch (format) {
    case kFormat128: return IDC_FORMAT_128;
    case kFormat256: return IDC_FORMAT_256;
    case kFormatDigits: return IDC_FORMAT_DIGITS;
    default: return 0;
    }
}

} // namespace

CFontSheetDlg::CFontSheetDlg(CWnd* pParent) : CDialog(IDD_FONTSHEET_DIALOG, pParent)
{
    // The record's members have their defaults from FontSheetSettings.
    m_hIcon = LoadIcon(IDR_MAINFRAME);
    // The dialog is itself the settings record, so the preview paints from the live members, with
    // no copy to keep in step. They change only when an exchange or a command writes them, which
    // is why handlers read the controls before repainting.
    m_preview.m_pOwner = this;
    m_preview.m_pKeptFont = &m_previewFont;
    m_hBrowseIcon = LoadIcon(IDI_BROWSE);
    m_hColorIcon = LoadIcon(IDI_COLOR);
}

CFontSheetDlg::~CFontSheetDlg() = default;

// Runs in both directions: UpdateData(true) copies the controls into the members,
// UpdateData(false) the members into the controls. Each call moves every value listed, so a member
// changed in code must be shown with UpdateData(false) before anything calls UpdateData(true), or
// the control's old content overwrites it. The format radios are not exchanged; SetFormat keeps
// them in step with m_nFormat.
void CFontSheetDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SPIN_CHAR_WIDTH, m_spinCharWidth);
    DDX_Control(pDX, IDC_BROWSE_PALETTE, m_btnBrowsePalette);
    DDX_Control(pDX, IDC_BROWSE_OUTPUT, m_btnBrowseOutput);
    DDX_Control(pDX, IDC_FORE_COLOR, m_btnForeColor);
    DDX_Control(pDX, IDC_BACK_COLOR, m_btnBackColor);
    DDX_Control(pDX, IDC_SPIN_SHADOW_SIZE, m_spinShadowSize);
    DDX_Control(pDX, IDC_SPIN_OUTLINE_SIZE, m_spinOutlineSize);
    DDX_Control(pDX, IDC_OUTLINE_COLOR_LABEL, m_lblOutlineColor);
    DDX_Control(pDX, IDC_WDL_FILE_LABEL, m_lblWdlFile);
    DDX_Control(pDX, IDC_BROWSE_WDL, m_btnBrowseWdl);
    DDX_Control(pDX, IDC_SHADOW_COLOR_LABEL, m_lblShadowColor);
    DDX_Control(pDX, IDC_SHADOW_COLOR, m_btnShadowColor);
    DDX_Control(pDX, IDC_SWATCH_SHADOW, m_swatchShadow);
    DDX_Control(pDX, IDC_PREVIEW, m_preview);
    DDX_Control(pDX, IDC_OUTLINE_COLOR, m_btnOutlineColor);
    DDX_Control(pDX, IDC_SWATCH_OUTLINE, m_swatchOutline);
    DDX_Control(pDX, IDC_SWATCH_FORE, m_swatchFore);
    DDX_Control(pDX, IDC_SWATCH_BACK, m_swatchBack);

    DDX_Check(pDX, IDC_FIXED_ONLY, m_bFixedOnly);
    DDX_Text(pDX, IDC_FACE_NAME, m_strFaceName);
    DDX_Text(pDX, IDC_POINT_SIZE, m_nPointSize);
    DDX_Check(pDX, IDC_BOLD, m_bBold);
    DDX_Check(pDX, IDC_ITALIC, m_bItalic);
    DDX_Check(pDX, IDC_GENERATE_WDL, m_bGenerateWdl);
    DDX_Text(pDX, IDC_OUTPUT_FILE, m_strOutputFile);
    DDX_Text(pDX, IDC_PALETTE_FILE, m_strPaletteFile);
    DDX_Check(pDX, IDC_USE_OUTLINE, m_bUseOutline);
    DDX_Check(pDX, IDC_USE_SHADOW, m_bUseShadow);
    DDX_Text(pDX, IDC_WDL_FILE, m_strWdlFile);
    DDX_Text(pDX, IDC_SHADOW_SIZE, m_nShadowSize);
    DDX_Text(pDX, IDC_OUTLINE_SIZE, m_nOutlineSize);
    DDX_Text(pDX, IDC_WDL_LINE, m_strWdlLine);
    DDX_Text(pDX, IDC_CHAR_WIDTH, m_nCharWidth);
    // The preview text is bytes of the font's character set, as the sheet's codes are.
    const gdi::CodePage page(m_pLogFont ? m_pLogFont->lfCharSet : std::uint8_t(gdi::DEFAULT_CHARSET));
    // The code page follows the current font description, or the default character set while there
    // is none, so a font with another character set changes how the same bytes are shown and read
    // back.
    DDX_Text(pDX, IDC_PREVIEW_TEXT, m_strPreviewText, page);
}

void CFontSheetDlg::Reporter::ShowMessage(const std::string& text)
{
    m_dialog.MessageBox(text);
}

void CFontSheetDlg::RepaintPreview()
{
    // UpdateWindow paints at once, but only if something is invalid, so Invalidate has to come
    // first.
    m_preview.Invalidate(true);
    m_preview.UpdateWindow();
}

void CFontSheetDlg::EnableControl(int id, bool enable)
{
    // Looking the control up by id also covers labels and group boxes that have no member; an id
    // with no control is skipped.
    if (CWnd* control = GetDlgItem(id))
        control->EnableWindow(enable);
}

void CFontSheetDlg::SetRadio(int id, int state)
{
    if (CWnd* radio = id ? GetDlgItem(id) : nullptr)
        CButton::SetCheckOf(radio, state);
}

std::string CFontSheetDlg::SizeFieldText() const
{
    // Takes the text from the field itself, which may differ from m_nPointSize until the next
    // exchange; the number serves only when the control does not exist.
    const CWnd* field = GetDlgItem(IDC_POINT_SIZE);
    return field ? field->GetWindowText() : std::to_string(m_nPointSize);
}

void CFontSheetDlg::EnablePaletteControls(bool enable)
{
    for (int id : {IDC_FORE_LABEL, IDC_BACK_LABEL, IDC_FORE_COLOR, IDC_BACK_COLOR,
                   IDC_OUTLINE_GROUP, IDC_USE_OUTLINE, IDC_SHADOW_GROUP, IDC_USE_SHADOW,
                   IDC_CHAR_WIDTH, IDC_CHAR_WIDTH_LABEL, IDC_SPIN_CHAR_WIDTH})
        EnableControl(id, enable);
    // Must come before the toggles: both start with UpdateData(true), which would otherwise
    // replace the members with whatever the controls still held.
    UpdateData(false);
    if (enable) {
        // The toggles decide the dependent controls from their check boxes, so enabling the
        // palette controls does not enable the outline size when the outline is off.
        OnToggleOutline();
        OnToggleShadow();
        return;
    }
    // With the palette controls off, the dependent controls go off whatever the check boxes say;
    // the boxes keep their state for the next enable.
    for (int id : {IDC_OUTLINE_COLOR_LABEL, IDC_OUTLINE_COLOR, IDC_SHADOW_COLOR_LABEL,
                   IDC_SHADOW_COLOR, IDC_SHADOW_SIZE_LABEL, IDC_SHADOW_SIZE,
                   IDC_OUTLINE_SIZE_LABEL, IDC_OUTLINE_SIZE})
        EnableControl(id, false);
}

void CFontSheetDlg::OnToggleOutline()
{
    // Brings in the new state of the check box, which m_bUseOutline does not have yet when the
    // click arrives. The box itself is not in the list below, so it can be ticked again.
    UpdateData(true);
    const bool enable = m_bUseOutline != 0;
    for (int id : {IDC_OUTLINE_SIZE_LABEL, IDC_OUTLINE_SIZE, IDC_OUTLINE_COLOR_LABEL,
                   IDC_OUTLINE_COLOR})
        EnableControl(id, enable);
    RepaintPreview();
}

void CFontSheetDlg::OnToggleShadow()
{
    UpdateData(true);
    const bool enable = m_bUseShadow != 0;
    for (int id : {IDC_SHADOW_COLOR_LABEL, IDC_SHADOW_COLOR, IDC_SHADOW_SIZE_LABEL,
                   IDC_SHADOW_SIZE})
        EnableControl(id, enable);
    RepaintPreview();
}

// Follows the same pattern as the other toggles but leaves the preview alone, and the WDL line
// stays as it is.
void CFontSheetDlg::OnToggleWdl()
{
    UpdateData(true);
    const bool enable = m_bGenerateWdl != 0;
    for (int id : {IDC_WDL_FILE_LABEL, IDC_BROWSE_WDL, IDC_WDL_FILE})
        EnableControl(id, enable);
}

void CFontSheetDlg::SetFormat(int format)
{
    // Asking for the stored format changes no radio, so this call cannot be used to show the
    // current one.
    if (format == m_nFormat)
        return;
    // The old radio is found from m_nFormat, so it must be cleared before the new value is stored.
    // Going from kFormat128 to kFormat256 clears IDC_FORMAT_128, stores the format, then checks
    // IDC_FORMAT_256.
    SetRadio(FormatRadio(m_nFormat), BST_UNCHECKED);
    m_nFormat = format;
    SetRadio(FormatRadio(m_nFormat), BST_CHECKED);
}

void CFontSheetDlg::OnFormat128() { SetFormat(kFormat128); }
void CFontSheetDlg::OnFormat256() { SetFormat(kFormat256); }
void CFontSheetDlg::OnFormatDigits() { SetFormat(kFormatDigits); }

void CFontSheetDlg::OnSettingChanged()
{
    // The preview paints from the members, so the edited text must be read into them before the
    // repaint.
    UpdateData(true);
    RepaintPreview();
}
