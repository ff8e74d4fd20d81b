#include "app/CFontSheetApp.h"

#include "app/CFontSheetDlg.h"

#include <QGuiApplication>

BEGIN_MESSAGE_MAP(CFontSheetApp, ui::CWinApp)
    ON_COMMAND(ui::ID_HELP, &ui::CWinApp::OnHelp)
END_MESSAGE_MAP()

bool CFontSheetApp::InitInstance()
{
    // Qt's widgets already have the raised and sunken look the dialogs expect.
    // The desktop entry's name lets a Wayland compositor match the window to the entry and
    // its icon (X11 desktops use the window class).
    QGuiApplication::setDesktopFileName(QStringLiteral(LETTERKILN_APP_ID));
    CFontSheetDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return false;
}
