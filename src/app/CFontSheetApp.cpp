#include "app/CFontSheetApp.h"

#include "app/CFontSheetDlg.h"

BEGIN_MESSAGE_MAP(CFontSheetApp, ui::CWinApp)
    ON_COMMAND(ui::ID_HELP, &ui::CWinApp::OnHelp)
END_MESSAGE_MAP()

bool CFontSheetApp::InitInstance()
{
    // The controls already have the raised and sunken look the dialogs expect.
    // The window system matches the program's windows to its desktop entry and icon.
    SetAppID(LETTERKILN_APP_ID);
    CFontSheetDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return false;
}
