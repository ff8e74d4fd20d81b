// letterkiln-bare-dialog: the floor of the program's start-up. The dialog framework alone
// builds the main dialog's template (no dialog class, no settings, no font, no preview),
// runs it modally and the process ends after the dialog's first paint.
#include "FirstPaintProbe.h"

#include "res/Resources.h"
#include "ui/CDialog.h"
#include "ui/CWinApp.h"
#include "ui/ResourceTable.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

constexpr int kMainDialogTemplate = 102;

class BareDialogApp : public ui::CWinApp {
public:
    bool InitInstance() override
    {
        ui::RegisterResources(res::ProgramResources());
        ui::CDialog dialog(kMainDialogTemplate);
        m_pMainWnd = &dialog;
        dialog.DoModal();
        m_pMainWnd = nullptr;
        return false;
    }
};

BareDialogApp theApp;

void InstallProbe()
{
    benchprobe::ExitAfterFirstPaint([](const QWidget* widget) { return widget->isWindow(); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)

int main(int argc, char** argv)
{
    return ui::AfxWinMain(argc, argv);
}
