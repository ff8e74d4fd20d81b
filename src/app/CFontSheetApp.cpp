#include "app/CFontSheetApp.h"

#include "app/CFontSheetDlg.h"

BEGIN_MESSAGE_MAP(CFontSheetApp, ui::CWinApp)
    ON_COMMAND(ui::ID_HELP, &ui::CWinApp::OnHelp)
END_MESSAGE_MAP()

bool CFontSheetApp::InitInstance()
{
    // Qt's widgets already have the raised and sunken look the dialogs expect.
    CFontSheetDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return false;
}
