#include "ui/CWinApp.h"

#include "ui/win32/DialogWindow.h"
#include "ui/win32/WideText.h"
#include "ui/win32/Win32Api.h"

namespace ui {

void CWinApp::RegisterAppID(const std::string& appId)
{
    // The task bar groups the program's windows, and pins them, under this id.
    SetCurrentProcessExplicitAppUserModelID(Widen(appId).c_str());
}

int AfxWinMain(int, char**)
{
    // Common controls 6 (the application manifest asks for them): visual styles and the
    // up-down control.
    INITCOMMONCONTROLSEX controls{sizeof(controls),
                                  ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    DialogWindow::PaintedStaticClass();
    if (CWinApp* app = AfxGetApp())
        app->InitInstance();
    return 0;
}

} // namespace ui
