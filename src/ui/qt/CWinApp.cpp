#include "ui/CWinApp.h"

#include <QApplication>

namespace ui {

void CWinApp::RegisterAppID(const std::string& appId)
{
    // Wayland compositors match a window to its desktop entry by this name (X11 desktops
    // use the window class).
    QGuiApplication::setDesktopFileName(QString::fromStdString(appId));
}

int AfxWinMain(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (CWinApp* app = AfxGetApp())
        app->InitInstance();
    return 0;
}

} // namespace ui
