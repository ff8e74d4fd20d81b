/*
 * Seeds the palette grid with a record and a starting index, then sizes the dialog around it. The
 * constructor only stores values in the grid member, before any window is created. Once the
 * controls are bound, OnInitDialog measures the live windows, passes the sizes to
 * ComputePickerLayout and moves every window to the result.
 */
#include "picker/CColorPickerDlg.h"

#include "picker/PaletteGridGeometry.h"
#include "res/Resources.h"
#include "ui/CDataExchange.h"

namespace {

void MoveWindowTo(ui::CWnd& wnd, const ui::CRect& rect)
{
    wnd.MoveWindow(rect.left, rect.top, rect.Width(), rect.Height());
}

} // namespace

CColorPickerDlg::CColorPickerDlg(const FontSheetSettings* pOwner, int nIndex, ui::CWnd* pParent)
    : CDialog(res::IDD_COLOR_PICKER, pParent)
{
    m_grid.m_pOwner = pOwner;
    m_grid.m_nSelected = nIndex;
}

CColorPickerDlg::~CColorPickerDlg() = default;

void CColorPickerDlg::DoDataExchange(ui::CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    ui::DDX_Control(pDX, ui::IDOK, m_btnOK);
    ui::DDX_Control(pDX, ui::IDCANCEL, m_btnCancel);
    ui::DDX_Control(pDX, res::IDC_PICKER_LABEL, m_stcPalette);
    ui::DDX_Control(pDX, res::IDC_PICKER_GRID, m_grid);
}

bool CColorPickerDlg::OnInitDialog()
{
    // Must run first: the measurements below need the controls already bound to their windows.
    CDialog::OnInitDialog();

    // Everything but the label's and OK's sizes comes from the live windows, so the grid's
    // client area is the pattern's size whatever frame the window system draws.
    PickerMeasures m;
    ui::CRect window;
    ui::CRect client;
    m_stcPalette.GetWindowRect(&window);
    m.labelW = window.Width();
    m.labelH = window.Height();
    m_grid.GetWindowRect(&window);
    m_grid.GetClientRect(&client);
    m.gridFrameW = window.Width() - client.Width();
    m.gridFrameH = window.Height() - client.Height();
    GetWindowRect(&window);
    GetClientRect(&client);
    m.dialogFrameW = window.Width() - client.Width();
    m.dialogFrameH = window.Height() - client.Height();
    // Kept because window is reused for OK's size; the dialog's top-left corner must survive for
    // the move.
    const ui::CRect dialogRect = window;
    m_btnOK.GetWindowRect(&window);
    m.okW = window.Width();
    m.okH = window.Height();

    const PickerLayout layout = ComputePickerLayout(m);
    MoveWindow(dialogRect.left, dialogRect.top, layout.dialogW, layout.dialogH);
    MoveWindowTo(m_stcPalette, layout.label);
    MoveWindowTo(m_grid, layout.grid);
    MoveWindowTo(m_btnOK, layout.ok);
    MoveWindowTo(m_btnCancel, layout.cancel);
    return true;
}

// Nothing to copy here, since the grid updates m_nSelected on each selecting click; a double click
// in the grid also ends here.
void CColorPickerDlg::OnOK()
{
    CDialog::OnOK();
}
