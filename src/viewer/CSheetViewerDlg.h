#pragma once
// The sheet viewer: a modal dialog that shows an 8-bit bitmap with its colour table at one
// screen pixel per bitmap pixel. It sizes itself to the bitmap but never beyond the screen; where the bitmap does
// not fit, two scroll bars move the part shown. The bitmap stays the caller's: the viewer
// never deletes it, and the caller frees it once DoModal has returned.

#include "ui/CButton.h"
#include "ui/CDialog.h"
#include "viewer/CViewerScrollBar.h"

namespace gdi {
class IndexedBitmap;
}

class CSheetViewerDlg : public ui::CDialog {
public:
    // A null bitmap gives an empty view: the viewer opens and draws nothing.
    explicit CSheetViewerDlg(const gdi::IndexedBitmap* hBitmap, ui::CWnd* pParent = nullptr);
    ~CSheetViewerDlg() override;

    const gdi::IndexedBitmap* m_hBitmap;  // not owned
    int m_nBitmapHeight = 0;
    int m_nBitmapWidth = 0;
    ui::CRect m_rcView{};  // where the visible part is drawn, client coordinates
    bool m_bInitialized = false;

    ui::CButton m_btnOK;
    CViewerScrollBar m_sbHorz;
    CViewerScrollBar m_sbVert;

    // Sizes the window to the bitmap and the screen and places the controls; nothing
    // before OnInitDialog. The scroll positions stay as they are.
    void RecalcLayout();

protected:
    void DoDataExchange(ui::CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;

    void OnPaint();
    void OnSize(ui::UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()
};
