/*
 * Shows a bitmap in a dialog that sizes itself and its controls around it. OnInitDialog and OnSize
 * both lead to RecalcLayout, which measures the window and controls, moves them, sets up the
 * scroll bars and stores the view rectangle. OnPaint depends on that rectangle and on the bars'
 * positions to choose which part of the bitmap to copy, and the bitmap has to stay alive for as
 * long as the dialog can paint.
 */
#include "viewer/CSheetViewerDlg.h"

#include "gdi/IndexedBitmap.h"
#include "res/Resources.h"
#include "ui/CDataExchange.h"
#include "ui/CPaintDC.h"
#include "ui/MessageMap.h"
#include "ui/SystemMetrics.h"
#include "viewer/ViewerLayout.h"

namespace {

ui::CRect ClientRectOf(const ui::CWnd& wnd)
{
    ui::CRect rect;
    wnd.GetClientRect(&rect);
    return rect;
}

ui::CRect WindowRectOf(const ui::CWnd& wnd)
{
    ui::CRect rect;
    wnd.GetWindowRect(&rect);
    return rect;
}

void MoveTo(ui::CWnd& wnd, const ui::CRect& rect)
{
    wnd.MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), true);
}

} // namespace

BEGIN_MESSAGE_MAP(CSheetViewerDlg, ui::CDialog)
    ON_WM_PAINT()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CSheetViewerDlg::CSheetViewerDlg(const gdi::IndexedBitmap* hBitmap, ui::CWnd* pParent)
    : CDialog(res::IDD_SHEET_VIEWER, pParent), m_hBitmap(hBitmap)
{
    if (m_hBitmap) {
        m_nBitmapHeight = m_hBitmap->Height();
        m_nBitmapWidth = m_hBitmap->Width();
    }
}

CSheetViewerDlg::~CSheetViewerDlg() = default;

void CSheetViewerDlg::DoDataExchange(ui::CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, ui::IDOK, m_btnOK);
    DDX_Control(pDX, res::IDC_VIEWER_HSCROLL, m_sbHorz);
    DDX_Control(pDX, res::IDC_VIEWER_VSCROLL, m_sbVert);
}

bool CSheetViewerDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_bInitialized = true;
    RecalcLayout();
    return true;
}

void CSheetViewerDlg::OnOK()
{
    CDialog::OnOK();
}

void CSheetViewerDlg::OnSize(ui::UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    RecalcLayout();
}

void CSheetViewerDlg::RecalcLayout()
{
    // A size notification can come before OnInitDialog has finished with the base class. The
    // layout measures and moves the OK button and both bars, so it waits until the flag is set.
    if (!m_bInitialized)
        return;

    const ui::CRect window = WindowRectOf(*this);
    const ui::CRect client = ClientRectOf(*this);
    const ui::CRect ok = WindowRectOf(m_btnOK);

    ViewerLayoutInput input;
    input.bitmapWidth = m_nBitmapWidth;
    input.bitmapHeight = m_nBitmapHeight;
    input.screenWidth = ui::GetSystemMetrics(ui::SM_CXFULLSCREEN);
    input.screenHeight = ui::GetSystemMetrics(ui::SM_CYFULLSCREEN);
    // The difference is what borders and caption add: a window 408 wide with a client area of 400
    // has a frame width of 8.
    input.frameWidth = window.Width() - client.Width();
    input.frameHeight = window.Height() - client.Height();
    input.okWidth = ok.Width();
    input.okHeight = ok.Height();
    input.vbarWidth = WindowRectOf(m_sbVert).Width();
    input.hbarHeight = WindowRectOf(m_sbHorz).Height();

    const ViewerLayout layout = ComputeViewerLayout(input);
    g_nViewPageX = layout.viewWidth;
    g_nViewPageY = layout.viewHeight;

    // The window keeps its top-left corner unless that would put part of it, OK or a
    // bar perhaps, off the screen. The resize sends a size notification that runs this
    // layout again; with the same inputs it asks for the size and place the window
    // already has, which ends the chain.
    const ui::CRect area = ui::GetWorkArea();
    // An empty work area leaves nothing to fit the window into, so its present corner is kept.
    const ui::CPoint topLeft =
        area.IsEmpty() ? ui::CPoint{window.left, window.top}
                       : PlaceViewerWindow(ui::CPoint{window.left, window.top},
                                           layout.windowWidth, layout.windowHeight, area);
    MoveWindow(topLeft.x, topLeft.y, layout.windowWidth, layout.windowHeight, true);

    // The client width is read afresh, because the move above may have changed it since it was
    // first measured.
    const ViewerPlacement place =
        PlaceViewerControls(input, layout, ClientRectOf(*this).Width());
    m_rcView = place.view;
    MoveTo(m_btnOK, place.ok);
    MoveTo(m_sbVert, place.vbar);
    MoveTo(m_sbHorz, place.hbar);

    m_sbVert.EnableScrollBar(place.vbarEnabled ? ui::ESB_ENABLE_BOTH : ui::ESB_DISABLE_BOTH);
    m_sbHorz.EnableScrollBar(place.hbarEnabled ? ui::ESB_ENABLE_BOTH : ui::ESB_DISABLE_BOTH);
    m_sbVert.SetScrollRange(0, layout.rangeMaxY, true);
    m_sbHorz.SetScrollRange(0, layout.rangeMaxX, true);
    m_sbVert.SetScrollLimits(layout.limitX, layout.limitY);
    m_sbHorz.SetScrollLimits(layout.limitX, layout.limitY);

    // Comes last, so that the immediate repaint uses the new view rectangle and bar settings.
    Invalidate(true);
    UpdateWindow();
}

void CSheetViewerDlg::OnPaint()
{
    // Made before the early return, since Windows keeps sending WM_PAINT until the painting has
    // been begun and ended.
    ui::CPaintDC dc(this);
    // The bitmap is the source of the copy; without one the view stays background.
    if (!m_hBitmap)
        return;
    // The bars' positions are the offset into the bitmap: with the horizontal bar at 40, the
    // view's left edge shows column 40.
    dc.DrawBitmap(m_rcView.left, m_rcView.top, m_rcView.Width(), m_rcView.Height(), *m_hBitmap,
                  m_sbHorz.m_nPosX, m_sbVert.m_nPosY);
}
