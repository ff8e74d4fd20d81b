// GoogleTest main of the program's suites (app, picker, viewer): the widgets need a
// QApplication, headless here (the tests run with QT_QPA_PLATFORM=offscreen), and the
// dialogs find their templates in the program's resources, registered as the application
// registers them at start.

#include "res/Resources.h"
#include "ui/ResourceTable.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    ui::RegisterResources(res::ProgramResources());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
