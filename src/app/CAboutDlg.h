#pragma once
// The About box (template 100): the icon, the version line and where the user's guide is.

#include "ui/CDialog.h"

class CAboutDlg : public ui::CDialog {
public:
    explicit CAboutDlg(ui::CWnd* pParent = nullptr);
};
