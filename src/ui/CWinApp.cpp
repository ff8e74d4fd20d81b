#include "ui/CWinApp.h"

#include "ui/AppTitle.h"
#include "ui/CIcon.h"
#include "ui/CWnd.h"
#include "ui/Desktop.h"

#include <QApplication>

namespace ui {
namespace {

CWinApp* g_app = nullptr;

} // namespace

CWinApp::CWinApp()
{
    g_app = this;
}

CWinApp::~CWinApp()
{
    if (g_app == this)
        g_app = nullptr;
}

bool CWinApp::InitInstance()
{
    return true;
}

const std::string& CWinApp::GetAppTitle() const
{
    return AfxGetAppTitle();
}

HICON CWinApp::LoadIcon(int id) const
{
    return CIcon::Load(id);
}

void CWinApp::OnHelp()
{
    const std::string guide = FindUserGuide();
    if (guide.empty() || !Desktop::Current().OpenHelp(guide))
        AfxMessageBox(kUserGuideMissing, MB_OK | MB_ICONWARNING);
}

CWinApp* AfxGetApp()
{
    return g_app;
}

int AfxMessageBox(const std::string& text, UINT type)
{
    CWnd* owner = g_app ? g_app->m_pMainWnd : nullptr;
    if (owner)
        return owner->MessageBox(text, AfxGetAppTitle(), type);
    CWnd none;
    return none.MessageBox(text, AfxGetAppTitle(), type);
}

int AfxWinMain(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (CWinApp* app = AfxGetApp())
        app->InitInstance();
    return 0;
}

} // namespace ui
