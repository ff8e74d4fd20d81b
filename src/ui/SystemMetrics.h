#pragma once
// Metrics of the display and the window system.

#include "ui/FrameworkTypes.h"

namespace ui {

// SM_CXICON / SM_CYICON: 32. SM_CXFULLSCREEN / SM_CYFULLSCREEN: the client size of a
// full-screen window on the primary screen (its available area less a title bar).
// 0 for any other index.
int GetSystemMetrics(int index);

// The primary screen less its panels and task bar, in screen coordinates; empty without a
// screen.
CRect GetWorkArea();

} // namespace ui
