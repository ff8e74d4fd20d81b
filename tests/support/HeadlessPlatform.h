#pragma once
// Programs that make widgets in tests and benchmarks run headless: on Qt's offscreen
// platform unless QT_QPA_PLATFORM names another. Call before the QApplication is made.

#include <cstdlib>

inline void UseOffscreenPlatformUnlessSet()
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}
