#pragma once
// The colour picker: a modal dialog (template 130) that shows the palette of a settings
// record in a CPaletteGrid and hands back the chosen entry. It changes nothing in the
// record. After DoModal() == IDOK the choice is m_grid.m_nSelected.

#include "picker/CPaletteGrid.h"
#include "ui/CButton.h"
#include "ui/CDialog.h"
#include "ui/CStatic.h"

struct FontSheetSettings;

class CColorPickerDlg : public ui::CDialog {
public:
    // pOwner's palette is shown with entry nIndex selected (-1: none).
    CColorPickerDlg(const FontSheetSettings* pOwner, int nIndex, ui::CWnd* pParent = nullptr);
    ~CColorPickerDlg() override;

    ui::CButton m_btnOK;
    ui::CButton m_btnCancel;
    ui::CStatic m_stcPalette;
    CPaletteGrid m_grid;

    // Binds the controls, then lays the dialog out around a grid whose client area is
    // exactly the palette pattern; the focus goes to OK.
    bool OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(ui::CDataExchange* pDX) override;
};
