// letterkiln-first-preview: the program's start-up, measured. Its main is the program's
// (display check, resources, the application object running the main dialog with the
// settings file of the working directory); the process ends as soon as the preview has
// been painted for the first time.
#include "FirstPaintProbe.h"

#include "app/CFontSheetApp.h"
#include "ui/DisplayCheck.h"
#include "res/Resources.h"
#include "ui/CWnd.h"
#include "ui/qt/QtWindow.h"
#include "ui/ResourceTable.h"

#include <QCoreApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

CFontSheetApp theApp;

void InstallProbe()
{
    benchprobe::ExitAfterFirstPaint([](const QWidget* widget) {
        const ui::CWnd* wnd = ui::CWnd::FromHandle(ui::ToHandle(widget));
        return wnd && wnd->GetDlgCtrlID() == res::IDC_PREVIEW;
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)

int main(int argc, char** argv)
{
    if (const std::optional<std::string> problem = ui::DisplayProblem("letterkiln-first-preview")) {
        std::fprintf(stderr, "%s\n", problem->c_str());
        return 1;
    }
    ui::RegisterResources(res::ProgramResources());
    return ui::AfxWinMain(argc, argv);
}
