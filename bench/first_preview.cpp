// letterkiln-first-preview: the program's start-up, measured. It is the program (its
// application object runs the main dialog with the settings file of the working
// directory), ended as soon as the preview has been painted for the first time.
#include "FirstPaintProbe.h"

#include "app/CFontSheetApp.h"
#include "ui/CWnd.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

constexpr int kPreviewId = 1033;

CFontSheetApp theApp;

void InstallProbe()
{
    benchprobe::ExitAfterFirstPaint([](const QWidget* widget) {
        const ui::CWnd* wnd = ui::CWnd::FromWidget(widget);
        return wnd && wnd->GetDlgCtrlID() == kPreviewId;
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)

int main(int argc, char** argv)
{
    return ui::AfxWinMain(argc, argv);
}
