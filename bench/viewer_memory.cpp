// Peak memory of the program after Generate, with the sheet viewer open on what was
// written: the main dialog runs for real (settings file, palette, DejaVu Sans at the given
// size with shadow 2 and outline 2, 256 characters) and its Generate button is clicked;
// the viewer, once laid out and painted, reads the process's peak resident memory and
// closes. Prints {"peak": bytes, "pixels": sheet pixels}.
//   letterkiln-viewer-memory POINTS
#include "app/CFontSheetDlg.h"

#include "res/Resources.h"
#include "ui/ResourceTable.h"
#include "ui/TestDriver.h"
#include "viewer/CSheetViewerDlg.h"

#include "support/HeadlessPlatform.h"
#include "support/ScriptedDesktop.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

long long PeakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atoll(line.c_str() + 6) * 1024;
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s POINTS\n", argv[0]);
        return 2;
    }
    const int points = std::atoi(argv[1]);
    UseOffscreenPlatformUnlessSet();
    QApplication application(argc, argv);
    ui::RegisterResources(res::ProgramResources());
    std::ofstream("Letterkiln.ini")
        << "[RESOURCES]\n"
        << "PALETTEFILE=" LK_SOURCE_DIR "/res/palettes/letterkiln.raw\n"
        << "SCOLOR=8\nOCOLOR=4\nFGCOLOR=15\nBGCOLOR=0\nFORMAT=1\nGENERATEWDL=0\nFONTWIDTH=-1\n"
        << "USESHADOW=1\nUSEOUTLINE=1\nSHADOWSIZE=2\nOUTLINESIZE=2\n"
        << "OUTPUTFILE=viewer-memory.bmp\n"
        << "FACENAME=DejaVu Sans\nWIDTH=0\nHEIGHT=" << -((points * 96 + 36) / 72) << "\nWEIGHT=400\n";
    ui::ScriptedDesktop desktop;
    ui::Desktop* previous = ui::Desktop::Install(&desktop);
    long long peak = -1;
    long long pixels = 0;
    desktop.AnswerModal([&](ui::CDialog& dialog) {
        auto& viewer = dynamic_cast<CSheetViewerDlg&>(dialog);
        ui::TestDriver::ProcessEvents();
        pixels = static_cast<long long>(viewer.m_nBitmapWidth) * viewer.m_nBitmapHeight;
        peak = PeakResidentBytes();
        ui::TestDriver::Click(viewer, ui::IDOK);
    });
    {
        CFontSheetDlg dialog;
        if (dialog.BeginModal()) {
            dialog.ShowModal();
            ui::TestDriver::ProcessEvents();
            ui::TestDriver::Click(dialog, res::IDC_GENERATE);
            dialog.DestroyWindow();
        }
    }
    ui::Desktop::Install(previous);
    std::remove("viewer-memory.bmp");
    std::remove("Letterkiln.ini");
    if (peak < 0 || pixels == 0) {
        std::fprintf(stderr, "the viewer did not open\n");
        return 1;
    }
    std::printf("{\"peak\": %lld, \"pixels\": %lld}\n", peak, pixels);
    return 0;
}
