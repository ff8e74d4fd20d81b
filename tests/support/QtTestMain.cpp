// The one GoogleTest main of the suites that make widgets: they need a QApplication,
// headless here (the tests run with QT_QPA_PLATFORM=offscreen). Built with
// LK_TEST_SCALE_FACTOR, the display is scaled by that factor. Built with
// LK_TEST_PROGRAM_RESOURCES (the app, picker and viewer suites), the program's resources
// are registered as the application registers them at start, so that its dialogs find
// their templates.

#ifdef LK_TEST_PROGRAM_RESOURCES
#include "res/Resources.h"
#include "ui/ResourceTable.h"
#endif

#include "support/HeadlessPlatform.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    UseOffscreenPlatformUnlessSet();
#ifdef LK_TEST_SCALE_FACTOR
    // Read once, when the application starts.
    setenv("QT_SCALE_FACTOR", LK_TEST_SCALE_FACTOR, 1);
#endif
    QApplication application(argc, argv);
#ifdef LK_TEST_PROGRAM_RESOURCES
    ui::RegisterResources(res::ProgramResources());
#endif
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
