/*
 * Registers the latest constructed application object in g_app, through which AfxMessageBox finds
 * the main window to own its boxes; a failed help request is reported the same way.
 */
#include "ui/CWinApp.h"

#include "ui/AppTitle.h"
#include "ui/CIcon.h"
#include "ui/CWnd.h"
#include "ui/Desktop.h"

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
    // A later object may have taken the slot; its registration must survive this destructor.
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

void CWinApp::SetAppID(const std::string& appId)
{
    m_appId = appId;
    RegisterAppID(appId);
}

void CWinApp::OnHelp()
{
    // Captures nothing, so it can still run after OnHelp has returned.
    const auto notOpened = [] { AfxMessageBox(kUserGuideMissing, MB_OK | MB_ICONWARNING); };
    const std::string guide = FindUserGuide();
    if (guide.empty() || !Desktop::Current().OpenHelp(guide, notOpened))
        notOpened();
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

} // namespace ui
