// GoogleTest main of the ui tests: the widgets need a QApplication, headless here (the
// tests run with QT_QPA_PLATFORM=offscreen). Built with LK_TEST_SCALE_FACTOR, the display
// is scaled by that factor.

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
#ifdef LK_TEST_SCALE_FACTOR
    // Read once, when the application starts.
    setenv("QT_SCALE_FACTOR", LK_TEST_SCALE_FACTOR, 1);
#endif
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
