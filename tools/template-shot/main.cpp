// template-shot ID OUT.png: builds dialog template ID of the program's resources with the
// dialog framework alone (no dialog class, no data exchange), shows it offscreen and
// saves a picture of its client area. Exit status 0 on success, 1 on a bad argument or
// an unknown template, 2 when the picture cannot be written.

#include "CTemplateShotApp.h"

#include "res/Resources.h"
#include "support/HeadlessPlatform.h"
#include "ui/ResourceTable.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: template-shot TEMPLATE_ID OUT.png\n");
        return 1;
    }
    UseOffscreenPlatformUnlessSet();
    ui::RegisterResources(res::ProgramResources());

    char* end = nullptr;
    const long id = std::strtol(argv[1], &end, 10);
    if (*argv[1] == '\0' || *end != '\0' || !ui::FindDialogTemplate(int(id))) {
        std::fprintf(stderr, "template-shot: no dialog template %s\n", argv[1]);
        return 1;
    }
    // The application object runs the shot once the back end has started.
    const auto app = std::make_unique<CTemplateShotApp>(int(id), argv[2]);
    ui::AfxWinMain(argc, argv);
    return app->ExitStatus();
}
