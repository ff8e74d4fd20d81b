/*
 * Binds the dialog to its template; CDialog supplies the behaviour.
 */
#include "app/CAboutDlg.h"

#include "res/Resources.h"

CAboutDlg::CAboutDlg(ui::CWnd* pParent) : ui::CDialog(res::IDD_ABOUTBOX, pParent) {}
