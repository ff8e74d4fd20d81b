#pragma once
// Metrics of the display and the window system.

namespace ui {

// SM_CXICON / SM_CYICON: 32. SM_CXFULLSCREEN / SM_CYFULLSCREEN: the client size of a
// full-screen window on the primary screen (its available area less a title bar).
// 0 for any other index.
int GetSystemMetrics(int index);

} // namespace ui
