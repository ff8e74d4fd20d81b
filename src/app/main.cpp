// letterkiln: the windowed program. One modal main dialog on one thread.

#include "app/CFontSheetApp.h"
#include "res/Resources.h"
#include "ui/AppTitle.h"
#include "ui/DisplayCheck.h"
#include "ui/ResourceTable.h"

#include <cstdio>
#include <optional>
#include <string>

namespace {

// Constructed before main runs, so it exists by the time AfxWinMain is called without it as an
// argument.
CFontSheetApp theApp;

} // namespace

int main(int argc, char** argv)
{
    const std::string name = ui::AppTitleFromPath(argc > 0 ? argv[0] : "letterkiln");
    if (const std::optional<std::string> problem = ui::DisplayProblem(name)) {
        std::fprintf(stderr, "%s\n", problem->c_str());
        return 1;
    }
    // Registered before the window opens, since the dialog loads a string resource while it
    // initialises.
    ui::RegisterResources(res::ProgramResources());
    return ui::AfxWinMain(argc, argv);
}
