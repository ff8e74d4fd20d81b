// The GoogleTest main of the program's suites on Windows: the back end starts as the
// program's does (the common controls, the framework's window classes) and the program's
// resources are registered, so that its dialogs find their templates.

#include "res/Resources.h"
#include "ui/CWinApp.h"
#include "ui/ResourceTable.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Without an application object it only starts the back end.
    ui::AfxWinMain(argc, argv);
    ui::RegisterResources(res::ProgramResources());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
